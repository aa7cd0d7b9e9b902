/*
 * A dialog for editing a set of WallTile definitions. Each definition holds twenty tile numbers in
 * 4 columns by 5 rows of slots, plus a diagonals flag. The tile numbers are picked from a 19 x 10
 * tileset picture. The constructor builds the controls once, and every showing runs Activate,
 * which reloads the tileset and the last definition file. Every edit then ends in RefreshView,
 * which redraws the previous, current and next previews, the check box, the scroll bar and the
 * index from set_'s current index. Dragging on the tileset builds picked_, and pressing on the
 * current preview pastes it through CopyTiles. OK hands set_ to installed_, while Cancel or a
 * missing tileset leaves installed_ empty.
 */
#include "walltiles/walltileeditor.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QToolButton>
#include <algorithm>
#include <utility>

#include "formats/bitmapheader.h"
#include "formats/tiles.h"
#include "util/fileio.h"
#include "util/filenameext.h"
#include "util/host.h"
#include "util/resultreport.h"
#include "walltiles/examplewalltile.h"
#include "walltiles/model/levelwalltiles.h"
#include "walltiles/model/wtdfile.h"
#include "walltiles/walltilepreview.h"
#include "widgets/captionfit.h"
#include "widgets/decodedtileset.h"
#include "widgets/enterkeyfilter.h"
#include "widgets/filedialog.h"
#include "widgets/indexedimage.h"
#include "widgets/statushints.h"
#include "widgets/storedsettings.h"
#include "widgets/tilegrid.h"
#include "widgets/toolicons.h"
#include "widgets/twips.h"

