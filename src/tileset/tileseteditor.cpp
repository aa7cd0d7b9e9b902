/*
 * Builds a custom tileset by copying 16 x 16 tiles from a source tileset. Each tileset is held as
 * header bytes with palette plus pixel bytes, and is drawn on a 19 x 10 tile grid. showEvent calls
 * Activate, which loads fileName_ as source_ and, when no custom tileset is held yet, copies it
 * into custom_. A drag on the source grid stores a rectangle in picked_. A drag on the custom grid
 * with the left button pastes that rectangle there; any other button snapshots the dragged custom
 * tiles into spare_, so later pastes read them unchanged. Saving writes custom_ over the start of
 * a bitmap file, and Finish asks before unsaved changes are dropped.
 */
#include "tileset/tileseteditor.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QStatusBar>
#include <QToolButton>
#include <algorithm>
#include <utility>

#include "formats/bitmapheader.h"
#include "formats/level.h"
#include "formats/tiles.h"
#include "widgets/captionfit.h"
#include "widgets/enterkeyfilter.h"
#include "widgets/filedialog.h"
#include "widgets/indexedimage.h"
#include "widgets/statushints.h"
#include "widgets/tilegrid.h"
#include "widgets/toolicons.h"
#include "widgets/twips.h"

namespace vetra::tileset {
namespace {

// 19 columns by 10 rows of 16-pixel tiles make the 304 x 160 picture used throughout.
constexpr int kColumns = 19;
constexpr int kRows = 10;
const QString kVersionText = QStringLiteral(VETRA_VERSION_TEXT);
// Also the longest palette hint, used to size paletteHint_ in BuildControls.
const QString kPalettesDiffer = QStringLiteral("Palettes differ: the framed button recolors.");

// Copies the 16 x 16 pixels of one tile between two tilesets' pixel bytes.
void CopyTile(Bytes& to, int toColumn, int toRow, const Bytes& from, int fromColumn, int fromRow) {
    // One run of 16 bytes for each of the tile's 16 pixel rows, at the indices
    // tiles::TilePixelIndex gives for offsets 0 to -15. Both byte arrays must be full-size.
    for (int d = 0; d < 16; ++d) {
        auto target = to.begin() + tiles::TilePixelIndex(toColumn, toRow, 0, -d);
        auto source = from.begin() + tiles::TilePixelIndex(fromColumn, fromRow, 0, -d);
        std::copy(source, source + 16, target);
    }
}

// Same layout as CopyTile, with every byte set to colour 0.
void BlankTile(Bytes& pixels, int column, int row) {
    for (int d = 0; d < 16; ++d) {
        auto target = pixels.begin() + tiles::TilePixelIndex(column, row, 0, -d);
        std::fill(target, target + 16, 0);
    }
}

QImage Picture(const widgets::TilesetBytes& tileset) {
    // An empty tileset gives a null image, which clears the grid.
    if (tileset.Empty()) return {};
    // The palette follows the 54 bytes of the bitmap file and info headers; IndexedImage colours
    // each pixel byte through it.
    return widgets::IndexedImage(std::span(tileset.head).subspan(54, kPaletteSize), tileset.pixels, 304, 160);
}

QLabel* Caption(const QString& text, QRect geometry, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setGeometry(geometry);
    return label;
}

}  // namespace

TilesetEditor::TilesetEditor(widgets::FileDialog& dialogs, Hooks hooks, QWidget* parent)
    : QDialog(parent), dialogs_(dialogs), hooks_(std::move(hooks)) {
    setWindowTitle(QStringLiteral("Custom Tileset Creation"));
    setMouseTracking(true);
    BuildControls();
    widgets::EnableEnterOnButtons();
}

// The window is the width of one tileset: custom tileset on top, source below, the icon buttons in the strip
// between them beside the source's label, the command buttons along the bottom.
void TilesetEditor::BuildControls() {
    statusBar_ = new QStatusBar(this);
    statusBar_->setSizeGripEnabled(false);
    // Created first, because Command and Tool find it with findChild.
    auto* hints = new widgets::StatusHints(statusBar_, this);
    hints->Add(statusBar_, kVersionText);

    Caption(QStringLiteral("Custom Tileset"), widgets::TwipsRect(0, 0, 2400, 270), this);
    Caption(QStringLiteral("No tileset loaded."), QRect(0, widgets::Twips(270), 304, 160), this)
        ->setAlignment(Qt::AlignCenter);
    customImage_ = new widgets::TileGrid(QSize(304, 160), this);
    customImage_->setObjectName(QStringLiteral("CustomTileset"));
    customImage_->move(0, widgets::Twips(270));
    connect(customImage_, &widgets::TileGrid::Pressed, this, &TilesetEditor::MouseDownOnCustom);
    connect(customImage_, &widgets::TileGrid::Moved, this, &TilesetEditor::MouseMoveOverCustom);
    connect(customImage_, &widgets::TileGrid::Released, this, &TilesetEditor::MouseUpOnCustom);

    Caption(QStringLiteral("Source Tileset"), widgets::TwipsRect(0, 2670, 2400, 300), this);
    Caption(QStringLiteral("No tileset loaded."), QRect(0, widgets::Twips(2970), 304, 160), this)
        ->setAlignment(Qt::AlignCenter);
    sourceImage_ = new widgets::TileGrid(QSize(304, 160), this);
    sourceImage_->setObjectName(QStringLiteral("SourceTileset"));
    sourceImage_->move(0, widgets::Twips(2970));
    connect(sourceImage_, &widgets::TileGrid::Pressed, this, &TilesetEditor::MouseDownOnSource);
    connect(sourceImage_, &widgets::TileGrid::Moved, this, &TilesetEditor::MouseMoveOverSource);
    connect(sourceImage_, &widgets::TileGrid::Released, this, &TilesetEditor::MouseUpOnSource);

    // A one-pixel line just above and just below each 160-pixel grid.
    for (widgets::TileGrid* grid : {customImage_, sourceImage_}) {
        auto* separator = new QFrame(this);
        separator->setFrameShape(QFrame::HLine);
        separator->setGeometry(0, grid->y() - 1, 304, 1);
        separator = new QFrame(this);
        separator->setFrameShape(QFrame::HLine);
        separator->setGeometry(0, grid->y() + 160, 304, 1);
    }

    // The last argument of Tool and Command is the button's left edge, passed to TwipsRect.
    connect(Tool(widgets::ToolIcons::Swap(), QStringLiteral("Swap"),
                 QStringLiteral("Swap Custom And Source Tilesets"), 3240),
            &QToolButton::clicked, this, &TilesetEditor::SwapCustomAndSource);
    recolor_ = Tool(widgets::ToolIcons::Recolor(), QStringLiteral("Recolor"),
                    QStringLiteral("Use Current Source Palette."), 3570);
    connect(recolor_, &QToolButton::clicked, this, &TilesetEditor::RecolorFromSource);
    connect(Tool(widgets::ToolIcons::Drop(), QStringLiteral("Drop"),
                 QStringLiteral("Copy Custom Tileset To Source"), 3900),
            &QToolButton::clicked, this, &TilesetEditor::UseCustomAsSource);
    // The hint names tile type 0. Clearing the pick makes the next paste blank its target.
    connect(Tool(widgets::ToolIcons::Hole(), QStringLiteral("Hole"),
                 QString::fromStdString("0 - " + tiles::TileTypeName(0)), 4230),
            &QToolButton::clicked, this, &TilesetEditor::ClearSelection);

    connect(Command(QStringLiteral("New Source"), QStringLiteral("Load New Tileset."), 0),
            &QPushButton::clicked, this, &TilesetEditor::PickNewSource);
    saveCustom_ = Command(QStringLiteral("Save Custom"), QStringLiteral("Save Custom Tileset."), 1140);
    connect(saveCustom_, &QPushButton::clicked, this, &TilesetEditor::SaveCustomTileset);
    connect(Command(QStringLiteral("Clear Tilesets"), QStringLiteral("Clear Tilesets."), 2280),
            &QPushButton::clicked, this, &TilesetEditor::ClearAll);
    connect(Command(QStringLiteral("Finished"), QStringLiteral("Finished editing tilesets."), 3420),
            &QPushButton::clicked, this, &TilesetEditor::Finish);

    paletteHint_ = new QLabel(this);
    paletteHint_->setObjectName(QStringLiteral("lblPalette"));
    paletteHint_->setToolTip(QStringLiteral("Tiles pasted into the custom tileset are drawn with its own palette; "
                                            "the framed button gives it the source's palette."));
    paletteHint_->setGeometry(2, widgets::Twips(5400 + 330) + 1, 300, paletteHint_->sizeHint().height());

    // The window ends two pixels below the hint label, with room for the status bar beneath.
    int height = paletteHint_->geometry().bottom() + 2 + statusBar_->sizeHint().height();
    setFixedSize(widgets::Twips(4560), height);
    statusBar_->setGeometry(0, height - statusBar_->sizeHint().height(), width(),
                            statusBar_->sizeHint().height());
    // Fitted with the longer of its texts.
    paletteHint_->setText(kPalettesDiffer);
    widgets::FitCaptions(this);
    paletteHint_->clear();
    statusBar_->resize(width(), statusBar_->height());
    ShowVersion();
}

QPushButton* TilesetEditor::Command(const QString& caption, const QString& hint, int left) {
    auto* button = new QPushButton(caption, this);
    button->setObjectName(caption);
    button->setGeometry(widgets::TwipsRect(left, 5400, 1140, 330));
    button->setAutoDefault(false);
    button->setToolTip(hint);
    // The hint is both a tooltip and registered with the StatusHints made at the start of
    // BuildControls.
    findChild<widgets::StatusHints*>()->Add(button, hint);
    return button;
}

QToolButton* TilesetEditor::Tool(const QIcon& icon, const QString& name, const QString& hint, int left) {
    auto* button = new QToolButton(this);
    button->setObjectName(name);
    button->setIcon(icon);
    button->setGeometry(widgets::TwipsRect(left, 2670, 300, 300));
    button->setToolTip(hint);
    findChild<widgets::StatusHints*>()->Add(button, hint);
    return button;
}

void TilesetEditor::ShowVersion() { statusBar_->showMessage(kVersionText); }

void TilesetEditor::mouseMoveEvent(QMouseEvent* event) {
    // Moves that a control ignores come here too; only the bare window shows the version.
    if (childAt(event->position().toPoint()) == nullptr) ShowVersion();
    QDialog::mouseMoveEvent(event);
}

void TilesetEditor::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    Activate();
}

