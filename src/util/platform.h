#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

// What differs between POSIX systems and Windows, in one place: one implementation of each is built
// (platform/platform_posix.cpp or platform/platform_windows.cpp). Paths and texts are UTF-8 on every platform.
namespace vetra::platform {

// The directory separator this system writes; IsSeparator takes every one it reads ("/" and "\" on Windows).
char NativeSeparator();
bool IsSeparator(char c);

// Opens an existing file for reading in binary mode; null with errno set when it cannot.
std::FILE* OpenForReading(const std::string& path);
// Creates a new file for writing in binary mode, failing with errno EEXIST when the name is taken.
std::FILE* CreateNewFile(const std::string& path);
// Flushes the file's bytes through to the disk; false with errno set on failure.
bool FlushToDisk(std::FILE* file);
// Puts `from` in the place of `to` in one step, replacing `to` if it is there.
std::error_code RenameOver(const std::string& from, const std::string& to);

// An environment variable's value; nothing when it is not set.
std::optional<std::string> EnvironmentVariable(const char* name);

// The program's arguments as the user typed them, in UTF-8 (Windows hands main() the ANSI code page's).
std::vector<std::string> ProgramArguments(int argc, char** argv);
// Makes the console show UTF-8 text and take the progress line's terminal codes.
void PrepareConsole();
// True when the stream goes to a terminal (not a file or a pipe).
bool IsTerminal(std::FILE* stream);

}  // namespace vetra::platform
