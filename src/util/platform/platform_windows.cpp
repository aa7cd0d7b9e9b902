// windows.h first: shellapi.h needs what it declares.
#include <windows.h>

#include <fcntl.h>
#include <io.h>
#include <shellapi.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <memory>

#include "util/nativepath.h"
#include "util/platform.h"

namespace vetra::platform {
namespace {

// Converts UTF-8 to UTF-16 through NativePath, so each wide Win32 or _w call receives the full
// Unicode name.
std::wstring Wide(const std::string& utf8) { return NativePath(utf8).wstring(); }

std::string Utf8(const wchar_t* wide) { return Utf8Path(std::filesystem::path(wide)); }

}  // namespace

char NativeSeparator() { return '\\'; }

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

std::FILE* OpenForReading(const std::string& path) { return ::_wfopen(Wide(path).c_str(), L"rb"); }

// The C library's "x" mode is not honoured here, so the exclusive create is asked of the system itself.
std::FILE* CreateNewFile(const std::string& path) {
    // _O_CREAT with _O_EXCL fails with errno EEXIST when the name is taken, and SafeFileWriter's
    // retry loop tests for exactly that.
    int descriptor = ::_wopen(Wide(path).c_str(), _O_CREAT | _O_EXCL | _O_WRONLY | _O_BINARY, _S_IREAD | _S_IWRITE);
    if (descriptor < 0) return nullptr;
    std::FILE* file = ::_fdopen(descriptor, "wb");
    // No FILE owns the descriptor when _fdopen fails, so it is closed here.
    if (file == nullptr) ::_close(descriptor);
    return file;
}

bool FlushToDisk(std::FILE* file) { return std::fflush(file) == 0 && ::_commit(::_fileno(file)) == 0; }

std::error_code RenameOver(const std::string& from, const std::string& to) {
    // MOVEFILE_REPLACE_EXISTING lets the move replace the target, and MOVEFILE_WRITE_THROUGH makes
    // the call return only once the move has reached the disk.
    if (::MoveFileExW(Wide(from).c_str(), Wide(to).c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return {};
    // Wraps the Windows error code in system_category so that message() gives the system's own
    // text.
    return std::error_code(static_cast<int>(::GetLastError()), std::system_category());
}

std::optional<std::string> EnvironmentVariable(const char* name) {
    // Reads the wide environment, so values outside the ANSI code page survive the conversion to
    // UTF-8.
    const wchar_t* value = ::_wgetenv(Wide(name).c_str());
    if (value == nullptr) return std::nullopt;
    return Utf8(value);
}

std::vector<std::string> ProgramArguments(int argc, char** argv) {
    int count = 0;
    struct Freer {
        void operator()(LPWSTR* list) const { ::LocalFree(list); }
    };
    // Parses the wide command line again; the Freer deleter releases the returned list with
    // LocalFree.
    std::unique_ptr<LPWSTR, Freer> wide(::CommandLineToArgvW(::GetCommandLineW(), &count));
    // When parsing fails, falls back to the narrow argv.
    if (!wide) return {argv, argv + argc};
    std::vector<std::string> arguments;
    for (int i = 0; i < count; ++i) arguments.push_back(Utf8(wide.get()[i]));
    return arguments;
}

void PrepareConsole() {
    ::SetConsoleOutputCP(CP_UTF8);
    for (DWORD stream : {STD_OUTPUT_HANDLE, STD_ERROR_HANDLE}) {
        HANDLE handle = ::GetStdHandle(stream);
        DWORD mode = 0;
        // GetConsoleMode fails on a redirected handle, so virtual terminal processing, which makes
        // the progress line's escape codes work, is switched on only for real consoles.
        if (::GetConsoleMode(handle, &mode))
            ::SetConsoleMode(handle, mode | ENABLE_VIRTUAL_TERMINAL_PROCESSING);
    }
}

// A console, not the NUL device or a file, which the C library's isatty also counts.
bool IsTerminal(std::FILE* stream) {
    DWORD mode = 0;
    // _get_osfhandle turns the C stream's descriptor into the Win32 handle that GetConsoleMode
    // needs.
    return ::GetConsoleMode(reinterpret_cast<HANDLE>(::_get_osfhandle(::_fileno(stream))), &mode) != 0;
}

}  // namespace vetra::platform
