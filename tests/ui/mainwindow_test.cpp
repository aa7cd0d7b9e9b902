/*
 * Checks the main window's start state, and each button's and check box's frame, caption, place
 * and hint. It also covers the tab strip, which controls a run disables, live reading of options,
 * the title during progress and the closing of secondary windows. Hints are raised by sending
 * mouse-move events straight to a control and then reading the status text. The frame on show is
 * found by scanning frames whose names start with "Frame" for the one visible to the window. A
 * small application font is set once for the whole run.
 */
#include <QApplication>
#include <QCheckBox>
#include <QStyle>
#include <QFrame>
#include <QMouseEvent>
#include <QPushButton>
#include <QStatusBar>
#include <QTabBar>
#include <QtTest>

#include "ui/mainwindow.h"
#include "scratchsettings.h"

using vetra::ui::MainWindow;
using vetra::ui::Option;

namespace {

// These are the controls a run must disable. cmdPreview is not among them, and ROComments is
// checked separately to stay enabled. After EnableControls each is enabled again, except
// cmdFixLVL, which follows the Expert box.
const QStringList kDisabledDuringRun = {
    "cmdAbout", "cmdTileset", "cmdMakeBMP", "cmdMakeTileset", "cmdFixLVL", "cmdConvert", "cmdApplyTileset",
    "cmdSplitLevel", "cmdDeconvert", "Clean", "cmdDescSet", "cmdCfg2Set", "cmdSet2Cfg", "Comments", "Expert",
    "cmdGetInfo", "cmdPutInfo", "cmdDelInfo", "cmdMergeLvls", "cmdDiffLvls"};

// sendEvent delivers the move at once to the widget itself, so the hint changes without a real
// cursor; the default point (2, 2) lies inside every control tested here.
void MoveMouseOver(QWidget* widget, QPoint position = QPoint(2, 2)) {
    QMouseEvent move(QEvent::MouseMove, position, widget->mapToGlobal(position), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &move);
}

// isVisibleTo judges visibility relative to the window, not the screen; an empty string means no
// frame is visible.
QString VisibleFrame(const MainWindow& window) {
    for (QFrame* frame : window.findChildren<QFrame*>(QRegularExpression("^Frame")))
        if (frame->isVisibleTo(&window)) return frame->objectName();
    return {};
}

}  // namespace

class MainWindowTest : public QObject {
    Q_OBJECT
private slots:
    // The layout in twips is checked at a font small enough for every caption; larger fonts widen the
    // captions and the window (captions_test).
    void initTestCase() {
        QFont small = QApplication::font();
        small.setPointSizeF(6.5);
        // Set once before all tests and not restored, so every test in this file runs at 6.5
        // points.
        QApplication::setFont(small);
    }

    void startState() {
        MainWindow window;
        window.show();
        QCOMPARE(VisibleFrame(window), QString("FrameMaps"));
        QVERIFY(!window.findChild<QPushButton*>("cmdFixLVL")->isEnabled());
        QCOMPARE(window.StatusText(), QString("VETRA-0.9.0"));
        QCOMPARE(window.VersionText(), QString("VETRA-0.9.0"));
        QCOMPARE(window.CurrentOperation(), vetra::widgets::TilesetOperation::None);
        QVERIFY(window.windowTitle().startsWith("VETRA - "));
        QCOMPARE(window.size(), QSize(213, 143));
        // Every check box starts unchecked, and each of the four options they feed reads false.
        for (QCheckBox* box : window.findChildren<QCheckBox*>()) QVERIFY2(!box->isChecked(), qPrintable(box->objectName()));
        for (Option option : {Option::UseWallTiles, Option::CleanPalette, Option::IncludeDescriptions,
                              Option::DontOverwriteFiles})
            QVERIFY(!window.OptionValue(option));
    }

