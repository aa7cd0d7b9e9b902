/*
 * Tests reading and crash-safe writing of files. ReadWholeFile must reject missing paths, folders
 * and files over a size limit. WriteFileSafely is run with a WriteFaults hook that fails one
 * chosen step, and each run must leave the old content and no stray file. Names outside ASCII must
 * survive writing, reading, the file-name helpers and the TEMP lookup.
 */
#include "util/fileio.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/environmentvalue.h"
#include "support/scratchdir.h"
#include "util/filenameext.h"
#include "util/nativepath.h"
#include "util/writefaults.h"

namespace vetra {
namespace {

using test::ReadBytes;
using test::ScratchDir;

// Fault hook that reports failure only for the one step it was built with, so each loop iteration
// provokes exactly one failure point.
class FailAt : public WriteFaults {
public:
    explicit FailAt(WriteStep step) : step_(step) {}
    bool ShouldFail(WriteStep step) override { return step == step_; }

private:
    WriteStep step_;
};

TEST(FileIo, ReadWholeFileRefusesWhatIsNotAReadableFile) {
    ScratchDir dir;
    EXPECT_THROW(ReadWholeFile(dir.File("missing")), FileError);
    EXPECT_THROW(ReadWholeFile(dir.Path()), FileError);
    std::string big = dir.Write("big", std::string(100, 'x'));
    // The limit is inclusive: a 100-byte file throws under a limit of 99 but reads fully under
    // 100.
    EXPECT_THROW(ReadWholeFile(big, 99), FileError);
    EXPECT_EQ(ReadWholeFile(big, 100).size(), 100u);
    EXPECT_TRUE(ReadWholeFile(dir.Write("empty", std::string())).empty());
}

TEST(FileIo, SafeWriteReplacesWholeOrNotAtAll) {
    for (WriteStep step : {WriteStep::CreateTemporary, WriteStep::WriteData, WriteStep::Flush, WriteStep::Rename}) {
        // A fresh folder per step keeps each iteration's Names() check independent of the others.
        ScratchDir dir;
        std::string target = dir.Write("level.lvl", "old content");
        FailAt fault(step);
        EXPECT_THROW(WriteFileSafely(target, std::string("new"), &fault), FileError);
        EXPECT_EQ(ReadBytes(target), (std::vector<std::uint8_t>{'o', 'l', 'd', ' ', 'c', 'o', 'n', 't', 'e', 'n', 't'}));
        // Seeing only the target proves the temporary file is removed whichever step failed.
        EXPECT_EQ(dir.Names(), std::vector<std::string>{"level.lvl"}) << "temporary file left behind";
    }
}

TEST(FileIo, SafeWriteCreatesAndReplaces) {
    ScratchDir dir;
    std::string target = dir.File("new.lvl");
    WriteFileSafely(target, std::string("first"));
    WriteFileSafely(target, std::string("second"));
    EXPECT_EQ(ReadBytes(target), (std::vector<std::uint8_t>{'s', 'e', 'c', 'o', 'n', 'd'}));
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"new.lvl"});
}

// Names are UTF-8 everywhere: on Windows they must not pass through the ANSI code page.
TEST(FileIo, NamesOutsideAsciiRoundTrip) {
    ScratchDir dir;
    const std::string name = "Zönë 日本.lvl";
    std::string path = dir.File(name);
    WriteFileSafely(path, std::string("level"));
    EXPECT_TRUE(FileExists(path));
    EXPECT_EQ(FileLength(path), 5u);
    EXPECT_EQ(ReadWholeFile(path), (Bytes{'l', 'e', 'v', 'e', 'l'}));
    WriteFileSafely(path, std::string("again"));
    EXPECT_EQ(dir.Names(), std::vector<std::string>{name});
    EXPECT_EQ(filenameext::BareFileName(path), name);
    // The name already exists, so "-0" goes before the extension, and the multibyte characters
    // must come through intact.
    EXPECT_EQ(filenameext::UniqueFileName(path), dir.File("Zönë 日本-0.lvl"));

    std::string folder = dir.File("Tëmp");
    std::filesystem::create_directory(NativePath(folder));
    // TEMP points at the non-ASCII folder only while this object lives; TempDir must return it
    // with one separator appended.
    test::EnvironmentValue temp("TEMP", folder);
    EXPECT_EQ(filenameext::TempDir(), folder + filenameext::NativeSeparator());
}

TEST(FileIo, SafeWriteIntoAnUnwritableFolderFails) {
    // The failure can't be provoked where folder permissions don't stop this process from writing,
    // so the test is skipped there.
    if (!test::ReadOnlyFoldersRefuseWrites()) GTEST_SKIP() << "a folder's permissions do not stop this process";
    ScratchDir dir;
    // Read and execute but no write, so creating the temporary file inside the folder fails.
    std::filesystem::permissions(dir.Path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    EXPECT_THROW(WriteFileSafely(dir.File("x.lvl"), std::string("x")), FileError);
}

}  // namespace
}  // namespace vetra
