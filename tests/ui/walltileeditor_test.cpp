/*
 * Drives the WallTile editor window through Qt Test mouse events on its named child widgets and
 * checks what it keeps, shows and installs. The Editor fixture builds the window over a recording
 * host, scripted file dialogs and an installed ConverterWallTiles set that the window writes into.
 * It then gives the window a numbered tileset and shows it. Tests select tiles by dragging on the
 * tileset grid and paste them by clicking a slot of the current WallTile's 4 x 5 slot grid. They
 * then read back the definitions, the previews, the button states and the installed set. A tileset
 * has to be set before the window is shown, so tests that swap it hide the window first.
 */
#include "walltiles/walltileeditor.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QTest>
#include <QToolButton>

#include "formats/level.h"
#include "support/levelfixtures.h"
#include "support/recordinghost.h"
#include "support/scratchdir.h"
#include "support/scripteddialog.h"
#include "walltiles/model/wtdfile.h"
#include "widgets/tilegrid.h"
#include "scratchsettings.h"

namespace widgets = vetra::widgets;

using vetra::ConverterWallTiles;
using vetra::WallTileEntries;
using widgets::TileGrid;

namespace {

// The status bar falls back to this text when the pointer is over no control, and a fresh window
// starts with it.
const QString kVersion = QStringLiteral("VETRA-test");

// Tiles are 16 pixels square on both grids, so the point is a tile's middle; for example,
// TileCentre(3, 1) is (56, 24).
QPoint TileCentre(int column, int row) { return QPoint(16 * column + 8, 16 * row + 8); }
// The slot grid is four tiles wide, so slot 6 is column 2, row 1, at (40, 24); slots 16 to 19 form
// the fifth row.
QPoint SlotCentre(int slot) { return TileCentre(slot % 4, slot / 4); }

using Slots = std::array<std::uint8_t, 20>;

// A set of two WallTiles with a few tiles each, installed as if confirmed earlier.
ConverterWallTiles SomeInstalledSet() {
    // Two definitions with different diagonal flags, so a comparison catches any change to either
    // part of the set.
    ConverterWallTiles set;
    set.definitions = {WallTileEntries{1, 2, 3}, WallTileEntries{4}};
    set.diagonals = {true, false};
    return set;
}

// Members are built in order, so the window is made last and destroyed first, and never outlives
// the host, dialogs, folder or installed set it refers to.
struct Editor {
    vetra::test::ScratchDir dir;
    vetra::RecordingHost host;
    vetra::ui::ScriptedDialog dialogs;
    ConverterWallTiles installed;
    // The window keeps the installed set and writes the confirmed definitions into it, so tests
    // can assign it beforehand and inspect it after OK, Cancel or close.
    vetra::walltiles::WallTileEditor window{host, dialogs, installed, kVersion};

