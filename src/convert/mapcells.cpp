#include "convert/mapcells.h"

namespace vetra::convert {

bool MapCells::Fill(const OverlayLevel& level) {
    // Locals, as the byte pointer may alias anything and would make the compiler reload the members.
    std::uint8_t* tiles = tiles_.data();
    CellSet& present = present_;
    const bool filled = ForEachRecordCell(level, [&](std::size_t cell, std::uint8_t tile) {
        if (!present.Insert(cell)) return false;
        tiles[cell] = tile;
        return true;
    }, [&](std::size_t cell) {
        present.Prefetch(cell);
        PrefetchForWriting(tiles + cell);
    });
    if (filled) count_ = level.layout.recordCount;
    return filled;
}

}  // namespace vetra::convert
