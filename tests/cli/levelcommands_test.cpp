/*
 * Runs the command-line tool on levels written into scratch folders and checks its exit status,
 * its printed output and the bytes of the files it makes. It covers diff and overlay, which write
 * numbered copies beside the first level, and the info subcommands view, edit and wipe with their
 * refusals. As these cases expect, status 0 is success, 1 a file that failed and 2 a refused
 * command line.
 */
#include <gtest/gtest.h>

#include <string>

#include "cli/clirun.h"
#include "formats/bitmapheader.h"
#include "support/levelfixtures.h"
#include "support/scratchdir.h"

namespace {

using vetra::TileRecord;
using vetra::test::CliRun;
using vetra::test::LevelBytes;
using vetra::test::ReadBytes;
using vetra::test::RecordsOf;
using vetra::test::RunCli;
using vetra::test::ScratchDir;
using vetra::test::TilesetBitmap;
using Records = std::vector<TileRecord>;

TEST(LevelCommands, OverlayAndDiff) {
    ScratchDir dir;
    std::string a = dir.Write("map.lvl", LevelBytes(TilesetBitmap(), {{1, 1, 1}, {2, 2, 2}}));
    std::string b = dir.Write("edit.lvl", LevelBytes({}, {{1, 1, 1}, {2, 2, 5}, {3, 3, 3}}));
    // The diff keeps only the second level's changed or new records, (2,2,5) and (3,3,3), drops
    // (1,1,1) found in both, puts the first level's tileset ahead of them, and names the output
    // after the first level with the first free number.
    CliRun diff = RunCli({"diff", a, b});
    EXPECT_EQ(diff.status, 0);
    EXPECT_EQ(diff.output, "Processing file: " + a + "\nCreated: " + dir.File("map-0.lvl") +
                               "\nvetra: Diff generation complete.\n");
    EXPECT_EQ(ReadBytes(dir.File("map-0.lvl")), LevelBytes(TilesetBitmap(), {{2, 2, 5}, {3, 3, 3}}));

    // Overlaying that diff back on map.lvl restores all three edited records, written to map-1.lvl
    // because map-0.lvl is taken.
    CliRun overlay = RunCli({"overlay", "--overlay", dir.File("map-0.lvl"), a});
    EXPECT_EQ(overlay.status, 0);
    EXPECT_EQ(overlay.output, "Created: " + dir.File("map-1.lvl") +
                                  "\nvetra: Overlay application complete.\n\n1 processed.\n");
    EXPECT_EQ(RecordsOf(ReadBytes(dir.File("map-1.lvl"))), (Records{{1, 1, 1}, {2, 2, 5}, {3, 3, 3}}));

    // Several edited copies: a diff of each, a count, and a failed one said and counted apart.
    std::string c = dir.Write("edit2.lvl", LevelBytes({}, {{1, 1, 1}, {4, 4, 4}}));
    // The missing gone.lvl makes the run end with status 1, yet b and c still get their diffs as
    // map-2 and map-3 in argument order.
    CliRun several = RunCli({"diff", a, b, dir.File("gone.lvl"), c});
    EXPECT_EQ(several.status, 1);
    EXPECT_EQ(RecordsOf(ReadBytes(dir.File("map-2.lvl"))), (Records{{2, 2, 5}, {3, 3, 3}}));
    EXPECT_EQ(RecordsOf(ReadBytes(dir.File("map-3.lvl"))), (Records{{4, 4, 4}}));
    EXPECT_NE(several.output.find("Diff generation complete.\n\n2 diffed.\n1 could not be diffed.\n"),
              std::string::npos)
        << several.output;

    // A file without the .lvl extension is refused as a command-line error with status 2, even
    // though it does not exist, whereas a missing .lvl file gives status 1.
    CliRun wrongName = RunCli({"overlay", "--overlay", dir.File("notes.txt"), a});
    EXPECT_EQ(wrongName.status, 2);
    EXPECT_EQ(RunCli({"diff", a, dir.File("x.bmp")}).status, 2);
    CliRun missing = RunCli({"overlay", "--overlay", dir.File("map-0.lvl"), dir.File("gone.lvl")});
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.output.find("gone.lvl: does not exist"), std::string::npos);
}