void TilesetEditor::Activate() {
    // Runs on every show and after each save. A source file that still exists is read again from
    // disk; otherwise the editor starts empty.
    if (!fileName_.empty() && FileExists(fileName_)) {
        if (LoadSource()) MakePicture();
    } else {
        ClearAll();
    }
}

bool TilesetEditor::LoadSource() {
    // Read as 8-bit pixels, a tileset of another layout would come out as noise and be saved so.
    if (!widgets::HoldsRaw8BitPixels(fileName_)) {
        dialogs_.MessageBox(fileName_ +
                            " is not an 8-bit uncompressed tileset; the tileset editor cannot edit it.");
        return false;
    }
    widgets::TilesetBytes loaded;
    try {
        loaded = widgets::ReadTilesetBytes(fileName_);
    } catch (const FileError& error) {
        dialogs_.MessageBox("Could not load the tileset " + fileName_ + ": it " + error.Reason() + ".");
        return false;
    }
    // head[22] is the low byte of the bitmap height. With 16 pixels a tile, a value under 160
    // means fewer than kRows rows, and the head then goes to DescribeFullTileset before use.
    if (loaded.head[22] / 16 < kRows) widgets::DescribeFullTileset(loaded.head);
    source_ = std::move(loaded);
    // spare_ gets full size so that SelfCopy can write any of its tiles.
    spare_.head.resize(widgets::kTilesetHeadSize);
    spare_.pixels.resize(kTilesetPixelSize);
    MakeBottomPicture();
    // A custom tileset already held (its head starts with the 'B' of the signature) is kept, so a
    // new source does not wipe the work. Only a first load copies the source in and turns on
    // saving.
    if (!custom_.Empty() && custom_.head[0] == 'B') return true;
    custom_ = source_;
    saveCustom_->setEnabled(true);
    return true;
}

