/*
 * Builds the main window from the tables below: a tab strip, one frame per tab holding buttons on
 * a two-row grid with an option box under them, and a status bar. The status bar shows the hint of
 * whatever widget the mouse is over, through hints_ and eventFilter. A run calls DisableControls
 * and EnableControls, which walk disableOrder_ and then give the focus back to the control that
 * started it. The option boxes are restored at construction and stored on close, the summary
 * window is made on first use, and FitToFont sets the fixed window size once the captions are
 * fitted.
 */
#include "ui/mainwindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QMouseEvent>
#include <QPushButton>
#include <QShortcut>
#include <QStatusBar>
#include <QTabBar>

#include "widgets/captionfit.h"
#include "widgets/enterkeyfilter.h"
#include "widgets/qtfiledialog.h"
#include "widgets/storedsettings.h"

namespace vetra::ui {
namespace {

// Integer division: 1005 twips is 67 pixels and 350 twips is 23.
constexpr int Pixels(int twips) { return twips / 15; }

const QString kSiteTitle = QStringLiteral("VETRA - vetra.subspace.zone");
const QString kOptionsGroup = QStringLiteral("Options/");

struct TabLayout {
    const char* caption;
    const char* key;
    const char* toolTip;
    const char* frame;
};

// The order here is the tab index, and also the frame index that ControlLayout::frame refers to.
constexpr TabLayout kTabs[] = {
    {"Maps", "Maps", "Map functions", "FrameMaps"},
    {"Tiles", "Tilesets", "Tileset functions", "FrameTilesets"},
    {"Info", "Info", "Informational tools.", "FrameVETRA"},
    {"Server", "Server", "Server configuration", "FrameServer"},
};

struct ControlLayout {
    int frame;  // index into kTabs
    const char* name;
    const char* caption;
    int leftTwips;
    int row;  // -1 for the check box below the grid
    const char* hint;
};

// Left offsets of 0, 1005 and 2010 twips put the buttons side by side, one button width apart; row
// 1 lies one button height below row 0.
constexpr ControlLayout kControls[] = {
    {0, "cmdConvert", "Convert", 0, 0, "Convert a BMP to a Subspace LVL"},
    {0, "cmdFixLVL", "Re-Link", 1005, 0, "Re-link WallTiles in a LVL"},
    {0, "cmdMergeLvls", "Overlay", 2010, 0, "Overlay a diff on a SubSpace LVL."},
    {0, "cmdDeconvert", "Deconvert", 0, 1, "Convert a SubSpace LVL to a BMP"},
    {0, "cmdMakeBMP", "New Map", 1005, 1, "Create a blank map BMP."},
    {0, "cmdDiffLvls", "Make Diff", 2010, 1, "Create a custom overlay diff."},
    {0, "Expert", "Use WallTiles", 0, -1, "Use WallTile technology."},
    {1, "cmdTileset", "Edit Tiles", 0, 0, "Edit a tileset BMP."},
    {1, "cmdApplyTileset", "Apply Tiles", 1005, 0, "Apply a tileset to a LVL."},
    {1, "cmdSplitLevel", "Split Tiles", 2010, 0, "Split a tileset from a LVL."},
    {1, "cmdMakeTileset", "New Tiles", 1005, 1, "Create a new tileset BMP."},
    {1, "Clean", "Clean Palette", 0, -1, "Use default SubSpace palette."},
    {2, "cmdGetInfo", "View Info", 0, 0, "View embedded tileset comments."},
    {2, "cmdPutInfo", "Edit Info", 1005, 0, "Edit embedded tileset comments."},
    {2, "cmdDelInfo", "Wipe Info", 2010, 0, "Delete embedded tileset comments."},
    {2, "cmdPreview", "Preview", 0, 1, "Preview a LVL or map BMP."},
    {2, "cmdAbout", "About", 1005, 1, "About VETRA."},
    {2, "ROComments", "Don't Overwrite Files", 0, -1, "Don't change tileset comments."},
    {3, "cmdSet2Cfg", ".set->.cfg", 0, 0, "Convert a SET to a CFG."},
    {3, "cmdCfg2Set", ".cfg->.set", 1005, 0, "Convert a CFG to a SET."},
    {3, "cmdDescSet", "Describe", 1995, 0, "Add descriptions to a SET/CFG."},
    {3, "Comments", "Include Descriptions", 0, -1, "Use descriptions in SET/CFG."},
};

// The order in which a run disables its controls and enables them again; ROComments stays usable throughout.
constexpr const char* kDisableOrder[] = {
    "cmdAbout", "cmdTileset", "cmdMakeBMP", "cmdMakeTileset", "cmdFixLVL", "cmdConvert", "cmdApplyTileset",
    "cmdSplitLevel", "cmdDeconvert", "Clean", "cmdDescSet", "cmdCfg2Set", "cmdSet2Cfg", "Comments", "Expert",
    "cmdGetInfo", "cmdPutInfo", "cmdDelInfo", "cmdMergeLvls", "cmdDiffLvls",
};

constexpr int kButtonWidth = 1005;
constexpr int kButtonHeight = 350;

}  // namespace

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent),
      versionText_(QStringLiteral(VETRA_VERSION_TEXT)),
      dialog_(std::make_unique<widgets::QtFileDialog>(this)) {
    setObjectName(QStringLiteral("UI"));
    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("Background"));
    setCentralWidget(central);
    BuildTabStrip(central);
    BuildFrames(central);
    statusText_ = new QLabel(versionText_, this);
    statusText_->setObjectName(QStringLiteral("StatusText"));
    statusBar()->setSizeGripEnabled(false);
    statusBar()->setFixedHeight(Pixels(300));
    statusBar()->addWidget(statusText_, 1);
    WatchForHints(central, versionText_);
    WatchForHints(statusBar(), versionText_);
    WatchForHints(this, versionText_);
    // Every name here must be a control built by BuildFrames, because the entries are used later
    // without a null check.
    for (const char* name : kDisableOrder) disableOrder_.push_back(findChild<QWidget*>(QString::fromLatin1(name)));
    RestoreOptions();
    ConnectButtons();
    AddTabKeys();
    widgets::EnableEnterOnButtons();
    // FitToFont runs once all controls and hints exist, because it measures both.
    FitToFont();
    RestoreTitle();
    ShowTab(tabStrip_->currentIndex());
    // This matches Re-Link to the WallTiles box as restored from the stored options.
    EnableExpertButtons();
}