    Editor() {
        // The tileset must be given before show(), because showing is what loads it.
        window.SetTilesetFile(dir.Write("tiles.bmp", vetra::test::TilesetBitmap({.numbered = true})));
        window.show();
    }
    template <typename T = QWidget>
    T* Find(const char* name) {
        // Widgets are looked up by object name; a name that matches nothing gives a null pointer,
        // which the calling test would then dereference.
        return window.findChild<T*>(QString::fromLatin1(name));
    }
    widgets::TileGrid* Tileset() { return Find<widgets::TileGrid>("TilesetImage"); }
    widgets::TileGrid* Current() { return Find<widgets::TileGrid>("CurrentWallTile"); }
    // Press, move and release make a drag from one tile to the other, so the endpoints may be
    // given in either order.
    void Select(QPoint fromTile, QPoint toTile) {
        QTest::mousePress(Tileset(), Qt::LeftButton, {}, TileCentre(fromTile.x(), fromTile.y()));
        QTest::mouseMove(Tileset(), TileCentre(toTile.x(), toTile.y()));
        QTest::mouseRelease(Tileset(), Qt::LeftButton, {}, TileCentre(toTile.x(), toTile.y()));
    }
    // Clicking a slot pastes the current selection with its top-left tile at that slot.
    void PasteAt(int slot) { QTest::mouseClick(Current(), Qt::LeftButton, {}, SlotCentre(slot)); }
    void Press(const char* name) { QTest::mouseClick(Find(name), Qt::LeftButton); }
    // The 20 slots of whichever definition is current, not always the first.
    const Slots& Tiles() { return window.WallTiles().Definition(window.WallTiles().Current()).tiles; }
    // The index of the last WallTile, so a fresh window with its one blank WallTile gives 0.
    int Last() { return window.WallTiles().LastIndex(); }
    QString Status() { return Find<QStatusBar>("")->currentMessage(); }
};

// A 24-bit tileset whose tile t has the colour (t, 255 - t, 40).
std::vector<std::uint8_t> TrueColourTileset() {
    // The image is 19 x 10 tiles of 16 pixels. A row of 304 pixels at 3 bytes is 912 bytes, a
    // multiple of 4, so the rows need no padding.
    const int width = 304, height = 160, rowBytes = width * 3;
    // A 14-byte file header and a 40-byte info header come before the pixels; a 24-bit image has
    // no palette.
    std::vector<std::uint8_t> bytes(54 + static_cast<std::size_t>(rowBytes) * height, 0);
    bytes[0] = 'B';
    bytes[1] = 'M';
    vetra::WriteU32(&bytes[2], static_cast<std::uint32_t>(bytes.size()));
    // The offset of the pixel data, straight after the two headers.
    vetra::WriteU32(&bytes[10], 54);
    vetra::WriteU32(&bytes[14], 40);
    vetra::WriteU32(&bytes[18], width);
    // A positive height makes the rows run from the bottom up.
    vetra::WriteU32(&bytes[22], height);
    vetra::WriteU16(&bytes[26], 1);
    // 24 bits per pixel, one plane.
    vetra::WriteU16(&bytes[28], 24);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Tiles are numbered from 1 in rows of 19. Pixel (72, 24) lies in tile column 4, row
            // 1, so it is tile 19 + 4 + 1 = 24.
            int tile = (y / 16) * 19 + x / 16 + 1;
            // Because the rows are stored bottom-up, image row y is stored in row height - 1 - y.
            std::uint8_t* pixel = &bytes[54 + static_cast<std::size_t>(height - 1 - y) * rowBytes + 3 * x];
            // The bytes of a pixel run blue, green, red, so tile 24 reads back as red 24, green
            // 231 and blue 40.
            pixel[0] = 40;
            pixel[1] = static_cast<std::uint8_t>(255 - tile);
            pixel[2] = static_cast<std::uint8_t>(tile);
        }
    return bytes;
}

// Unlisted slots stay 0, which is the empty tile.
Slots SlotsWith(std::initializer_list<std::pair<int, int>> slotTiles) {
    Slots tiles{};
    for (auto [slot, tile] : slotTiles) tiles[slot] = static_cast<std::uint8_t>(tile);
    return tiles;
}

}  // namespace

// QTest runs each private slot as a test. A slot ending in _data supplies the rows for the slot of
// the same name.
class WallTileEditorTest : public QObject {
    Q_OBJECT
private slots:
    void FreshWindowShowsOneBlankWallTile();
    void SelectionIsPastedAndCutOffAtTheGridsEdges_data();
    void SelectionIsPastedAndCutOffAtTheGridsEdges();
    void DiagonalSlotsStayEmptyWhileDiagonalsIsOff();
    void HoleEmptiesOneSlot();
    void AddStopsAtThirtyTwoWallTiles();
    void DeletingTheOnlyWallTileClearsIt();
    void DeletingTheLastMakesThePreviousCurrent();
    void NavigationFollowsScrollBarAndNeighbours();
    void CancelEmptiesTheInstalledSet();
    void CloseBoxLeavesTheInstalledSet();
    void OkInstallsTheSlotsInConverterOrder();
    void ShowingReloadsTheLastFileFromDisk();
    void SaveWritesTheSet();
    void MissingTilesetCancelsAndUnreadableOneIsReported();
    void StatusBarTexts();
    void TilesetOfAnotherLayoutIsShownDecoded();
    void NextOpeningLoadsTheLastFileLoadedOrSaved_data();
    void NextOpeningLoadsTheLastFileLoadedOrSaved();
    void SelectionStaysOutlinedUntilPastedOrCleared();
    void LoadedSetIsNotHiddenByTheExample();
};

