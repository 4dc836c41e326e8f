#include "runtime/stores.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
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
    OpenFile(const std::string& path, int flags) : handle_(::open(path.c_str(), flags | O_CLOEXEC, 0644)) {
        check(handle_ >= 0);
    }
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
    /// Some file systems cannot sync a folder.
    void sync() const { check(::fsync(handle_) == 0 || errno == EINVAL); }

private:
    int handle_;
};

/// Makes the folder and those above it that are missing, for the player alone as the desktop makes them.
void make_folder(const std::string& folder) {
    for (std::size_t end = folder.find('/', 1); end != std::string::npos; end = folder.find('/', end + 1)) {
        check(::mkdir(folder.substr(0, end).c_str(), 0700) == 0 || errno == EEXIST);
    }
    check(::mkdir(folder.c_str(), 0700) == 0 || errno == EEXIST);
}

std::string contents_of(const std::string& path) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error) throw std::system_error(error);
    if (size > longest_file) throw SnapshotError("it is not a saved game");
    std::string bytes(size, '\0');
    check(
        std::ifstream(path, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(size)).good());
    return bytes;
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
    const std::string draft = path + ".new";
    try {
        const std::string bytes = encode_snapshot(snapshot, catalog_, assets_);
        // A file that would be refused on loading must not take the place of one that loads.
        static_cast<void>(decode_snapshot(bytes, catalog_, assets_));
        // Whatever stands at the draft's name is replaced, and never followed.
        check(::unlink(draft.c_str()) == 0 || errno == ENOENT);
        const OpenFile file(draft, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW);
        file.write(bytes);
        file.sync();
        check(::rename(draft.c_str(), path.c_str()) == 0);
        OpenFile(folder_, O_RDONLY | O_DIRECTORY).sync();
    } catch (const std::runtime_error& error) {
        complaints_ << "mossbay: cannot save " << path << ": " << error.what() << '\n';
        ::unlink(draft.c_str());
    }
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