MainWindow::~MainWindow() = default;

void MainWindow::BuildTabStrip(QWidget* central) {
    tabStrip_ = new QTabBar(central);
    tabStrip_->setObjectName(QStringLiteral("TabStrip"));
    // 3105 by 315 twips is 207 by 21 pixels.
    tabStrip_->setGeometry(0, 0, Pixels(3105), Pixels(315));
    tabStrip_->setExpanding(false);
    // Four captions must share 207 pixels, as in the original layout; scroll arrows would hide the last tab.
    tabStrip_->setUsesScrollButtons(false);
    tabStrip_->setStyleSheet(QStringLiteral(
        "QTabBar::tab { padding: 1px 7px; border: 1px solid palette(mid); border-bottom: none;"
        " border-top-left-radius: 3px; border-top-right-radius: 3px; background: palette(button); }"
        // Window and button share one colour in common palettes; the chosen tab needs more than a shade.
        "QTabBar::tab:selected { background: palette(base); color: palette(text); font-weight: bold;"
        " border-top: 3px solid palette(highlight); }"
        "QTabBar::tab:!selected { margin-top: 2px; color: palette(button-text); }"));
    for (const TabLayout& tab : kTabs) {
        int index = tabStrip_->addTab(QString::fromLatin1(tab.caption));
        tabStrip_->setTabData(index, QString::fromLatin1(tab.key));
        tabStrip_->setTabToolTip(index, QString::fromLatin1(tab.toolTip));
    }
    WatchForHints(tabStrip_, versionText_);
    connect(tabStrip_, &QTabBar::currentChanged, this, &MainWindow::ShowTab);
}

// Ctrl+Tab and Ctrl+PgDn go to the next tab, Ctrl+Shift+Tab and Ctrl+PgUp to the previous one, round the end.
void MainWindow::AddTabKeys() {
    const std::pair<QKeySequence, int> keys[] = {
        {QKeySequence(Qt::CTRL | Qt::Key_Tab), 1},
        {QKeySequence(Qt::CTRL | Qt::Key_PageDown), 1},
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), -1},
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), -1},
        {QKeySequence(Qt::CTRL | Qt::Key_PageUp), -1},
    };
    for (const auto& [key, step] : keys) {
        // An init capture copies step, so each shortcut keeps its own direction.
        connect(new QShortcut(key, this), &QShortcut::activated, this, [this, step = step] {
            // While a run has disabled the strip, the keys do nothing either.
            if (!tabStrip_->isEnabled()) return;
            int count = tabStrip_->count();
            // Adding count keeps the sum non-negative before the modulo: from tab 0 with step -1
            // and four tabs, (0 - 1 + 4) % 4 is 3, the last tab.
            tabStrip_->setCurrentIndex((tabStrip_->currentIndex() + step + count) % count);
        });
    }
}

