// Each engine button of the main window, clicked with scripted dialogs over real files.
#include <QCheckBox>
#include <QPushButton>
#include <QtTest>

#include "convert/blankmap.h"
#include "support/levelfixtures.h"
#include "support/recordinghost.h"
#include "support/scratchdir.h"
#include "support/scripteddialog.h"
#include "ui/mainwindow.h"
#include "scratchsettings.h"

using vetra::test::ScratchDir;
using vetra::ui::MainWindow;
using vetra::ui::ScriptedDialog;

namespace {

// The folder every button works in: a plain level, a level with a tileset, a tileset, a map bitmap and
// server settings.
void WriteInputs(const ScratchDir& dir) {
    // Both levels are built from the same three records. tiled.lvl is built with the numbered
    // tileset bitmap, arena.lvl from the records alone.
    const std::vector<vetra::TileRecord> records = {{0, 0, 1}, {1, 1, 2}, {2, 2, 3}};
    vetra::Bytes tileset = vetra::test::TilesetBitmap({.numbered = true});
    dir.Write("arena.lvl", vetra::test::RecordBytes(records));
    dir.Write("tiled.lvl", vetra::test::LevelBytes(tileset, records));
    dir.Write("tiles.bmp", tileset);
    vetra::RecordingHost host;
    // map.bmp is written by the engine's own blank-map routine, through a RecordingHost.
    vetra::convert::MakeBlankMap(host, dir.File("map.bmp"));
    dir.Write("server.cfg", std::string("[Misc]\r\nWarpRadius=40\r\n"));
    // zone.set and template.sss hold the same settings line. template.sss acts as the comment file
    // in the descriptions and describe rows.
    dir.Write("zone.set", std::string("Misc:WarpRadius:40:0:100:How far a warp goes\r\n"));
    dir.Write("template.sss", std::string("Misc:WarpRadius:40:0:100:How far a warp goes\r\n"));
}

// Keeps the sorted order from ScratchDir::Names, so lists can be compared and searched as
// QStringLists.
QStringList Names(const ScratchDir& dir) {
    QStringList names;
    for (const std::string& name : dir.Names()) names << QString::fromStdString(name);
    return names;
}

}  // namespace

class ButtonsTest : public QObject {
    Q_OBJECT
private slots:
    // Each dialog names the kind of file it asks for, so that it opens in the folder last used for that kind.
    void dialogsNameTheirKindOfFile_data() {
        using Kind = vetra::widgets::FileKind;
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("kind");
        const std::pair<const char*, Kind> rows[] = {
            {"cmdConvert", Kind::MapBitmaps}, {"cmdFixLVL", Kind::Levels},
            {"cmdMergeLvls", Kind::Levels},   {"cmdDeconvert", Kind::Levels},
            {"cmdMakeBMP", Kind::MapBitmaps}, {"cmdDiffLvls", Kind::Levels},
            {"cmdSplitLevel", Kind::Levels},  {"cmdMakeTileset", Kind::Tilesets},
            {"cmdGetInfo", Kind::Tilesets},   {"cmdPutInfo", Kind::Tilesets},
            {"cmdDelInfo", Kind::Tilesets},   {"cmdPreview", Kind::Levels},
            {"cmdSet2Cfg", Kind::Settings},   {"cmdCfg2Set", Kind::Settings},
            {"cmdDescSet", Kind::Settings},
        };
        // Each row is named after its button, so a failure reports which button asked for the
        // wrong kind. The kind is stored as an int for the data column.
        for (const auto& [button, kind] : rows) QTest::newRow(button) << button << int(kind);
    }
    void dialogsNameTheirKindOfFile() {
        QFETCH(QString, button);
        QFETCH(int, kind);
        MainWindow window;
        // The window takes ownership through the unique_ptr, and dialog stays a plain pointer into
        // it for the checks.
        auto* dialog = new ScriptedDialog;
        window.SetFileDialog(std::unique_ptr<vetra::widgets::FileDialog>(dialog));
        window.findChild<QCheckBox*>("Expert")->click();  // Re-Link is enabled only with WallTiles
        window.findChild<QPushButton*>(button)->click();
        QCOMPARE(dialog->Requests().size(), std::size_t{1});
        QCOMPARE(int(dialog->Requests().front().request.kind), kind);
    }