void WallTileEditorTest::FreshWindowShowsOneBlankWallTile() {
    Editor editor;
    QCOMPARE(editor.Last(), 0);
    QCOMPARE(editor.Tiles(), Slots{});
    // 4 x 5 slots of 16 pixels make a 64 x 80 preview.
    QImage preview = editor.Current()->Image();
    QCOMPARE(preview.size(), QSize(64, 80));
    // Every empty slot shows the palette swatch; the grey palette makes entry 16 y + x a grey of that value.
    for (QPoint p : {QPoint(0, 0), QPoint(5, 3), QPoint(31, 20), QPoint(63, 79), QPoint(40, 70)})
        QCOMPARE(qRed(preview.pixel(p)), 16 * (p.y() % 16) + p.x() % 16);
    // The example frame stands over the previous preview while there is only one WallTile.
    auto* example = editor.Find<QFrame>("frExample");
    QVERIFY(example->isVisible());
    QVERIFY(example->geometry().contains(editor.Find("PreviousWallTile")->geometry()));
    QVERIFY(editor.Find<QLabel>("ExamplePicture")->isVisible());
    QVERIFY(!editor.Find("PreviousWallTile")->isVisible());
    QVERIFY(!editor.Find("NextWallTile")->isVisible());
    // The cover hides the diagonal slots while Diagonals is off.
    QVERIFY(editor.Find("CurrentCover")->isVisible());
    QVERIFY(!editor.Find<QCheckBox>("Diagonals")->isChecked());
    // With a single WallTile, Delete is disabled.
    QVERIFY(!editor.Find("Delete Current")->isEnabled());
    QVERIFY(editor.Find("Add WallTile")->isEnabled());
    QCOMPARE(editor.Find<QLabel>("lblIndex")->text(), QStringLiteral("(0)"));
    QCOMPARE(editor.Find<QScrollBar>("WallTileScroll")->maximum(), 0);
    QCOMPARE(editor.Status(), kVersion);
    // The window counts as cancelled until OK is pressed.
    QVERIFY(editor.window.Cancelled());
}

void WallTileEditorTest::SelectionIsPastedAndCutOffAtTheGridsEdges_data() {
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<int>("slot");
    QTest::addColumn<Slots>("expected");
    // Tiles (3, 1) to (5, 2) are numbers 23 to 25 and 42 to 44; the third column falls off the grid.
    Slots block = SlotsWith({{2, 23}, {3, 24}, {6, 42}, {7, 43}});
    QTest::newRow("top left to bottom right") << QPoint(3, 1) << QPoint(5, 2) << 2 << block;
    QTest::newRow("bottom right to top left") << QPoint(5, 2) << QPoint(3, 1) << 2 << block;
    // Tile (18, 9) is 171 + 18 + 1 = 190, the last tile of the sheet.
    QTest::newRow("one tile") << QPoint(18, 9) << QPoint(18, 9) << 5 << SlotsWith({{5, 190}});
    // A drag past the 19 x 10 sheet is clamped to its edge, so only the 2 x 2 block from (17, 8),
    // holding tiles 170, 171, 189 and 190, remains.
    QTest::newRow("dragged past the tileset")
        << QPoint(17, 8) << QPoint(30, 20) << 0 << SlotsWith({{0, 170}, {1, 171}, {4, 189}, {5, 190}});
}

void WallTileEditorTest::SelectionIsPastedAndCutOffAtTheGridsEdges() {
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(int, slot);
    QFETCH(Slots, expected);
    Editor editor;
    QTest::mousePress(editor.Tileset(), Qt::LeftButton, {}, TileCentre(from.x(), from.y()));
    QTest::mouseMove(editor.Tileset(), TileCentre(to.x(), to.y()));
    // The outline already shows while the drag is still going on.
    QVERIFY(editor.Tileset()->SelectionVisible());
    QTest::mouseRelease(editor.Tileset(), Qt::LeftButton, {}, TileCentre(to.x(), to.y()));
    QVERIFY(editor.Tileset()->SelectionVisible());
    editor.PasteAt(slot);
    // Pasting clears the selection outline.
    QVERIFY(!editor.Tileset()->SelectionVisible());
    QCOMPARE(editor.Tiles(), expected);
    // The numbered tileset fills tile t with the value t: a grey of t in the preview.
    QImage preview = editor.Current()->Image();
    // Only the first 16 slots are checked; slots 16 to 19 stay empty here.
    for (int s = 0; s < 16; ++s)
        if (expected[s] != 0) QCOMPARE(qRed(preview.pixel(SlotCentre(s))), int(expected[s]));
}

