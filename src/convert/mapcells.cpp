#include "convert/mapcells.h"

#include <algorithm>

namespace vetra::convert {

bool MapCells::Fill(const OverlayLevel& level) {
    if (level.layout.tilesetBeyondEnd) return false;
    // Locals, as the byte pointer may alias anything and would make the compiler reload the members.
    const std::uint8_t* at = level.bytes.data() + level.layout.recordStart;
    const std::size_t count = level.layout.recordCount;
    std::uint16_t* cells = cells_.data();
    for (std::size_t i = 0; i < count; ++i, at += 4) {
        // The record as one word: x in bits 0-11, y in bits 12-23, the tile above. Inside the map both
        // coordinates are below 1024, so their two top bits are clear; the cell is y * 1024 + x.
        const std::uint32_t word = at[0] | (std::uint32_t{at[1]} << 8) | (std::uint32_t{at[2]} << 16) |
                                   (std::uint32_t{at[3]} << 24);
        if ((word & 0x00C00C00u) != 0) return false;
        const std::size_t cell = (word & 0x3FFu) | ((word >> 2) & 0xFFC00u);
        if (cells[cell] != 0) return false;
        cells[cell] = static_cast<std::uint16_t>(kPresent | (word >> 24));
    }
    count_ = count;
    return true;
}

}  // namespace vetra::convert
