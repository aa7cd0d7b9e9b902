/*
 * Checks the conversion summary window, both on its own and as the main window opens it, and
 * checks the About dialog. The summary tests cover how AddText normalises and appends text,
 * scrolling to the end, and the text box filling the window. They also cover deletion after a
 * manual close, placement beside the main window, and a stored place that outlives a run. Tests
 * that depend on placement first forget stored settings, so a position saved by an earlier test
 * cannot carry over.
 */
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTabBar>
#include <QtTest>

#include "ui/about.h"
#include "ui/info.h"
#include "ui/mainwindow.h"
#include "widgets/storedsettings.h"
#include "scratchsettings.h"

using vetra::ui::About;
using vetra::ui::Info;
using vetra::ui::MainWindow;

class InfoTest : public QObject {
    Q_OBJECT
private slots:
    void clearAndAdd() {
        Info info;
        QCOMPARE(info.windowTitle(), QString("Conversion summary..."));
        QVERIFY(info.windowFlags().testFlag(Qt::Tool));
        // ClearText also shows the window, which is why visibility is checked right after it.
        info.ClearText();
        QVERIFY(info.isVisible());
        info.AddText("(1/1) Processing file: a.lvl");
        info.AddText("Error: b.bmp\r\n is not a .lvl file.\r\n");
        // Each AddText call ends with a newline and CRLF becomes LF, so a text already ending in
        // CRLF ends with two newlines.
        QCOMPARE(info.Text(), QString("(1/1) Processing file: a.lvl\nError: b.bmp\n is not a .lvl file.\n\n"));
        auto* box = info.findChild<QPlainTextEdit*>("txtInfo");
        QVERIFY(box->isReadOnly());
        // characterCount includes the document's final paragraph separator, so one less is the
        // last cursor position: the cursor sits at the end of the text.
        QCOMPARE(box->textCursor().position(), box->document()->characterCount() - 1);
        info.ClearText();
        QCOMPARE(info.Text(), QString());
    }

    void longSummaryScrollsToTheEnd() {
        Info info;
        info.ClearText();
        for (int i = 0; i < 200; ++i) info.AddText("line " + std::to_string(i));
        auto* bar = info.findChild<QPlainTextEdit*>("txtInfo")->verticalScrollBar();
        // Two hundred lines overflow the box, so a nonzero maximum proves the scroll bar is in use
        // before its value is compared.
        QVERIFY(bar->maximum() > 0);
        QCOMPARE(bar->value(), bar->maximum());
    }

    void textBoxFillsTheWindow() {
        Info info;
        info.ClearText();
        QCOMPARE(info.size(), QSize(312, 213));
        auto* box = info.findChild<QPlainTextEdit*>("txtInfo");
        for (QSize size : {QSize(500, 400), QSize(120, 90)}) {
            info.resize(size);
            // Pending events are processed so the resize reaches the layout before the box is
            // compared with the window's whole rectangle.
            QCoreApplication::processEvents();
            QCOMPARE(box->geometry(), info.rect());
        }
    }

    void closingByHandDiscardsTheText() {
        MainWindow window;
        window.show();
        window.ClearText();
        window.AddText("first batch");
        QPointer<Info> info = window.SummaryWindow();
        info->close();
        // A hand close deletes the window later, so the pointer is polled until the deferred
        // delete runs; the next ClearText then builds a fresh window holding only the new batch.
        QTRY_VERIFY(info.isNull());
        window.ClearText();
        window.AddText("second batch");
        QCOMPARE(window.SummaryWindow()->Text(), QString("second batch\n"));
    }

