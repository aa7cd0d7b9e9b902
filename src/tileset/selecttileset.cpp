/*
 * Lets the user pick a tileset file through a drive box, a directory list and a file list filtered
 * by type, and enables OK only for a highlighted file that passes the header check and gives a
 * preview. The current folder lives in directory_ and the type's patterns in pattern_. Refresh
 * rebuilds drives, directories and files from them, and each rebuild of the file list clears the
 * choice. A checked file stays in tilesetFile_ until OK, a double click, Enter or Browse uses it.
 * cancelled_ is set on each show and cleared only when a tileset is accepted.
 */
#include "tileset/selecttileset.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>
#include <QSignalBlocker>
#include <QStorageInfo>

#include "formats/bitmapheader.h"
#include "formats/level.h"
#include "tileset/tilesetpreview.h"
#include "widgets/captionfit.h"
#include "widgets/enterkeyfilter.h"
#include "widgets/filedialog.h"
#include "widgets/storedsettings.h"
#include "widgets/tilegrid.h"
#include "widgets/twips.h"

namespace vetra::tileset {
namespace {

// Parallel to kPatterns: entry i of the type box filters with kPatterns[i], so both arrays must
// keep the same order and the count of four that FilterByType checks.
const char* const kFileTypes[] = {"All Tileset Files (*.bmp;*.lvl)", "Bitmap Files (*.bmp)",
                                  "SubSpace Levels (*.lvl)", "All Files (*.*)"};
const char* const kPatterns[] = {"*.bmp;*.lvl", "*.bmp", "*.lvl", "*.*"};
// The same four types as label|pattern pairs, for the dialog behind Browse.
constexpr char kBrowseFilter[] =
    "All Tileset Files (*.bmp;*.lvl)|*.bmp;*.lvl|Bitmap Files (*.bmp)|*.bmp|SubSpace Levels (*.lvl)|*.lvl|"
    "All Files (*.*)|*.*";

// Sorted roots for the drive box: drive letters on Windows; elsewhere each valid mounted volume
// once, plus the file system root when no volume gave it.
QStringList DriveRoots() {
    QStringList roots;
#ifdef Q_OS_WIN
    for (const QFileInfo& drive : QDir::drives()) roots << drive.absolutePath();
#else
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes())
        if (volume.isValid() && !roots.contains(volume.rootPath())) roots << volume.rootPath();
    if (!roots.contains(QDir::rootPath())) roots << QDir::rootPath();
#endif
    roots.sort();
    return roots;
}

// The root of the volume that holds a directory: the longest root that is a prefix of it.
QString DriveOf(const QStringList& roots, const QString& directory) {
    QString best;
    for (const QString& root : roots) {
        QString prefix = root.endsWith(u'/') ? root : root + u'/';
        // Example: with roots "/" and "/home" and directory "/home/ann", the prefixes "/" and
        // "/home/" both match and the longer root, "/home", wins. The added '/' keeps "/home" from
        // matching "/homework". When nothing matches, the result stays empty.
        if ((directory == root || directory.startsWith(prefix)) && root.size() > best.size()) best = root;
    }
    return best;
}

// The nearest directory at or above the given one that still exists.
QString ExistingDirectory(QString directory) {
    // Climbs one level at a time: from "/a/b/c" where only "/a" exists, it tries "/a/b" and stops
    // at "/a". A path that is its own parent and still no directory gives the file system root.
    while (!QFileInfo(directory).isDir()) {
        QString parent = QFileInfo(directory).absolutePath();
        if (parent == directory) return QDir::rootPath();
        directory = parent;
    }
    return QDir(directory).absolutePath();
}

// The folder tilesets were last taken from, else the current one.
QString StartFolder() {
    QString folder = widgets::LastFolder(widgets::FileKind::Tilesets);
    return folder.isEmpty() ? QDir::currentPath() : folder;
}

QPushButton* Button(const QString& caption, QRect geometry, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setGeometry(geometry);
    // With autoDefault off, focusing a button does not make it the dialog's default for the Enter
    // key.
    button->setAutoDefault(false);
    return button;
}

}  // namespace

