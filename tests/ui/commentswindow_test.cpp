/*
 * Drives the comments window directly and through the main window's Info, Overlay and Diff
 * buttons, checking its layout, what OK and Cancel write back to the level file, and the messages
 * shown. Each test writes its level into a scratch directory, loads it into a window whose host
 * records messages, and then compares the bytes on disk. Tests that go through the main window
 * swap in a scripted file dialog. That dialog answers queued file choices in order and keeps every
 * request and message it saw, so request indices keep counting across clicks.
 */
#include "ui/commentswindow.h"

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "convert/comments.h"
#include "support/levelfixtures.h"
#include "support/recordinghost.h"
#include "support/scratchdir.h"
#include "support/scripteddialog.h"
#include "ui/mainwindow.h"
#include "scratchsettings.h"

using namespace vetra;

class CommentsWindowTest : public QObject {
    Q_OBJECT

private:
    using Bytes = std::vector<std::uint8_t>;

    // Each byte of the text is copied unchanged into the tileset bitmap's comments, so a test can
    // place a raw 0xE9 or a CRLF exactly as stored; the level holds one tile record, {1, 1, 1}.
    static Bytes WithComments(const std::string& text) {
        return test::LevelBytes(test::TilesetBitmap({.comments = Bytes(text.begin(), text.end())}),
                                {{1, 1, 1}});
    }

    // Positions are checked in pixels of the design size, 315 x 221 (4725 x 3315 twips).
    // A main window whose dialogs answer from a script.
    struct Main {
        ui::MainWindow window;
        ui::ScriptedDialog* dialog;
        // The window takes ownership of the scripted dialog through the unique_ptr; the raw
        // pointer is kept only to queue answers and read requests, and it stays valid as long as
        // window lives.
        Main() : dialog(new ui::ScriptedDialog) { window.SetFileDialog(std::unique_ptr<widgets::FileDialog>(dialog)); }
        void Click(const char* button) { window.findChild<QPushButton*>(button)->click(); }
    };

    static void ExpectGeometry(QWidget* widget, int x, int y, int w, int h) {
        QCOMPARE(widget->geometry(), QRect(x, y, w, h));
    }

private slots:
    void EditableLayout() {
        test::ScratchDir dir;
        RecordingHost host;
        ui::CommentsWindow window(host, {});
        window.Load(dir.Write("m.lvl", WithComments("words")), true);
        window.show();
        QCOMPARE(window.windowTitle(), QStringLiteral("Embedded Comments"));
        QCOMPARE(window.size(), QSize(315, 221));
        QVERIFY(window.Editable());
        QVERIFY(!window.Info()->isReadOnly());
        QVERIFY(window.Cancel()->isVisible());
        QCOMPARE(window.Cancel()->text(), QStringLiteral("Cancel"));
        // With 4725 twips over 315 pixels, one pixel is 15 twips: Cancel's left edge of 1326.25
        // twips is 88.4 pixels and its 800-twip width is 53.3 pixels, both rounded.
        ExpectGeometry(window.Info(), 0, 0, 315, 199);
        ExpectGeometry(window.Cancel(), 88, 200, 53, 20);  // 2362.5 - 800 - 236.25 twips
        // 2598.75 twips divided by 15 is 173.25, rounded to 173.
        ExpectGeometry(window.OK(), 173, 200, 53, 20);     // 2362.5 + 236.25 twips
        // Horizontal places scale with the width while the bottom row keeps its distance. OK at
        // 173 of 315 is 0.55 of the width, which gives 330 at 600. At both 221 and 400 high, the
        // text box gives up 22 pixels and the buttons start 21 above the bottom.
        window.resize(600, 400);
        ExpectGeometry(window.Info(), 0, 0, 600, 378);
        ExpectGeometry(window.OK(), 330, 379, 53, 20);
        window.resize(20, 10);  // too small: nothing breaks
        // The text box height would be 10 minus 22, which is -12; it is held at 0 instead.
        QCOMPARE(window.Info()->height(), 0);
    }

    void ReadOnlyLayoutForAFileWithoutTileset() {
        test::ScratchDir dir;
        RecordingHost host;
        ui::CommentsWindow window(host, {});
        window.Load(dir.Write("plain.lvl", test::LevelBytes({}, {{1, 1, 1}})), true);
        window.show();
        QVERIFY(!window.Editable());
        QVERIFY(window.Info()->isReadOnly());
        QVERIFY(!window.Cancel()->isVisible());
        // Without Cancel, OK alone is centred: 1962.5 twips divided by 15 is 130.8, rounded to
        // 131.
        ExpectGeometry(window.OK(), 131, 200, 53, 20);  // centred: 2362.5 - 400 twips
        // A file without a tileset opens read-only even though editable was asked, and says so
        // only inside the text, with no host message.
        QVERIFY(window.Info()->toPlainText().startsWith(QStringLiteral("No tileset!\n\n")));
        QVERIFY(host.Messages().empty());
    }

