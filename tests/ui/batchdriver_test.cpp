/*
 * Tests MainWindow's batch runner. The file dialog is a ScriptedDialog that hands back queued
 * files or cancels, and the routines only record the paths they are given. Each test builds a
 * Fixture, queues dialog answers and starts RunOperation or RunSaveOperation. It then checks the
 * dialog requests, the summary window lines, the final messages and which controls are enabled.
 * The cases cover a wrong extension, a cancel, a thrown error, steps around the dialog, the
 * wall-tile picker, save dialogs, and the summary window closed mid-run.
 */
#include <QCheckBox>
#include <QPushButton>
#include <QTabBar>
#include <QtTest>
#include <stdexcept>

#include "support/scratchdir.h"
#include "ui/mainwindow.h"
#include "support/scripteddialog.h"
#include "scratchsettings.h"

using vetra::BatchOperation;
using vetra::FileResult;
using vetra::Progress;
using vetra::ui::BatchSteps;
using vetra::ui::MainWindow;
using vetra::ui::ScriptedDialog;

namespace {

// Every name here must exist as a child widget of the window, because Enabled uses findChild's
// result without checking it. The list is also the expected count when all controls are back on
// after a run.
const QStringList kDisabledDuringRun = {
    "cmdAbout", "cmdTileset", "cmdMakeBMP", "cmdMakeTileset", "cmdFixLVL", "cmdConvert", "cmdApplyTileset",
    "cmdSplitLevel", "cmdDeconvert", "Clean", "cmdDescSet", "cmdCfg2Set", "cmdSet2Cfg", "Comments", "Expert",
    "cmdGetInfo", "cmdPutInfo", "cmdDelInfo", "cmdMergeLvls", "cmdDiffLvls"};

// A window with a scripted dialog that the test keeps a handle on.
struct Fixture {
    MainWindow window;
    // Points into the dialog that was moved into the window by SetFileDialog, so it is only usable
    // while the window holds that dialog.
    ScriptedDialog* dialog;

    Fixture() {
        // The raw pointer is taken before the move, because the unique_ptr is empty afterwards.
        auto scripted = std::make_unique<ScriptedDialog>();
        dialog = scripted.get();
        window.SetFileDialog(std::move(scripted));
        window.show();
    }

    // Gives an empty list when no summary window exists. Empty lines are dropped, so "Error:
    // /maps/b.bmp" and " is not a .lvl file." come out as two entries.
    QStringList SummaryLines() const {
        if (!window.SummaryWindow()) return {};
        return window.SummaryWindow()->Text().split('\n', Qt::SkipEmptyParts);
    }

    // Names of the listed controls that are enabled, the tab strip as "TabStrip".
    QStringList Enabled() const {
        // The order follows kDisabledDuringRun with TabStrip last, so two results can be compared
        // as whole lists.
        QStringList names;
        for (const QString& name : kDisabledDuringRun)
            if (window.findChild<QWidget*>(name)->isEnabled()) names << name;
        if (window.findChild<QTabBar*>("TabStrip")->isEnabled()) names << "TabStrip";
        return names;
    }
};

// Builds a .lvl operation whose routine appends each path to *seen and returns a result for that
// path. Tests that replace the routine pass nullptr, because the vector is never touched then.
BatchOperation Deconversion(std::vector<std::string>* seen) {
    return {.dialogTitle = "File(s) to deconvert:",
            .filter = "SubSpace Levels (*.lvl)|*.lvl",
            .completion = "Deconversion complete.",
            .countWord = " deconverted.",
            .job = {.extension = ".lvl", .routine = [seen](Progress&, const std::string& path) {
                        seen->push_back(path);
                        return FileResult{path};
                    }}};
}

// The operation as the window makes it once its dialogs are answered.
MainWindow::OperationMaker Made(BatchOperation operation) {
    // The lambda keeps its own copy of operation, so each call of the maker returns the value as
    // it was when Made was called.
    return [operation] { return operation; };
}

}  // namespace

