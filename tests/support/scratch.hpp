/*
 * Makes a folder of its own under the system's temporary one, reads and writes whole files in it
 * as raw bytes, and removes it with all it holds at the end.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace mossbay {

/// A folder that lasts as long as one test.
class Scratch {
public:
    // mkdtemp writes the real name over the six X's in place, so path_ is right afterwards.
    Scratch() : path_((std::filesystem::temp_directory_path() / "mossbay-XXXXXX").string()) {
        if (mkdtemp(path_.data()) == nullptr) throw std::runtime_error("no scratch folder");
    }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;
    ~Scratch() {
        // With an error code a failed removal is passed over, where an exception leaving a
        // destructor would end the program.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

    const std::string& path() const { return path_; }
    void write(const std::string& name, const std::string& bytes) const {
        std::ofstream(path_ + "/" + name, std::ios::binary) << bytes;
    }
    std::string read(const std::string& name) const {
        std::ostringstream bytes;
        bytes << std::ifstream(path_ + "/" + name, std::ios::binary).rdbuf();
        return bytes.str();
    }

private:
    std::string path_;
};

}  // namespace mossbay
