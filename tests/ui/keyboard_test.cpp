/*
 * Checks keyboard use across the main window and its secondary windows. The tests cover Enter on
 * buttons, tab switching by key, focus after an operation, Enter and Escape in the comments
 * window, Tab reach for every control, and Enter in the tileset picker. Each test that sends keys
 * first shows and activates its window through Activate. Where a key or click runs a modal loop, a
 * zero-timeout single shot does its work inside that loop, and the test asserts after the loop
 * returns.
 */
#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QComboBox>
#include <QDialog>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QtTest>

#include "scratchsettings.h"
#include "support/levelfixtures.h"
#include "support/recordinghost.h"
#include "support/scratchdir.h"
#include "support/scripteddialog.h"
#include "tileset/selecttileset.h"
#include "tileset/tileseteditor.h"
#include "ui/commentswindow.h"
#include "ui/mainwindow.h"
#include "ui/secondarywindows.h"
#include "walltiles/walltileeditor.h"
#include "widgets/enterkeyfilter.h"

using namespace vetra;

namespace {

// Waits until the window is reported active. On a timeout, QVERIFY returns only from this helper,
// with the failure already recorded for the calling test.
void Activate(QWidget& window) {
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
}

}  // namespace

class KeyboardTest : public QObject {
    Q_OBJECT
private slots:
    // Enter presses the focused button itself, never the dialog's default one, and never a disabled button.
    void enterPressesTheFocusedButton_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::newRow("Return") << int(Qt::Key_Return) << Qt::KeyboardModifiers();
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier);
    }
    void enterPressesTheFocusedButton() {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        widgets::EnableEnterOnButtons();
        QDialog dialog;
        auto* focused = new QPushButton("Load", &dialog);
        auto* fallback = new QPushButton("OK", &dialog);
        fallback->move(0, 40);
        fallback->setDefault(true);
        // With autoDefault off, the dialog's own Enter handling would go to the default OK button,
        // so a click on Load can only come from the Enter-on-buttons behaviour.
        focused->setAutoDefault(false);
        int focusedClicks = 0, fallbackClicks = 0;
        connect(focused, &QPushButton::clicked, [&] { ++focusedClicks; });
        connect(fallback, &QPushButton::clicked, [&] { ++fallbackClicks; });
        Activate(dialog);
        focused->setFocus();
        QTest::keyClick(focused, Qt::Key(key), modifiers);
        QCOMPARE(focusedClicks, 1);
        QCOMPARE(fallbackClicks, 0);
        // Once disabled, the button takes no click from the second key press.
        focused->setEnabled(false);
        QTest::keyClick(focused, Qt::Key(key), modifiers);
        QCOMPARE(focusedClicks, 1);
    }

    void tabKeysSwitchTheMainWindowsTabs_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<int>("tab");
        // From the first tab, the forward keys give tab 1 and the backward keys wrap round to tab
        // 3, the last of the four.
        QTest::newRow("Ctrl+Tab") << int(Qt::Key_Tab) << Qt::KeyboardModifiers(Qt::ControlModifier) << 1;
        QTest::newRow("Ctrl+PgDn") << int(Qt::Key_PageDown) << Qt::KeyboardModifiers(Qt::ControlModifier) << 1;
        QTest::newRow("Ctrl+Shift+Tab") << int(Qt::Key_Backtab)
                                        << Qt::KeyboardModifiers(Qt::ControlModifier | Qt::ShiftModifier) << 3;
        QTest::newRow("Ctrl+PgUp") << int(Qt::Key_PageUp) << Qt::KeyboardModifiers(Qt::ControlModifier) << 3;
    }
    void tabKeysSwitchTheMainWindowsTabs() {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(int, tab);
        ui::MainWindow window;
        Activate(window);
        auto* tabs = window.findChild<QTabBar*>("TabStrip");
        QTest::keyClick(&window, Qt::Key(key), modifiers);
        QCOMPARE(tabs->currentIndex(), tab);
        QVERIFY(window.findChild<QWidget*>(tab == 1 ? "FrameTilesets" : "FrameServer")->isVisible());
    }

    // Disabling the controls for the run takes the focus from the button; it is given back at the end.
    void focusGoesBackToTheButtonThatStartedTheOperation() {
        ui::MainWindow window;
        auto* dialog = new ui::ScriptedDialog;
        window.SetFileDialog(std::unique_ptr<widgets::FileDialog>(dialog));
        Activate(window);
        auto* button = window.findChild<QPushButton*>("cmdDeconvert");
        button->setFocus();
        bool disabledDuringRun = false;
        // A path that is not a level ends the operation with a message. The message callback runs
        // while the operation is still under way, so it sees whether the button was disabled.
        dialog->QueueFiles({"C:\\maps\\not-a-level.txt"});
        dialog->OnMessage([&](const std::string&) { disabledDuringRun = !button->isEnabled(); });
        QTest::keyClick(button, Qt::Key_Return);
        // Exactly one file request is made before the operation ends.
        QCOMPARE(dialog->Requests().size(), std::size_t{1});
        QVERIFY(disabledDuringRun);
        // Focus is polled because it returns only after the operation has re-enabled the controls.
        QTRY_VERIFY(button->hasFocus());
    }

    // Read-only, the comments window is a notice that Enter closes as Escape does; editable, Enter breaks a line.
    void readOnlyCommentsCloseWithEnter_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("editable");
        QTest::addColumn<bool>("closes");
        QTest::newRow("Enter, read-only") << int(Qt::Key_Return) << false << true;
        QTest::newRow("Escape, read-only") << int(Qt::Key_Escape) << false << true;
        // When editable, Return splits "words" with one newline and the window stays open.
        QTest::newRow("Enter, editable") << int(Qt::Key_Return) << true << false;
    }
    void readOnlyCommentsCloseWithEnter() {
        QFETCH(int, key);
        QFETCH(bool, editable);
        QFETCH(bool, closes);
        test::ScratchDir dir;
        RecordingHost host;
        std::string text = "words";
        std::string path = dir.Write(
            "m.lvl", test::LevelBytes(test::TilesetBitmap({.comments = std::vector<std::uint8_t>(text.begin(), text.end())}),
                                      {{1, 1, 1}}));
        ui::CommentsWindow window(host, {});
        window.Load(path, editable);
        Activate(window);
        window.Info()->setFocus();
        QTest::keyClick(window.Info(), Qt::Key(key));
        QCOMPARE(window.isVisible(), !closes);
        if (!closes) QCOMPARE(window.Info()->toPlainText().count(QLatin1Char('\n')), 1);
    }

    // Every window but the drawing is usable from the keyboard: each control it holds takes the focus by Tab.
    void everyControlTakesTheFocus() {
        ui::MainWindow window;
        auto* windows = new ui::SecondaryWindows(window);
        RecordingHost host;
        ui::CommentsWindow comments(host, {});
        QStringList unreachable;
        for (QWidget* top :
             std::initializer_list<QWidget*>{&window, &windows->Picker(), &windows->WallTileEditorWindow(),
                                             &windows->TilesetEditorWindow(), &comments}) {
            for (QWidget* control : top->findChildren<QWidget*>()) {
                bool part = false;  // of a list, combo box or tab strip, which takes the focus itself
                // Climbs every ancestor up to the window, so a scroll bar or viewport deep inside
                // a list still counts as part of it and is skipped.
                for (QWidget* up = control->parentWidget(); up && up != top; up = up->parentWidget())
                    part = part || qobject_cast<QAbstractScrollArea*>(up) || qobject_cast<QComboBox*>(up) ||
                           qobject_cast<QTabBar*>(up);
                bool interactive =
                    qobject_cast<QAbstractButton*>(control) || qobject_cast<QAbstractSlider*>(control) ||
                    qobject_cast<QComboBox*>(control) || qobject_cast<QAbstractScrollArea*>(control) ||
                    qobject_cast<QTabBar*>(control);
                // Hidden controls and those in another top-level window are left out; a control
                // counts as reachable when its focus policy includes Tab focus.
                if (interactive && !part && !control->isHidden() && control->window() == top &&
                    !(control->focusPolicy() & Qt::TabFocus))
                    unreachable << top->windowTitle() + ": " + control->objectName();
            }
        }
        QVERIFY2(unreachable.isEmpty(), qPrintable(unreachable.join("; ")));
    }

    // In the picker, Enter on the file list takes the highlighted tileset as OK does.
    void enterOnThePickersListChoosesTheTileset() {
        test::ScratchDir dir;
        dir.Write("tiles.bmp", test::TilesetBitmap({.numbered = true}));
        ui::MainWindow window;
        auto* windows = new ui::SecondaryWindows(window);
        tileset::SelectTileset& picker = windows->Picker();
        // The picker lists the scratch directory, which holds a single numbered tileset.
        picker.SetDirectory(QString::fromStdString(dir.Path()));
        // Runs inside picker.exec(). If Return does not close the picker, reject ends the loop, so
        // the checks below fail instead of the test hanging.
        QTimer::singleShot(0, [&] {
            auto* list = picker.findChild<QListWidget*>("File");
            picker.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&picker));
            list->setFocus();
            list->setCurrentRow(0);
            QTest::keyClick(list, Qt::Key_Return);
            if (picker.isVisible()) picker.reject();
        });
        picker.exec();
        // A picker that is not cancelled and has the scratch file chosen shows that Return took
        // the highlighted row as OK would.
        QVERIFY(!picker.Cancelled());
        QCOMPARE(picker.TilesetFile(), dir.File("tiles.bmp"));
    }
};

QTEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
