// The main window's buttons through the real picker, WallTile editor, tileset editor and comments window.
#include "ui/secondarywindows.h"

#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "cli/clirun.h"
#include "convert/blankmap.h"
#include "support/levelfixtures.h"
#include "support/recordinghost.h"
#include "support/scratchdir.h"
#include "support/scripteddialog.h"
#include "tileset/selecttileset.h"
#include "tileset/tileseteditor.h"
#include "ui/commentswindow.h"
#include "ui/mainwindow.h"
#include "walltiles/walltileeditor.h"
#include "scratchsettings.h"

using vetra::ConverterWallTiles;
using vetra::test::ScratchDir;
using vetra::ui::MainWindow;
using vetra::ui::ScriptedDialog;

namespace {

// A one-entry installed set, so a test can see whether an operation replaced it: the count drops
// to 0 after a cancelled editor or becomes one blank entry after a confirmed one.
ConverterWallTiles SomeInstalledSet() {
    ConverterWallTiles set;
    set.definitions = {vetra::WallTileEntries{1, 2, 3}};
    set.diagonals = {false};
    return set;
}

// Clicks a button found by its object name; a missing name is reported through QVERIFY2, which
// returns from this helper only.
void Press(QWidget& window, const char* name) {
    auto* button = window.findChild<QPushButton*>(QString::fromLatin1(name));
    QVERIFY2(button != nullptr, name);
    QTest::mouseClick(button, Qt::LeftButton);
}

// The main window with its secondary windows, and a user who answers whichever of them is showing while a
// button's handler waits in its modal loop.
struct Session {
    ScratchDir dir;
    MainWindow window;
    // Made as a member initializer, so the secondary windows exist before the constructor body
    // swaps in the scripted dialog.
    vetra::ui::SecondaryWindows* windows = new vetra::ui::SecondaryWindows(window);
    // The window owns the dialog once handed over; this pointer is kept to queue files and read
    // messages.
    ScriptedDialog* dialogs = nullptr;

    std::deque<QString> picks;  // the files chosen in the picker, in order
    // Chooses OK over Cancel once the WallTile editor's scripted steps have run out.
    bool confirmWallTiles = false;
    std::deque<const char*> wallTileSteps;  // buttons pressed in the WallTile editor before OK or Cancel
    // The tileset file the WallTile editor showed each time it was closed.
    std::vector<std::string> wallTileEditorOpenedWith;
    std::vector<std::string> tilesetEditorSteps;  // the tileset editor's buttons, pressed one per showing
    // Counts every answer given to the tileset editor, so a test can tell whether it appeared at
    // all.
    int tilesetEditorActs = 0;
    // The comment file of each comments window answered, with " editable" added when it could be
    // edited.
    std::vector<std::string> commentsShownFor;
    QTimer user;
    // Set while one answer is queued, so polls every 5 ms do not stack further answers behind it.
    bool answering = false;

    Session() {
        auto scripted = std::make_unique<ScriptedDialog>();
        dialogs = scripted.get();
        window.SetFileDialog(std::move(scripted));  // after the windows were made: they follow the swap
        // Fixtures: a numbered tileset, a 304 x 160 pattern used as a second source, and a blank
        // map made by the conversion code.
        dir.Write("tiles.bmp", vetra::test::TilesetBitmap({.numbered = true}));
        dir.Write("other.bmp", vetra::test::PatternBitmap(304, 160));
        vetra::RecordingHost host;
        vetra::convert::MakeBlankMap(host, dir.File("map.bmp"));
        // The picker lists the scratch folder, so picks can be matched by bare file name.
        windows->Picker().SetDirectory(QString::fromStdString(dir.Path()));
        window.findChild<QCheckBox*>(QStringLiteral("Expert"))->click();
        user.setInterval(5);
        // A timer does not fire again while its own slot waits in a modal loop, so each answer goes through
        // a fresh single shot; one at a time.
        QObject::connect(&user, &QTimer::timeout, [this] {
            if (answering) return;
            answering = true;
            // The shot is parented to the timer, so it is dropped if the session is destroyed
            // first; answering is cleared before Act, so the next poll can queue again even while
            // Act's click waits in a new modal loop.
            QTimer::singleShot(0, &user, [this] {
                answering = false;
                Act();
            });
        });
        user.start();
    }