    // The option boxes come back as the last run left them.
    void optionBoxesKeepTheirStateBetweenRuns() {
        // Stored settings are cleared before the test, so it starts from defaults, and again
        // after, so later tests are not affected.
        vetra::test::ForgetStoredSettings();
        const QStringList checked = {"Expert", "ROComments"};
        {
            // The first window is closed and destroyed inside the block, before the second window
            // reads the stored settings.
            MainWindow window;
            window.show();
            for (const QString& name : checked) window.findChild<QCheckBox*>(name)->click();
            window.close();
        }
        MainWindow next;
        for (QCheckBox* box : next.findChildren<QCheckBox*>())
            QCOMPARE(box->isChecked(), checked.contains(box->objectName()));
        // Re-Link comes back enabled together with the restored Expert box, without any click in
        // this window.
        QVERIFY(next.findChild<QPushButton*>("cmdFixLVL")->isEnabled());
        vetra::test::ForgetStoredSettings();
    }

    // Each row gives the button, the Expert and Comments boxes, and the picker's answer. It then
    // lists the file each dialog returns in order, the files that must appear, and the expected
    // last message, where "" means no message.
    void runsItsOperation_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("useWallTiles");
        QTest::addColumn<bool>("descriptions");
        QTest::addColumn<QString>("picked");       // "-" for a cancelled picker
        QTest::addColumn<QStringList>("dialogs");  // one file per dialog, in order; "" cancels
        QTest::addColumn<QStringList>("created");
        QTest::addColumn<QString>("message");

