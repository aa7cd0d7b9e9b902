/*
 * Replaces a file whole or not at all. Bytes go to a new temporary file created beside the target,
 * and Commit flushes it to disk, closes it and renames it over the target. Write records its first
 * failure instead of throwing, and Commit throws that failure. If Commit does not finish, the
 * destructor closes and deletes the temporary file. WriteFaults can make each step fail as if the
 * disk had failed.
 */
#include "util/safefilewriter.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <random>
#include <system_error>

#include "util/fileerror.h"
#include "util/fileio.h"
#include "util/platform.h"
#include "util/writefaults.h"

namespace vetra {
namespace {

std::string ErrnoText(int error) { return std::strerror(error); }

// An injected failure reads as the disk's own: an input/output error.
bool Fails(WriteFaults* faults, WriteStep step) {
    if (faults == nullptr || !faults->ShouldFail(step)) return false;
    errno = EIO;
    return true;
}

}  // namespace

SafeFileWriter::SafeFileWriter(std::string target, WriteFaults* faults)
    : target_(std::move(target)), faults_(faults) {
    if (Fails(faults_, WriteStep::CreateTemporary))
        throw FileError(target_, "cannot create a temporary file beside it");
    std::random_device seed;
    std::mt19937 random(seed());
    // Tries up to 100 random names. A taken name (EEXIST) leads to another try, and any other
    // error stops the loop at once.
    for (int attempt = 0; attempt < 100 && !file_; ++attempt) {
        // The temporary file is created beside the target, for example
        // "a.lev.vetra-123456789.tmp", so the final rename stays within one folder.
        std::string candidate = target_ + ".vetra-" + std::to_string(random() % 1000000000u) + ".tmp";
        file_.reset(platform::CreateNewFile(candidate));
        if (file_)
            temporary_ = candidate;
        else if (errno != EEXIST)
            break;
    }
    if (!file_)
        throw FileError(target_, "cannot create a temporary file beside it (" + ErrnoText(errno) + ")");
}

SafeFileWriter::~SafeFileWriter() {
    // After a commit the temporary file has become the target, so nothing is deleted; otherwise
    // the file is closed before it is removed.
    if (committed_) return;
    file_.reset();
    RemoveFileQuietly(temporary_);
}

bool SafeFileWriter::Write(std::span<const std::uint8_t> bytes) noexcept {
    // After the first failure every later write is skipped and returns false, keeping the first
    // reason for Commit.
    if (!failure_.empty()) return false;
    if (Fails(faults_, WriteStep::WriteData) ||
        (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), file_.get()) != bytes.size()))
        failure_ = "writing failed (" + ErrnoText(errno ? errno : EIO) + ")";
    return failure_.empty();
}

void SafeFileWriter::Commit() {
    if (!failure_.empty()) throw FileError(target_, failure_);
    bool flushed = !Fails(faults_, WriteStep::Flush) && platform::FlushToDisk(file_.get());
    if (!flushed)
        throw FileError(target_, "flushing to disk failed (" + ErrnoText(errno ? errno : EIO) + ")");
    // The handle is released before fclose, so the destructor never closes it a second time, even
    // when fclose fails.
    if (std::fclose(file_.release()) != 0) throw FileError(target_, "closing failed");
    std::error_code error;
    if (Fails(faults_, WriteStep::Rename))
        error = std::make_error_code(std::errc::io_error);
    else
        error = platform::RenameOver(temporary_, target_);
    if (error) throw FileError(target_, "could not be replaced (" + error.message() + ")");
    committed_ = true;
}

}  // namespace vetra