namespace vetra::walltiles {
namespace {

using widgets::TileGrid;
using widgets::Twips;
using widgets::TwipsRect;

// The 304 x 160 pixel tileset picture holds 16-pixel tiles, which gives 19 columns by 10 rows.
constexpr int kColumns = 19;
constexpr int kRows = 10;
// Add is disabled once the last index reaches this value.
constexpr int kLastPossible = WallTileSet::kMaxWallTiles - 1;
// These index labels_, previews_, covers_, kPreviewLefts and kPreviewNames alike.
constexpr int kPrevious = 0, kCurrent = 1, kNext = 2;
// These are left edges in twips, shared by each caption and its preview.
constexpr int kPreviewLefts[] = {165, 1815, 3435};
const char* const kPreviewNames[] = {"Previous", "Current", "Next"};
// The filter is pairs of description and pattern; Save offers only .wtd.
constexpr char kFilter[] = "WallTile definition files (*.wtd)|*.wtd";
// Map editors keep WallTile sets in levels; Load takes them from there too.
constexpr char kLoadFilter[] = "WallTile definition files (*.wtd)|*.wtd|Levels (*.lvl)|*.lvl";

// The .wtd last loaded or saved, in this run or an earlier one; the next showing loads it at once.
const QString kLastFileKey = QStringLiteral("WallTiles/LastFile");

QString Latin1(const char* text) { return QString::fromLatin1(text); }

// A release reports where the button came up, which after a drag can be outside the widget; only a
// release inside counts as a click.
bool Inside(const QWidget* widget, QPoint pixel) {
    return QRect(QPoint(0, 0), widget->size()).contains(pixel);
}

}  // namespace

WallTileEditor::WallTileEditor(Host& host, widgets::FileDialog& dialogs, ConverterWallTiles& installed,
                               QString versionText, QWidget* parent)
    : QDialog(parent),
      host_(host),
      dialogs_(dialogs),
      installed_(installed),
      versionText_(std::move(versionText)),
      definitionFile_(widgets::StoredValue(kLastFileKey).toString().toStdString()) {
    setWindowTitle(QStringLiteral("Custom WallTile Definition"));
    // Mouse tracking lets mouseMoveEvent see moves with no button held, so the bare background can
    // restore the version text.
    setMouseTracking(true);
    BuildControls();
    widgets::EnableEnterOnButtons();
}

// The order matters. BuildPreviews, BuildCommands and BuildExample all look up the StatusHints
// made here. BuildExample also copies geometry from labels_ and previews_, so it must come after
// BuildPreviews.
void WallTileEditor::BuildControls() {
    statusBar_ = new QStatusBar(this);
    statusBar_->setSizeGripEnabled(false);
    auto* hints = new widgets::StatusHints(statusBar_, this);
    hints->Add(statusBar_, versionText_);

    BuildPreviews();
    BuildCommands();
    BuildExample();

    tilesetImage_ = new widgets::TileGrid(QSize(304, 160), this);
    tilesetImage_->setObjectName(QStringLiteral("TilesetImage"));
    tilesetImage_->move(0, widgets::Twips(2340));
    connect(tilesetImage_, &widgets::TileGrid::Pressed, this,
            [this](QPoint pixel) { MouseDownOnTileset(pixel); });
    connect(tilesetImage_, &widgets::TileGrid::Moved, this, &WallTileEditor::MouseMoveOverTileset);
    connect(tilesetImage_, &widgets::TileGrid::Released, this,
            [this](QPoint pixel) { MouseUpOnTileset(pixel); });

    // The status bar sits under the 5400-twip layout and adds its own height.
    int height = widgets::Twips(5400) + statusBar_->sizeHint().height();
    // The size is fixed, so FitCaptions keeps the window fixed when it grows it.
    setFixedSize(widgets::Twips(4560), height);
    statusBar_->setGeometry(0, widgets::Twips(5400), width(), statusBar_->sizeHint().height());
    // Fitted with the widest index it can show.
    index_->setText(QStringLiteral("(%1)").arg(kLastPossible));
    // index_ holds its widest text, "(N)" with N = kLastPossible, while captions are fitted, so
    // that any later index still fits.
    widgets::FitCaptions(this);
    index_->setText(QStringLiteral("(0)"));
    // FitCaptions may have widened the window, so the status bar is stretched to the new width.
    statusBar_->resize(width(), statusBar_->height());
    ShowVersion();
}

// Each preview has its caption above it and, over its fifth row, the cover shown while its WallTile has no
// diagonals. A click on the current preview pastes; one on a neighbour or its caption moves to it.
void WallTileEditor::BuildPreviews() {
    auto* hints = findChild<widgets::StatusHints*>();
    for (int k = 0; k < 3; ++k) {
        QString name = Latin1(kPreviewNames[k]);
        labels_[k] = new QLabel(name, this);
        labels_[k]->setObjectName(QStringLiteral("lbl") + name);
        labels_[k]->setGeometry(widgets::TwipsRect(kPreviewLefts[k], 75, 960, 240));
        labels_[k]->setAlignment(Qt::AlignCenter);
        // The filter lets a release on the Previous or Next caption page, as eventFilter does.
        labels_[k]->installEventFilter(this);
        previews_[k] = new widgets::TileGrid(QSize(64, 80), this);
        previews_[k]->setObjectName(name + QStringLiteral("WallTile"));
        previews_[k]->move(widgets::Twips(kPreviewLefts[k]), widgets::Twips(315));
        hints->Add(previews_[k], name + QStringLiteral(" WallTile"));
        covers_[k] = new QLabel(this);
        covers_[k]->setObjectName(name + QStringLiteral("Cover"));
        covers_[k]->setGeometry(widgets::TwipsRect(kPreviewLefts[k], 1275, 960, 240));
        covers_[k]->setAutoFillBackground(true);
    }
    // A press on the current preview pastes at once. The neighbours act on release, and only when
    // it lands inside them.
    connect(previews_[kCurrent], &widgets::TileGrid::Pressed, this,
            [this](QPoint pixel) { PasteIntoSlots(pixel); });
    connect(previews_[kPrevious], &widgets::TileGrid::Released, this, [this](QPoint pixel) {
        if (Inside(previews_[kPrevious], pixel)) ShowPreviousWallTile();
    });
    connect(previews_[kNext], &widgets::TileGrid::Released, this, [this](QPoint pixel) {
        if (Inside(previews_[kNext], pixel)) ShowNextWallTile();
    });

    diagonals_ = new QCheckBox(QStringLiteral("Diagonals"), this);
    diagonals_->setObjectName(QStringLiteral("Diagonals"));
    diagonals_->setGeometry(widgets::Twips(1770), widgets::Twips(1515), 80, 18);
    hints->Add(diagonals_, QString());
    // clicked fires only for the user, not for setChecked, so RefreshView can set the box without
    // writing the flag back.
    connect(diagonals_, &QCheckBox::clicked, this, &WallTileEditor::SetDiagonals);

    scroll_ = new QScrollBar(Qt::Horizontal, this);
    scroll_->setObjectName(QStringLiteral("WallTileScroll"));
    scroll_->setGeometry(200, widgets::Twips(1530), 70, 16);
    // The range stays 0..0 until RefreshView sets the maximum from set_.
    scroll_->setRange(0, 0);
    scroll_->setFocusPolicy(Qt::StrongFocus);  // the keyboard's way from one WallTile to the next
    // valueChanged fires on setValue as well, which is why RefreshView and Activate block the
    // bar's signals.
    connect(scroll_, &QScrollBar::valueChanged, this, &WallTileEditor::ScrollToWallTile);
    index_ = new QLabel(QStringLiteral("(0)"), this);
    index_->setObjectName(QStringLiteral("lblIndex"));
    index_->setGeometry(272, widgets::Twips(1515), 30, 18);
}

// The example covers the previous preview while there is no previous WallTile to show.
void WallTileEditor::BuildExample() {
    example_ = new QFrame(this);
    example_->setObjectName(QStringLiteral("frExample"));
    example_->setGeometry(widgets::TwipsRect(105, -45, 1095, 1620));
    example_->setAutoFillBackground(true);
    auto* caption = new QLabel(QStringLiteral("Example"), example_);
    // The caption and picture take the Previous caption's and preview's places, moved into the
    // frame's coordinates by subtracting its position.
    caption->setGeometry(labels_[kPrevious]->geometry().translated(-example_->pos()));
    caption->setAlignment(Qt::AlignCenter);
    examplePicture_ = new QLabel(example_);
    examplePicture_->setObjectName(QStringLiteral("ExamplePicture"));
    examplePicture_->setGeometry(previews_[kPrevious]->geometry().translated(-example_->pos()));
    examplePicture_->setPixmap(ExampleWallTile());
    auto* hints = findChild<widgets::StatusHints*>();
    hints->Add(example_, versionText_);
    hints->Add(examplePicture_, QString());
    // Raised so that it is drawn over the Previous caption and preview beneath it.
    example_->raise();
}

void WallTileEditor::BuildCommands() {
    // delete_ and add_ are kept so their enabled state can follow the set's size; the other
    // buttons are only connected.
    delete_ = Command(QStringLiteral("Delete Current"), widgets::TwipsRect(270, 1995, 1350, 330));
    connect(delete_, &QPushButton::clicked, this, &WallTileEditor::DeleteWallTile);
    connect(Command(QStringLiteral("Clear Current"), widgets::TwipsRect(1620, 1995, 1350, 330)),
            &QPushButton::clicked, this, &WallTileEditor::ClearWallTile);
    add_ = Command(QStringLiteral("Add WallTile"), widgets::TwipsRect(2970, 1995, 1350, 330));
    connect(add_, &QPushButton::clicked, this, &WallTileEditor::AddWallTile);
    connect(Command(QStringLiteral("Load"), widgets::TwipsRect(300, 4770, 825, 330)), &QPushButton::clicked,
            this, &WallTileEditor::LoadDefinitions);
    connect(Command(QStringLiteral("Save"), widgets::TwipsRect(1350, 4770, 825, 330)), &QPushButton::clicked,
            this, &WallTileEditor::SaveDefinitions);
    connect(Command(QStringLiteral("Cancel"), widgets::TwipsRect(2400, 4770, 825, 330)),
            &QPushButton::clicked, this, &WallTileEditor::CloseWithoutWallTiles);
    connect(Command(QStringLiteral("OK"), widgets::TwipsRect(3450, 4770, 825, 330)), &QPushButton::clicked,
            this, &WallTileEditor::InstallAndClose);

    auto* hole = new QToolButton(this);
    hole->setObjectName(QStringLiteral("Hole"));
    hole->setIcon(widgets::ToolIcons::Hole());
    hole->setGeometry(0, widgets::Twips(4770), widgets::Twips(285), widgets::Twips(330));
    // The hint names tile type 0, the number an empty slot holds; the button clears the picked
    // block and its outline.
    findChild<widgets::StatusHints*>()->Add(hole, QString::fromStdString("0 - " + tiles::TileTypeName(0)));
    connect(hole, &QToolButton::clicked, this, &WallTileEditor::ClearSelection);
}

QPushButton* WallTileEditor::Command(const QString& caption, QRect geometry) {
    auto* button = new QPushButton(caption, this);
    button->setObjectName(caption);
    button->setGeometry(geometry);
    // No button becomes the default just by taking focus; EnterKeyFilter presses the focused one
    // on Return instead.
    button->setAutoDefault(false);
    findChild<widgets::StatusHints*>()->Add(button, QString());
    return button;
}

void WallTileEditor::ShowVersion() { statusBar_->showMessage(versionText_); }

// Moves that a control ignored arrive here too; only the bare background shows the version.
void WallTileEditor::mouseMoveEvent(QMouseEvent* event) {
    // childAt gives null only over the dialog itself.
    if (childAt(event->position().toPoint()) == nullptr) ShowVersion();
    QDialog::mouseMoveEvent(event);
}

bool WallTileEditor::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease) {
        // The event is passed on to QDialog either way.
        if (watched == labels_[kPrevious]) ShowPreviousWallTile();
        if (watched == labels_[kNext]) ShowNextWallTile();
    }
    return QDialog::eventFilter(watched, event);
}

