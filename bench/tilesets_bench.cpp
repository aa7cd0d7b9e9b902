// Deconverting a large level and applying a tileset to it, each beside its baseline in the same run: reading
// the level and writing files as long as the operation's outputs.
#include "applytilesetbench.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>

#include "convert/blanktileset.h"
#include "convert/deconversion.h"
#include "convert/tilesetapplication.h"
#include "formats/bitmapheader.h"
#include "formats/level.h"
#include "util/fileio.h"
#include "util/progress.h"

namespace {

using vetra::Bytes;

// Places are drawn at random over 1024 by 1024 cells, so some of these records can share a place.
constexpr int kRecords = 300000;

// The name is fixed, so a later run overwrites the same temporary file; each benchmark removes its
// files after its loop.
std::string BenchFile(const std::string& name) {
    return (std::filesystem::temp_directory_path() / ("vetra-bench-" + name)).string();
}

// A tileset followed by records spread over the whole map.
Bytes LargeLevel() {
    // The level is the blank tileset's bytes with the encoded records appended after them. Tiles
    // run from 1 to 190 and are never 0.
    Bytes level = vetra::convert::BlankTilesetBytes();
    // The fixed seed gives every run and every benchmark the same level.
    std::mt19937 random(7);
    std::vector<vetra::TileRecord> records;
    for (int i = 0; i < kRecords; ++i)
        records.push_back({static_cast<int>(random() % 1024), static_cast<int>(random() % 1024),
                           static_cast<std::uint8_t>(1 + random() % 190)});
    Bytes encoded = vetra::EncodeTileRecords(records);
    level.insert(level.end(), encoded.begin(), encoded.end());
    return level;
}

void BM_Deconvert(benchmark::State& state) {
    std::string level = BenchFile("deconvert.lvl");
    vetra::WriteFileSafely(level, LargeLevel());
    vetra::SilentProgress progress;
    for (auto _ : state) {
        // The level is written once, outside the loop. Each round reads it again and rewrites both
        // bitmaps, with default options.
        auto result = vetra::convert::LevelToBitmaps(progress, level, BenchFile("deconvert-t.bmp"),
                                                     BenchFile("deconvert-m.bmp"), {});
        // SkipWithError ends the benchmark at the next round check and reports the message in
        // place of a timing.
        if (!result.Done()) state.SkipWithError("deconversion failed");
    }
    for (const char* name : {"deconvert.lvl", "deconvert-t.bmp", "deconvert-m.bmp"})
        vetra::RemoveFileQuietly(BenchFile(name));
}
BENCHMARK(BM_Deconvert)->Unit(benchmark::kMillisecond);

void BM_DeconvertBaseline(benchmark::State& state) {
    std::string level = BenchFile("deconvert-base.lvl");
    vetra::WriteFileSafely(level, LargeLevel());
    // Buffers the size of the two bitmaps, filled with a constant, so the baseline times only the
    // file traffic the deconversion must do anyway.
    Bytes tileset(vetra::kTilesetSize, 1), map(vetra::kMapBitmapSize, 2);
    for (auto _ : state) {
        // DoNotOptimize keeps the read from being discarded as unused.
        benchmark::DoNotOptimize(vetra::ReadWholeFile(level));
        vetra::WriteFileSafely(BenchFile("deconvert-base-t.bmp"), tileset);
        vetra::WriteFileSafely(BenchFile("deconvert-base-m.bmp"), map);
    }
    for (const char* name : {"deconvert-base.lvl", "deconvert-base-t.bmp", "deconvert-base-m.bmp"})
        vetra::RemoveFileQuietly(BenchFile(name));
}
BENCHMARK(BM_DeconvertBaseline)->Unit(benchmark::kMillisecond);

}  // namespace

// Defined outside the anonymous namespace because the header declares it for other benchmarks. The
// level file is written only once, so every round after the first works on whatever the previous
// round left in it.
void RunApplyTileset(benchmark::State& state, const Bytes& levelBytes, const std::string& name) {
    std::string level = BenchFile(name + ".lvl");
    std::string tiles = BenchFile(name + "-tiles.bmp");
    vetra::WriteFileSafely(level, levelBytes);
    vetra::SilentProgress progress;
    vetra::convert::MakeBlankTileset(progress, tiles);
    for (auto _ : state) {
        if (!vetra::convert::ApplyTileset(progress, level, tiles, {.replace = true}).Done())
            state.SkipWithError("application failed");
    }
    for (const std::string& file : {level, tiles}) vetra::RemoveFileQuietly(file);
}

namespace {

void BM_ApplyTileset(benchmark::State& state) { RunApplyTileset(state, LargeLevel(), "apply"); }
BENCHMARK(BM_ApplyTileset)->Unit(benchmark::kMillisecond);

void BM_ApplyTilesetBaseline(benchmark::State& state) {
    std::string level = BenchFile("apply-base.lvl");
    Bytes bytes = LargeLevel();
    vetra::WriteFileSafely(level, bytes);
    for (auto _ : state) {
        benchmark::DoNotOptimize(vetra::ReadWholeFile(level));
        // The output is as long as the level before any tileset is applied.
        vetra::WriteFileSafely(BenchFile("apply-base-out.lvl"), bytes);
    }
    for (const char* name : {"apply-base.lvl", "apply-base-out.lvl"})
        vetra::RemoveFileQuietly(BenchFile(name));
}
BENCHMARK(BM_ApplyTilesetBaseline)->Unit(benchmark::kMillisecond);

}  // namespace