void TilesetEditor::MakePicture() {
    customImage_->SetImage(Picture(custom_));
    ShowPaletteHint();
}

void TilesetEditor::MakeBottomPicture() {
    sourceImage_->SetImage(Picture(source_));
    ShowPaletteHint();
}

// Pasting copies colour numbers, so the tiles take the custom tileset's colours; while the source's differ, the
// hint and a frame round the Recolor button say how to take those instead.
void TilesetEditor::ShowPaletteHint() {
    // The same palette bytes that Picture uses.
    auto palette = [](const widgets::TilesetBytes& tileset) {
        return std::span(tileset.head).subspan(54, kPaletteSize);
    };
    // When either side is empty this counts as no difference, and the frame stays off.
    bool differ = !custom_.Empty() && !source_.Empty() && !std::ranges::equal(palette(custom_), palette(source_));
    if (custom_.Empty())
        paletteHint_->clear();
    else
        paletteHint_->setText(differ ? kPalettesDiffer
                                     : QStringLiteral("Pasted tiles use the custom palette."));
    recolor_->setStyleSheet(differ ? QStringLiteral("QToolButton { border: 2px solid palette(highlight); }")
                                   : QString());
}

// The custom tileset replaces the beginning of the file; bytes behind it, such as comments, stay. The size
// field never claims more than the file holds, nor less than the bitmap itself.
void TilesetEditor::WriteCustomTileset(const std::string& path) {
    try {
        // A new file starts empty; an existing one is read whole, so the bytes after the bitmap
        // survive.
        Bytes bytes = FileExists(path) ? ReadWholeFile(path) : Bytes();
        Bytes bitmap = custom_.Joined();
        if (bytes.size() < bitmap.size()) bytes.resize(bitmap.size());
        std::copy(bitmap.begin(), bitmap.end(), bytes.begin());
        // Read after the copy, so this is the custom bitmap's own size field at offset 2. For a
        // 1000-byte bitmap in a 1500-byte file, 1200 stays, 3000 becomes 1500 and 500 becomes
        // 1000.
        auto declared = static_cast<std::size_t>(ReadU32(&bytes[2]));
        WriteU32(&bytes[2], static_cast<std::uint32_t>(std::clamp(declared, bitmap.size(), bytes.size())));
        WriteFileSafely(path, bytes);
    } catch (const FileError& error) {
        // Errors are shown here and not passed on, so the caller carries on as it does after a
        // save.
        dialogs_.MessageBox("Could not save the tileset " + path + ": " + error.Reason() + ".");
    } catch (const std::exception& error) {
        dialogs_.MessageBox("Could not save the tileset " + path + ": " + error.what() + ".");
    }
}

