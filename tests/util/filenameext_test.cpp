/*
 * Tests the file-name helpers against real scratch folders. UniqueFileName must number names that
 * are taken, and SplitExtension and BareFileName must split paths. HasExtension must match
 * case-insensitively, and TempDir must choose between TEMP, TMP and the system's folder in order.
 */
#include "util/filenameext.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "support/environmentvalue.h"
#include "support/scratchdir.h"
#include "util/nativepath.h"

namespace vetra::filenameext {
namespace {

using test::EnvironmentValue;
using test::ScratchDir;

TEST(FileNameExt, UniqueFileName) {
    struct Case {
        std::vector<std::string> existing;
        std::string given;
        std::string expected;
    };
    // A numeric "-N" suffix counts up past every taken name (map-5 and map-6 exist, so map-7),
    // with leading zeros dropped (007 gives 7). An empty suffix starts at 0. A number too long to
    // count stays in the stem and gets its own "-0".
    const Case cases[] = {
        {{}, "free.lvl", "free.lvl"},
        {{}, "noextension", "noextension"},
        {{"map.lvl"}, "map.lvl", "map-0.lvl"},
        {{"map.lvl", "map-0.lvl"}, "map.lvl", "map-1.lvl"},
        {{"map-3.lvl"}, "map-3.lvl", "map-4.lvl"},
        {{"map-007.lvl"}, "map-007.lvl", "map-7.lvl"},
        {{"my-map.lvl"}, "my-map.lvl", "my-map-0.lvl"},
        {{"map-.lvl"}, "map-.lvl", "map-0.lvl"},
        {{"map-5.lvl", "map-6.lvl"}, "map-5.lvl", "map-7.lvl"},
        {{"map-99999999999.lvl"}, "map-99999999999.lvl", "map-99999999999-0.lvl"},
    };
    for (const Case& c : cases) {
        ScratchDir dir;
        for (const std::string& name : c.existing) dir.Write(name, "x");
        EXPECT_EQ(UniqueFileName(dir.File(c.given)), dir.File(c.expected)) << c.given;
    }
}

TEST(FileNameExt, DashInFolderNameStaysInThePrefix) {
    ScratchDir dir;
    std::filesystem::create_directory(dir.File("a-b"));
    dir.Write("a-b/map.lvl", "x");
    // Only a dash in the file's own name counts as a suffix, not one in its folder.
    EXPECT_EQ(UniqueFileName(dir.File("a-b/map.lvl")), dir.File("a-b/map-0.lvl"));
}

TEST(FileNameExt, SplitExtensionAndBareFileName) {
    struct Case {
        std::string path, extension, rest;
    };
    // SplitExtension cuts at the last dot anywhere in the path, even inside a folder name,
    // shortens the path in place and returns the cut part. No dot gives "", and a trailing dot
    // gives ".".
    for (const Case& c : {Case{"/maps/map.old.lvl", ".lvl", "/maps/map.old"}, Case{"/my.dir/file", ".dir/file", "/my"},
                          Case{"/maps/plain", "", "/maps/plain"}, Case{"x.", ".", "x"}}) {
        std::string path = c.path;
        EXPECT_EQ(SplitExtension(path), c.extension) << c.path;
        EXPECT_EQ(path, c.rest) << c.path;
    }
    EXPECT_EQ(BareFileName("/maps/x.lvl"), "x.lvl");
    EXPECT_EQ(BareFileName("x.lvl"), "x.lvl");
    // A path ending in a separator has an empty bare name.
    EXPECT_EQ(BareFileName("/maps/"), "");
}

TEST(FileNameExt, HasExtensionIgnoresCase) {
    EXPECT_TRUE(HasExtension("/a/B.LVL", ".lvl"));
    // The extension must end the name, so ".lvl2" does not match.
    EXPECT_FALSE(HasExtension("/a/b.lvl2", ".lvl"));
    EXPECT_FALSE(HasExtension("lvl", ".lvl"));
}

TEST(FileNameExt, TempDirOrder) {
    ScratchDir temp, tmp;
    const std::string separator(1, NativeSeparator());
    {
        EnvironmentValue a("TEMP", temp.Path()), b("TMP", tmp.Path());
        // TEMP wins over TMP when both name existing folders, and the native separator is
        // appended.
        EXPECT_EQ(TempDir(), temp.Path() + separator);
    }
    {
        // A TEMP naming a missing folder is passed over. A TMP already ending in "/" comes back
        // unchanged, with no second separator.
        EnvironmentValue a("TEMP", temp.Path() + "/missing"), b("TMP", tmp.Path() + "/");
        EXPECT_EQ(TempDir(), tmp.Path() + "/");
    }
    {
        // The system's choice: TMPDIR on POSIX; on Windows its own lookup, past the TEMP and TMP unset here.
        EnvironmentValue a("TEMP", std::string()), b("TMP", std::nullopt), c("TMPDIR", temp.Path());
        std::string system = Utf8Path(std::filesystem::temp_directory_path());
        // The separator is added only when the system's path lacks one, matching what TempDir
        // returns.
        if (!IsSeparator(system.back())) system += separator;
        EXPECT_EQ(TempDir(), system);
    }
}

}  // namespace
}  // namespace vetra::filenameext