void WallTileEditor::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    Activate();
}

// Every showing rebuilds the set from the last loaded file as it is now on disk, not from the last edits.
void WallTileEditor::Activate() {
    ShowVersion();
    example_->show();
    examplePicture_->show();
    // All three previews are hidden until the set is known.
    for (int k = 0; k < 3; ++k) ShowWallTile(k, 0, false);
    // This stays true unless OK is pressed, so any other way of closing counts as cancelled.
    cancelled_ = true;
    // Without a tileset there is nothing to pick from, so installed_ is emptied and the dialog
    // rejects itself.
    if (tilesetFile_.empty() || !FileExists(tilesetFile_)) {
        installed_ = {};
        // Hidden once showing is over; a dialog hidden while it is being shown would never return from exec.
        QMetaObject::invokeMethod(this, &QDialog::reject, Qt::QueuedConnection);
        return;
    }
    // If the tileset fails, the dialog stays open with an empty picture after the message box.
    if (!LoadTileset()) return;
    set_ = WallTileSet(1);
    {
        // The range is reset without ScrollToWallTile running on a set that has just been
        // replaced.
        QSignalBlocker block(scroll_);
        scroll_->setRange(0, 0);
    }
    if (!definitionFile_.empty() && FileExists(definitionFile_))
        LoadDefinitionFile();
    else
        ResetWallTiles();
    UpdateButtons();
}

