/*
 * Works on UTF-8 path strings. It takes separators from the platform, finds a free file name by
 * adding or advancing a "-N" counter before the extension, splits and compares extensions
 * case-insensitively, takes the bare name after the last separator and finds a usable temporary
 * folder. Existence checks go through error_code overloads, so a failing lookup counts as absent
 * and does not throw.
 */
#include "util/filenameext.h"

#include <cerrno>
#include <charconv>
#include <climits>
#include <filesystem>
#include <optional>
#include <system_error>
#include <vector>

#include "util/nativepath.h"
#include "util/platform.h"
#include "util/splitstring.h"

namespace vetra::filenameext {
namespace fs = std::filesystem;

namespace {

bool Exists(const std::string& path) {
    std::error_code error;
    return fs::exists(NativePath(path), error);
}

bool IsDirectory(const std::string& path) {
    std::error_code error;
    return !path.empty() && fs::is_directory(NativePath(path), error);
}

bool AllDigits(const std::string& text) {
    for (char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

// Parses a run of digits into a 32-bit signed counter; false when it does not fit.
bool ParseCounter(const std::string& digits, std::int32_t& value) {
    if (digits.empty()) {
        value = 0;
        return true;
    }
    // The whole run must convert and fit in 32 bits. For example, "2147483648" is out of range, so
    // UniqueFileName keeps that field as text in the prefix.
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return error == std::errc() && end == digits.data() + digits.size();
}

std::string WithSeparator(std::string directory) {
    // Appends the separator unless the path already ends in one; an empty path becomes just the
    // separator.
    if (directory.empty() || !IsSeparator(directory.back())) directory += NativeSeparator();
    return directory;
}

}  // namespace

bool IsSeparator(char c) { return platform::IsSeparator(c); }

char NativeSeparator() { return platform::NativeSeparator(); }

std::string UniqueFileName(const std::string& path) {
    // A free name is returned unchanged, so the numbering happens only on a clash.
    if (!Exists(path)) return path;
    std::string base = path;
    // base loses the extension, and the extension keeps its dot.
    std::string extension = SplitExtension(base);

    std::vector<std::string> fields;
    int count = splitstring::SplitFields('-', base, fields);
    std::string prefix;
    std::int64_t counter = 0;
    if (count <= 1) {
        prefix = base + "-";
    } else {
        for (int i = 0; i < count - 1; ++i) prefix += fields[i] + "-";
        const std::string& last = fields[count - 1];
        std::int32_t value = 0;
        // A trailing all-digit field carries on from its own value. For a taken "map-3.lev" the
        // loop first retries "map-3.lev", which exists, and then tries "map-4.lev".
        if (AllDigits(last) && ParseCounter(last, value)) {
            counter = value;
        } else {
            // A last field that is not a number stays in the prefix and the counter starts at 0,
            // so a taken "map-old.lev" leads to "map-old-0.lev".
            prefix += last + "-";
        }
    }
    std::string candidate;
    // The counter is 64-bit, so counting on from the largest 32-bit value cannot overflow.
    do {
        candidate = prefix + std::to_string(counter) + extension;
        ++counter;
    } while (Exists(candidate));
    return candidate;
}

std::string SplitExtension(std::string& path) {
    // The extension starts at the last dot and includes it. With no dot, "" is returned and path
    // is left as it was.
    std::size_t dot = path.rfind('.');
    if (dot == std::string::npos) return {};
    std::string extension = path.substr(dot);
    path.erase(dot);
    return extension;
}

std::string BareFileName(const std::string& path) {
    // Scans back to the last separator. With none, the whole path is returned, and a trailing
    // separator gives "".
    for (std::size_t i = path.size(); i > 0; --i)
        if (IsSeparator(path[i - 1])) return path.substr(i);
    return path;
}

std::string TempDir() {
    // The order is TEMP, then TMP (each used only if it names an existing folder), then the
    // system's temporary folder, then the current folder, and "." as the last resort. Each result
    // ends in a separator.
    for (const char* name : {"TEMP", "TMP"}) {
        std::optional<std::string> value = platform::EnvironmentVariable(name);
        if (value && IsDirectory(*value)) return WithSeparator(*value);
    }
    std::error_code error;
    fs::path system = fs::temp_directory_path(error);
    if (!error && IsDirectory(Utf8Path(system))) return WithSeparator(Utf8Path(system));
    fs::path current = fs::current_path(error);
    return WithSeparator(error ? std::string(".") : Utf8Path(current));
}

bool HasExtension(const std::string& path, const std::string& extension) {
    // Compares the last extension.size() characters, ignoring ASCII case, so "MAP.LEV" matches
    // ".lev"; an empty extension matches any path.
    if (path.size() < extension.size()) return false;
    std::string_view tail(path.data() + path.size() - extension.size(), extension.size());
    for (std::size_t i = 0; i < tail.size(); ++i) {
        auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(tail[i]) != lower(extension[i])) return false;
    }
    return true;
}

}  // namespace vetra::filenameext