SelectTileset::SelectTileset(widgets::FileDialog& dialogs, Context context, QWidget* parent)
    : QDialog(parent), dialogs_(dialogs), context_(std::move(context)), directory_(StartFolder()) {
    setWindowTitle(QStringLiteral("Select tileset"));
    setFixedSize(widgets::Twips(7590), widgets::Twips(4800));
    BuildControls();
    widgets::FitCaptions(this);
    widgets::EnableEnterOnButtons();
    // The box already shows entry 0 from the first addItem, which ran before the signal was
    // connected, so this sends nothing; FilterByType(0) is called directly to give pattern_ its
    // first value.
    fileType_->setCurrentIndex(0);
    FilterByType(0);
}

void SelectTileset::BuildControls() {
    auto* label = new QLabel(QStringLiteral("Get tileset from file of type:"), this);
    label->setObjectName(QStringLiteral("Label1"));
    label->setGeometry(widgets::TwipsRect(30, 0, 2775, 240));
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);

    fileType_ = new QComboBox(this);
    fileType_->setObjectName(QStringLiteral("FileType"));
    fileType_->setGeometry(widgets::Twips(30), widgets::Twips(270), widgets::Twips(2940), fileType_->sizeHint().height());
    for (const char* type : kFileTypes) fileType_->addItem(QString::fromLatin1(type));
    connect(fileType_, &QComboBox::currentIndexChanged, this, &SelectTileset::FilterByType);

    file_ = new QListWidget(this);
    file_->setObjectName(QStringLiteral("File"));
    file_->setGeometry(widgets::TwipsRect(15, 600, 2970, 4185));
    connect(file_, &QListWidget::itemClicked, this, &SelectTileset::PreviewFile);
    // currentRowChanged follows keyboard moves, and itemClicked also fires for the row that is
    // already current, which currentRowChanged would not report.
    connect(file_, &QListWidget::currentRowChanged, this, &SelectTileset::PreviewFile);
    connect(file_, &QListWidget::itemDoubleClicked, this, &SelectTileset::ChooseFile);
    // Return and Enter act like a double click, but only while the list has focus
    // (WidgetShortcut).
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter})
        connect(new QShortcut(QKeySequence(key), file_, nullptr, nullptr, Qt::WidgetShortcut),
                &QShortcut::activated, this, &SelectTileset::ChooseFile);

    // Hidden until CheckFile accepts a file; its height is then set from each picture.
    preview_ = new widgets::TileGrid(QSize(304, 160), this);
    preview_->setObjectName(QStringLiteral("Preview"));
    preview_->move(widgets::Twips(3000), widgets::Twips(45));
    preview_->hide();

    notValid_ = new QLabel(QStringLiteral("Not a valid tileset."), this);
    notValid_->setObjectName(QStringLiteral("lblNotValid"));
    notValid_->setGeometry(widgets::TwipsRect(4005, 675, 2400, 1095));
    notValid_->setWordWrap(true);
    notValid_->setAlignment(Qt::AlignCenter);
    QFont large = notValid_->font();
    large.setPointSize(24);
    notValid_->setFont(large);
    notValid_->hide();

    dir_ = new QListWidget(this);
    dir_->setObjectName(QStringLiteral("Dir"));
    dir_->setGeometry(widgets::TwipsRect(3000, 2520, 4560, 1890));
    connect(dir_, &QListWidget::itemActivated, this, &SelectTileset::OpenFolder);

    drive_ = new QComboBox(this);
    drive_->setObjectName(QStringLiteral("Drive"));
    drive_->setGeometry(widgets::Twips(3000), widgets::Twips(4455), widgets::Twips(2280), drive_->sizeHint().height());
    // activated fires only on a user's pick, so the refill in FillDrives does not move the folder.
    connect(drive_, &QComboBox::activated, this, &SelectTileset::OpenDrive);

    QPushButton* cancel = Button(QStringLiteral("Cancel"), widgets::TwipsRect(5310, 4455, 750, 315), this);
    cancel->setObjectName(QStringLiteral("Cancel"));
    connect(cancel, &QPushButton::clicked, this, &SelectTileset::CancelChoice);
    QPushButton* browse = Button(QStringLiteral("Browse"), widgets::TwipsRect(6060, 4455, 750, 315), this);
    browse->setObjectName(QStringLiteral("Browse"));
    connect(browse, &QPushButton::clicked, this, &SelectTileset::BrowseForTileset);
    ok_ = Button(QStringLiteral("OK"), widgets::TwipsRect(6810, 4455, 750, 315), this);
    ok_->setObjectName(QStringLiteral("OK"));
    // OK stays off until CheckFile accepts a file.
    ok_->setEnabled(false);
    connect(ok_, &QPushButton::clicked, this, &SelectTileset::UseChosenTileset);
}