// Previews copy tile pixels byte by byte; a tileset of another layout is shown from its decoded picture.
bool WallTileEditor::LoadTileset() {
    try {
        // Tilesets holding raw 8-bit pixels are read as they are; any other layout is decoded into
        // the same bytes.
        tileset_ = widgets::HoldsRaw8BitPixels(tilesetFile_) ? widgets::ReadTilesetBytes(tilesetFile_)
                                                             : widgets::DecodedTilesetBytes(tilesetFile_);
    } catch (const std::exception& error) {
        // The bytes are emptied so that no preview draws from a tileset that failed.
        tileset_ = widgets::TilesetBytes();
        tilesetImage_->SetImage(QImage());
        host_.MessageBox("Could not show the tileset " + tilesetFile_ + " (" + error.what() + ").");
        return false;
    }
    tilesetImage_->SetImage(
        widgets::IndexedImage(std::span(tileset_.head).subspan(54, kPaletteSize), tileset_.pixels, 304, 160));
    return true;
}

void WallTileEditor::ResetWallTiles() {
    for (int index = 0; index < set_.LastIndex(); ++index) set_.Definition(index).tiles.fill(0);
    // The view goes back to the first WallTile before redrawing.
    set_.SetCurrent(0);
    RefreshView();
}

void WallTileEditor::LoadDefinitionFile() {
    // The example's picture is hidden as soon as any file is tried, even one that fails to load.
    examplePicture_->hide();
    bool level = filenameext::HasExtension(definitionFile_, ".lvl");
    FileResult loaded = level ? levelwalltiles::Load(definitionFile_, set_) : wtdfile::Load(definitionFile_, set_);
    ReportFile(host_, loaded);
    if (!loaded.Done()) return;
    // Only a .wtd is stored for later runs. A level stays in definitionFile_, so later showings in
    // this run load it again.
    if (!level) widgets::StoreValue(kLastFileKey, QString::fromStdString(definitionFile_));
    // The emptied example would cover the previous preview; it shows only while there is nothing to page to.
    example_->setVisible(set_.LastIndex() == 0);
    UpdateButtons();
    RefreshView();
}