void TilesetEditor::ShowTileName(QPoint pixel) {
    // Tiles are numbered from 1 along the rows: column 2 of row 1, counting from 0, is 1 * 19 + 2
    // + 1 = 22.
    int n = widgets::TileGrid::TileOf(pixel.y()) * kColumns + widgets::TileGrid::TileOf(pixel.x()) + 1;
    statusBar_->showMessage(QString::fromStdString(std::to_string(n) + " - " + tiles::TileTypeName(n)));
}

void TilesetEditor::MouseDownOnSource(QPoint pixel, Qt::MouseButton) {
    // Any button starts a pick; with no source loaded, the press is ignored.
    if (source_.Empty()) return;
    draggingSource_ = true;
    // The pick now refers to source_, which CopyTiles reads.
    fromCustom_ = false;
    picked_.Start(widgets::TileGrid::TileOf(pixel.x()), widgets::TileGrid::TileOf(pixel.y()));
    sourceImage_->DrawSelection(picked_);
}

void TilesetEditor::MouseMoveOverSource(QPoint pixel) {
    ShowTileName(pixel);
    if (!draggingSource_) return;
    picked_.ExtendTo(widgets::TileGrid::TileOf(pixel.x()), widgets::TileGrid::TileOf(pixel.y()), kColumns,
                     kRows);
    sourceImage_->DrawSelection(picked_);
}