void WallTileEditorTest::DiagonalSlotsStayEmptyWhileDiagonalsIsOff() {
    Editor editor;
    // Tiles 1, 2, 20 and 21. Pasted at slot 12, the second row would fall on slots 16 and 17,
    // which stay empty while Diagonals is off.
    editor.Select({0, 0}, {1, 1});
    editor.PasteAt(12);
    QCOMPARE(editor.Tiles(), SlotsWith({{12, 1}, {13, 2}}));
    QTest::mouseClick(editor.Find("Diagonals"), Qt::LeftButton);
    QVERIFY(editor.window.WallTiles().Definition(0).diagonals);
    QVERIFY(!editor.Find("CurrentCover")->isVisible());
    editor.PasteAt(12);
    // With Diagonals on, the same paste fills slots 16 and 17 with 20 and 21.
    QCOMPARE(editor.Tiles(), SlotsWith({{12, 1}, {13, 2}, {16, 20}, {17, 21}}));
    QTest::mouseClick(editor.Find("Diagonals"), Qt::LeftButton);
    QVERIFY(editor.Find("CurrentCover")->isVisible());
    QCOMPARE(editor.Tiles()[16], 20);  // kept until the next paste
    editor.PasteAt(0);
    // A paste made with Diagonals off empties the diagonal slots, while slots 12 and 13 from the
    // earlier paste remain.
    QCOMPARE(editor.Tiles(), SlotsWith({{0, 1}, {1, 2}, {4, 20}, {5, 21}, {12, 1}, {13, 2}}));
}

void WallTileEditorTest::HoleEmptiesOneSlot() {
    Editor editor;
    // A 4 x 4 selection at slot 0 fills slots 0 to 15; slot s at row r, column c gets tile 19 r +
    // c + 1.
    editor.Select({0, 0}, {3, 3});
    editor.PasteAt(0);
    // Hole selects the empty tile, so the next paste writes 0 into a single slot and leaves its
    // neighbours alone.
    QTest::mouseClick(editor.Find("Hole"), Qt::LeftButton);
    editor.PasteAt(5);
    Slots expected = editor.window.WallTiles().Definition(0).tiles;
    QCOMPARE(expected[5], 0);
    QCOMPARE(expected[4], 20);
    QCOMPARE(expected[6], 22);
    QCOMPARE(expected[0], 1);
    QImage preview = editor.Current()->Image();
    // SlotCentre(5) is (24, 24), where the swatch shows 16 * (24 % 16) + 24 % 16 = 136.
    QCOMPARE(qRed(preview.pixel(SlotCentre(5))), 16 * 8 + 8);  // the swatch again
}

void WallTileEditorTest::AddStopsAtThirtyTwoWallTiles() {
    Editor editor;
    // Thirty-one additions plus the initial WallTile make 32.
    for (int i = 0; i < 31; ++i) editor.Press("Add WallTile");
    QCOMPARE(editor.Last(), 31);
    QCOMPARE(editor.window.WallTiles().Current(), 31);
    QVERIFY(!editor.Find("Add WallTile")->isEnabled());
    QVERIFY(editor.Find("Delete Current")->isEnabled());
    QVERIFY(!editor.Find("frExample")->isVisible());
    // The slot is invoked directly because the disabled button ignores clicks. The count staying
    // at 31 shows that the slot itself refuses a 33rd.
    QVERIFY(QMetaObject::invokeMethod(&editor.window, "AddWallTile"));
    QCOMPARE(editor.Last(), 31);
    editor.Press("Delete Current");
    QCOMPARE(editor.Last(), 30);
    QVERIFY(editor.Find("Add WallTile")->isEnabled());
}

void WallTileEditorTest::DeletingTheOnlyWallTileClearsIt() {
    Editor editor;
    editor.Select({2, 0}, {2, 0});
    editor.PasteAt(0);
    QVERIFY(!editor.Find("Delete Current")->isEnabled());
    // The disabled button is bypassed again. With one WallTile, deleting empties it instead of
    // removing it.
    QVERIFY(QMetaObject::invokeMethod(&editor.window, "DeleteWallTile"));
    QCOMPARE(editor.Last(), 0);
    QCOMPARE(editor.Tiles(), Slots{});
    QCOMPARE(qRed(editor.Current()->Image().pixel(SlotCentre(0))), 16 * 8 + 8);
}