// Each show rebuilds the lists, because folders may have changed while the dialog was hidden, and
// marks it cancelled. Only UseChosenTileset clears the mark, so Cancel or closing leaves it set.
void SelectTileset::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    Refresh();
    cancelled_ = true;
}

void SelectTileset::SetDirectory(const QString& directory) {
    // A relative path is made absolute against the current directory before falling back to the
    // nearest existing folder.
    directory_ = ExistingDirectory(QDir(directory).absolutePath());
    Refresh();
}

void SelectTileset::Refresh() {
    // The folder may have vanished since it was set, so it is checked again on every refresh.
    directory_ = ExistingDirectory(directory_);
    FillDrives();
    FillDirectories();
    FillFiles();
}

void SelectTileset::FillDrives() {
    // The box sends no signals while it is cleared and refilled.
    QSignalBlocker block(drive_);
    QStringList roots = DriveRoots();
    drive_->clear();
    drive_->addItems(roots);
    // When no root holds directory_, DriveOf gives an empty string, indexOf gives -1 and the box
    // shows no entry.
    drive_->setCurrentIndex(static_cast<int>(roots.indexOf(DriveOf(roots, directory_))));
}

// The directory list shows the way from the root down to the current directory, then its subdirectories.
void SelectTileset::FillDirectories() {
    QSignalBlocker block(dir_);
    dir_->clear();
    QStringList ancestors;
    // Walks from directory_ upward, prepending each path so that the root ends up first; cdUp
    // fails at the root and ends the loop.
    for (QDir up(directory_);;) {
        ancestors.prepend(up.absolutePath());
        if (!up.cdUp()) break;
    }
    int depth = 0;
    for (const QString& path : ancestors) {
        QString name = QFileInfo(path).fileName();
        // Each level is indented two spaces deeper than the one before. A root has an empty
        // fileName, so its full path is shown instead. UserRole keeps the full path for
        // OpenFolder.
        auto* item = new QListWidgetItem(QString(2 * depth++, u' ') + (name.isEmpty() ? path : name), dir_);
        item->setData(Qt::UserRole, path);
    }
    // The last ancestor row is the current directory itself.
    dir_->setCurrentRow(dir_->count() - 1);
    QDir here(directory_);
    for (const QString& name :
         here.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase)) {
        // depth now equals the count of ancestors, so subdirectories sit one level below the
        // current directory.
        auto* item = new QListWidgetItem(QString(2 * depth, u' ') + name, dir_);
        item->setData(Qt::UserRole, here.filePath(name));
    }
}

void SelectTileset::FillFiles() {
    // Blocked so that clearing and refilling do not send currentRowChanged into PreviewFile.
    QSignalBlocker block(file_);
    file_->clear();
    // Example: "*.bmp;*.lvl" gives the two patterns "*.bmp" and "*.lvl".
    QStringList patterns = pattern_.split(u';');
    file_->addItems(QDir(directory_).entryList(patterns, QDir::Files, QDir::Name | QDir::IgnoreCase));
    file_->setCurrentRow(-1);
    // A new list has nothing highlighted, so nothing is chosen: OK must never take a file the list no longer
    // shows as selected.
    ClearChoice();
}

void SelectTileset::ClearChoice() {
    tilesetFile_.clear();
    preview_->hide();
    preview_->SetImage(QImage());
    notValid_->hide();
    ok_->setEnabled(false);
}

