/*
 * Drives the tileset editor window with mouse drags and named buttons, and checks its source and
 * custom tilesets byte for byte. A tileset is an 8-bit bitmap of 304 by 160 pixels: a 1078-byte
 * head (54 bytes of headers and a 1024-byte palette), then 19 by 10 tiles of 16 by 16 pixels,
 * stored bottom row first. In the numbered fixture, tile (column, row) is filled with row * 19 +
 * column + 1. An Editor loads a source file when built; a queue of picks answers New Source, and
 * files handed to the comments callback are recorded.
 */
#include "tileset/tileseteditor.h"

#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QToolButton>

#include "formats/level.h"
#include "support/levelfixtures.h"
#include "support/scratchdir.h"
#include "support/scripteddialog.h"
#include "widgets/tilegrid.h"
#include "scratchsettings.h"

namespace widgets = vetra::widgets;

using vetra::Bytes;
using widgets::TileGrid;

namespace {

// Centre of the 16-pixel tile at (column, row) in grid coordinates: Tile(2, 1) is (40, 24).
QPoint Tile(int column, int row) { return QPoint(16 * column + 8, 16 * row + 8); }

// The value of the top-left pixel of a tile; the numbered fixtures fill each tile with one value.
int TileValue(const Bytes& pixels, int column, int row) {
    return pixels.at((9 - row) * 4864 + 16 * column + 304 * 15);
}

bool TileFilledWith(const Bytes& pixels, int column, int row, int value) {
    // Checks all 256 pixels of the tile, line d and column x within it.
    for (int d = 0; d < 16; ++d)
        for (int x = 0; x < 16; ++x)
            if (pixels.at((9 - row) * 4864 + 16 * column + x + 304 * d) != value) return false;
    return true;
}

// A tileset whose tile t holds the value 200 - t, so its tiles differ from those of the numbered tileset.
Bytes OtherTileset() {
    Bytes bytes = vetra::test::TilesetBitmap({.numbered = true});
    // Pixels begin at 1078; the head and palette stay as they are, so tile 1 becomes 199.
    for (std::size_t i = 1078; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(200 - bytes[i]);
    return bytes;
}

struct Editor {
    vetra::test::ScratchDir dir;
    vetra::ui::ScriptedDialog dialogs;
    // Answers for the New Source picker, used in order; when the queue is empty the callback
    // returns nullopt, which the tests treat as a cancelled pick.
    std::deque<std::optional<std::string>> picks;
    // Files passed to the comments callback, in call order.
    std::vector<std::string> commentFiles;
    // Built after picks and commentFiles, which its callbacks use.
    vetra::tileset::TilesetEditor window{dialogs,
                                         {[this]() -> std::optional<std::string> {
                                              if (picks.empty()) return std::nullopt;
                                              auto pick = picks.front();
                                              picks.pop_front();
                                              return pick;
                                          },
                                          [this](const std::string& file) { commentFiles.push_back(file); }}};

    // Writes the tileset as source.bmp and loads it before the window is shown; by default it is
    // the numbered fixture.
    explicit Editor(const Bytes& tileset = vetra::test::TilesetBitmap({.numbered = true})) {
        window.SetFileName(dir.Write("source.bmp", tileset));
        window.show();
    }
    widgets::TileGrid* Custom() { return window.findChild<widgets::TileGrid*>(QStringLiteral("CustomTileset")); }
    widgets::TileGrid* Source() { return window.findChild<widgets::TileGrid*>(QStringLiteral("SourceTileset")); }
    // Press, move and release with the same button; the grids take a selection or a paste target
    // this way.
    void Drag(widgets::TileGrid* grid, QPoint from, QPoint to, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mousePress(grid, button, {}, from);
        QTest::mouseMove(grid, to);
        QTest::mouseRelease(grid, button, {}, to);
    }
    void Press(const char* name) {
        QWidget* control = window.findChild<QWidget*>(QString::fromLatin1(name));
        // QVERIFY in a void helper returns from the helper on failure, not from the test that
        // called it.
        QVERIFY(control != nullptr);
        QTest::mouseClick(control, Qt::LeftButton);
    }
    // Value of a custom tile, read from its pixel bytes.
    int CustomTile(int column, int row) { return TileValue(window.Custom().pixels, column, row); }
};

}  // namespace

class TilesetEditorTest : public QObject {
    Q_OBJECT
private slots:
    void FirstLoadCopiesIntoTheCustomTileset();
    void SecondSourceKeepsTheCustomTileset();
    void DraggedTargetRepeatsTheSelection();
    void PasteIsCutOffAtTheEdges();
    void RightDragCopiesFromASnapshot();
    void HoleBlanksTheTarget();
    void FinishedAsksOnlyAfterAPaste();
    void ShortTilesetIsPaddedWithZeros();
    void SavingWritesTheCustomTilesetAndOpensTheComments();
    void SavingKeepsBytesBehindAndNeverDeclaresPastTheEnd();
    void SwapDropAndRecolor();
    void UnreadableSourceIsReported();
    void SourceOfAnotherLayoutIsRefused();
    void StatusBarNamesTheTileUnderTheMouse();
    void HintNamesThePaletteOfPastedTiles();
};

void TilesetEditorTest::FirstLoadCopiesIntoTheCustomTileset() {
    Editor editor;
    Bytes file = vetra::test::TilesetBitmap({.numbered = true});
    // The pixels are the file after its 1078-byte head; a first load copies both pixels and head
    // into the custom tileset.
    QCOMPARE(editor.window.Source().pixels, Bytes(file.begin() + 1078, file.end()));
    QCOMPARE(editor.window.Custom().pixels, editor.window.Source().pixels);
    QCOMPARE(editor.window.Custom().head, Bytes(file.begin(), file.begin() + 1078));
    QVERIFY(editor.window.findChild<QPushButton*>(QStringLiteral("Save Custom"))->isEnabled());
    QVERIFY(!editor.Custom()->Image().isNull());
    QVERIFY(!editor.Source()->Image().isNull());
    QCOMPARE(qRed(editor.Custom()->Image().pixel(Tile(2, 1))), 22);  // tile 22 holds value 22, a grey of 22
}

void TilesetEditorTest::SecondSourceKeepsTheCustomTileset() {
    Editor editor;
    editor.picks.push_back(editor.dir.Write("other.bmp", OtherTileset()));
    editor.Press("New Source");
    // The new source replaces only the source: 199 is 200 - 1 for tile (0, 0), while the custom
    // tileset keeps tile 1.
    QCOMPARE(TileValue(editor.window.Source().pixels, 0, 0), 199);
    QCOMPARE(editor.CustomTile(0, 0), 1);
    editor.Press("New Source");  // cancelled
    QCOMPARE(TileValue(editor.window.Source().pixels, 0, 0), 199);
}

void TilesetEditorTest::DraggedTargetRepeatsTheSelection() {
    Editor editor;
    // The selection is tiles 42 and 43, two wide and one high; the target covers 5 by 3 tiles, so
    // the pair repeats across and down, with 42 in even columns and 43 in odd ones.
    editor.Drag(editor.Source(), Tile(3, 2), Tile(4, 2));
    editor.Drag(editor.Custom(), Tile(0, 0), Tile(4, 2));
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 5; ++column)
            QVERIFY(TileFilledWith(editor.window.Custom().pixels, column, row, column % 2 == 0 ? 42 : 43));
    // Tiles outside the target keep their values: (5, 0) is 6, and (0, 3) is 3 * 19 + 1 = 58.
    QCOMPARE(editor.CustomTile(5, 0), 6);
    QCOMPARE(editor.CustomTile(0, 3), 58);
    QVERIFY(editor.window.Modified());
    // A reversed drag on both gives the same paste.
    Editor reversed;
    reversed.Drag(reversed.Source(), Tile(4, 2), Tile(3, 2));
    reversed.Drag(reversed.Custom(), Tile(4, 2), Tile(0, 0));
    QCOMPARE(reversed.window.Custom().pixels, editor.window.Custom().pixels);
}