void WallTileEditorTest::DeletingTheLastMakesThePreviousCurrent() {
    Editor editor;
    // WallTile t gets tile t + 1 in slot 0, so after deletion the slot 0 value shows which
    // WallTile is current.
    for (int tile = 0; tile < 3; ++tile) {
        if (tile > 0) editor.Press("Add WallTile");
        editor.Select({tile, 0}, {tile, 0});
        editor.PasteAt(0);
    }
    QCOMPARE(editor.Last(), 2);
    QVERIFY(editor.Find("PreviousWallTile")->isVisible());
    QVERIFY(!editor.Find("NextWallTile")->isVisible());
    editor.Press("Delete Current");
    QCOMPARE(editor.Last(), 1);
    QCOMPARE(editor.window.WallTiles().Current(), 1);
    QCOMPARE(editor.Tiles()[0], 2);
    QCOMPARE(editor.Find<QLabel>("lblIndex")->text(), QStringLiteral("(1)"));
    QVERIFY(editor.Find("Delete Current")->isEnabled());
    editor.Press("Delete Current");
    QCOMPARE(editor.Last(), 0);
    QCOMPARE(editor.Tiles()[0], 1);
    QVERIFY(!editor.Find("Delete Current")->isEnabled());
    QVERIFY(editor.Find("frExample")->isVisible());
}

void WallTileEditorTest::NavigationFollowsScrollBarAndNeighbours() {
    Editor editor;
    // Each addition makes the new WallTile current, so the scroll bar ends at its maximum of 2.
    editor.Press("Add WallTile");
    editor.Press("Add WallTile");
    auto* scroll = editor.Find<QScrollBar>("WallTileScroll");
    QCOMPARE(scroll->maximum(), 2);
    QCOMPARE(scroll->value(), 2);
    // Moving the scroll bar changes the current WallTile and the index label.
    scroll->setValue(0);
    QCOMPARE(editor.window.WallTiles().Current(), 0);
    QCOMPARE(editor.Find<QLabel>("lblIndex")->text(), QStringLiteral("(0)"));
    QVERIFY(!editor.Find("PreviousWallTile")->isVisible());
    QVERIFY(editor.Find("NextWallTile")->isVisible());
    // Clicking the next label or either neighbour preview steps one WallTile and moves the scroll
    // bar with it.
    QTest::mouseClick(editor.Find("lblNext"), Qt::LeftButton);
    QCOMPARE(editor.window.WallTiles().Current(), 1);
    QTest::mouseClick(editor.Find("NextWallTile"), Qt::LeftButton, {}, QPoint(10, 10));
    QCOMPARE(editor.window.WallTiles().Current(), 2);
    QTest::mouseClick(editor.Find("PreviousWallTile"), Qt::LeftButton, {}, QPoint(10, 10));
    QCOMPARE(editor.window.WallTiles().Current(), 1);
    QCOMPARE(scroll->value(), 1);
}

void WallTileEditorTest::CancelEmptiesTheInstalledSet() {
    Editor editor;
    editor.installed = SomeInstalledSet();
    // Cancel hides the window and empties the installed set.
    editor.Press("Cancel");
    QVERIFY(!editor.window.isVisible());
    QVERIFY(editor.window.Cancelled());
    QCOMPARE(editor.installed.Count(), 0);
}

void WallTileEditorTest::CloseBoxLeavesTheInstalledSet() {
    Editor editor;
    editor.installed = SomeInstalledSet();
    editor.Select({0, 0}, {0, 0});
    editor.PasteAt(0);
    // Closing the window leaves the installed set unchanged even after an edit, though the window
    // still counts as cancelled.
    editor.window.close();
    QVERIFY(!editor.window.isVisible());
    QVERIFY(editor.window.Cancelled());
    QCOMPARE(editor.installed, SomeInstalledSet());
}