class BatchDriverTest : public QObject {
    Q_OBJECT
private slots:
    // Three files, one with the wrong extension. The routine sees only the two .lvl files,
    // including upper-case MAP.LVL. The summary reports the error for b.bmp, and the message
    // counts 2 done and 1 failed.
    void batchOverThreeFiles() {
        Fixture f;
        std::vector<std::string> seen;
        f.dialog->QueueFiles({"/maps/a.lvl", "/maps/b.bmp", "/maps/MAP.LVL"});
        f.window.RunOperation(Made(Deconversion(&seen)),
                              {.operation = vetra::widgets::TilesetOperation::Deconvert});

        QCOMPARE(f.dialog->Requests().size(), std::size_t(1));
        QCOMPARE(f.dialog->Requests()[0].kind, ScriptedDialog::Kind::OpenFiles);
        QCOMPARE(f.dialog->Requests()[0].request.title, std::string("File(s) to deconvert:"));
        QCOMPARE(f.dialog->Requests()[0].request.filter, std::string("SubSpace Levels (*.lvl)|*.lvl"));
        QCOMPARE(f.dialog->Requests()[0].request.filterIndex, 1);
        // b.bmp never reaches the routine, which shows that the extension check runs before the
        // routine is called.
        QCOMPARE(seen, (std::vector<std::string>{"/maps/a.lvl", "/maps/MAP.LVL"}));
        QCOMPARE(f.SummaryLines(), (QStringList{"(1/3) Processing file: /maps/a.lvl",
                                                "(2/3) Processing file: /maps/b.bmp", "Error: /maps/b.bmp",
                                                " is not a .lvl file.", "(3/3) Processing file: /maps/MAP.LVL"}));
        QCOMPARE(f.dialog->Messages(),
                 std::vector<std::string>{
                     "Deconversion complete.\r\n\r\n2 deconverted.\r\n1 could not be deconverted."});
        QCOMPARE(f.window.CurrentOperation(), vetra::widgets::TilesetOperation::Deconvert);
        QCOMPARE(f.Enabled().size(), kDisabledDuringRun.size());  // all but Re-Link, plus the tab strip
        QVERIFY(f.window.SummaryWindow()->isVisible());
    }

    // An empty completion string means no final message, even though one file was processed.
    void noCompletionTextNoMessage() {
        Fixture f;
        std::vector<std::string> seen;
        BatchOperation operation = Deconversion(&seen);
        operation.completion.clear();
        f.dialog->QueueFiles({"/a.lvl"});
        f.window.RunOperation(Made(operation));
        QCOMPARE(seen.size(), std::size_t(1));
        QVERIFY(f.dialog->Messages().empty());
    }

    void cancelledDialogChangesNothing() {
        Fixture f;
        std::vector<std::string> seen;
        f.window.findChild<QCheckBox*>("Expert")->setChecked(true);
        // setChecked does not emit clicked, so EnableControls is called to bring the other
        // controls in line with the Expert box.
        f.window.EnableControls();
        QStringList before = f.Enabled();
        f.window.ClearText();
        f.window.AddText("earlier line");
        // A cancelled dialog must leave the earlier summary text, the messages and the enabled
        // controls exactly as they were.
        f.dialog->QueueCancel();
        f.window.RunOperation(Made(Deconversion(&seen)));
        QVERIFY(seen.empty());
        QCOMPARE(f.SummaryLines(), QStringList{"earlier line"});
        QVERIFY(f.dialog->Messages().empty());
        QCOMPARE(f.Enabled(), before);
    }

    // Checks the enabled controls from inside the routine and from inside the final message. At
    // both points every listed control and the tab strip are off, while ROComments stays usable.
    // The tab strip is back on once the run returns.
    void controlsAreDisabledDuringTheRun() {
        Fixture f;
        QStringList enabledInRoutine;
        bool roCommentsUsable = false;
        // The routine is replaced below, so the recording vector is never needed.
        BatchOperation operation = Deconversion(nullptr);
        operation.job.routine = [&](Progress&, const std::string& path) {
            enabledInRoutine = f.Enabled();
            roCommentsUsable = f.window.findChild<QCheckBox*>("ROComments")->isEnabled();
            return FileResult{path};
        };
        QStringList enabledInMessage;
        f.dialog->OnMessage([&](const std::string&) { enabledInMessage = f.Enabled(); });
        f.dialog->QueueFiles({"/a.lvl"});
        f.window.RunOperation(Made(operation));
        QCOMPARE(enabledInRoutine, QStringList());
        QCOMPARE(enabledInMessage, QStringList());
        QVERIFY(roCommentsUsable);
        QVERIFY(f.Enabled().contains("TabStrip"));
    }