void TilesetEditorTest::PasteIsCutOffAtTheEdges() {
    Editor editor;
    editor.Drag(editor.Source(), Tile(0, 0), Tile(2, 2));
    // A 3 by 3 selection pasted at (17, 8) fits only two columns and two rows of the 19 by 10
    // grid; (17, 9) gets source (0, 1), tile 20, and (16, 8) keeps 8 * 19 + 16 + 1 = 169.
    editor.Drag(editor.Custom(), Tile(17, 8), Tile(17, 8));
    QCOMPARE(editor.CustomTile(17, 8), 1);
    QCOMPARE(editor.CustomTile(18, 8), 2);
    QCOMPARE(editor.CustomTile(17, 9), 20);
    QCOMPARE(editor.CustomTile(18, 9), 21);
    QCOMPARE(editor.CustomTile(16, 8), 169);
    // A drag that leaves the image is clamped to its last column and row.
    editor.Drag(editor.Source(), Tile(5, 5), Tile(5, 5));
    // (400, 300) lies beyond the 304 by 160 image, so the target runs to column 18 and row 9, and
    // tile 101 = 5 * 19 + 5 + 1 fills 3 by 3 tiles.
    editor.Drag(editor.Custom(), Tile(16, 7), QPoint(400, 300));
    for (int row = 7; row < 10; ++row)
        for (int column = 16; column < 19; ++column) QCOMPARE(editor.CustomTile(column, row), 101);
}