void WallTileEditorTest::OkInstallsTheSlotsInConverterOrder() {
    Editor editor;
    editor.Select({0, 0}, {3, 3});
    editor.PasteAt(0);  // slot s (row r, column c) gets tile 19 r + c + 1
    editor.Press("Add WallTile");
    QTest::mouseClick(editor.Find("Diagonals"), Qt::LeftButton);
    // 4 columns x 5 rows fill all 20 slots, now that Diagonals is on for this second WallTile.
    editor.Select({0, 5}, {3, 9});
    editor.PasteAt(0);
    editor.Press("OK");
    QVERIFY(!editor.window.isVisible());
    QVERIFY(!editor.window.Cancelled());

    const ConverterWallTiles& installed = editor.installed;
    QCOMPARE(installed.Count(), 2);
    // Each definition keeps its own diagonal flag.
    QCOMPARE(installed.diagonals, (std::vector<bool>{false, true}));
    // Entry by connection mask: slot 0 (east, south) is entry 12, slot 15 (none) entry 0, and so on.
    // Slot s (row r, column c) holds tile 19 r + c + 1 and lands at the entry of its joined neighbours: slot
    // 15 (none) at entry 0, slot 11 (north) at 1, slot 14 (west) at 2, ..., slot 5 (all four) at 15.
    const WallTileEntries first{61, 42, 60, 41, 58, 39, 59, 40, 4, 23, 3, 22, 1, 20, 2, 21, 0, 0, 0, 0};
    // Diagonals is off for the first WallTile, so entries 16 to 19 are 0.
    QCOMPARE(installed.definitions[0], first);
    const WallTileEntries& second = installed.definitions[1];
    QCOMPARE(second[12], 96);          // slot 0: tile (0, 5)
    QCOMPARE(second[0], 96 + 57 + 3);  // slot 15: tile (3, 8)
    QCOMPARE(second[16], 172);         // slot 16: tile (0, 9)
    QCOMPARE(second[17], 173);         // slot 17
    QCOMPARE(second[19], 174);         // slot 18
    QCOMPARE(second[18], 175);         // slot 19
}

void WallTileEditorTest::ShowingReloadsTheLastFileFromDisk() {
    Editor editor;
    // A line gives a WallTile index and then its slot values in order.
    std::string file = editor.dir.Write("set.wtd", std::string("WallTile=0:5,6\r\n"));
    editor.dialogs.QueueFiles({file});
    editor.Press("Load");
    QCOMPARE(editor.dialogs.Requests().back().request.title, std::string("Load WallTile definition:"));
    QCOMPARE(editor.dialogs.Requests().back().request.kind, widgets::FileKind::WallTiles);
    QCOMPARE(editor.dialogs.Requests().back().request.filter,
             std::string("WallTile definition files (*.wtd)|*.wtd|Levels (*.lvl)|*.lvl"));
    QCOMPARE(editor.Tiles(), SlotsWith({{0, 5}, {1, 6}}));
    // After a load, the example picture is hidden.
    QVERIFY(!editor.Find("ExamplePicture")->isVisible());
    editor.Select({9, 9}, {9, 9});
    editor.PasteAt(3);
    editor.Press("Add WallTile");
    editor.Press("OK");

    // Rewriting the file after OK shows that showing the window again reads the file afresh. The
    // edit and the added WallTile made before OK are dropped.
    editor.dir.Write("set.wtd",
                     std::string("WallTile=0:7\r\nWallTile=1:1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17\r\n"));
    editor.window.show();
    QCOMPARE(editor.Last(), 1);
    QCOMPARE(editor.window.WallTiles().Definition(0).tiles, SlotsWith({{0, 7}}));
    QVERIFY(editor.window.WallTiles().Definition(1).diagonals);
    // Seventeen values reach a diagonal slot, and the loaded WallTile has Diagonals on.
    QCOMPARE(editor.window.WallTiles().Definition(1).tiles[16], 17);
    QVERIFY(editor.Find("Delete Current")->isEnabled());
    // Showing the window again resets it to cancelled until the next OK.
    QVERIFY(editor.window.Cancelled());

    // An empty file loads as one blank WallTile.
    editor.dir.Write("set.wtd", std::string());
    editor.window.hide();
    editor.window.show();
    QCOMPARE(editor.Last(), 0);
    QCOMPARE(editor.Tiles(), Slots{});
}