    void OkWritesTheEditedText() {
        bool keepOriginal = false;
        test::ScratchDir dir;
        RecordingHost host;
        std::string path = dir.Write("m.lvl", WithComments("Caf\xE9\r\nline two"));
        ui::CommentsWindow window(host, [&] { return keepOriginal; });
        window.Load(path, true);
        window.show();
        // Reading turns the stored byte 0xE9 into é and each CRLF into a bare newline.
        QCOMPARE(window.Info()->toPlainText(), QString::fromUtf8("Caf\u00e9\nline two"));
        window.Info()->setPlainText(window.Info()->toPlainText() + QString::fromUtf8("\n\u20ac \u4e2d"));
        // The keep-original callback is asked when OK is pressed, not at load, because it turns
        // true only after Load here.
        keepOriginal = true;
        window.OK()->click();
        QVERIFY(!window.isVisible());
        // With the original kept, the edited text goes to the numbered name beside it, m-0.lvl,
        // headed by the version line and a blank line. Lines go back as CRLF, the euro sign as the
        // single byte 0x80, and the character with no single-byte form as '?'.
        QCOMPARE(test::ReadBytes(path), WithComments("Caf\xE9\r\nline two"));
        QCOMPARE(test::ReadBytes(dir.File("m-0.lvl")),
                 WithComments("VETRA-0.9.0\r\n\r\nCaf\xE9\r\nline two\r\n\x80 ?"));
    }

    void CancelWritesNothing() {
        test::ScratchDir dir;
        RecordingHost host;
        std::string path = dir.Write("m.lvl", WithComments("keep"));
        ui::CommentsWindow window(host, {});
        window.Load(path, true);
        window.show();
        window.Info()->setPlainText(QStringLiteral("changed"));
        window.Cancel()->click();
        QVERIFY(!window.isVisible());
        QCOMPARE(test::ReadBytes(path), WithComments("keep"));
        // Only m.lvl is in the directory, so Cancel made no numbered copy either.
        QCOMPARE(dir.Names().size(), std::size_t{1});
    }

    void ViewOnlyOkWritesNothing() {
        test::ScratchDir dir;
        RecordingHost host;
        std::string path = dir.Write("m.lvl", WithComments("keep"));
        ui::CommentsWindow window(host, {});
        // Loaded with editable false, a file whose comments could be edited still opens read-only,
        // and OK leaves its bytes as they were.
        window.Load(path, false);
        window.show();
        QVERIFY(window.Info()->isReadOnly());
        window.OK()->click();
        QCOMPARE(test::ReadBytes(path), WithComments("keep"));
    }

    void RefusedFileOpensReadOnlyAfterTheMessage() {
        test::ScratchDir dir;
        RecordingHost host;
        Bytes cut = test::TilesetBitmap();
        // Cut to 20000 bytes, the bitmap is incomplete. The window therefore refuses editing
        // though editable is asked, reports the path through the host, and shows an empty text
        // under its placeholder.
        cut.resize(20000);
        std::string path = dir.Write("cut.bmp", cut);
        ui::CommentsWindow window(host, {});
        window.Load(path, true);
        QVERIFY(!window.Editable());
        QCOMPARE(host.Messages(),
                 std::vector<std::string>{path + " is not a complete bitmap; its comments are left unchanged."});
        QCOMPARE(window.Info()->toPlainText(), QString());
        QCOMPARE(window.Info()->placeholderText(), QStringLiteral("No embedded comments."));
    }

    // "No embedded comments." is only the placeholder: OK on an untouched window stores no such text.
    void NoCommentsIsAPlaceholder() {
        test::ScratchDir dir;
        RecordingHost host;
        std::string path = dir.Write("m.lvl", WithComments(""));
        ui::CommentsWindow window(host, {});
        window.Load(path, true);
        QVERIFY(window.Editable());
        QCOMPARE(window.Info()->toPlainText(), QString());
        QCOMPARE(window.Info()->placeholderText(), QStringLiteral("No embedded comments."));
        window.OK()->click();
        // Only the version header and a blank line are written; the placeholder never reaches the
        // file.
        QCOMPARE(test::ReadBytes(path), WithComments("VETRA-0.9.0\r\n\r\n"));
    }