void TilesetEditor::MouseUpOnSource(QPoint pixel, Qt::MouseButton) {
    if (!draggingSource_) return;
    picked_.ExtendTo(widgets::TileGrid::TileOf(pixel.x()), widgets::TileGrid::TileOf(pixel.y()), kColumns,
                     kRows);
    // The frame goes away on release, but picked_ keeps the rectangle for later pastes.
    sourceImage_->HideSelection();
    draggingSource_ = false;
}

void TilesetEditor::MouseDownOnCustom(QPoint pixel, Qt::MouseButton) {
    if (custom_.Empty()) return;
    draggingCustom_ = true;
    target_.Start(widgets::TileGrid::TileOf(pixel.x()), widgets::TileGrid::TileOf(pixel.y()));
    customImage_->DrawSelection(target_);
}

void TilesetEditor::MouseMoveOverCustom(QPoint pixel) {
    ShowTileName(pixel);
    if (!draggingCustom_) return;
    target_.ExtendTo(widgets::TileGrid::TileOf(pixel.x()), widgets::TileGrid::TileOf(pixel.y()), kColumns,
                     kRows);
    customImage_->DrawSelection(target_);
}

void TilesetEditor::MouseUpOnCustom(QPoint pixel, Qt::MouseButton button) {
    if (!draggingCustom_) return;
    target_.ExtendTo(widgets::TileGrid::TileOf(pixel.x()), widgets::TileGrid::TileOf(pixel.y()), kColumns,
                     kRows);
    customImage_->HideSelection();
    draggingCustom_ = false;
    // The left button pastes the pick into the dragged target. Any other button makes the dragged
    // rectangle the new pick, taken from the custom tileset.
    if (button == Qt::LeftButton) return CopyTiles();
    picked_ = target_;
    fromCustom_ = true;
    SelfCopy();
}

void TilesetEditor::SelfCopy() {
    // Corners are put in order and clamped to the grid before the loop.
    picked_.Order();
    picked_.ClampTo(kColumns, kRows);
    // Copies into spare_ at the same places, so a paste that overwrites this rectangle still reads
    // its tiles as they were.
    for (int row = picked_.y0; row <= picked_.y1; ++row)
        for (int column = picked_.x0; column <= picked_.x1; ++column)
            CopyTile(spare_.pixels, column, row, custom_.pixels, column, row);
}