void SelectTileset::OpenDrive(int index) {
    if (index >= 0) SetDirectory(drive_->itemText(index));
}

void SelectTileset::OpenFolder(QListWidgetItem* item) {
    if (item != nullptr) SetDirectory(item->data(Qt::UserRole).toString());
}

void SelectTileset::FilterByType(int index) {
    // An index outside 0..3, such as -1 when the box is emptied, leaves the pattern unchanged.
    if (index < 0 || index > 3) return;
    pattern_ = QString::fromLatin1(kPatterns[index]);
    FillFiles();
}

void SelectTileset::PreviewFile() {
    if (QListWidgetItem* item = file_->currentItem()) CheckFile(item->text());
}

// Checks the highlighted file first, so a double click or Enter on a row not yet checked still
// picks it. An invalid file leaves tilesetFile_ empty, and UseChosenTileset then does nothing.
void SelectTileset::ChooseFile() {
    PreviewFile();
    UseChosenTileset();
}

bool SelectTileset::IsValidTileset(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    QByteArray head = file.read(22);
    // A file counts only when its first 22 bytes can be read, it starts with the bitmap signature
    // "BM", and the 4-byte width at offset 18 of the bitmap header reads 304.
    if (head.size() < 22 || !head.startsWith("BM")) return false;
    return ReadU32(reinterpret_cast<const std::uint8_t*>(head.constData()) + 18) == 304;
}

void SelectTileset::CheckFile(const QString& name) {
    QString path = QDir(directory_).filePath(name);
    std::optional<QImage> picture;
    // Passing the header check is not enough: when TilesetPreview gives no picture, the file is
    // marked not valid too.
    if (IsValidTileset(path)) picture = TilesetPreview(path);
    if (!picture) return MarkNotValid();
    tilesetFile_ = path.toStdString();
    preview_->SetImage(*picture);
    // The preview keeps a width of 304 while its height follows the picture.
    preview_->setFixedSize(304, picture->height());
    preview_->show();
    notValid_->hide();
    ok_->setEnabled(true);
}

void SelectTileset::MarkNotValid() {
    ClearChoice();
    notValid_->show();
}

void SelectTileset::BrowseForTileset() {
    std::string chosen =
        dialogs_.OpenFile({"Select tileset:", kBrowseFilter, 1, widgets::FileKind::Tilesets});
    // An empty string means the dialog closed without a file.
    if (chosen.empty()) return;
    QFileInfo info(QString::fromStdString(chosen));
    SetDirectory(info.absolutePath());
    // Refills the file list, then highlights the chosen file by its exact, case-sensitive name.
    // That raises currentRowChanged, and the PreviewFile check it triggers enables OK. A file that
    // the current type filter hides is not found, and nothing is chosen.
    FilterByType(fileType_->currentIndex());
    QList<QListWidgetItem*> matches =
        file_->findItems(info.fileName(), Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (!matches.isEmpty()) file_->setCurrentItem(matches.first());
}

void SelectTileset::UseChosenTileset() {
    if (tilesetFile_.empty()) return;
    using widgets::TilesetOperation;
    // Any callback in context_ may be unset: a missing currentOperation counts as None, and a
    // missing useWallTiles counts as off.
    TilesetOperation operation =
        context_.currentOperation ? context_.currentOperation() : TilesetOperation::None;
    bool wallTiles = context_.useWallTiles && context_.useWallTiles();
    // With wall tiles in use and neither ApplyTiles nor EditTiles under way, a true answer from
    // wallTileEditor for the file ends the dialog as cancelled instead of accepting it.
    if (wallTiles && operation != TilesetOperation::ApplyTiles && operation != TilesetOperation::EditTiles &&
        context_.wallTileEditor && context_.wallTileEditor(tilesetFile_))
        return CancelChoice();
    // Cleared before accept, because accept ends the dialog.
    cancelled_ = false;
    widgets::RememberFolder(widgets::FileKind::Tilesets, QString::fromStdString(tilesetFile_));
    accept();
}

void SelectTileset::CancelChoice() { reject(); }

}  // namespace vetra::tileset