        QTest::newRow("deconvert") << "cmdDeconvert" << false << false << "" << QStringList{"arena.lvl"}
                                   << QStringList{"arena-m.bmp"}
                                   << "Deconversion complete.\r\n\r\n1 deconverted.";
        // With WallTiles checked, the picker runs before any file is read, and cancelling it
        // leaves no output and no message.
        QTest::newRow("deconvert, picker cancelled")
            << "cmdDeconvert" << true << false << "-" << QStringList{"arena.lvl"} << QStringList{} << "";
        QTest::newRow("re-link") << "cmdFixLVL" << true << false << "" << QStringList{"tiled.lvl"}
                                 << QStringList{"tiled-0.lvl"} << "";
        QTest::newRow("new map") << "cmdMakeBMP" << false << false << "" << QStringList{"blank.bmp"}
                                 << QStringList{"blank.bmp"} << "Blank map bitmap created.";
        QTest::newRow("convert, tileset put at the head")
            << "cmdConvert" << true << false << "tiles.bmp" << QStringList{"map.bmp"}
            << QStringList{"map.lvl"} << "Conversion completed.\r\n\r\n1 converted.";
        QTest::newRow("apply tiles") << "cmdApplyTileset" << false << false << "tiles.bmp"
                                     << QStringList{"arena.lvl"} << QStringList{"arena-0.lvl"}
                                     << "Tileset application complete.\r\n\r\n1 processed.";
        // Apply Tiles asks the picker before its file dialog, so a cancelled picker means no
        // dialog answers are queued.
        QTest::newRow("apply tiles, picker cancelled")
            << "cmdApplyTileset" << false << false << "-" << QStringList{} << QStringList{} << "";
        QTest::newRow("split tiles") << "cmdSplitLevel" << false << false << "" << QStringList{"tiled.lvl"}
                                     << QStringList{"tiled-s.bmp", "tiled-s.lvl"}
                                     << "Level split completed.\r\n\r\n1 processed.";
        QTest::newRow(".set->.cfg") << "cmdSet2Cfg" << false << false << "" << QStringList{"zone.set"}
                                    << QStringList{"zone.cfg"} << "Processing complete.\r\n\r\n1 processed.";
        QTest::newRow(".cfg->.set") << "cmdCfg2Set" << false << false << "" << QStringList{"server.cfg"}
                                    << QStringList{"server.set"}
                                    << "Processing complete.\r\n\r\n1 processed.";
        // With Comments checked, .cfg->.set asks a second dialog for the comment file. Cancelling
        // that dialog creates nothing.
        QTest::newRow(".cfg->.set with descriptions")
            << "cmdCfg2Set" << false << true << "" << QStringList{"server.cfg", "template.sss"}
            << QStringList{"server.set"} << "Processing complete.\r\n\r\n1 processed.";
        QTest::newRow(".cfg->.set, comment file cancelled")
            << "cmdCfg2Set" << false << true << "" << QStringList{"server.cfg", ""} << QStringList{} << "";
        QTest::newRow("describe") << "cmdDescSet" << false << false << ""
                                  << QStringList{"zone.set", "template.sss"} << QStringList{"zone-0.set"}
                                  << "Processing complete.\r\n\r\n1 processed.";
        // Giving a level where the comment file is expected stops the describe run with no output
        // and no message.
        QTest::newRow("describe, not a comment file")
            << "cmdDescSet" << false << false << "" << QStringList{"zone.set", "arena.lvl"} << QStringList{}
            << "";
    }

    void runsItsOperation() {
        QFETCH(QString, button);
        QFETCH(bool, useWallTiles);
        QFETCH(bool, descriptions);
        QFETCH(QString, picked);
        QFETCH(QStringList, dialogs);
        QFETCH(QStringList, created);
        QFETCH(QString, message);

        ScratchDir dir;
        WriteInputs(dir);
        QStringList before = Names(dir);
        // Every input's bytes are read before the click and compared afterwards, so no row may
        // change an input file.
        std::vector<std::vector<std::uint8_t>> inputs;
        for (const QString& name : before)
            inputs.push_back(vetra::test::ReadBytes(dir.File(name.toStdString())));
        MainWindow window;
        auto scripted = std::make_unique<ScriptedDialog>();
        ScriptedDialog* dialog = scripted.get();
        window.SetFileDialog(std::move(scripted));
        for (const QString& name : dialogs) {
            if (name.isEmpty())
                dialog->QueueCancel();
            else
                dialog->QueueFiles({dir.File(name.toStdString())});
        }
        // nullopt stands for a cancelled picker, an empty string for the empty column, and any
        // other name becomes a path in the scratch folder.
        window.SetTilesetPicker([&]() -> std::optional<std::string> {
            if (picked == "-") return std::nullopt;
            return picked.isEmpty() ? std::string() : dir.File(picked.toStdString());
        });
        // Clicked, not set, so that Re-Link follows the box as it does for the user.
        if (useWallTiles) window.findChild<QCheckBox*>("Expert")->click();
        window.findChild<QCheckBox*>("Comments")->setChecked(descriptions);
        window.findChild<QPushButton*>(button)->click();

        // Only names that were not there before the click count as created. On a mismatch QVERIFY2
        // prints the added names.
        QStringList added;
        for (const QString& name : Names(dir))
            if (!before.contains(name)) added << name;
        QVERIFY2(added == created, qPrintable(added.join(",")));
        // Only the last message is compared. No message at all compares as an empty string.
        QCOMPARE(QString::fromStdString(dialog->Messages().empty() ? "" : dialog->Messages().back()),
                 message);
        for (qsizetype i = 0; i < before.size(); ++i)
            QVERIFY2(vetra::test::ReadBytes(dir.File(before[i].toStdString())) ==
                         inputs[static_cast<std::size_t>(i)],
                     qPrintable(before[i]));
    }

    // Expert is set with setChecked here, and Convert still asks the picker. map.lvl must equal
    // tiles.bmp byte for byte, so the blank map adds nothing after the tileset.
    void convertPutsThePickedTilesetAtTheHead() {
        ScratchDir dir;
        WriteInputs(dir);
        MainWindow window;
        auto scripted = std::make_unique<ScriptedDialog>();
        scripted->QueueFiles({dir.File("map.bmp")});
        window.SetFileDialog(std::move(scripted));
        window.SetTilesetPicker([&]() -> std::optional<std::string> { return dir.File("tiles.bmp"); });
        window.findChild<QCheckBox*>("Expert")->setChecked(true);
        window.findChild<QPushButton*>("cmdConvert")->click();
        QCOMPARE(vetra::test::ReadBytes(dir.File("map.lvl")), vetra::test::ReadBytes(dir.File("tiles.bmp")));
    }
};

// QTEST_MAIN creates the QApplication and runs every private slot, with each data row run
// separately.
QTEST_MAIN(ButtonsTest)
#include "buttons_test.moc"
