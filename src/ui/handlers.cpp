// The main window's button handlers. An engine's button is a few lines here: its operation, made from the
// options once the dialogs are answered, handed to the batch driver with the steps around its dialog.
#include <QCheckBox>
#include <QPushButton>

#include "cfgset/cfgset.h"
#include "cfgset/settingsoperations.h"
#include "convert/blankmap.h"
#include "convert/blanktileset.h"
#include "convert/deconversion.h"
#include "convert/levelsplit.h"
#include "convert/makediff.h"
#include "convert/mapconversion.h"
#include "convert/overlay.h"
#include "convert/relink.h"
#include "convert/tilesetapplication.h"
#include "ui/about.h"
#include "ui/commentswindow.h"
#include "ui/mainwindow.h"
#include "util/filenameext.h"

namespace vetra::ui {

using widgets::FileKind;
using widgets::TilesetOperation;

// The names are the object names BuildFrames gives the buttons; each button's clicked signal is
// wired to the handler beside it.
void MainWindow::ConnectButtons() {
    const std::pair<const char*, void (MainWindow::*)()> handlers[] = {
        {"cmdConvert", &MainWindow::ConvertMaps},      {"cmdFixLVL", &MainWindow::ReLinkLevels},
        {"cmdMergeLvls", &MainWindow::OverlayLevels},  {"cmdDeconvert", &MainWindow::DeconvertLevels},
        {"cmdMakeBMP", &MainWindow::CreateBlankMap},   {"cmdDiffLvls", &MainWindow::DiffLevels},
        {"cmdTileset", &MainWindow::EditTileset},      {"cmdApplyTileset", &MainWindow::ApplyTilesets},
        {"cmdSplitLevel", &MainWindow::SplitLevels},   {"cmdMakeTileset", &MainWindow::CreateBlankTileset},
        {"cmdGetInfo", &MainWindow::ViewComments},     {"cmdPutInfo", &MainWindow::EditComments},
        {"cmdDelInfo", &MainWindow::WipeComments},     {"cmdAbout", &MainWindow::ShowAbout},
        {"cmdSet2Cfg", &MainWindow::ConvertSetsToCfg}, {"cmdCfg2Set", &MainWindow::ConvertCfgsToSet},
        {"cmdDescSet", &MainWindow::DescribeSets},     {"cmdPreview", &MainWindow::PreviewLevel},
    };
    for (const auto& [name, handler] : handlers) connect(Button(name), &QPushButton::clicked, this, handler);
    // Clicking the WallTiles box turns Re-Link on or off at once.
    connect(Box("Expert"), &QCheckBox::clicked, this, &MainWindow::EnableExpertButtons);
}

// Maps
void MainWindow::ConvertMaps() {
    // With WallTiles in use, the tileset chosen in the picker goes at the head of every new level.
    RunOperation(
        [this] {
            // RunOperation calls this maker twice: once before the file dialog, for its title and
            // filter, and again after the picker step. Only the second call sees the tileset the
            // picker stored in pickedTileset_.
            bool useWallTiles = OptionValue(Option::UseWallTiles);
            return convert::ConvertOperation({.wallTiles = WallTilesInUse(),
                                              .tileset = useWallTiles ? pickedTileset_ : std::string(),
                                              .cleanPalette = OptionValue(Option::CleanPalette)});
        },
        {.operation = TilesetOperation::Convert,
         .afterDialog = WallTilePickerStep(),
         .kind = FileKind::MapBitmaps});
}
void MainWindow::ReLinkLevels() {
    RunOperation(
        [this] {
            // The picker step runs after the level dialog and ends the run when WallTiles are on
            // but no tileset is chosen.
            return convert::ReLinkOperation(
                {.wallTiles = WallTilesInUse(), .cleanPalette = OptionValue(Option::CleanPalette)});
        },
        {.operation = TilesetOperation::ReLink, .afterDialog = WallTilePickerStep()});
}
void MainWindow::OverlayLevels() {
    // The overlay diff is asked for before the levels; any name not ending in .lvl, including the
    // empty name of a cancelled dialog, stops the run before the level dialog opens.
    auto chooseOverlay = [this] {
        overlay_ =
            dialog_->OpenFile({convert::kOverlayDialogTitle, convert::kLevelFilter, 1, FileKind::Levels});
        return filenameext::HasExtension(overlay_, ".lvl");
    };
    RunOperation([this] { return convert::OverlayOperation(overlay_); }, {.beforeDialog = chooseOverlay});
}
void MainWindow::DeconvertLevels() {
    RunOperation(
        [this] {
            return convert::DeconvertOperation(
                {.wallTiles = WallTilesInUse(), .cleanPalette = OptionValue(Option::CleanPalette)});
        },
        {.operation = TilesetOperation::Deconvert, .afterDialog = WallTilePickerStep()});
}
void MainWindow::CreateBlankMap() {
    // A save-style run: one file name is asked for, MakeBlankMap writes it, and the completion
    // text appears only when the result is done.
    RunSaveOperation({.dialogTitle = "Create blank map .bmp as:",
                      .filter = "Bitmap Files (*.bmp)|*.bmp",
                      .completion = "Blank map bitmap created.",
                      .job = {.routine = convert::MakeBlankMap}},
                     FileKind::MapBitmaps);
}
void MainWindow::DiffLevels() {
    // Two files in turn, unaltered then edited. Each must end in .lvl, or the diff is dropped
    // without a message.
    RunWithControlsDisabled([this] {
        std::string unaltered =
            dialog_->OpenFile({convert::kUnalteredDialogTitle, convert::kLevelFilter, 1, FileKind::Levels});
        if (!filenameext::HasExtension(unaltered, ".lvl")) return;
        std::string edited =
            dialog_->OpenFile({convert::kEditedDialogTitle, convert::kLevelFilter, 1, FileKind::Levels});
        if (!filenameext::HasExtension(edited, ".lvl")) return;
        convert::DiffLevels(*this, unaltered, edited);
    });
}

// Tiles
void MainWindow::EditTileset() {
    RunWithControlsDisabled([this] {
        // This handler does not go through RunOperation, so it sets the current operation itself.
        // The editor opens only for a non-empty choice, and only when an editor callback is set.
        currentOperation_ = TilesetOperation::EditTiles;
        std::optional<std::string> file = ChooseTileset();
        if (file && !file->empty() && tilesetEditor_) tilesetEditor_(*file);
    });
}

void MainWindow::ApplyTilesets() {
    // The tileset is known only once the picker has run, before the level dialog.
    auto pickTileset = [this] {
        // An empty choice counts as a cancel, so tiles are applied only with a named tileset.
        std::optional<std::string> chosen = ChooseTileset();
        return chosen && !chosen->empty();
    };
    RunOperation(
        [this] { return convert::ApplyTilesOperation(pickedTileset_, OptionValue(Option::CleanPalette)); },
        {.operation = TilesetOperation::ApplyTiles, .beforeDialog = pickTileset});
}
void MainWindow::SplitLevels() {
    RunOperation([this] { return convert::SplitTilesOperation(OptionValue(Option::CleanPalette)); });
}
void MainWindow::CreateBlankTileset() {
    RunSaveOperation({.dialogTitle = "Create blank tileset as:",
                      .filter = "Bitmap Files (*.bmp)|*.bmp",
                      .completion = "Blank tileset created.",
                      .job = {.routine = convert::MakeBlankTileset}},
                     FileKind::Tilesets);
}

// Info
void MainWindow::ViewComments() {
    // Filter 3 of the comments dialog; false keeps the window read-only.
    RunWithControlsDisabled([this] { OpenFileComments(*this, *dialog_, this, 3, false, KeepOriginalNow()); });
}
void MainWindow::EditComments() {
    // The same dialog and filter as View, but editable unless Load refuses.
    RunWithControlsDisabled([this] { OpenFileComments(*this, *dialog_, this, 3, true, KeepOriginalNow()); });
}
// Filter 1, and the file is wiped without the window opening. Unlike View and Edit, this runs with
// the controls left enabled.
void MainWindow::WipeComments() { OpenFileComments(*this, *dialog_, this, -1, true, KeepOriginalNow()); }

std::function<bool()> MainWindow::KeepOriginalNow() const {
    // The box is read each time the callback runs, not when it is made, so its state at the moment
    // of writing is the one that counts.
    return [this] { return OptionValue(Option::DontOverwriteFiles); };
}

void MainWindow::ShowAbout() {
    RunWithControlsDisabled([this] {
        // Modal, so the controls stay disabled until the About box closes.
        About about(versionText_, this);
        about.exec();
    });
}

// The preview only reads its file, so it leaves the other controls alone.
void MainWindow::PreviewLevel() {
    // Filter 1 offers levels and map bitmaps together; the second filter offers all files.
    std::string file = dialog_->OpenFile(
        {"Level or map bitmap to preview:",
         "Levels and Map Bitmaps (*.lvl;*.bmp)|*.lvl;*.bmp|All Files (*.*)|*.*", 1, FileKind::Levels});
    if (!file.empty()) OpenPreview(file);
}

// Server
std::string MainWindow::PickCommentFile() {
    // cfgset decides the title and filter; each dialog it asks for opens on its first filter with
    // the settings file kind.
    return cfgset::PickCommentFile([this](const std::string& title, const std::string& filter) {
        return dialog_->OpenFile({title, filter, 1, FileKind::Settings});
    });
}

void MainWindow::ConvertSetsToCfg() {
    RunOperation([this] { return cfgset::SetToCfgOperation(OptionValue(Option::IncludeDescriptions)); },
                 {.kind = FileKind::Settings});
}
void MainWindow::ConvertCfgsToSet() {
    // The comment file is asked for after the files.
    auto pickCommentFile = [this] {
        // It is cleared first, so that with descriptions off the operation gets an empty comment
        // file rather than one kept from an earlier run.
        commentFile_.clear();
        if (!OptionValue(Option::IncludeDescriptions)) return true;
        commentFile_ = PickCommentFile();
        // An empty pick cancels the run.
        return !commentFile_.empty();
    };
    RunOperation(
        [this] { return cfgset::CfgToSetOperation(commentFile_, OptionValue(Option::IncludeDescriptions)); },
        {.afterDialog = pickCommentFile, .kind = FileKind::Settings});
}
void MainWindow::DescribeSets() {
    auto pickCommentFile = [this] {
        // Describe always asks for a comment file, whatever the Include Descriptions box says.
        commentFile_ = PickCommentFile();
        return !commentFile_.empty();
    };
    RunOperation([this] { return cfgset::DescribeSetOperation(commentFile_); },
                 {.afterDialog = pickCommentFile, .kind = FileKind::Settings});
}

}  // namespace vetra::ui