    // A routine that throws is reported in its own message naming the file and the error. The run
    // still goes on to /b.lvl, and the failure is counted in the final tally.
    void anUnexpectedErrorIsReportedWithItsFile() {
        Fixture f;
        int calls = 0;
        BatchOperation operation = Deconversion(nullptr);
        operation.job.routine = [&](Progress& progress, const std::string& path) -> FileResult {
            ++calls;
            // The title set here is not restored by the routine when it throws. The later check
            // that the title starts with "VETRA - " shows the run puts it back itself.
            progress.SetTitle("Deconverting...");
            if (path == "/a.lvl") throw std::runtime_error("out of the blue");
            progress.RestoreTitle();
            return FileResult{path};
        };
        f.dialog->QueueFiles({"/a.lvl", "/b.lvl"});
        f.window.RunOperation(Made(operation));
        QCOMPARE(calls, 2);
        QCOMPARE(f.dialog->Messages(),
                 (std::vector<std::string>{
                     "Could not process /a.lvl: out of the blue.",
                     "Deconversion complete.\r\n\r\n1 deconverted.\r\n1 could not be deconverted."}));
        QCOMPARE(f.Enabled().size(), kDisabledDuringRun.size());
        QVERIFY(f.window.windowTitle().startsWith("VETRA - "));
    }

    // A true beforeDialog lets the dialog open. A false afterDialog then stops the run before any
    // file is processed or any message is shown, though the operation in steps still becomes the
    // current one.
    void stepsAroundTheDialog() {
        Fixture f;
        std::vector<std::string> seen;
        QStringList order;
        BatchSteps steps{vetra::widgets::TilesetOperation::ApplyTiles,
                         [&] {
                             order << "before";
                             return true;
                         },
                         [&] {
                             order << "after";
                             return false;
                         }};
        f.dialog->QueueFiles({"/a.lvl"});
        f.window.RunOperation(Made(Deconversion(&seen)), steps);
        QCOMPARE(order, (QStringList{"before", "after"}));
        QVERIFY(seen.empty());
        QVERIFY(f.dialog->Messages().empty());
        QCOMPARE(f.window.CurrentOperation(), vetra::widgets::TilesetOperation::ApplyTiles);

        // With beforeDialog false, the run stops before the dialog, so the request count stays at
        // one. The queued answer is left unused.
        steps.beforeDialog = [] { return false; };
        f.window.RunOperation(Made(Deconversion(&seen)), steps);
        QCOMPARE(f.dialog->Requests().size(), std::size_t(1));  // no second dialog
    }

    // The picker step asks for a tileset only when Expert is checked. answer starts empty, so the
    // second run's picker cancels and nothing is processed. The third run gets a path, processes
    // its file and records the path as PickedTileset.
    void wallTilePickerRunsOnlyWithWallTiles() {
        Fixture f;
        int pickerRuns = 0;
        std::optional<std::string> answer;
        f.window.SetTilesetPicker([&] {
            ++pickerRuns;
            return answer;
        });
        std::vector<std::string> seen;
        f.dialog->QueueFiles({"/a.lvl"});
        f.window.RunOperation(Made(Deconversion(&seen)),
                              {.operation = vetra::widgets::TilesetOperation::Deconvert,
                               .afterDialog = f.window.WallTilePickerStep()});
        QCOMPARE(pickerRuns, 0);
        QCOMPARE(seen.size(), std::size_t(1));

        f.window.findChild<QCheckBox*>("Expert")->setChecked(true);
        f.dialog->QueueFiles({"/b.lvl"});
        f.window.RunOperation(Made(Deconversion(&seen)),
                              {.operation = vetra::widgets::TilesetOperation::Deconvert,
                               .afterDialog = f.window.WallTilePickerStep()});
        QCOMPARE(pickerRuns, 1);
        QCOMPARE(seen.size(), std::size_t(1));  // cancelled picker: nothing processed

        answer = "/tiles/t.bmp";
        f.dialog->QueueFiles({"/c.lvl"});
        f.window.RunOperation(Made(Deconversion(&seen)),
                              {.operation = vetra::widgets::TilesetOperation::Deconvert,
                               .afterDialog = f.window.WallTilePickerStep()});
        QCOMPARE(seen.size(), std::size_t(2));
        QCOMPARE(f.window.PickedTileset(), std::string("/tiles/t.bmp"));
    }