    void opensBesideTheMainWindow_data() {
        QTest::addColumn<QPoint>("mainAt");
        QTest::addColumn<bool>("onTheRight");
        QTest::newRow("room on the right") << QPoint(100, 100) << true;
        // Placed at x 560, the main window leaves no room at its right, so the summary opens on
        // its left. Either way it shares the main window's top and stays inside the screen's
        // available area.
        QTest::newRow("no room on the right") << QPoint(560, 40) << false;
    }
    void opensBesideTheMainWindow() {
        QFETCH(QPoint, mainAt);
        QFETCH(bool, onTheRight);
        vetra::test::ForgetStoredSettings();
        MainWindow window;
        window.move(mainAt);
        window.show();
        window.ClearText();
        QRect main = window.frameGeometry();
        QRect summary = window.SummaryWindow()->frameGeometry();
        QCOMPARE(summary.top(), main.top());
        if (onTheRight)
            QVERIFY(summary.left() > main.right());
        else
            QVERIFY(summary.right() < main.left());
        QVERIFY(window.screen()->availableGeometry().contains(summary));
    }

    // Where the user put the summary holds for the next one of the run and for the next run's.
    void remembersWhereTheUserPutIt() {
        vetra::test::ForgetStoredSettings();
        {
            MainWindow window;
            window.show();
            window.ClearText();
            window.SummaryWindow()->move(30, 300);
            window.SummaryWindow()->close();
            QTRY_VERIFY(!window.SummaryWindow());
            window.ClearText();
            // The position taken at close is reused by the next summary in the same run.
            QCOMPARE(window.SummaryWindow()->pos(), QPoint(30, 300));
            window.close();
        }
        MainWindow nextRun;
        // The next main window is moved elsewhere, so a position of (30, 300) can only come from
        // the stored setting, not from placement beside it.
        nextRun.move(400, 10);
        nextRun.show();
        nextRun.ClearText();
        QCOMPARE(nextRun.SummaryWindow()->pos(), QPoint(30, 300));
    }

    void aPlaceOffTheScreenIsBroughtBack() {
        vetra::test::ForgetStoredSettings();
        // A stored rectangle far outside any screen is pulled back into the available area when
        // the summary opens.
        vetra::widgets::StoreValue("Summary/Geometry", QRect(5000, -700, 312, 213));
        MainWindow window;
        window.show();
        window.ClearText();
        QVERIFY(window.screen()->availableGeometry().contains(window.SummaryWindow()->frameGeometry()));
    }

    void aboutClosesOnAClick() {
        About about("VETRA-0.9.0");
        QVERIFY(about.windowFlags().testFlag(Qt::FramelessWindowHint));
        QCOMPARE(about.size(), QSize(400, 300));
        auto* image = about.findChild<QWidget*>("AboutImage");
        QVERIFY(image);
        QCOMPARE(image->geometry(), QRect(0, 0, 400, 300));
        about.show();
        // A click near the image's bottom-right corner accepts and hides the dialog.
        QTest::mouseClick(image, Qt::LeftButton, {}, QPoint(390, 290));
        QCOMPARE(about.result(), int(QDialog::Accepted));
        QVERIFY(!about.isVisible());
        QCOMPARE(About::Picture("VETRA-0.9.0").size(), QSize(400, 300));
    }

    void aboutButtonDisablesTheControlsAroundIt() {
        MainWindow window;
        window.show();
        // Tab 2 shows the frame that holds cmdAbout, so the button can be clicked.
        window.findChild<QTabBar*>("TabStrip")->setCurrentIndex(2);
        auto* button = window.findChild<QPushButton*>("cmdAbout");
        bool disabledWhileShown = false;
        bool sawAbout = false;
        // Runs inside the About dialog's modal loop. It records whether the button and the tab
        // strip are disabled at that moment, then closes the dialog with a click.
        QTimer::singleShot(0, [&] {
            auto* about = qobject_cast<About*>(QApplication::activeModalWidget());
            sawAbout = about != nullptr;
            disabledWhileShown = !button->isEnabled() && !window.findChild<QTabBar*>("TabStrip")->isEnabled();
            if (about) QTest::mouseClick(about, Qt::LeftButton, {}, QPoint(10, 10));
        });
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(sawAbout);
        QVERIFY(disabledWhileShown);
        // Once the dialog closes, the button is enabled again.
        QVERIFY(button->isEnabled());
    }
};

QTEST_MAIN(InfoTest)
#include "info_test.moc"
