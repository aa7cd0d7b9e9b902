/*
 * Keeps per-user values in one INI file through QSettings, building a new QSettings object for
 * every read and write so nothing is held between calls. Each FileKind keeps its last folder under
 * its own key, and a remembered folder is given back only while it still exists as a directory.
 */
#include "widgets/storedsettings.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace vetra::widgets {
namespace {

// An INI file under the user's configuration folder, named the same on every system.
QSettings Settings() { return QSettings(QSettings::IniFormat, QSettings::UserScope, "VETRA", "VETRA"); }

// In the order of FileKind.
constexpr const char* kFolderKeys[] = {"Folders/Other",    "Folders/Levels",   "Folders/MapBitmaps",
                                       "Folders/Tilesets", "Folders/Settings", "Folders/WallTiles"};

// The enum's integer value indexes kFolderKeys, so every FileKind needs an entry here in
// declaration order, and a value of six or more has no key.
QString FolderKey(FileKind kind) { return QString::fromLatin1(kFolderKeys[static_cast<int>(kind)]); }

}  // namespace

QVariant StoredValue(const QString& key, const QVariant& fallback) { return Settings().value(key, fallback); }

void StoreValue(const QString& key, const QVariant& value) { Settings().setValue(key, value); }

QString LastFolder(FileKind kind) {
    QString folder = StoredValue(FolderKey(kind)).toString();
    // A stored path that is empty or no longer a directory gives an empty string.
    return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QString();
}

void RememberFolder(FileKind kind, const QString& fileOrFolder) {
    // An empty path stores nothing, so the folder remembered before stays.
    if (fileOrFolder.isEmpty()) return;
    // Separators are normalized first so a native path with backslashes is read correctly.
    QFileInfo info(QDir::fromNativeSeparators(fileOrFolder));
    // A folder is stored as its own absolute path and a file as its folder's, so C:\maps\a.lvl
    // stores C:/maps.
    StoreValue(FolderKey(kind), info.isDir() ? info.absoluteFilePath() : info.absolutePath());
}

}  // namespace vetra::widgets
