/*
 * Gives each test its own empty folder under the system temp directory and deletes it, with
 * everything in it, when the object goes away. The constructor picks the folder name. File joins a
 * name onto the folder, Write puts bytes or text there, and Names lists what the folder holds.
 * Paths are passed around as UTF-8 strings and go through NativePath before each filesystem call.
 */
#include "support/scratchdir.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

#include "util/nativepath.h"

namespace vetra::test {
namespace fs = std::filesystem;

// create_directory returns false when the name already exists, so the loop draws another random
// number. An error such as an unwritable temp folder throws instead.
ScratchDir::ScratchDir() {
    std::random_device seed;
    for (;;) {
        fs::path candidate = fs::temp_directory_path() / ("vetra-test-" + std::to_string(seed()));
        if (fs::create_directory(candidate)) {
            path_ = Utf8Path(candidate);
            return;
        }
    }
}

ScratchDir::~ScratchDir() {
    std::error_code error;
    // Owner permissions are added back first, so a folder a test made read-only can still be
    // removed. Both calls take an error_code, so the destructor does not throw.
    fs::permissions(NativePath(path_), fs::perms::owner_all, fs::perm_options::add, error);
    fs::remove_all(NativePath(path_), error);
}

std::string ScratchDir::File(const std::string& name) const { return Utf8Path(NativePath(path_) / NativePath(name)); }

std::string ScratchDir::Write(const std::string& name, const std::vector<std::uint8_t>& bytes) const {
    std::string path = File(name);
    std::ofstream out(NativePath(path), std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return path;
}

std::string ScratchDir::Write(const std::string& name, const std::string& text) const {
    return Write(name, std::vector<std::uint8_t>(text.begin(), text.end()));
}

// Only file names are returned, sorted, so the result does not depend on the order the system
// lists entries in.
std::vector<std::string> ScratchDir::Names() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(NativePath(path_))) names.push_back(Utf8Path(entry.path().filename()));
    std::sort(names.begin(), names.end());
    return names;
}

// A file that cannot be opened gives an empty vector.
std::vector<std::uint8_t> ReadBytes(const std::string& path) {
    std::ifstream in(NativePath(path), std::ios::binary);
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace vetra::test