void TilesetEditorTest::RightDragCopiesFromASnapshot() {
    Editor editor;
    // A right drag on the custom grid copies tiles 1, 2 and 3 without changing the tileset.
    editor.Drag(editor.Custom(), Tile(0, 0), Tile(2, 0), Qt::RightButton);
    QVERIFY(!editor.window.Modified());
    // The target overlaps the copied tiles; columns 1 to 3 get 1, 2 and 3 because the copy was
    // taken before the paste and is not read back while writing. Column 4 keeps 5.
    editor.Drag(editor.Custom(), Tile(1, 0), Tile(1, 0));
    QCOMPARE(editor.CustomTile(0, 0), 1);
    QCOMPARE(editor.CustomTile(1, 0), 1);
    QCOMPARE(editor.CustomTile(2, 0), 2);
    QCOMPARE(editor.CustomTile(3, 0), 3);
    QCOMPARE(editor.CustomTile(4, 0), 5);
}

void TilesetEditorTest::HoleBlanksTheTarget() {
    Editor editor;
    editor.Drag(editor.Source(), Tile(0, 0), Tile(0, 0));
    // Hole makes the paste blank its target: the reversed drag still covers columns 2 to 3 and
    // rows 2 to 4, which become 0, and all other tiles keep their numbers.
    editor.Press("Hole");
    editor.Drag(editor.Custom(), Tile(3, 4), Tile(2, 2));
    for (int row = 0; row < 10; ++row)
        for (int column = 0; column < 19; ++column) {
            bool blank = column >= 2 && column <= 3 && row >= 2 && row <= 4;
            QVERIFY(TileFilledWith(editor.window.Custom().pixels, column, row,
                                   blank ? 0 : row * 19 + column + 1));
        }
}

void TilesetEditorTest::FinishedAsksOnlyAfterAPaste() {
    {
        Editor editor;
        // With nothing pasted, Finished closes without asking and clears the custom tileset.
        editor.Press("Finished");
        QVERIFY(editor.dialogs.Messages().empty());
        QVERIFY(!editor.window.isVisible());
        QVERIFY(editor.window.Custom().Empty());
    }
    Editor editor;
    editor.Drag(editor.Source(), Tile(1, 1), Tile(1, 1));
    editor.Drag(editor.Custom(), Tile(0, 0), Tile(0, 0));
    Bytes pasted = editor.window.Custom().pixels;
    // Answers are used in order: no to the first question, yes to the second.
    editor.dialogs.QueueAnswer(false);
    editor.dialogs.QueueAnswer(true);
    editor.Press("Finished");
    QCOMPARE(editor.dialogs.Messages(), std::vector<std::string>{"Quit without saving?"});
    QVERIFY(editor.window.isVisible());
    QCOMPARE(editor.window.Custom().pixels, pasted);
    QVERIFY(editor.window.Modified());
    editor.window.close();  // the close box is "Finished" too
    QCOMPARE(editor.dialogs.Messages().size(), std::size_t{2});
    QVERIFY(!editor.window.isVisible());
    // After a yes the window clears its custom tileset and its modified flag.
    QVERIFY(editor.window.Custom().Empty());
    QVERIFY(!editor.window.Modified());
}

void TilesetEditorTest::ShortTilesetIsPaddedWithZeros() {
    // 80 rows make 5 rows of tiles, 5 * 4864 = 24320 pixel bytes; loading pads them with zeros to
    // 48640 and rewrites the head for 304 by 160.
    Bytes file = vetra::test::TilesetBitmap({.height = 80, .numbered = true});
    Editor editor(file);
    Bytes expected(file.begin() + 1078, file.end());
    QCOMPARE(expected.size(), std::size_t{5 * 4864});
    expected.resize(48640, 0);
    QCOMPARE(editor.window.Source().pixels, expected);
    const Bytes& head = editor.window.Source().head;
    // Width sits at offset 18, height at 22, file size at 2 and image size at 34, as in the BMP
    // header; 49718 = 1078 + 48640.
    QCOMPARE(vetra::ReadU32(&head[18]), 304u);
    QCOMPARE(vetra::ReadU32(&head[22]), 160u);
    QCOMPARE(vetra::ReadU32(&head[2]), 49718u);
    QCOMPARE(vetra::ReadU32(&head[34]), 48640u);
}