// A click pastes the selection once; a dragged target is filled with the selection repeated as a pattern,
// cut off at the tileset's right and bottom edges.
void TilesetEditor::CopyTiles() {
    picked_.Order();
    target_.Order();
    const widgets::TileSelection& to = target_;
    // With no pick held, as after the Hole button, the target tiles are blanked, cut to the grid.
    if (!picked_.Held()) {
        for (int row = std::max(to.y0, 0); row <= std::min(to.y1, kRows - 1); ++row)
            for (int column = std::max(to.x0, 0); column <= std::min(to.x1, kColumns - 1); ++column)
                BlankTile(custom_.pixels, column, row);
    } else {
        // spare_ for a pick taken from the custom grid, whose tiles the paste itself may
        // overwrite.
        const Bytes& from = fromCustom_ ? spare_.pixels : source_.pixels;
        int w = picked_.ColumnSpan(), h = picked_.RowSpan();
        // A target of one tile, as from a click, takes the pick's own extent, so a click pastes
        // the pick once at full size.
        int rows = to.RowSpan() > 0 ? to.RowSpan() : h;
        int columns = to.ColumnSpan() > 0 ? to.ColumnSpan() : w;
        // The loops include the span and wrap with modulo w + 1. With picked_.x0 = 3, w = 1, to.x0
        // = 10 and a target span of 4, columns 10 to 14 get source columns 3, 4, 3, 4, 3. Rows and
        // columns past the grid's bottom or right edge are skipped.
        for (int dy = 0; dy <= rows && dy <= kRows - 1 - to.y0; ++dy)
            for (int dx = 0; dx <= columns && dx <= kColumns - 1 - to.x0; ++dx)
                CopyTile(custom_.pixels, to.x0 + dx, to.y0 + dy, from, picked_.x0 + dx % (w + 1),
                         picked_.y0 + dy % (h + 1));
    }
    // Marks the work unsaved, which Finish asks about.
    modified_ = true;
    MakePicture();
}

void TilesetEditor::SwapCustomAndSource() {
    // Swaps whole tilesets, heads and palettes included; the save button keeps its state.
    std::swap(custom_, source_);
    MakePicture();
    MakeBottomPicture();
}

void TilesetEditor::UseCustomAsSource() {
    // A copy, so later edits to the custom tileset leave the source as it is.
    source_ = custom_;
    MakeBottomPicture();
}

void TilesetEditor::RecolorFromSource() {
    if (source_.Empty() || custom_.Empty()) return;
    // The whole head is taken, palette included. The pixel bytes stay, so the same colour numbers
    // now show the source's colours.
    custom_.head = source_.head;
    MakePicture();
}

void TilesetEditor::ClearSelection() { picked_.Clear(); }

void TilesetEditor::PickNewSource() {
    // With no pickTileset hook, or an empty or missing answer, the source stays as it was.
    std::optional<std::string> chosen = hooks_.pickTileset ? hooks_.pickTileset() : std::nullopt;
    if (chosen && !chosen->empty()) {
        fileName_ = *chosen;
        // LoadSource keeps a custom tileset already held, so this redraws it along with the
        // palette hint.
        if (LoadSource()) MakePicture();
    }
}

void TilesetEditor::SaveCustomTileset() {
    if (custom_.Empty()) return;
    std::string path =
        dialogs_.SaveFile({"Save tileset as:", "Bitmap files (*.bmp)|*.bmp", 1, widgets::FileKind::Tilesets});
    if (path.empty()) return;
    WriteCustomTileset(path);
    // The editComments hook, when set, is given the saved path next.
    if (hooks_.editComments) hooks_.editComments(path);
    modified_ = false;
    // Reads the source again from fileName_; the custom tileset stays as held.
    Activate();
}

void TilesetEditor::ClearAll() {
    fileName_.clear();
    modified_ = false;
    // All three tilesets become empty, so the next LoadSource copies its source into custom_
    // again.
    custom_ = source_ = spare_ = widgets::TilesetBytes();
    MakePicture();
    MakeBottomPicture();
    saveCustom_->setEnabled(false);
}

void TilesetEditor::Finish() {
    // Cancel keeps the editor open with its changes.
    if (modified_ && !dialogs_.AskOkCancel("Quit without saving?")) return;
    ClearAll();
    // Calls done on QDialog directly, so leaving the editor always reports Accepted.
    QDialog::done(QDialog::Accepted);
}

// Escape and closing the window both come through reject, so they also get Finish's question about
// unsaved changes.
void TilesetEditor::reject() { Finish(); }

}  // namespace vetra::tileset