    // Answers the first visible window in the order WallTile editor, comments window, picker,
    // tileset editor, so a comments window is answered before a tileset editor that is still
    // showing.
    void Act() {
        vetra::walltiles::WallTileEditor& wallTiles = windows->WallTileEditorWindow();
        auto* comments = window.findChild<vetra::ui::CommentsWindow*>();
        if (wallTiles.isVisible()) {
            // Scripted steps are pressed one per poll; only when they run out is the tileset
            // recorded and the editor closed.
            if (!wallTileSteps.empty()) {
                Press(wallTiles, wallTileSteps.front());
                wallTileSteps.pop_front();
                return;
            }
            wallTileEditorOpenedWith.push_back(wallTiles.TilesetFile());
            Press(wallTiles, confirmWallTiles ? "OK" : "Cancel");
        } else if (comments != nullptr && comments->isVisible()) {
            commentsShownFor.push_back(comments->CommentFile() + (comments->Editable() ? " editable" : ""));
            // Cancel closes the comments window without saving its text.
            QTest::mouseClick(comments->Cancel(), Qt::LeftButton);
        } else if (windows->Picker().isVisible()) {
            ChooseInPicker();
        } else if (windows->TilesetEditorWindow().isVisible()) {
            ++tilesetEditorActs;
            // With no steps left the tileset editor is sent Finished, so a test with no steps
            // still ends.
            std::string step = tilesetEditorSteps.empty() ? "Finished" : tilesetEditorSteps.front();
            if (!tilesetEditorSteps.empty()) tilesetEditorSteps.erase(tilesetEditorSteps.begin());
            Press(windows->TilesetEditorWindow(), step.c_str());
        }
    }

    void ChooseInPicker() {
        vetra::tileset::SelectTileset& picker = windows->Picker();
        // With no picks left the picker is cancelled, which ends the operation that asked for it.
        if (picks.empty()) return Press(picker, "Cancel");
        auto* files = picker.findChild<QListWidget*>(QStringLiteral("File"));
        QList<QListWidgetItem*> items = files->findItems(picks.front(), Qt::MatchExactly);
        // The pick is consumed before the check, so a file missing from the list is not retried on
        // the next poll.
        picks.pop_front();
        QVERIFY(!items.isEmpty());
        files->setCurrentItem(items.first());
        Press(picker, "OK");
    }
};

}  // namespace