    void controls_data() {
        QTest::addColumn<QString>("frame");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("hint");
        // Every button is 67 x 23, in a grid of columns at x 0, 67 and 134 and rows at y 0 and 23.
        auto add = [](const char* frame, const char* name, const char* caption, int x, int y, const char* hint) {
            QTest::newRow(name) << frame << name << caption << QRect(x, y, 67, 23) << hint;
        };
        add("FrameMaps", "cmdConvert", "Convert", 0, 0, "Convert a BMP to a Subspace LVL");
        add("FrameMaps", "cmdFixLVL", "Re-Link", 67, 0, "Re-link WallTiles in a LVL");
        add("FrameMaps", "cmdMergeLvls", "Overlay", 134, 0, "Overlay a diff on a SubSpace LVL.");
        add("FrameMaps", "cmdDeconvert", "Deconvert", 0, 23, "Convert a SubSpace LVL to a BMP");
        add("FrameMaps", "cmdMakeBMP", "New Map", 67, 23, "Create a blank map BMP.");
        add("FrameMaps", "cmdDiffLvls", "Make Diff", 134, 23, "Create a custom overlay diff.");
        add("FrameTilesets", "cmdTileset", "Edit Tiles", 0, 0, "Edit a tileset BMP.");
        add("FrameTilesets", "cmdApplyTileset", "Apply Tiles", 67, 0, "Apply a tileset to a LVL.");
        add("FrameTilesets", "cmdSplitLevel", "Split Tiles", 134, 0, "Split a tileset from a LVL.");
        add("FrameTilesets", "cmdMakeTileset", "New Tiles", 67, 23, "Create a new tileset BMP.");
        add("FrameVETRA", "cmdGetInfo", "View Info", 0, 0, "View embedded tileset comments.");
        add("FrameVETRA", "cmdPutInfo", "Edit Info", 67, 0, "Edit embedded tileset comments.");
        add("FrameVETRA", "cmdDelInfo", "Wipe Info", 134, 0, "Delete embedded tileset comments.");
        add("FrameVETRA", "cmdAbout", "About", 67, 23, "About VETRA.");
        add("FrameVETRA", "cmdPreview", "Preview", 0, 23, "Preview a LVL or map BMP.");
        add("FrameServer", "cmdSet2Cfg", ".set->.cfg", 0, 0, "Convert a SET to a CFG.");
        add("FrameServer", "cmdCfg2Set", ".cfg->.set", 67, 0, "Convert a CFG to a SET.");
        // Describe starts at 133, one pixel inside .cfg->.set, which runs from 67 to 133
        // inclusive.
        add("FrameServer", "cmdDescSet", "Describe", 133, 0, "Add descriptions to a SET/CFG.");
    }

    void controls() {
        QFETCH(QString, frame);
        QFETCH(QString, name);
        MainWindow window;
        window.show();
        auto* button = window.findChild<QPushButton*>(name);
        QVERIFY(button);
        QCOMPARE(button->parentWidget()->objectName(), frame);
        QTEST(button->text(), "caption");
        QTEST(button->geometry(), "geometry");
        MoveMouseOver(button);
        QTEST(window.StatusText(), "hint");
        // Every frame has the same rectangle, 201 wide for three 67-pixel columns.
        QCOMPARE(window.findChild<QFrame*>(frame)->geometry(), QRect(3, 24, 201, 70));
    }

    void checkBoxes_data() {
        QTest::addColumn<QString>("frame");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("hint");
        QTest::newRow("Expert") << "FrameMaps" << "Expert" << "Use WallTiles" << "Use WallTile technology.";
        QTest::newRow("Clean") << "FrameTilesets" << "Clean" << "Clean Palette" << "Use default SubSpace palette.";
        QTest::newRow("ROComments") << "FrameVETRA" << "ROComments" << "Don't Overwrite Files"
                                    << "Don't change tileset comments.";
        QTest::newRow("Comments") << "FrameServer" << "Comments" << "Include Descriptions"
                                  << "Use descriptions in SET/CFG.";
    }

    void checkBoxes() {
        QFETCH(QString, name);
        MainWindow window;
        window.show();
        auto* box = window.findChild<QCheckBox*>(name);
        QVERIFY(box);
        QTEST(box->parentWidget()->objectName(), "frame");
        QTEST(box->text(), "caption");
        // 46 is two button rows of 23, so each box sits below the buttons.
        QVERIFY(box->geometry().top() >= 46);
        MoveMouseOver(box);
        QTEST(window.StatusText(), "hint");
    }

