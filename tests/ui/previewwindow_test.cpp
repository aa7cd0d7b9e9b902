/*
 * Drives the level preview window through its public calls, with levels written into a scratch
 * folder and a scripted dialog that records messages. Opening a level starts the canvas at a fit
 * zoom below 1; after zooming to 16 screen pixels per cell and setting the scroll bars, the test
 * reads cell descriptions at chosen viewport points. Further cases check that a mouse move updates
 * the status text, that a bitmap of the wrong size fails with one recorded message, that the main
 * window's preview button opens the file queued in its dialog, and that a real level draws when a
 * data folder is present.
 */
#include "preview/previewwindow.h"

#include <QAction>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>
#include <memory>

#include "preview/previewcanvas.h"
#include "support/levelfixtures.h"
#include "support/realdata.h"
#include "support/scratchdir.h"
#include "support/scripteddialog.h"
#include "ui/mainwindow.h"
#include "ui/secondarywindows.h"
#include "scratchsettings.h"

using vetra::preview::PreviewCanvas;
using vetra::preview::PreviewWindow;
using vetra::ui::ScriptedDialog;

class PreviewWindowTest : public QObject {
    Q_OBJECT
private slots:
    // The level holds tile 1 at cell 10, 20 and tile 219 at 100, 100; tile 219 covers more than
    // one cell, so points away from its corner still name it.
    void opensAtFitAndNamesTheCellUnderAPoint() {
        vetra::test::ScratchDir dir;
        std::string level = dir.Write("town.lvl", vetra::test::LevelBytes(vetra::test::TilesetBitmap(),
                                                                          {{10, 20, 1}, {100, 100, 219}}));
        ScriptedDialog dialog;
        PreviewWindow window(dialog);
        window.resize(700, 700);
        window.show();
        QVERIFY(window.Open(level));
        QCOMPARE(window.windowTitle(), QString("Preview - town.lvl"));
        PreviewCanvas& canvas = window.Canvas();
        // Fitting the whole map into a 700-pixel window needs less than one screen pixel per cell,
        // and with nothing off screen the horizontal scroll bar has no range.
        QVERIFY(canvas.Zoom() < 1);
        QCOMPARE(canvas.horizontalScrollBar()->maximum(), 0);

        canvas.SetZoom(16, QPoint(0, 0));
        QCOMPARE(canvas.Zoom(), 16.0);
        // At zoom 16 each cell is 16 pixels, so scroll value 10 * 16 puts column 10 at the left
        // edge and 20 * 16 puts row 20 at the top; point (3, 3) then lies in cell 10, 20.
        canvas.horizontalScrollBar()->setValue(10 * 16);
        canvas.verticalScrollBar()->setValue(20 * 16);
        QCOMPARE(canvas.DescribeCellAt(QPoint(3, 3)), QString("10, 20: tile 1 (Normal Tile)"));
        // One cell width further right, x = 19, lands in cell 11, 20, which holds nothing.
        QCOMPARE(canvas.DescribeCellAt(QPoint(16 + 3, 3)), QString("11, 20: tile 0 (Empty Tile)"));
        canvas.horizontalScrollBar()->setValue(100 * 16);
        canvas.verticalScrollBar()->setValue(100 * 16);
        // Point (81, 33) is 5 cells right of and 2 cells below 100, 100, that is cell 105, 102,
        // which is reported as covered by the tile anchored at 100, 100.
        QCOMPARE(canvas.DescribeCellAt(QPoint(5 * 16 + 1, 2 * 16 + 1)),
                 QString("105, 102: part of tile 219 (Space Station) at 100, 100"));

        // Zooming keeps the cell under the mouse where it was.
        QPoint at(200, 150);
        QString before = canvas.DescribeCellAt(at);
        canvas.ZoomOut(at);
        // One ZoomOut takes 16 to 8, while two ZoomIn steps are needed to get back to 16; each is
        // anchored at the point, so the same cell stays under it.
        QCOMPARE(canvas.Zoom(), 8.0);
        QCOMPARE(canvas.DescribeCellAt(at), before);
        canvas.ZoomIn(at);
        canvas.ZoomIn(at);
        QCOMPARE(canvas.Zoom(), 16.0);
        // The Fit action is found by its object name and returns the zoom to the below-1 fit.
        window.findChild<QAction*>("Fit")->trigger();
        QVERIFY(canvas.Zoom() < 1);
        // grab paints the canvas into an image, so this checks that drawing at fit zoom yields a
        // picture.
        QVERIFY(!canvas.grab().isNull());
    }