TEST(LevelCommands, InfoViewEditWipe) {
    ScratchDir dir;
    auto original = LevelBytes(TilesetBitmap(), {{1, 1, 1}});
    std::string level = dir.Write("m.lvl", original);
    EXPECT_EQ(RunCli({"info", "view", level}).output, "No embedded comments.\n");

    // With --keep-original the edit goes to a new numbered copy, m-0.lvl, and the level keeps its
    // exact bytes.
    CliRun kept = RunCli({"info", "edit", "--keep-original", "--text", "Caf\xC3\xA9", level});
    EXPECT_EQ(kept.status, 0);
    EXPECT_EQ(kept.output, "Created: " + dir.File("m-0.lvl") + "\n");
    EXPECT_EQ(ReadBytes(level), original);
    EXPECT_EQ(RunCli({"info", "view", dir.File("m-0.lvl")}).output, "VETRA-0.9.0\n\nCaf\xC3\xA9\n");
    auto stored = ReadBytes(dir.File("m-0.lvl"));
    EXPECT_EQ(stored[vetra::kTilesetSize + 15 + 3], 0xE9);  // Windows-1252, one byte

    // The text file begins with a UTF-8 byte order mark and uses LF breaks; the view below shows
    // the text without the mark, followed by one more blank line.
    dir.Write("words.txt", std::string("\xEF\xBB\xBFline one\nline two\n"));
    // Without --keep-original the level itself is edited, and its records stay as they were.
    CliRun edited = RunCli({"info", "edit", "--text-file", dir.File("words.txt"), level});
    EXPECT_EQ(edited.status, 0);
    EXPECT_EQ(RunCli({"info", "view", level}).output, "VETRA-0.9.0\n\nline one\nline two\n\n");
    EXPECT_EQ(RecordsOf(ReadBytes(level)), (Records{{1, 1, 1}}));

    // Wiping takes the comments out and brings back the original bytes; the folder gains no file
    // beyond m-0.lvl and words.txt.
    EXPECT_EQ(RunCli({"info", "wipe", level}).status, 0);
    EXPECT_EQ(ReadBytes(level), original);
    EXPECT_EQ(dir.Names(), (std::vector<std::string>{"m-0.lvl", "m.lvl", "words.txt"}));
}

TEST(LevelCommands, InfoRefusals) {
    ScratchDir dir;
    std::string plain = dir.Write("plain.lvl", LevelBytes({}, {{1, 1, 1}}));
    CliRun view = RunCli({"info", "view", plain});
    // A level without a tileset can still be viewed and starts with a "No tileset!" notice, while
    // editing it fails with status 1.
    EXPECT_EQ(view.output.rfind("No tileset!\n\n", 0), 0u);
    CliRun edit = RunCli({"info", "edit", "--text", "hi", plain});
    EXPECT_EQ(edit.status, 1);
    EXPECT_EQ(edit.output.rfind("vetra: No tileset!", 0), 0u);
    // Edit with no text source, or with both --text and --text-file, is a usage error.
    EXPECT_EQ(RunCli({"info", "edit", plain}).status, 2);
    EXPECT_EQ(RunCli({"info", "edit", "--text", "a", "--text-file", "b", plain}).status, 2);
    EXPECT_EQ(RunCli({"info", "view", dir.File("none.lvl")}).status, 1);

    auto cut = TilesetBitmap();
    // Truncating the bitmap to 30000 bytes makes wipe report it as incomplete and leave every byte
    // as it was.
    cut.resize(30000);
    std::string broken = dir.Write("cut.bmp", cut);
    CliRun wipe = RunCli({"info", "wipe", broken});
    EXPECT_EQ(wipe.status, 1);
    EXPECT_EQ(wipe.output,
              "vetra: " + broken + " is not a complete bitmap; its comments are left unchanged.\n");
    EXPECT_EQ(ReadBytes(broken), cut);
}

}  // namespace