// The layout holds for the font it was drawn with. A larger one widens the captions and with them the window;
// the status bar takes the height of its text and the width of the longest hint.
void MainWindow::FitToFont() {
    QWidget* central = centralWidget();
    auto extent = [central] {
        QRect all;
        for (QWidget* child : central->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            all |= child->geometry();
        return all;
    };
    // The extent of the central widget's children is taken before and after fitting; the
    // difference is how far the captions grew the layout.
    QRect laidOut = extent();
    widgets::FitChildCaptions(central);
    QRect fitted = extent();
    QMargins margins = statusBar()->layout()->contentsMargins();
    // The status bar's items sit a few pixels inside it.
    int statusHeight =
        std::max(Pixels(300), statusText_->sizeHint().height() + margins.top() + margins.bottom() + 6);
    statusBar()->setFixedHeight(statusHeight);
    int hintWidth = 0;
    for (const QString& hint : hints_)
        hintWidth = std::max(hintWidth, statusText_->fontMetrics().horizontalAdvance(hint));
    hintWidth +=
        margins.left() + margins.right() + 2 * statusText_->margin() + 2 * statusText_->frameWidth() + 8;
    // The width is the laid-out 213 pixels plus what fitting added on the right, or the longest
    // hint if that is wider. For example, captions that push the right edge out by 10 pixels give
    // 223.
    int width = std::max(Pixels(3195) + fitted.right() - laidOut.right(), hintWidth);
    // 2145 twips is 143 pixels; any growth of the status bar beyond its 20-pixel default is added
    // on.
    int height = Pixels(2145) + fitted.bottom() - laidOut.bottom() + statusHeight - Pixels(300);
    setFixedSize(width, height);
}

void MainWindow::BuildFrames(QWidget* central) {
    for (const TabLayout& tab : kTabs) {
        auto* frame = new QFrame(central);
        frame->setObjectName(QString::fromLatin1(tab.frame));
        // All frames share one rectangle; ShowFrameForCaption makes just the chosen one visible.
        frame->setGeometry(Pixels(45), Pixels(365), Pixels(3015), Pixels(1050));
        frame->setVisible(false);
        WatchForHints(frame, versionText_);
        frames_.push_back(frame);
    }
    for (const ControlLayout& layout : kControls) {
        QWidget* frame = frames_[layout.frame];
        QString caption = QString::fromLatin1(layout.caption);
        QWidget* control = nullptr;
        if (layout.row < 0) {
            control = new QCheckBox(caption, frame);
            // The check box fills the third row, one pixel inside it top and bottom: its top is 2
            // × 23 + 1 = 47 and its height is 21.
            control->setGeometry(0, 2 * Pixels(kButtonHeight) + 1, frame->width(), Pixels(kButtonHeight) - 2);
        } else {
            control = new QPushButton(caption, frame);
            control->setGeometry(Pixels(layout.leftTwips), layout.row * Pixels(kButtonHeight), Pixels(kButtonWidth),
                                 Pixels(kButtonHeight));
        }
        control->setObjectName(QString::fromLatin1(layout.name));
        WatchForHints(control, QString::fromLatin1(layout.hint));
    }
}

void MainWindow::WatchForHints(QWidget* widget, const QString& hint) {
    // hints_ maps each watched widget to its hint, and mouse tracking makes moves arrive without a
    // button held.
    hints_.insert(widget, hint);
    widget->setMouseTracking(true);
    widget->installEventFilter(this);
}

QPushButton* MainWindow::Button(const char* name) const {
    return findChild<QPushButton*>(QString::fromLatin1(name));
}

QCheckBox* MainWindow::Box(const char* name) const {
    return findChild<QCheckBox*>(QString::fromLatin1(name));
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseMove) {
        auto* widget = static_cast<QWidget*>(watched);
        QPoint position = static_cast<QMouseEvent*>(event)->position().toPoint();
        // A move that a hinted child ignored travels on to its parent; the child's hint must stay.
        for (QObject* object : widget->children()) {
            auto* child = qobject_cast<QWidget*>(object);
            if (child && hints_.contains(child) && !child->isHidden() && child->geometry().contains(position))
                return false;
        }
        // A watched widget with no hint of its own shows the version text.
        statusText_->setText(hints_.value(watched, versionText_));
    }
    return false;
}

