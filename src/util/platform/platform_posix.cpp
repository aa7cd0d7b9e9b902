/*
 * Implements the platform functions for POSIX systems. Paths go to the C library and
 * std::filesystem byte for byte, only '/' is a separator, program arguments are taken as given and
 * the console needs no preparation.
 */
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>

#include "util/nativepath.h"
#include "util/platform.h"

namespace vetra::platform {

char NativeSeparator() { return '/'; }

bool IsSeparator(char c) { return c == '/'; }

std::FILE* OpenForReading(const std::string& path) { return std::fopen(path.c_str(), "rb"); }

// The "x" mode makes fopen fail with EEXIST when the name exists, and SafeFileWriter's loop over
// temporary names depends on that.
std::FILE* CreateNewFile(const std::string& path) { return std::fopen(path.c_str(), "wbx"); }

// fflush hands the stdio buffer to the system and fsync then pushes the system's copy to disk;
// both must succeed.
bool FlushToDisk(std::FILE* file) { return std::fflush(file) == 0 && ::fsync(fileno(file)) == 0; }

std::error_code RenameOver(const std::string& from, const std::string& to) {
    std::error_code error;
    std::filesystem::rename(NativePath(from), NativePath(to), error);
    return error;
}

std::optional<std::string> EnvironmentVariable(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr) return std::nullopt;
    return std::string(value);
}

std::vector<std::string> ProgramArguments(int argc, char** argv) { return {argv, argv + argc}; }

void PrepareConsole() {}

bool IsTerminal(std::FILE* stream) { return ::isatty(fileno(stream)) != 0; }

}  // namespace vetra::platform
