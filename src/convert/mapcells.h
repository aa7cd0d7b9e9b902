#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "convert/overlaylevel.h"
#include "formats/tilerecord.h"
#include "util/prefetch.h"

// A level's records held cell by cell on the 1024 x 1024 map. Where no two records share a place, a scan of
// the cells by row and then column meets them in the order the sort by place gives, so the overlay tools can
// build their result in one pass over the map instead of sorting.
namespace vetra::convert {

inline constexpr int kMapSide = 1024;
inline constexpr std::size_t kMapCellCount = std::size_t{kMapSide} * kMapSide;

// Which cells of the map are taken: one bit a cell, 128 KB, so that it stays in the cache while records in
// no particular order are looked up in it.
class CellSet {
public:
    bool Contains(std::size_t cell) const { return (bits_[cell >> 6] >> (cell & 63)) & 1u; }
    void Prefetch(std::size_t cell) const { PrefetchForWriting(&bits_[cell >> 6]); }
    // False when the cell was already in the set.
    bool Insert(std::size_t cell) {
        const std::uint64_t bit = std::uint64_t{1} << (cell & 63);
        std::uint64_t& word = bits_[cell >> 6];
        if (word & bit) return false;
        word |= bit;
        return true;
    }

private:
    std::vector<std::uint64_t> bits_ = std::vector<std::uint64_t>(kMapCellCount / 64, 0);
};

// The cell of an encoded record (y * 1024 + x), or kMapCellCount for one outside the map.
inline std::size_t CellOfRecord(const std::uint8_t* at) {
    // The record as one word: x in bits 0-11, y in bits 12-23, the tile above. Inside the map both coordinates
    // are below 1024, so their two top bits are clear.
    const std::uint32_t word = at[0] | (std::uint32_t{at[1]} << 8) | (std::uint32_t{at[2]} << 16);
    if ((word & 0x00C00C00u) != 0) return kMapCellCount;
    return (word & 0x3FFu) | ((word >> 2) & 0xFFC00u);
}

// Calls visit(cell, tile) for the level's records in file order. Stops and returns false at the first record
// outside the map, or where visit returns false; a level whose tileset runs past its end has no records to walk
// and gives false. ahead(cell) is first told the cell of a record some places further on, so that it can ask
// the memory for that cell's data before visit needs it: records in no particular order meet a map of cells
// that does not fit the fastest caches, and waiting for each cell in turn would cost most of the walk.
template <class Visit, class Ahead>
bool ForEachRecordCell(const OverlayLevel& level, Visit visit, Ahead ahead) {
    if (level.layout.tilesetBeyondEnd) return false;
    constexpr std::size_t kAhead = 16;
    const std::uint8_t* at = level.bytes.data() + level.layout.recordStart;
    const std::size_t count = level.layout.recordCount;
    for (std::size_t i = 0; i < count; ++i, at += 4) {
        if (i + kAhead < count) {
            const std::size_t later = CellOfRecord(at + 4 * kAhead);
            if (later < kMapCellCount) ahead(later);
        }
        const std::size_t cell = CellOfRecord(at);
        if (cell == kMapCellCount || !visit(cell, at[3])) return false;
    }
    return true;
}

template <class Visit>
bool ForEachRecordCell(const OverlayLevel& level, Visit visit) {
    return ForEachRecordCell(level, visit, [](std::size_t) {});
}

class MapCells {
public:
    static constexpr int kSide = kMapSide;
    static constexpr std::size_t kCells = kMapCellCount;

    // The records of the level; false when one lies outside the map or shares its place with another, where
    // only the sort gives the right order.
    bool Fill(const OverlayLevel& level);

    bool Holds(std::size_t cell) const { return present_.Contains(cell); }
    // Asks for the cell's tile and presence to be brought near, ahead of their use.
    void Prefetch(std::size_t cell) const {
        PrefetchForReading(&tiles_[cell]);
        present_.Prefetch(cell);
    }
    std::uint8_t Tile(std::size_t cell) const { return tiles_[cell]; }
    // Empties the record of the cell (its tile becomes 0), where it holds one.
    void Remove(std::size_t cell) { tiles_[cell] = 0; }
    std::size_t Count() const { return count_; }

    static int X(std::size_t cell) { return static_cast<int>(cell % kSide); }
    static int Y(std::size_t cell) { return static_cast<int>(cell / kSide); }

    // Writes the encoded record of the cell at out when it holds one whose tile is not 0; returns the end.
    std::uint8_t* PutRecord(std::size_t cell, std::uint8_t* out) const {
        if (tiles_[cell] == 0) return out;
        auto encoded = TileRecord{X(cell), Y(cell), Tile(cell)}.Encode();
        return std::copy(encoded.begin(), encoded.end(), out);
    }

private:
    // A byte a cell and a bit of presence: 1.1 MB for the whole map, small enough for the cache to hold
    // while records in no particular order are put into it. A cell without a record keeps the tile 0.
    std::vector<std::uint8_t> tiles_ = std::vector<std::uint8_t>(kCells, 0);
    CellSet present_;
    std::size_t count_ = 0;
};

// Calls visit(cell) for every cell of the s x s square whose top-left corner is the cell given, cut at the
// map's edges.
template <class Visit>
void ForEachCellOfSquare(std::size_t corner, int side, Visit visit) {
    const int x = MapCells::X(corner), y = MapCells::Y(corner);
    for (int dy = 0; dy < side && y + dy < MapCells::kSide; ++dy)
        for (int dx = 0; dx < side && x + dx < MapCells::kSide; ++dx)
            visit(corner + static_cast<std::size_t>(dy) * MapCells::kSide + static_cast<std::size_t>(dx));
}

}  // namespace vetra::convert
