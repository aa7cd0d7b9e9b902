// A picture of a fuzzed level or map bitmap: it loads or says why, draws, and its PNG is written whole or not
// at all.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <vector>

#include "render/picturefile.h"
#include "render/pngoutput.h"
#include "render/rowpainter.h"
#include "support/fuzzcheck.h"
#include "support/workspace.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vetra;
    FuzzedDataProvider input(data, size);
    const char* name = input.ConsumeBool() ? "map.bmp" : "level.lvl";
    static constexpr int kCellSizes[] = {1, 2, 4, 8, 16};
    int cellSize = input.PickValueInArray(kCellSizes);
    std::vector<std::uint8_t> file = input.ConsumeRemainingBytes<std::uint8_t>();
    fuzz::Workspace work({{name, file}});

    render::LoadedPicture loaded = render::LoadPicture(work.Path(name));
    fuzz::Require(loaded.picture.has_value() == loaded.result.Done(), "a picture without success, or none with it");
    if (!loaded.picture) {
        work.Check(loaded.result);
        return 0;
    }
    // The occupied cells, cut to a corner small enough to draw quickly at any cell size.
    render::CellRect cells = loaded.picture->Occupied();
    fuzz::Require(cells.left >= 0 && cells.top >= 0 && cells.width >= 0 && cells.height >= 0 &&
                      cells.left + cells.width <= render::kMapCells && cells.top + cells.height <= render::kMapCells,
                  "the occupied cells lie outside the map");
    cells.width = std::min(cells.width, 24);
    cells.height = std::min(cells.height, 24);
    render::RenderView view{cells, cellSize};
    std::vector<std::uint8_t> row(static_cast<std::size_t>(view.Width()) * 3);
    for (int y = 0; y < view.Height(); ++y) render::PaintRow(*loaded.picture, view, y, row);
    if (view.Width() > 0 && view.Height() > 0) work.Check(render::WritePng(loaded, view, work.Path("out.png")));
    return 0;
}