void WallTileEditorTest::SaveWritesTheSet() {
    Editor editor;
    editor.Select({1, 0}, {2, 0});
    editor.PasteAt(0);
    // A cancelled save dialog writes nothing, so the folder still holds only the tileset.
    editor.dialogs.QueueCancel();
    editor.Press("Save");
    QVERIFY(editor.dir.Names().size() == 1);
    std::string path = editor.dir.File("out.wtd");
    editor.dialogs.QueueFiles({path});
    editor.Press("Save");
    QCOMPARE(editor.dialogs.Requests().back().request.title, std::string("Save WallTile definition:"));
    QCOMPARE(editor.dialogs.Requests().back().request.kind, widgets::FileKind::WallTiles);
    std::vector<std::uint8_t> written = vetra::test::ReadBytes(path);
    // Tiles (1, 0) and (2, 0) are 2 and 3 in slots 0 and 1. With Diagonals off, 16 values are
    // written.
    QCOMPARE(std::string(written.begin(), written.end()),
             std::string("WallTile#FFFFFF=0:2,3,0,0,0,0,0,0,0,0,0,0,0,0,0,0\r\n"));
}

void WallTileEditorTest::MissingTilesetCancelsAndUnreadableOneIsReported() {
    {
        Editor editor;
        editor.window.hide();
        editor.installed = SomeInstalledSet();
        editor.window.SetTilesetFile(editor.dir.File("missing.bmp"));
        editor.window.show();
        // The window closes itself after being shown, so the check polls until it is hidden. That
        // close also empties the installed set.
        QTRY_VERIFY(!editor.window.isVisible());
        QVERIFY(editor.window.Cancelled());
        QCOMPARE(editor.installed.Count(), 0);
    }
    Editor editor;
    editor.window.hide();
    std::vector<std::uint8_t> shortFile = vetra::test::TilesetBitmap({.numbered = true});
    // Cutting the bitmap to 2000 bytes leaves its header intact but drops pixels it declares.
    shortFile.resize(2000);
    editor.window.SetTilesetFile(editor.dir.Write("short.bmp", shortFile));
    editor.window.show();
    QCOMPARE(editor.host.Messages(),
             std::vector<std::string>{"Could not show the tileset " + editor.dir.File("short.bmp") + " (" +
                                      editor.dir.File("short.bmp") + ": is shorter than the tiles it declares)."});
    // The window stays open once pending events have run, unlike with a missing file.
    QCoreApplication::processEvents();
    QVERIFY(editor.window.isVisible());
}

void WallTileEditorTest::StatusBarTexts() {
    Editor editor;
    editor.Press("Add WallTile");
    editor.Press("Add WallTile");
    // The middle WallTile is made current so both neighbour previews are shown and can be hovered.
    editor.Find<QScrollBar>("WallTileScroll")->setValue(1);
    struct Case {
        const char* control;
        QPoint at;
        QString text;
    };
    for (const Case& c :
         {Case{"TilesetImage", TileCentre(18, 9), QStringLiteral("190 - ")},
          Case{"TilesetImage", TileCentre(17, 1), QStringLiteral("37 - Normal Tile")},
          Case{"CurrentWallTile", {5, 5}, QStringLiteral("Current WallTile")},
          Case{"NextWallTile", {5, 5}, QStringLiteral("Next WallTile")},
          Case{"PreviousWallTile", {5, 5}, QStringLiteral("Previous WallTile")},
          Case{"Hole", {5, 5}, QStringLiteral("0 - (Empty Tile)")}, Case{"Load", {5, 5}, QString()},
          Case{"Diagonals", {5, 5}, QString()}, Case{nullptr, {300, 140}, kVersion}}) {
        // Each case first resets the message to "-", so a stale text cannot make it pass.
        editor.Find<QStatusBar>("")->showMessage(QStringLiteral("-"));
        QTest::mouseMove(c.control ? editor.Find(c.control) : &editor.window, c.at);
        // The status text must start with the expected text, and an empty expectation requires an
        // empty status.
        QVERIFY2(editor.Status().startsWith(c.text) && (!c.text.isEmpty() || editor.Status().isEmpty()),
                 qPrintable(QString::fromLatin1(c.control ? c.control : "window") + QStringLiteral(": ") +
                            editor.Status()));
    }
}