    void optionsAreReadLive() {
        MainWindow window;
        const std::pair<const char*, Option> boxes[] = {{"Expert", Option::UseWallTiles},
                                                        {"Clean", Option::CleanPalette},
                                                        {"Comments", Option::IncludeDescriptions},
                                                        {"ROComments", Option::DontOverwriteFiles}};
        // Each box is toggled both ways and OptionValue follows at once, so options are read from
        // the boxes and not cached.
        for (const auto& [name, option] : boxes) {
            window.findChild<QCheckBox*>(name)->setChecked(true);
            QVERIFY2(window.OptionValue(option), name);
            window.findChild<QCheckBox*>(name)->setChecked(false);
            QVERIFY2(!window.OptionValue(option), name);
        }
    }

    void tabs() {
        MainWindow window;
        window.show();
        auto* tabs = window.findChild<QTabBar*>("TabStrip");
        QCOMPARE(tabs->count(), 4);
        const QStringList captions = {"Maps", "Tiles", "Info", "Server"};
        // The data key differs from the caption only for the second tab, Tiles against Tilesets.
        const QStringList keys = {"Maps", "Tilesets", "Info", "Server"};
        const QStringList tips = {"Map functions", "Tileset functions", "Informational tools.", "Server configuration"};
        const QStringList frames = {"FrameMaps", "FrameTilesets", "FrameVETRA", "FrameServer"};
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(tabs->tabText(i), captions[i]);
            QCOMPARE(tabs->tabData(i).toString(), keys[i]);
            QCOMPARE(tabs->tabToolTip(i), tips[i]);
        }
        // Visited out of order, each step moves to a different frame, so a frame left over from
        // the previous step would fail.
        for (int i : {2, 1, 3, 0}) {
            tabs->setCurrentIndex(i);
            QCOMPARE(VisibleFrame(window), frames[i]);
        }
        // ShowFrameForCaption matches a caption regardless of case. "Tilesets" is a data key, not
        // a caption, so the Server frame stays on show.
        window.ShowFrameForCaption("sERVER");
        QCOMPARE(VisibleFrame(window), QString("FrameServer"));
        window.ShowFrameForCaption("Tilesets");
        QCOMPARE(VisibleFrame(window), QString("FrameServer"));
    }

    void expertEnablesReLink() {
        MainWindow window;
        window.show();
        auto* expert = window.findChild<QCheckBox*>("Expert");
        auto* relink = window.findChild<QPushButton*>("cmdFixLVL");
        // x 5 at half the height lands near the box's left edge rather than on the end of its
        // text.
        QPoint onTheBox(5, expert->height() / 2);
        QTest::mouseClick(expert, Qt::LeftButton, {}, onTheBox);
        QVERIFY(expert->isChecked());
        QVERIFY(relink->isEnabled());
        QTest::mouseClick(expert, Qt::LeftButton, {}, onTheBox);
        QVERIFY(!relink->isEnabled());
    }

    void hintsReturnToVersionText() {
        MainWindow window;
        window.show();
        auto* frame = window.findChild<QFrame*>("FrameMaps");
        auto* convert = window.findChild<QPushButton*>("cmdConvert");
        const QList<QWidget*> bare = {window.centralWidget(), frame, window.findChild<QTabBar*>("TabStrip"),
                                      window.statusBar()};
        for (QWidget* widget : bare) {
            MoveMouseOver(convert);
            QCOMPARE(window.StatusText(), QString("Convert a BMP to a Subspace LVL"));
            // Each pass first raises the Convert hint, then moves near the bare widget's
            // bottom-right corner, away from any control, and expects the version text back.
            MoveMouseOver(widget, QPoint(widget->width() - 2, widget->height() - 2));
            QCOMPARE(window.StatusText(), QString("VETRA-0.9.0"));
        }
    }

    void disableAndEnable() {
        MainWindow window;
        auto* expert = window.findChild<QCheckBox*>("Expert");
        for (bool wallTiles : {false, true}) {
            // Both states of Expert are run, since EnableControls gives cmdFixLVL back only when
            // WallTiles is on.
            expert->setChecked(wallTiles);
            window.DisableControls();
            for (const QString& name : kDisabledDuringRun)
                QVERIFY2(!window.findChild<QWidget*>(name)->isEnabled(), qPrintable(name));
            QVERIFY(!window.findChild<QTabBar*>("TabStrip")->isEnabled());
            QVERIFY(window.findChild<QCheckBox*>("ROComments")->isEnabled());
            window.EnableControls();
            for (const QString& name : kDisabledDuringRun)
                QCOMPARE(window.findChild<QWidget*>(name)->isEnabled(), name != "cmdFixLVL" || wallTiles);
            QVERIFY(window.findChild<QTabBar*>("TabStrip")->isEnabled());
        }
    }

    // The chosen tab must stand out in a light and in a dark palette alike, where window and button colours
    // are one: its top edge and its face differ from those of the tab beside it.
    void selectedTabStandsOut_data() {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }
    void selectedTabStandsOut() {
        QFETCH(bool, dark);
        // The dark palette gives Window and Button the same colour, so the chosen tab cannot stand
        // out by the button face alone.
        QPalette palette = QApplication::style()->standardPalette();
        if (dark) {
            for (QPalette::ColorRole role : {QPalette::Window, QPalette::Button}) palette.setColor(role, QColor(53, 53, 53));
            palette.setColor(QPalette::Base, QColor(35, 35, 35));
            palette.setColor(QPalette::Mid, QColor(90, 90, 90));
            for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
                palette.setColor(role, Qt::white);
            palette.setColor(QPalette::Highlight, QColor(42, 130, 218));
        }
        QPalette before = QApplication::palette();
        QApplication::setPalette(palette);
        {
            MainWindow window;
            window.show();
            auto* tabs = window.findChild<QTabBar*>("TabStrip");
            tabs->setCurrentIndex(1);
            QImage picture = tabs->grab().toImage();
            // Sums the absolute red, green and blue differences between the chosen tab and the
            // next tab at row y; the sum runs from 0 to 765.
            auto difference = [&](int y) {
                QColor chosen = picture.pixelColor(tabs->tabRect(1).center().x(), y);
                QColor other = picture.pixelColor(tabs->tabRect(2).center().x(), y);
                return std::abs(chosen.red() - other.red()) + std::abs(chosen.green() - other.green()) +
                       std::abs(chosen.blue() - other.blue());
            };
            // The top edge must differ by more than 120 of 765, and the face, three pixels below
            // the centre, by more than 20.
            QVERIFY2(difference(tabs->tabRect(1).top() + 1) > 120, "top edge");
            QVERIFY2(difference(tabs->tabRect(1).center().y() + 3) > 20, "face");
            QVERIFY(tabs->tabRect(1).height() > 0);
        }
        // The palette is restored only after the window is destroyed at the end of the inner
        // scope, so the next row starts from the palette in force before.
        QApplication::setPalette(before);
    }

    void titleProgress() {
        MainWindow window;
        QString normal = window.windowTitle();
        // SetTitle replaces the whole title with the progress text, and RestoreTitle brings back
        // exactly the title held before.
        window.SetTitle("50% cleaned...");
        QCOMPARE(window.windowTitle(), QString("50% cleaned..."));
        window.RestoreTitle();
        QCOMPARE(window.windowTitle(), normal);
    }

    void closingClosesSecondaryWindows() {
        MainWindow window;
        window.show();
        window.ClearText();
        QWidget editor;
        editor.show();
        // A plain widget registered as a secondary window is hidden when the main window closes;
        // the summary is deleted later, so its pointer is polled.
        window.AddSecondaryWindow(&editor);
        QPointer<vetra::ui::Info> info = window.SummaryWindow();
        QVERIFY(info && info->isVisible());
        window.close();
        QVERIFY(!editor.isVisible());
        QTRY_VERIFY(info.isNull());
    }
};

QTEST_MAIN(MainWindowTest)
#include "mainwindow_test.moc"