void WallTileEditor::UpdateButtons() {
    // Delete needs at least two WallTiles (LastIndex 1 or more); Add stays enabled while the last
    // index is below kLastPossible.
    delete_->setEnabled(set_.LastIndex() >= 1);
    add_->setEnabled(set_.LastIndex() < kLastPossible);
}

void WallTileEditor::MakePicture() {
    // Only the current preview is drawn here, because ShowWallTile leaves the current slot's image
    // alone.
    previews_[kCurrent]->SetImage(WallTilePreview(tileset_, set_.CurrentDefinition()));
}

void WallTileEditor::ShowWallTile(int slot, int index, bool visible) {
    previews_[slot]->setVisible(visible);
    labels_[slot]->setVisible(visible);
    // The cover hides the fifth row whenever that WallTile has no diagonals.
    covers_[slot]->setVisible(visible && !set_.Definition(index).diagonals);
    if (visible && slot != kCurrent)
        previews_[slot]->SetImage(WallTilePreview(tileset_, set_.Definition(index)));
}

// For example, with current 0 and LastIndex 2, Previous is hidden, Current shows index 0 and Next
// shows index 1.
void WallTileEditor::RefreshView() {
    int current = set_.Current();
    ShowWallTile(kPrevious, current - 1, current > 0);
    MakePicture();
    ShowWallTile(kCurrent, current, true);
    diagonals_->setChecked(set_.CurrentDefinition().diagonals);
    {
        // The signals are blocked so that setValue does not call back into ScrollToWallTile.
        QSignalBlocker block(scroll_);
        scroll_->setMaximum(set_.LastIndex());
        scroll_->setValue(current);
    }
    index_->setText(QStringLiteral("(%1)").arg(current));
    ShowWallTile(kNext, current + 1, current < set_.LastIndex());
}

void WallTileEditor::MouseDownOnTileset(QPoint pixel) {
    dragging_ = true;
    picked_.Start(widgets::TileGrid::TileOf(pixel.x()), widgets::TileGrid::TileOf(pixel.y()));
    tilesetImage_->DrawSelection(picked_);
}

void WallTileEditor::MouseMoveOverTileset(QPoint pixel) {
    // Tile numbers count from 1, row by row, with 0 left for the hole. Column 2 of row 1 gives 1 *
    // 19 + 2 + 1 = 22.
    int n = widgets::TileGrid::TileOf(pixel.y()) * kColumns + widgets::TileGrid::TileOf(pixel.x()) + 1;
    statusBar_->showMessage(QString::fromStdString(std::to_string(n) + " - " + tiles::TileTypeName(n)));
    if (!dragging_) return;
    // The block is kept within the 19 x 10 grid.
    picked_.ExtendTo(widgets::TileGrid::TileOf(pixel.x()), widgets::TileGrid::TileOf(pixel.y()), kColumns,
                     kRows);
    tilesetImage_->DrawSelection(picked_);
}

void WallTileEditor::MouseUpOnTileset(QPoint pixel) {
    picked_.ExtendTo(widgets::TileGrid::TileOf(pixel.x()), widgets::TileGrid::TileOf(pixel.y()), kColumns,
                     kRows);
    // The block stays outlined until it is pasted or another one is picked.
    picked_.Order();
    tilesetImage_->DrawSelection(picked_);
    dragging_ = false;
}

void WallTileEditor::PasteIntoSlots(QPoint pixel) {
    // Each slot is 16 pixels square; a press at (40, 70) pastes into column 2, row 4.
    if (Inside(previews_[kCurrent], pixel)) CopyTiles(pixel.x() / 16, pixel.y() / 16);
}