void TilesetEditorTest::SavingWritesTheCustomTilesetAndOpensTheComments() {
    Editor editor;
    editor.Drag(editor.Source(), Tile(1, 1), Tile(1, 1));
    editor.Drag(editor.Custom(), Tile(0, 0), Tile(0, 0));
    std::string target = editor.dir.File("custom.bmp");
    editor.dialogs.QueueFiles({target});
    // The scripted save dialog returns the target; the file then holds the custom tileset's joined
    // head and pixels, and the comments callback gets the path.
    editor.Press("Save Custom");
    const vetra::ui::ScriptedDialog::Request& request = editor.dialogs.Requests().at(0);
    QVERIFY(request.kind == vetra::ui::ScriptedDialog::Kind::SaveFile);
    QCOMPARE(request.request.title, std::string("Save tileset as:"));
    QCOMPARE(request.request.filter, std::string("Bitmap files (*.bmp)|*.bmp"));
    QCOMPARE(vetra::test::ReadBytes(target), editor.window.Custom().Joined());
    QCOMPARE(editor.commentFiles, std::vector<std::string>{target});
    QVERIFY(!editor.window.Modified());
    editor.Press("Save Custom");  // cancelled
    QCOMPARE(editor.commentFiles.size(), std::size_t{1});
}

void TilesetEditorTest::SavingKeepsBytesBehindAndNeverDeclaresPastTheEnd() {
    // The source is a level whose tileset declares comments: 100 bytes more than the bitmap.
    Bytes tileset = vetra::test::TilesetBitmap({.comments = Bytes(100, 'c'), .numbered = true});
    Editor editor(vetra::test::LevelBytes(tileset, {{0, 0, 1}, {1, 1, 2}, {2, 2, 3}}));
    std::string fresh = editor.dir.File("fresh.bmp");
    editor.dialogs.QueueFiles({fresh});
    editor.Press("Save Custom");
    Bytes written = vetra::test::ReadBytes(fresh);
    // A new file gets exactly head plus pixels, 1078 + 48640 = 49718 bytes, and declares that size
    // rather than the source's 100 bytes more.
    QCOMPARE(written.size(), std::size_t{49718});
    QCOMPARE(vetra::ReadU32(&written[2]), 49718u);

    // An existing file 300 bytes longer keeps its length and its trailing bytes; the pixels are
    // overwritten, and the declared size 49818 = 49718 + 100 now fits inside the file.
    Bytes existing = OtherTileset();
    existing.resize(49718 + 300, 'k');
    std::string longer = editor.dir.Write("longer.bmp", existing);
    editor.dialogs.QueueFiles({longer});
    editor.Press("Save Custom");
    written = vetra::test::ReadBytes(longer);
    QCOMPARE(written.size(), existing.size());
    QCOMPARE(vetra::ReadU32(&written[2]), 49818u);
    QVERIFY(
        std::equal(written.begin() + 1078, written.begin() + 49718, editor.window.Custom().pixels.begin()));
    QVERIFY(std::all_of(written.begin() + 49718, written.end(), [](std::uint8_t b) { return b == 'k'; }));
}

void TilesetEditorTest::SwapDropAndRecolor() {
    Editor editor;
    editor.picks.push_back(editor.dir.Write("other.bmp", OtherTileset()));
    editor.Press("New Source");
    // Swap exchanges the two tilesets: custom now holds the other file's 199 and source the
    // numbered 1.
    editor.Press("Swap");
    QCOMPARE(editor.CustomTile(0, 0), 199);
    QCOMPARE(TileValue(editor.window.Source().pixels, 0, 0), 1);
    // Drop makes the source a copy of the custom tileset.
    editor.Press("Drop");
    QCOMPARE(editor.window.Source().pixels, editor.window.Custom().pixels);

    // Palette entries start at byte 54 and take four bytes each, in blue, green, red, reserved
    // order, so 54 + 4 * 5 + 2 is the red of entry 5.
    Bytes coloured = vetra::test::TilesetBitmap({.numbered = true});
    coloured[54 + 4 * 5 + 2] = 250;  // entry 5 turns red
    editor.picks.push_back(editor.dir.Write("coloured.bmp", coloured));
    editor.Press("New Source");
    Bytes pixels = editor.window.Custom().pixels;
    // Recolor takes the source's head, palette included, and leaves the custom pixels as they
    // were.
    editor.Press("Recolor");
    QCOMPARE(editor.window.Custom().head, Bytes(coloured.begin(), coloured.begin() + 1078));
    QCOMPARE(editor.window.Custom().pixels, pixels);
}

