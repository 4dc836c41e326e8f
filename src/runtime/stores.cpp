#include "runtime/stores.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
#include <filesystem>
#include <random>
#include <system_error>

#include "runtime/snapshot_format.hpp"

namespace mossbay {
namespace {

constexpr std::uintmax_t longest_file = 32U << 20U;

void check(bool done) {
    if (!done) throw std::system_error(errno, std::generic_category());
}

class OpenFile {
public:
    OpenFile(const std::string& path, int flags) : OpenFile(::open(path.c_str(), flags | O_CLOEXEC, 0644)) {}
    /// Takes a handle that is already open, or the failure to open one.
    explicit OpenFile(int handle) : handle_(handle) { check(handle_ >= 0); }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() { ::close(handle_); }

    void write(std::string_view bytes) const {
        while (!bytes.empty()) {
            const ssize_t written = ::write(handle_, bytes.data(), bytes.size());
            check(written > 0 || errno == EINTR);
            if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
        }
    }
    /// The whole file, which must be no longer than `most`.
    std::string read(std::uintmax_t most) const {
        struct stat status {};
        check(::fstat(handle_, &status) == 0);
        if (!S_ISREG(status.st_mode) || static_cast<std::uintmax_t>(status.st_size) > most)
            throw SnapshotError("it is not a saved game");
        std::string bytes(static_cast<std::size_t>(status.st_size), '\0');
        std::size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t got = ::read(handle_, bytes.data() + done, bytes.size() - done);
            check(got >= 0 || errno == EINTR);
            if (got == 0) throw SnapshotError("it is cut short");
            if (got > 0) done += static_cast<std::size_t>(got);
        }
        return bytes;
    }
    /// Some file systems cannot sync a folder.
    void sync() const { check(::fsync(handle_) == 0 || errno == EINVAL); }

private:
    int handle_;
};

/// Drafts are named for their file, and then marked apart, so that two games saving into one folder at
/// once never write into one draft.
std::string draft_stem(const std::string& path) { return path + ".new"; }

/// A new file of its own beside the file it is to replace, never one that stood there before, and never
/// through a link. Unless it has taken the file's place, it is removed when it goes.
class Draft {
public:
    explicit Draft(const std::string& path) : file_(open_own(path)) {}
    Draft(const Draft&) = delete;
    Draft& operator=(const Draft&) = delete;
    ~Draft() {
        if (!placed_) ::unlink(path_.c_str());
    }

    const OpenFile& file() const { return file_; }
    void replace(const std::string& path) {
        check(::rename(path_.c_str(), path.c_str()) == 0);
        placed_ = true;
    }

private:
    /// Makes the file at a name that nothing holds yet, and keeps the name.
    int open_own(const std::string& path) {
        constexpr std::string_view marks = "abcdefghijklmnopqrstuvwxyz0123456789";
        std::random_device chance;
        for (int tried = 0;; ++tried) {
            path_ = draft_stem(path) + '.';
            for (int i = 0; i < 8; ++i) path_ += marks[chance() % marks.size()];
            const int handle =
                ::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
            if (handle >= 0 || errno != EEXIST || tried == 100) return handle;
        }
    }

    std::string path_;
    OpenFile file_;
    bool placed_ = false;
};

/// Makes the folder and those above it that are missing, for the player alone as the desktop makes them.
void make_folder(const std::string& folder) {
    for (std::size_t end = folder.find('/', 1); end != std::string::npos; end = folder.find('/', end + 1)) {
        check(::mkdir(folder.substr(0, end).c_str(), 0700) == 0 || errno == EEXIST);
    }
    check(::mkdir(folder.c_str(), 0700) == 0 || errno == EEXIST);
}

/// Drafts left by games that died while saving are taken away. A draft lives only as long as it takes to
/// write and sync one snapshot, so one untouched for an hour is nobody's; and were it another game's after
/// all, that game's rename would fail and its last save stand whole.
void remove_dead_drafts(const std::string& folder, const std::string& path) {
    constexpr std::time_t dead_after = 3600;
    const std::string stem = std::filesystem::path(draft_stem(path)).filename();
    const std::time_t now = std::time(nullptr);
    std::error_code unreadable;
    for (std::filesystem::directory_iterator entry(folder, unreadable), end; !unreadable && entry != end;
         entry.increment(unreadable)) {
        const std::string name = entry->path().filename();
        if (name != stem && !name.starts_with(stem + '.')) continue;
        // Of the draft itself, were it a link.
        struct stat status {};
        if (::lstat(entry->path().c_str(), &status) == 0 && now - status.st_mtim.tv_sec > dead_after)
            ::unlink(entry->path().c_str());
    }
}

/// Read from one open file, for another game may put a new one in its place meanwhile. It is opened
/// without waiting, in case it is a pipe.
std::string contents_of(const std::string& path) {
    const OpenFile file(path, O_RDONLY | O_NONBLOCK);
    return file.read(longest_file);
}

}  // namespace

FolderStore::FolderStore(std::string folder, const Catalog& catalog, const Assets& assets,
                         std::ostream& complaints)
    : folder_(std::move(folder)), catalog_(catalog), assets_(assets), complaints_(complaints) {}

bool FolderStore::contains(std::string_view name) const {
    std::error_code unreadable;
    return std::filesystem::exists(path_of(name), unreadable);
}

std::optional<Snapshot> FolderStore::read(std::string_view name) {
    try {
        return decode_snapshot(contents_of(path_of(name)), catalog_, assets_);
    } catch (const std::runtime_error& error) {
        complaints_ << "mossbay: cannot load " << path_of(name) << ": " << error.what() << '\n';
        return std::nullopt;
    }
}

void FolderStore::write(std::string_view name, const Snapshot& snapshot) {
    try {
        make_folder(folder_);
    } catch (const std::runtime_error& error) {
        complaints_ << "mossbay: cannot make the folder " << folder_ << ": " << error.what() << '\n';
        return;
    }
    const std::string path = path_of(name);
    try {
        const std::string bytes = encode_snapshot(snapshot, catalog_, assets_);
        // A file that would be refused on loading must not take the place of one that loads.
        static_cast<void>(decode_snapshot(bytes, catalog_, assets_));
        Draft draft(path);
        draft.file().write(bytes);
        draft.file().sync();
        draft.replace(path);
        OpenFile(folder_, O_RDONLY | O_DIRECTORY).sync();
    } catch (const std::runtime_error& error) {
        complaints_ << "mossbay: cannot save " << path << ": " << error.what() << '\n';
        return;
    }
    remove_dead_drafts(folder_, path);
}

std::optional<Snapshot> MemoryStore::read(std::string_view name) {
    const auto found = kept_.find(name);
    if (found == kept_.end()) return std::nullopt;
    return found->second;
}

void MemoryStore::write(std::string_view name, const Snapshot& snapshot) {
    kept_.insert_or_assign(std::string(name), snapshot);
}

}  // namespace mossbay