class SecondaryWindowsTest : public QObject {
    Q_OBJECT
private slots:
    // Each row names a main window button and whether it should bring up the WallTile editor and
    // the tileset editor.
    void WallTileEditorOpensOnlyForWallTileOperations_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("opensWallTileEditor");
        QTest::addColumn<bool>("opensTilesetEditor");
        QTest::newRow("convert") << "cmdConvert" << true << false;
        QTest::newRow("deconvert") << "cmdDeconvert" << true << false;
        QTest::newRow("re-link") << "cmdFixLVL" << true << false;
        QTest::newRow("apply tiles") << "cmdApplyTileset" << false << false;
        QTest::newRow("edit tiles") << "cmdTileset" << false << true;
    }

    // A cancel in the WallTile editor is the picker's cancel: the batch ends before any file is processed.
    void WallTileEditorOpensOnlyForWallTileOperations() {
        QFETCH(QString, button);
        QFETCH(bool, opensWallTileEditor);
        QFETCH(bool, opensTilesetEditor);
        Session session;
        session.window.InstalledWallTiles() = SomeInstalledSet();
        session.picks = {QStringLiteral("tiles.bmp")};
        session.dialogs->QueueFiles({session.dir.File("map.bmp")});
        // Names taken before the press, to show afterwards that no file was written or removed.
        std::vector<std::string> before = session.dir.Names();
        // The click returns only after every modal loop it opened has been answered by the
        // session's timer.
        Press(session.window, button.toLatin1().constData());

        std::string tileset = session.dir.File("tiles.bmp");
        QCOMPARE(session.wallTileEditorOpenedWith,
                 opensWallTileEditor ? std::vector<std::string>{tileset} : std::vector<std::string>{});
        // A cancelled WallTile editor leaves no picked tileset; buttons that skip the editor keep
        // the pick.
        QCOMPARE(session.window.PickedTileset(), opensWallTileEditor ? std::string() : tileset);
        // Cancelling the editor leaves no installed WallTiles; the other buttons leave the
        // one-entry set in place.
        QCOMPARE(session.window.InstalledWallTiles().Count(), opensWallTileEditor ? 0 : 1);
        if (opensWallTileEditor) {
            QVERIFY(session.window.SummaryWindow() == nullptr);
            QVERIFY(session.dialogs->Messages().empty());
        }
        QCOMPARE(session.dir.Names(), before);
        QCOMPARE(session.tilesetEditorActs > 0, opensTilesetEditor);
    }

    void ConfirmedWallTilesGoOnToTheConversion() {
        Session session;
        session.window.InstalledWallTiles() = SomeInstalledSet();
        session.picks = {QStringLiteral("tiles.bmp")};
        session.confirmWallTiles = true;
        session.dialogs->QueueFiles({session.dir.File("map.bmp")});
        Press(session.window, "cmdConvert");
        QCOMPARE(session.wallTileEditorOpenedWith.size(), std::size_t{1});
        // The editor installed its one blank WallTile in place of the earlier set.
        QCOMPARE(session.window.InstalledWallTiles().Count(), 1);
        QCOMPARE(session.window.InstalledWallTiles().definitions[0], vetra::WallTileEntries{});
        QVERIFY(session.window.SummaryWindow() != nullptr);
        std::vector<std::uint8_t> level = vetra::test::ReadBytes(session.dir.File("map.lvl"));
        std::vector<std::uint8_t> tileset = vetra::test::TilesetBitmap({.numbered = true});
        QVERIFY(level.size() >= tileset.size());  // the picked tileset at its head
        // The level must begin with the tileset's bytes, compared from byte 1078 onward.
        QVERIFY(std::equal(tileset.begin() + 1078, tileset.end(), level.begin() + 1078));
    }

    // The desktop program and the command line make the same level of the same files.
    void ConvertWithWallTilesMatchesTheCommandLine() {
        Session session;
        session.window.InstalledWallTiles() = SomeInstalledSet();
        // One WallTile definition, loaded in the editor by its Load step.
        std::string set = session.dir.Write(
            "set.wtd", std::string("WallTile#FFFFFF=0:0,0,0,0,0,0,0,0,0,0,0,0,9,0,8,7\r\n"));
        std::vector<std::uint8_t> map = vetra::test::ReadBytes(session.dir.File("map.bmp"));
        // Rows are 1024 bytes and stored last first, so 1078 + (1023 - 4) * 1024 + x picks column
        // x of row 4: walls at columns 3, 4, 5 and 9, and value 30 at column 2 of row 7.
        for (int x : {3, 4, 5, 9}) map[1078 + (1023 - 4) * 1024 + x] = 255;
        map[1078 + (1023 - 7) * 1024 + 2] = 30;
        std::string bitmap = session.dir.Write("walls.bmp", map);
        session.picks = {QStringLiteral("tiles.bmp")};
        session.confirmWallTiles = true;
        session.wallTileSteps = {"Load"};
        session.dialogs->QueueFiles({bitmap});
        // The first queued file answers the conversion's open dialog, the second the editor's
        // Load.
        session.dialogs->QueueFiles({set});
        Press(session.window, "cmdConvert");
        std::vector<std::uint8_t> desktop = vetra::test::ReadBytes(session.dir.File("walls.lvl"));

        // The command line converts its own copy in another folder, so its output is a different
        // file from the desktop's.
        ScratchDir shell;
        std::string copy = shell.Write("walls.bmp", map);
        vetra::test::CliRun run = vetra::test::RunCli(
            {"convert", "--walltiles", set, "--tileset", session.dir.File("tiles.bmp"), copy});
        QVERIFY2(run.status == 0, run.output.c_str());
        std::vector<std::uint8_t> commandLine = vetra::test::ReadBytes(shell.File("walls.lvl"));
        // The level is longer than the tileset alone, so the comparison covers the converted map
        // data as well.
        QVERIFY(desktop.size() > vetra::test::TilesetBitmap({.numbered = true}).size());
        QVERIFY(desktop == commandLine);
    }

    void TilesetEditorPicksThroughThePickerAndEditsComments() {
        Session session;
        session.window.InstalledWallTiles() = SomeInstalledSet();
        // The first pick is the editor's starting tileset and the second its new source; Save
        // Custom writes to the queued path, after which one editable comments window is shown for
        // that file.
        session.picks = {QStringLiteral("tiles.bmp"), QStringLiteral("other.bmp")};
        session.tilesetEditorSteps = {"New Source", "Save Custom", "Finished"};
        std::string saved = session.dir.File("custom.bmp");
        session.dialogs->QueueFiles({saved});
        Press(session.window, "cmdTileset");
        QVERIFY(session.wallTileEditorOpenedWith.empty());
        QVERIFY(session.picks.empty());
        QCOMPARE(session.commentsShownFor, std::vector<std::string>{saved + " editable"});
        // The custom tileset is the first source's: tile t filled with t.
        std::vector<std::uint8_t> written = vetra::test::ReadBytes(saved);
        std::vector<std::uint8_t> expected = vetra::test::TilesetBitmap({.numbered = true});
        QVERIFY(written.size() >= expected.size());
        QVERIFY(std::equal(expected.begin() + 1078, expected.end(), written.begin() + 1078));
        QVERIFY(!session.windows->TilesetEditorWindow().isVisible());
    }

    void ClosingTheMainWindowClosesThem() {
        Session session;
        session.window.InstalledWallTiles() = SomeInstalledSet();
        // The answering timer is stopped, so the picker stays open until the main window closes.
        session.user.stop();
        session.windows->Picker().show();
        session.window.close();
        QVERIFY(!session.windows->Picker().isVisible());
    }
};

QTEST_MAIN(SecondaryWindowsTest)
#include "secondarywindows_test.moc"