    void InfoButtons() {
        test::ScratchDir dir;
        Main main;
        std::string path = dir.Write("m.lvl", WithComments("old"));
        main.dialog->QueueFiles({path});
        // Wipe Info rewrites the comments as empty in place and shows no message on success, even
        // though its file request carries View Info's title.
        main.Click("cmdDelInfo");
        QCOMPARE(test::ReadBytes(path), WithComments(""));
        QCOMPARE(main.dialog->Requests().back().request.title, std::string("View info from file:"));
        QCOMPARE(main.dialog->Requests().back().request.filterIndex, 1);  // Wipe asks with -1, made positive
        QVERIFY(main.dialog->Messages().empty());

        // Edit Info: the window opens modally over the main window; typing and OK write the new text beside the
        // file because "Don't Overwrite Files" is checked by then.
        main.dialog->QueueFiles({path});
        // Queued with a zero timeout, this runs inside the modal loop started by the click below,
        // so the window can be found and driven before that click returns. Checking ROComments
        // while the window is open shows the option is read at OK.
        QTimer::singleShot(0, [&] {
            auto* window = main.window.findChild<ui::CommentsWindow*>();
            QVERIFY(window && window->isModal() && window->Editable());
            window->Info()->setPlainText(QStringLiteral("new"));
            main.window.findChild<QCheckBox*>("ROComments")->setChecked(true);
            window->OK()->click();
        });
        main.Click("cmdPutInfo");
        // The original stays wiped; the new text lands in m-0.lvl because the box was checked
        // before OK.
        QCOMPARE(test::ReadBytes(path), WithComments(""));
        QCOMPARE(test::ReadBytes(dir.File("m-0.lvl")), WithComments("VETRA-0.9.0\r\n\r\nnew"));

        // View Info reuses the same window, read-only.
        main.dialog->QueueFiles({dir.File("m-0.lvl")});
        QTimer::singleShot(0, [&] {
            auto* window = main.window.findChild<ui::CommentsWindow*>();
            QVERIFY(!window->Editable());
            // The stored CRLF pairs show as bare newlines in the read-only text.
            QCOMPARE(window->Info()->toPlainText(), QStringLiteral("VETRA-0.9.0\n\nnew"));
            window->OK()->click();
        });
        main.Click("cmdGetInfo");
        // After Edit Info and View Info, the main window still has exactly one comments window as
        // a child.
        QCOMPARE(main.window.findChildren<ui::CommentsWindow*>().size(), 1);

        main.dialog->QueueCancel();
        // Cancelling the file request ends View Info without any message.
        main.Click("cmdGetInfo");
        QVERIFY(main.dialog->Messages().empty());
    }

    void OverlayAndDiffButtons() {
        test::ScratchDir dir;
        Main main;
        std::string a = dir.Write("a.lvl", test::LevelBytes({}, {{1, 1, 1}}));
        std::string b = dir.Write("b.lvl", test::LevelBytes({}, {{1, 1, 2}, {3, 3, 3}}));
        main.dialog->QueueFiles({a});
        main.dialog->QueueFiles({b});
        // Diff asks for the original first, then the modified level, and writes beside the
        // original. Here the diff holds both of b's records, since {1, 1, 2} changes a's only tile
        // and {3, 3, 3} is new.
        main.Click("cmdDiffLvls");
        QCOMPARE(main.dialog->Messages(), std::vector<std::string>{"Diff generation complete."});
        QCOMPARE(test::ReadBytes(dir.File("a-0.lvl")), test::LevelBytes({}, {{1, 1, 2}, {3, 3, 3}}));
        QCOMPARE(main.dialog->Requests()[0].request.title, std::string("Original, unaltered level:"));
        QCOMPARE(main.dialog->Requests()[1].request.title, std::string("Hand-edited, modified level:"));

        main.dialog->QueueFiles({dir.File("a-0.lvl")});
        // The overlay is applied to a and to notes.txt. a is written to a-1.lvl because a-0.lvl is
        // taken, and notes.txt is counted as not processed.
        main.dialog->QueueFiles({a, dir.File("notes.txt")});
        main.Click("cmdMergeLvls");
        QCOMPARE(
            main.dialog->Messages().back(),
            std::string("Overlay application complete.\r\n\r\n1 processed.\r\n1 could not be processed."));
        QCOMPARE(test::RecordsOf(test::ReadBytes(dir.File("a-1.lvl"))), (std::vector<TileRecord>{{1, 1, 2}, {3, 3, 3}}));
        // Indices 2 and 3 follow the diff's two requests because the scripted dialog keeps
        // requests across clicks.
        QCOMPARE(main.dialog->Requests()[2].request.title, std::string("Apply which overlay?"));
        QCOMPARE(main.dialog->Requests()[3].request.title, std::string("Apply overlay to level(s):"));

        // An overlay not named .lvl ends the button without a word or a second dialog.
        main.dialog->QueueFiles({dir.File("x.bmp")});
        main.Click("cmdMergeLvls");
        // Only the overlay request was added, five in all, and there is no third message.
        QCOMPARE(main.dialog->Requests().size(), std::size_t{5});
        QCOMPARE(main.dialog->Messages().size(), std::size_t{2});
    }
};

QTEST_MAIN(CommentsWindowTest)
#include "commentswindow_test.moc"
