/*
 * Shows a command's output in a terminal. Progress titles go to err only when err is a terminal,
 * as one line rewritten in place with a carriage return and an erase-line escape. Text goes to out
 * and messages go to err with a "vetra:" prefix. A title still on screen is cleared before any
 * text or message is printed, so the two never share a line.
 */
#include "cli/consolehost.h"

#include "util/platform.h"

namespace vetra::cli {
namespace {

// Summary and message texts carry CR LF breaks; a terminal wants plain line feeds.
std::string ConsoleLines(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A CR followed by LF is dropped and the LF is kept, while a lone CR becomes LF:
        // "a\r\nb\rc" gives "a\nb\nc".
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        out += text[i] == '\r' ? '\n' : text[i];
    }
    return out;
}

}  // namespace

ConsoleHost::ConsoleHost(std::FILE* out, std::FILE* err)
    : out_(out), err_(err), titlesShown_(platform::IsTerminal(err)) {}

void ConsoleHost::SetTitle(const std::string& text) {
    if (!titlesShown_) return;
    // The leading CR and erase-line escape overwrite the previous title instead of stacking a new
    // line under it.
    std::fprintf(err_, "\r\x1b[K%s", text.c_str());
    std::fflush(err_);
    titleOnScreen_ = true;
}

void ConsoleHost::RestoreTitle() { EndTitleLine(); }

void ConsoleHost::EndTitleLine() {
    if (!titleOnScreen_) return;
    std::fputs("\r\x1b[K", err_);
    std::fflush(err_);
    titleOnScreen_ = false;
}

void ConsoleHost::AddText(const std::string& text) {
    EndTitleLine();
    std::fprintf(out_, "%s\n", ConsoleLines(text).c_str());
    std::fflush(out_);
}

void ConsoleHost::MessageBox(const std::string& text) {
    EndTitleLine();
    std::fflush(out_);
    std::fprintf(err_, "vetra: %s\n", ConsoleLines(text).c_str());
    std::fflush(err_);
}

}  // namespace vetra::cli
