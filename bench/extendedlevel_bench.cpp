// The operations on a level that carries extended level data (regions, attributes, WallTile sets behind its
// tileset), each beside its baseline in the same run: reading the level and writing a file as long as the
// output.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>

#include "applytilesetbench.h"

#include "convert/comments.h"
#include "formats/level.h"
#include "support/elvllevel.h"
#include "util/fileio.h"
#include "util/progress.h"
#include "walltiles/model/levelwalltiles.h"

namespace {

using vetra::Bytes;

constexpr int kRecords = 300000;
constexpr std::size_t kRegionBytes = 1 << 20;  // a large region chunk, as big zones have

std::string BenchFile(const std::string& name) {
    return (std::filesystem::temp_directory_path() / ("vetra-bench-elvl-" + name)).string();
}

Bytes ExtendedLevel() {
    std::mt19937 random(11);
    std::vector<vetra::TileRecord> records;
    for (int i = 0; i < kRecords; ++i)
        records.push_back({static_cast<int>(random() % 1024), static_cast<int>(random() % 1024),
                           static_cast<std::uint8_t>(1 + random() % 160)});
    Bytes region(kRegionBytes);
    for (std::uint8_t& byte : region) byte = static_cast<std::uint8_t>(random());
    return vetra::test::ElvlLevel({{"ATTR", {'N', 'A', 'M', 'E', '=', 'Z', 'o', 'n', 'e'}},
                                   {"REGN", region},
                                   vetra::test::DcwtChunk(vetra::test::TileRun(1))},
                                  vetra::EncodeTileRecords(records));
}

// A file of the level's length beside the level, after reading it: what any of these operations must cost.
void BM_ExtendedLevelBaseline(benchmark::State& state) {
    std::string level = BenchFile("base.lvl");
    vetra::WriteFileSafely(level, ExtendedLevel());
    Bytes output(static_cast<std::size_t>(vetra::FileLength(level)), 5);
    for (auto _ : state) {
        benchmark::DoNotOptimize(vetra::ReadWholeFile(level));
        vetra::WriteFileSafely(BenchFile("base-out.lvl"), output);
    }
    for (const char* name : {"base.lvl", "base-out.lvl"}) vetra::RemoveFileQuietly(BenchFile(name));
}
BENCHMARK(BM_ExtendedLevelBaseline)->Unit(benchmark::kMillisecond);

void BM_ExtendedLevelEditComments(benchmark::State& state) {
    std::string level = BenchFile("comments.lvl");
    Bytes original = ExtendedLevel();
    vetra::SilentProgress progress;
    for (auto _ : state) {
        state.PauseTiming();
        vetra::WriteFileSafely(level, original);
        state.ResumeTiming();
        if (!vetra::convert::WriteComments(progress, level, "Made for the league final.", true).Done())
            state.SkipWithError("editing the comments failed");
    }
    vetra::RemoveFileQuietly(level);
}
BENCHMARK(BM_ExtendedLevelEditComments)->Unit(benchmark::kMillisecond);

void BM_ExtendedLevelApplyTileset(benchmark::State& state) { RunApplyTileset(state, ExtendedLevel(), "elvl-apply"); }
BENCHMARK(BM_ExtendedLevelApplyTileset)->Unit(benchmark::kMillisecond);

void BM_ExtendedLevelWallTiles(benchmark::State& state) {
    std::string level = BenchFile("walltiles.lvl");
    vetra::WriteFileSafely(level, ExtendedLevel());
    for (auto _ : state) {
        if (!vetra::levelwalltiles::WriteWtd(level, BenchFile("walltiles.wtd")).Done())
            state.SkipWithError("writing the WallTile sets failed");
    }
    for (const char* name : {"walltiles.lvl", "walltiles.wtd"}) vetra::RemoveFileQuietly(BenchFile(name));
}
BENCHMARK(BM_ExtendedLevelWallTiles)->Unit(benchmark::kMillisecond);

// Reading the level and writing a file as long as its .wtd.
void BM_ExtendedLevelWallTilesBaseline(benchmark::State& state) {
    std::string level = BenchFile("walltiles-base.lvl");
    std::string wtd = BenchFile("walltiles-base.wtd");
    vetra::WriteFileSafely(level, ExtendedLevel());
    vetra::levelwalltiles::WriteWtd(level, wtd);
    Bytes output(static_cast<std::size_t>(vetra::FileLength(wtd)), 5);
    for (auto _ : state) {
        benchmark::DoNotOptimize(vetra::ReadWholeFile(level));
        vetra::WriteFileSafely(wtd, output);
    }
    for (const std::string& name : {level, wtd}) vetra::RemoveFileQuietly(name);
}
BENCHMARK(BM_ExtendedLevelWallTilesBaseline)->Unit(benchmark::kMillisecond);

}  // namespace