    // Tile 217 sits at the origin; at zoom 16 with the scroll bars at 0, viewport point (20, 20)
    // lies in cell 1, 1, and the Large Asteroid text shows that cell is covered by the tile at 0,
    // 0.
    void theStatusBarFollowsTheMouse() {
        vetra::test::ScratchDir dir;
        std::string level = dir.Write("one.lvl", vetra::test::LevelBytes({}, {{0, 0, 217}}));
        ScriptedDialog dialog;
        PreviewWindow window(dialog);
        window.resize(500, 500);
        window.show();
        QVERIFY(window.Open(level));
        window.Canvas().SetZoom(16, QPoint(0, 0));
        QWidget* viewport = window.Canvas().viewport();
        QPoint inside(20, 20);
        QMouseEvent move(QEvent::MouseMove, inside, viewport->mapToGlobal(inside), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        // The move goes straight to the viewport, where the canvas takes its mouse input, with no
        // buttons held.
        QCoreApplication::sendEvent(viewport, &move);
        QCOMPARE(window.StatusText(), window.Canvas().DescribeCellAt(inside));
        QVERIFY(window.StatusText().contains("Large Asteroid"));
    }

    // A 304 x 160 bitmap is not a map, so Open returns false and the dialog records exactly one
    // message naming the path.
    void aFileThatCannotBeDrawnIsSaidSo() {
        vetra::test::ScratchDir dir;
        std::string bad = dir.Write("bad.bmp", vetra::test::PatternBitmap(304, 160));
        ScriptedDialog dialog;
        PreviewWindow window(dialog);
        QVERIFY(!window.Open(bad));
        QCOMPARE(dialog.Messages(),
                 std::vector<std::string>{"Could not draw " + bad + ": it is not a 1024 x 1024 map bitmap."});
    }

    void thePreviewButtonOpensTheChosenFile() {
        vetra::test::ScratchDir dir;
        std::string level = dir.Write("pick.lvl", vetra::test::LevelBytes({}, {{5, 5, 1}}));
        vetra::ui::MainWindow window;
        new vetra::ui::SecondaryWindows(window);
        // The window takes ownership of the dialog, so a raw pointer is kept first to queue the
        // file the button's dialog will return.
        auto dialog = std::make_unique<ScriptedDialog>();
        ScriptedDialog* script = dialog.get();
        window.SetFileDialog(std::move(dialog));
        script->QueueFiles({level});
        window.findChild<QPushButton*>("cmdPreview")->click();
        // The preview window is looked up among the main window's descendants, so it must be
        // created under the main window.
        auto* preview = window.findChild<PreviewWindow*>();
        QVERIFY(preview);
        QVERIFY(preview->isVisible());
        QCOMPARE(preview->windowTitle(), QString("Preview - pick.lvl"));
        preview->close();
    }

    void aLargeRealLevelOpensAtFit() {
        // Skipped when no real data folder is present.
        if (vetra::test::RealDataDir().empty()) QSKIP("no real data folder");
        ScriptedDialog dialog;
        PreviewWindow window(dialog);
        window.resize(900, 900);
        window.show();
        QVERIFY(window.Open(vetra::test::RealDataDir() + "/levels/TWVillage.lvl"));
        QVERIFY(!window.Canvas().grab().isNull());
    }
};

QTEST_MAIN(PreviewWindowTest)
#include "previewwindow_test.moc"