// The block keeps its shape and is cut off at the right and bottom edges of the 4 x 5 slots.
void WallTileEditor::CopyTiles(int column, int row) {
    picked_.Order();
    tilesetImage_->HideSelection();
    WallTileDefinition& definition = set_.CurrentDefinition();
    if (picked_.Held()) {
        // The bounds dy <= 4 - row and dx <= 3 - column cut the block off at the fifth row and
        // fourth column. The highest number written is 9 * 19 + 18 + 1 = 190, so it fits in a
        // byte.
        for (int dy = 0; dy <= picked_.RowSpan() && dy <= 4 - row; ++dy)
            for (int dx = 0; dx <= picked_.ColumnSpan() && dx <= 3 - column; ++dx)
                definition.tiles[(row + dy) * 4 + column + dx] =
                    static_cast<std::uint8_t>((picked_.y0 + dy) * kColumns + picked_.x0 + dx + 1);
    } else {
        // With no block held, the pressed slot becomes 0, the hole.
        definition.tiles[row * 4 + column] = 0;
    }
    // Without diagonals, every paste zeroes the slots from kConnectionSlots on, so the covered
    // slots hold nothing.
    if (!definition.diagonals)
        std::fill(definition.tiles.begin() + WallTileDefinition::kConnectionSlots, definition.tiles.end(), 0);
    MakePicture();
    RefreshView();
}

void WallTileEditor::ShowPreviousWallTile() {
    // At either end the index stays where it is, but the view is still redrawn.
    if (set_.Current() > 0) set_.SetCurrent(set_.Current() - 1);
    RefreshView();
}

void WallTileEditor::ShowNextWallTile() {
    if (set_.Current() < set_.LastIndex()) set_.SetCurrent(set_.Current() + 1);
    RefreshView();
}

void WallTileEditor::ClearSelection() {
    picked_.Clear();
    tilesetImage_->HideSelection();
}

// The slots keep their numbers; the next paste clears the diagonal ones while the box is off.
void WallTileEditor::SetDiagonals() {
    set_.CurrentDefinition().diagonals = diagonals_->isChecked();
    // The cover follows the box at once; the slot numbers are left as they are.
    covers_[kCurrent]->setVisible(!diagonals_->isChecked());
}

void WallTileEditor::ScrollToWallTile(int value) {
    // The bar's range is 0..LastIndex, so the value is always a valid index.
    set_.SetCurrent(value);
    RefreshView();
}

void WallTileEditor::ClearWallTile() {
    set_.ClearCurrent();
    MakePicture();
    RefreshView();
}

void WallTileEditor::AddWallTile() {
    // Once a WallTile is added, the example stays hidden until a delete brings the set back to
    // one.
    example_->hide();
    // When the set cannot grow, nothing changes.
    if (!set_.AddWallTile()) return;
    if (set_.LastIndex() == kLastPossible)
        add_->setEnabled(false);
    else
        delete_->setEnabled(true);
    MakePicture();
    RefreshView();
}

void WallTileEditor::DeleteWallTile() {
    // The last remaining WallTile is cleared rather than removed.
    if (set_.LastIndex() == 0) return ClearWallTile();
    set_.DeleteCurrent();
    RefreshView();
    // When the set is back to one WallTile, Delete is disabled and the example returns; below the
    // limit, Add is enabled again.
    if (set_.LastIndex() == 0) {
        delete_->setEnabled(false);
        example_->show();
    } else if (set_.LastIndex() < kLastPossible) {
        add_->setEnabled(true);
    }
}

void WallTileEditor::LoadDefinitions() {
    std::string path =
        dialogs_.OpenFile({"Load WallTile definition:", kLoadFilter, 1, widgets::FileKind::WallTiles});
    // An empty path means the dialog was cancelled.
    if (path.empty()) return;
    definitionFile_ = path;
    LoadDefinitionFile();
}

void WallTileEditor::SaveDefinitions() {
    std::string path =
        dialogs_.SaveFile({"Save WallTile definition:", kFilter, 1, widgets::FileKind::WallTiles});
    if (path.empty()) return;
    // Saving always writes .wtd. Only a successful save becomes definitionFile_ and the stored
    // last file, which the next showing reloads.
    FileResult saved = wtdfile::Save(path, set_, host_.Faults());
    ReportOutcome(host_, saved);
    if (!saved.Done()) return;
    definitionFile_ = path;
    widgets::StoreValue(kLastFileKey, QString::fromStdString(path));
}

void WallTileEditor::InstallAndClose() {
    // The set is converted for the converter, and cancelled_ is cleared so the result counts.
    installed_ = set_.ToConverterOrder();
    cancelled_ = false;
    accept();
}

void WallTileEditor::CloseWithoutWallTiles() {
    // Cancel discards the edits and hands back no WallTiles.
    installed_ = {};
    reject();
}

}  // namespace vetra::walltiles