void WallTileEditorTest::TilesetOfAnotherLayoutIsShownDecoded() {
    Editor editor;
    editor.window.hide();
    editor.window.SetTilesetFile(editor.dir.Write("true colour.bmp", TrueColourTileset()));
    editor.window.show();
    // A 24-bit tileset loads without any message.
    QVERIFY(editor.host.Messages().empty());
    QRgb tile = editor.Tileset()->Image().pixel(TileCentre(4, 1));  // tile 24
    QCOMPARE(qRed(tile), 24);
    QCOMPARE(qGreen(tile), 231);
    editor.Select({4, 1}, {4, 1});
    editor.PasteAt(0);
    QCOMPARE(editor.Tiles()[0], std::uint8_t(24));
    // The preview takes its pixels from the tileset, so slot 0 shows tile 24's red value, 24.
    QCOMPARE(qRed(editor.Current()->Image().pixel(SlotCentre(0))), 24);
}

// A new window, as on the next run, loads the .wtd that was last loaded or saved; a level is not remembered.
void WallTileEditorTest::NextOpeningLoadsTheLastFileLoadedOrSaved_data() {
    QTest::addColumn<QString>("button");
    QTest::newRow("loaded") << "Load";
    QTest::newRow("saved") << "Save";
}

void WallTileEditorTest::NextOpeningLoadsTheLastFileLoadedOrSaved() {
    QFETCH(QString, button);
    // Stored settings are cleared before and after, so the remembered file neither comes from nor
    // reaches another test.
    vetra::test::ForgetStoredSettings();
    Editor first;
    std::string file = first.dir.Write("set.wtd", std::string("WallTile=0:5,6\r\nWallTile=1:7\r\n"));
    first.dialogs.QueueFiles({file});
    if (button == "Save") {
        file = first.dir.File("saved.wtd");
        // The first queued file answers Load and this one answers Save, which writes the same set
        // to a new name.
        first.dialogs.QueueFiles({file});
    }
    first.Press("Load");
    if (button == "Save") first.Press("Save");

    // A second window, built after the first has saved its settings, opens the remembered file.
    Editor next;
    QCOMPARE(next.window.DefinitionFile(), file);
    QCOMPARE(next.Last(), 1);
    QCOMPARE(next.window.WallTiles().Definition(0).tiles, SlotsWith({{0, 5}, {1, 6}}));
    vetra::test::ForgetStoredSettings();
}

void WallTileEditorTest::SelectionStaysOutlinedUntilPastedOrCleared() {
    Editor editor;
    // Tile (2, 1) is 19 + 2 + 1 = 22.
    editor.Select({2, 1}, {3, 2});
    QVERIFY(editor.Tileset()->SelectionVisible());
    editor.PasteAt(0);
    QVERIFY(!editor.Tileset()->SelectionVisible());
    QCOMPARE(editor.Tiles()[0], 22);
    editor.Select({4, 0}, {4, 0});
    QVERIFY(editor.Tileset()->SelectionVisible());
    // Choosing Hole clears the outline as well, since it replaces the selection.
    editor.Press("Hole");
    QVERIFY(!editor.Tileset()->SelectionVisible());
}

// After loading a set of several WallTiles the previous preview is in sight; a set of one keeps the frame.
void WallTileEditorTest::LoadedSetIsNotHiddenByTheExample() {
    Editor editor;
    auto* example = editor.Find<QFrame>("frExample");
    editor.dialogs.QueueFiles({editor.dir.Write("two.wtd", std::string("WallTile=0:5\r\nWallTile=1:7\r\n"))});
    editor.Press("Load");
    // With two WallTiles loaded, the example frame no longer covers the previous preview.
    QVERIFY(!example->isVisible());
    QTest::mouseClick(editor.Find("lblNext"), Qt::LeftButton);
    QVERIFY(editor.Find("PreviousWallTile")->isVisible());
    editor.dialogs.QueueFiles({editor.dir.Write("one.wtd", std::string("WallTile=0:5\r\n"))});
    editor.Press("Load");
    // A set of one brings the frame back, but after a load the example picture stays hidden.
    QVERIFY(example->isVisible());
    QVERIFY(!editor.Find("ExamplePicture")->isVisible());
}

// Creates the application that the widgets need and runs every test slot.
QTEST_MAIN(WallTileEditorTest)
#include "walltileeditor_test.moc"
