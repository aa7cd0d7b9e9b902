/*
 * Checks the helpers that read a file dialog's result and turn a pipe-separated filter into Qt
 * name filters. A result is either one full path or a directory followed by NUL-separated names.
 * The tests count the names and join each one to the directory with the platform separator. A
 * data-driven test feeds filter strings through NameFilters and compares the resulting list.
 */
#include <QtTest>
#include <filesystem>

#include "widgets/qtfiledialog.h"
#include "widgets/selection.h"
#include "scratchsettings.h"

namespace widgets = vetra::widgets;

using namespace std::string_literals;
using widgets::CountSelectedFiles;
using widgets::NameFilters;
using widgets::SelectedFilePath;

namespace {
// One-character string of the platform's preferred separator, so the expected joins hold on
// Windows and POSIX alike, while the inputs always spell the directory with backslashes.
const std::string kSep(1, static_cast<char>(std::filesystem::path::preferred_separator));
}

class SelectionTest : public QObject {
    Q_OBJECT
private slots:
    void onePath() {
        std::string one = "C:\\maps\\a.lvl";
        QCOMPARE(widgets::CountSelectedFiles(one), short(1));
        QCOMPARE(widgets::SelectedFilePath(one, 1), one);
        // An empty result still counts as one file.
        QCOMPARE(widgets::CountSelectedFiles(""), short(1));
    }

    void severalNames() {
        // The s suffix keeps the embedded NULs; a plain literal would stop at the first one and
        // leave only the directory.
        std::string several = "C:\\maps\0a.lvl\0b.lvl\0c d.lvl"s;
        QCOMPARE(widgets::CountSelectedFiles(several), short(3));
        QCOMPARE(widgets::SelectedFilePath(several, 1), "C:\\maps" + kSep + "a.lvl");
        QCOMPARE(widgets::SelectedFilePath(several, 2), "C:\\maps" + kSep + "b.lvl");
        QCOMPARE(widgets::SelectedFilePath(several, 3), "C:\\maps" + kSep + "c d.lvl");
        // Index 4 is past the three names, so only the directory and separator come back.
        QCOMPARE(widgets::SelectedFilePath(several, 4), "C:\\maps" + kSep);
    }

    void rootDirectoryDoublesTheSeparator() {
        std::string root = kSep + "\0a.lvl\0b.lvl"s;
        QCOMPARE(widgets::CountSelectedFiles(root), short(2));
        // The directory already ends in a separator, so the join gives two of them.
        QCOMPARE(widgets::SelectedFilePath(root, 2), kSep + kSep + "b.lvl");
    }

    void nameFilters_data() {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("one pair") << "SubSpace Levels (*.lvl)|*.lvl" << QStringList{"SubSpace Levels (*.lvl)"};
        // A description without bracketed patterns gets its pattern appended: "Levels|*.lvl"
        // becomes "Levels (*.lvl)".
        QTest::newRow("two pairs") << "Bitmap Files (*.bmp)|*.bmp|Levels|*.lvl"
                                   << QStringList{"Bitmap Files (*.bmp)", "Levels (*.lvl)"};
        // Semicolons between patterns become spaces, even inside the description.
        QTest::newRow("pattern list") << "Settings (*.cfg;*.set)|*.cfg;*.set"
                                      << QStringList{"Settings (*.cfg *.set)"};
        QTest::newRow("no pattern") << "Anything" << QStringList{"Anything (*)"};
        QTest::newRow("empty") << "" << QStringList{};
    }

    void nameFilters() {
        QFETCH(QString, filter);
        QTEST(widgets::NameFilters(filter.toStdString()), "expected");
    }
};

QTEST_MAIN(SelectionTest)
#include "selection_test.moc"
