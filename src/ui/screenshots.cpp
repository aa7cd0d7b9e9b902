/*
 * Saves one PNG of the main window for each tab, named "tab-" plus the tab's caption in lower
 * case, and the About picture as "about.png", all into one directory. It returns false when the
 * tab strip is missing or the directory cannot be made, and also when any picture fails to save.
 */
#include "ui/screenshots.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QPixmap>
#include <QTabBar>

#include "ui/about.h"
#include "ui/mainwindow.h"

namespace vetra::ui {

bool SaveTabScreenshots(MainWindow& window, const QString& directory) {
    auto* tabs = window.findChild<QTabBar*>(QStringLiteral("TabStrip"));
    if (!tabs || !QDir().mkpath(directory)) return false;
    // The pictures show a first run, whatever options the last one left checked.
    for (QCheckBox* box : window.findChildren<QCheckBox*>()) box->setChecked(false);
    window.EnableControls();
    window.show();
    bool saved = true;
    for (int i = 0; i < tabs->count(); ++i) {
        tabs->setCurrentIndex(i);
        // Lets the switch to the new tab be handled and painted before the window is grabbed.
        QCoreApplication::processEvents();
        QString name = QStringLiteral("tab-%1.png").arg(tabs->tabText(i).toLower());
        // The save sits before && so that an earlier failure never skips a later picture.
        saved = window.grab().save(QDir(directory).filePath(name)) && saved;
    }
    saved = About::Picture(window.VersionText()).save(QDir(directory).filePath(QStringLiteral("about.png"))) && saved;
    return saved;
}

}  // namespace vetra::ui