    // A save operation run three times: cancelled, succeeding and failing. Requests()[1] is the
    // first dialog that was answered. Only the successful run shows the completion message.
    void saveOperation() {
        Fixture f;
        std::vector<std::string> written;
        bool succeed = true;
        BatchOperation operation{.dialogTitle = "Create blank tileset as:",
                                 .filter = "Bitmap Files (*.bmp)|*.bmp",
                                 .completion = "Blank tileset created."};
        operation.job.routine = [&](Progress&, const std::string& path) {
            written.push_back(path);
            return succeed ? FileResult{path, vetra::FileStatus::Done, {path}, {}}
                           : FileResult{path, vetra::FileStatus::Failed};
        };
        f.dialog->QueueCancel();
        f.window.RunSaveOperation(operation, vetra::widgets::FileKind::MapBitmaps);
        f.dialog->QueueFiles({"/t.bmp"});
        f.window.RunSaveOperation(operation, vetra::widgets::FileKind::MapBitmaps);
        succeed = false;
        f.dialog->QueueFiles({"/u.bmp"});
        f.window.RunSaveOperation(operation, vetra::widgets::FileKind::MapBitmaps);
        QCOMPARE(written, (std::vector<std::string>{"/t.bmp", "/u.bmp"}));
        QCOMPARE(f.dialog->Requests()[1].kind, ScriptedDialog::Kind::SaveFile);
        QCOMPARE(f.dialog->Messages(), std::vector<std::string>{"Blank tileset created."});
        QCOMPARE(f.Enabled().size(), kDisabledDuringRun.size());
    }

    void editTiles() {
        Fixture f;
        // The first click gets an empty string and the second gets nullopt. Neither reaches the
        // editor, so only the third click opens a file.
        std::optional<std::string> answer = "";
        QStringList opened;
        f.window.SetTilesetPicker([&] { return answer; });
        f.window.SetTilesetEditor([&](const std::string& file) { opened << QString::fromStdString(file); });
        auto* button = f.window.findChild<QPushButton*>("cmdTileset");
        f.window.findChild<QTabBar*>("TabStrip")->setCurrentIndex(1);
        QTest::mouseClick(button, Qt::LeftButton);  // no file chosen
        answer.reset();
        QTest::mouseClick(button, Qt::LeftButton);  // cancelled
        answer = "/tiles/t.bmp";
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(opened, QStringList{"/tiles/t.bmp"});
        QCOMPARE(f.window.CurrentOperation(), vetra::widgets::TilesetOperation::EditTiles);
        QVERIFY(button->isEnabled());
    }

    // Runs the real engine through the Make Tileset button and checks the size of the blank
    // tileset it writes into the scratch folder.
    void newTilesButtonWritesABlankTileset() {
        Fixture f;
        vetra::test::ScratchDir scratch;
        std::string path = scratch.File("blank.bmp");
        f.dialog->QueueFiles({path});
        f.window.findChild<QTabBar*>("TabStrip")->setCurrentIndex(1);
        QTest::mouseClick(f.window.findChild<QPushButton*>("cmdMakeTileset"), Qt::LeftButton);
        QCOMPARE(f.dialog->Requests()[0].request.title, std::string("Create blank tileset as:"));
        QCOMPARE(vetra::test::ReadBytes(path).size(), std::size_t(49718));
        QCOMPARE(f.dialog->Messages(), std::vector<std::string>{"Blank tileset created."});
    }

    // The routine closes the summary window and then adds text. The run still finishes both files
    // and shows one message. SummaryWindow becomes null only once events have been processed,
    // hence QTRY_VERIFY. The next run then starts a fresh summary.
    void summaryClosedDuringTheRun() {
        Fixture f;
        BatchOperation operation = Deconversion(nullptr);
        operation.job.routine = [&](Progress&, const std::string& path) {
            f.window.SummaryWindow()->close();
            f.window.AddText("written after the close");
            return FileResult{path};
        };
        f.dialog->QueueFiles({"/a.lvl", "/b.lvl"});
        f.window.RunOperation(Made(operation));
        QCOMPARE(f.dialog->Messages().size(), std::size_t(1));
        QTRY_VERIFY(f.window.SummaryWindow() == nullptr);
        std::vector<std::string> seen;
        f.dialog->QueueFiles({"/c.lvl"});
        f.window.RunOperation(Made(Deconversion(&seen)));
        QCOMPARE(f.SummaryLines(), QStringList{"(1/1) Processing file: /c.lvl"});
    }

    // Each run clears the summary first, so after the second run it holds only that run's single
    // file.
    void twoBatchesStartEmpty() {
        Fixture f;
        std::vector<std::string> seen;
        f.dialog->QueueFiles({"/a.lvl", "/b.lvl"});
        f.window.RunOperation(Made(Deconversion(&seen)));
        f.dialog->QueueFiles({"/c.lvl"});
        f.window.RunOperation(Made(Deconversion(&seen)));
        QCOMPARE(f.SummaryLines(), QStringList{"(1/1) Processing file: /c.lvl"});
    }
};

// QTEST_MAIN creates the QApplication that the widgets need and runs every private slot as a test.
QTEST_MAIN(BatchDriverTest)
#include "batchdriver_test.moc"