QString MainWindow::StatusText() const { return statusText_->text(); }

void MainWindow::ShowTab(int index) { ShowFrameForCaption(tabStrip_->tabText(index)); }

void MainWindow::ShowFrameForCaption(const QString& caption) {
    for (std::size_t i = 0; i < std::size(kTabs); ++i) {
        // The frame is matched by caption, ignoring case, rather than by the tab index.
        if (caption.compare(QString::fromLatin1(kTabs[i].caption), Qt::CaseInsensitive) != 0) continue;
        for (std::size_t f = 0; f < frames_.size(); ++f) frames_[f]->setVisible(f == i);
        return;
    }
}

void MainWindow::EnableExpertButtons() { Button("cmdFixLVL")->setEnabled(Box("Expert")->isChecked()); }

void MainWindow::DisableControls() {
    // The focus widget is taken before disabling the controls, which moves the focus.
    startedBy_ = QApplication::focusWidget();
    for (QWidget* control : disableOrder_) control->setEnabled(false);
    tabStrip_->setEnabled(false);
}

void MainWindow::EnableControls() {
    bool expert = Box("Expert")->isChecked();
    for (QWidget* control : disableOrder_)
        control->setEnabled(control->objectName() != QLatin1String("cmdFixLVL") || expert);
    tabStrip_->setEnabled(true);
    // Disabling moved the focus away from the button that started the operation, and the summary may have
    // taken it since; it goes back to that button.
    if (startedBy_ && startedBy_->isEnabled() && startedBy_->window() == this) {
        activateWindow();
        startedBy_->setFocus();
    }
    startedBy_.clear();
}

void MainWindow::SetTitle(const std::string& text) { setWindowTitle(QString::fromStdString(text)); }

void MainWindow::RestoreTitle() { setWindowTitle(kSiteTitle); }

Info& MainWindow::Summary() {
    // Created on first use, as a child of this window.
    if (!info_) info_ = new Info(this);
    return *info_;
}

void MainWindow::ClearText() { Summary().ClearText(); }

void MainWindow::AddText(const std::string& text) { Summary().AddText(text); }

void MainWindow::MessageBox(const std::string& text) { dialog_->MessageBox(text); }

void MainWindow::DoEvents() { QCoreApplication::processEvents(); }

bool MainWindow::OptionValue(Option option) const {
    switch (option) {
    case Option::UseWallTiles: return Box("Expert")->isChecked();
    case Option::CleanPalette: return Box("Clean")->isChecked();
    case Option::IncludeDescriptions: return Box("Comments")->isChecked();
    case Option::DontOverwriteFiles: return Box("ROComments")->isChecked();
    }
    // Reached only by a value outside the listed options.
    return false;
}

ConverterWallTiles MainWindow::WallTilesInUse() const {
    // Without WallTiles, the converters get a default-constructed ConverterWallTiles instead of
    // the stored one.
    return OptionValue(Option::UseWallTiles) ? wallTiles_ : ConverterWallTiles{};
}

void MainWindow::SetFileDialog(std::unique_ptr<widgets::FileDialog> dialog) {
    // A null dialog is ignored and the current one stays.
    if (dialog) dialog_ = std::move(dialog);
}

void MainWindow::AddSecondaryWindow(QWidget* window) { secondary_.emplace_back(window); }

// The option boxes come back as the user left them in the last run.
void MainWindow::RestoreOptions() {
    // Each box is read under "Options/" plus its object name, and starts unchecked when nothing is
    // stored.
    for (QCheckBox* box : findChildren<QCheckBox*>())
        box->setChecked(widgets::StoredValue(kOptionsGroup + box->objectName(), false).toBool());
}

void MainWindow::StoreOptions() const {
    for (const QCheckBox* box : findChildren<QCheckBox*>())
        widgets::StoreValue(kOptionsGroup + box->objectName(), box->isChecked());
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // The options are stored first, then the summary and any secondary windows still open are
    // closed.
    StoreOptions();
    if (info_) info_->close();
    for (const QPointer<QWidget>& window : secondary_)
        if (window) window->close();
    event->accept();
}

}  // namespace vetra::ui