void TilesetEditorTest::UnreadableSourceIsReported() {
    Bytes shortFile = vetra::test::TilesetBitmap({.numbered = true});
    // 20000 bytes falls short of 49718, so the load fails with one message and no custom tileset.
    shortFile.resize(20000);
    Editor editor(shortFile);
    QCOMPARE(editor.dialogs.Messages().size(), std::size_t{1});
    QVERIFY(editor.dialogs.Messages()[0].starts_with("Could not load the tileset "));
    QVERIFY(editor.window.Custom().Empty());
    editor.Drag(editor.Custom(), Tile(0, 0), Tile(1, 1));  // nothing to paste on: ignored
    QVERIFY(!editor.window.Modified());
}

// Zones use 24- and 32-bit and compressed tilesets; read as 8-bit pixels they would turn to noise.
void TilesetEditorTest::SourceOfAnotherLayoutIsRefused() {
    // Each case changes only the bit count at offset 28 or the compression at offset 30, and each
    // is refused with the one message naming the file.
    for (auto [bits, compression] : {std::pair{24, 0}, std::pair{32, 0}, std::pair{8, 1}}) {
        Bytes other = vetra::test::TilesetBitmap({.numbered = true});
        vetra::WriteU16(&other[28], static_cast<std::uint16_t>(bits));
        vetra::WriteU32(&other[30], static_cast<std::uint32_t>(compression));
        Editor editor(other);
        QCOMPARE(editor.dialogs.Messages(),
                 std::vector<std::string>{
                     editor.dir.File("source.bmp") +
                     " is not an 8-bit uncompressed tileset; the tileset editor cannot edit it."});
        QVERIFY(editor.window.Custom().Empty());
    }
}

void TilesetEditorTest::StatusBarNamesTheTileUnderTheMouse() {
    Editor editor;
    auto* status = editor.window.findChild<QStatusBar*>();
    QCOMPARE(status->currentMessage(), QStringLiteral("VETRA-0.9.0"));
    // Tile(18, 9) is the last tile, 9 * 19 + 18 + 1 = 190.
    QTest::mouseMove(editor.Source(), Tile(18, 9));
    QVERIFY(status->currentMessage().startsWith(QStringLiteral("190 - ")));
    // A button ignores the move, which then reaches the window too; its hint must stay.
    for (QPushButton* button : editor.window.findChildren<QPushButton*>())
        if (button->text() == QStringLiteral("Save Custom")) QTest::mouseMove(button, QPoint(5, 5));
    QCOMPARE(status->currentMessage(), QStringLiteral("Save Custom Tileset."));
}


// Pasted tiles keep their colour numbers, so they show in the custom tileset's palette; while the source's
// palette is another, the hint says so and frames the Recolor button.
void TilesetEditorTest::HintNamesThePaletteOfPastedTiles() {
    Editor editor;
    auto* hint = editor.window.findChild<QLabel*>(QStringLiteral("lblPalette"));
    auto* recolor = editor.window.findChild<QToolButton*>(QStringLiteral("Recolor"));
    // While the source shares the custom palette, the hint stays neutral and the Recolor button
    // has no frame.
    QCOMPARE(hint->text(), QStringLiteral("Pasted tiles use the custom palette."));
    QVERIFY(recolor->styleSheet().isEmpty());

    Bytes otherPalette = vetra::test::TilesetBitmap({.numbered = true});
    // Inverts byte 0, the blue, of each of the 256 four-byte palette entries, so only the palette
    // differs.
    for (std::size_t i = 54; i < 54 + 1024; i += 4) otherPalette[i] = static_cast<std::uint8_t>(255 - otherPalette[i]);
    editor.picks.push_back(editor.dir.Write("other.bmp", otherPalette));
    editor.Press("New Source");
    QCOMPARE(hint->text(), QStringLiteral("Palettes differ: the framed button recolors."));
    QVERIFY(recolor->styleSheet().contains(QStringLiteral("border")));
    QVERIFY(hint->isVisible());

    // After Recolor the palettes match again and the frame goes.
    editor.Press("Recolor");
    QCOMPARE(hint->text(), QStringLiteral("Pasted tiles use the custom palette."));
    QVERIFY(recolor->styleSheet().isEmpty());
    // Clearing the tilesets empties the hint.
    editor.Press("Clear Tilesets");
    QCOMPARE(hint->text(), QString());
}
QTEST_MAIN(TilesetEditorTest)
#include "tileseteditor_test.moc"
