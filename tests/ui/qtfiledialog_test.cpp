/*
 * Tests the Qt-backed dialog wrapper by letting each call open a real modal QFileDialog or
 * QMessageBox and answering it from a zero-delay timer queued just before the call. Each answer
 * records what the dialog shows (title, filters, mode, starting folder, default suffix), then
 * picks files or presses a button, and the test compares what the wrapper returned. Remembered
 * folders are kept in the scratch settings location; the folder test clears them before and after,
 * so it sees a first run and leaves nothing behind.
 */
#include "widgets/qtfiledialog.h"

#include <QAbstractButton>
#include <QFileDialog>
#include <QMessageBox>
#include <QtTest>

#include "scratchsettings.h"
#include "support/scratchdir.h"
#include "widgets/storedsettings.h"

namespace widgets = vetra::widgets;

using widgets::DialogRequest;
using widgets::QtFileDialog;

namespace {

// Answers the next modal dialog from inside its event loop.
template <typename Dialog>
void AnswerNext(std::function<void(Dialog*)> answer) {
    // The zero-delay shot runs when an event loop next spins, which is the modal loop the
    // following wrapper call enters; the answer runs only if the active modal widget has the
    // expected type.
    QTimer::singleShot(0, [answer] {
        if (auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget())) answer(dialog);
    });
}

}  // namespace

class QtFileDialogTest : public QObject {
    Q_OBJECT
private slots:
    void openSeveralFiles() {
        vetra::test::ScratchDir scratch;
        QString dir = QString::fromStdString(scratch.Path());
        for (const char* name : {"a.lvl", "b.lvl"}) scratch.Write(name, std::string("x"));
        QWidget parent;
        widgets::QtFileDialog dialogs(&parent);
        QString title;
        QStringList filters;
        bool native = true;
        AnswerNext<QFileDialog>([&](QFileDialog* dialog) {
            title = dialog->windowTitle();
            filters = dialog->nameFilters();
            // The answer can only reach a widget-based dialog, so the test requires the wrapper to
            // have set DontUseNativeDialog.
            native = !dialog->testOption(QFileDialog::DontUseNativeDialog);
            QCOMPARE(dialog->fileMode(), QFileDialog::ExistingFiles);
            dialog->setDirectory(dir);
            // Two quoted names in one string select both files, as typing several names into the
            // dialog's file field would.
            dialog->selectFile("\"a.lvl\" \"b.lvl\"");
            // accept is invoked by name as a slot of the dialog.
            QMetaObject::invokeMethod(dialog, "accept");
        });
        std::vector<std::string> paths =
            dialogs.OpenFiles(widgets::DialogRequest{"File(s) to deconvert:", "SubSpace Levels (*.lvl)|*.lvl"});
        QCOMPARE(title, QString("File(s) to deconvert:"));
        QCOMPARE(filters, QStringList{"SubSpace Levels (*.lvl)"});
        QVERIFY(!native);
        QCOMPARE(paths.size(), std::size_t(2));
        QVERIFY(QString::fromStdString(paths[0]).endsWith("a.lvl"));
        // Returned paths are absolute, not relative to the dialog's folder.
        QVERIFY(QFileInfo(QString::fromStdString(paths[1])).isAbsolute());
    }

    // Each kind of file opens in the folder last chosen in for it, in this run or an earlier one; a folder
    // that is gone is forgotten.
    void eachKindOpensInItsLastFolder() {
        // Starts from a first run, so no folder stored by an earlier test decides where dialogs
        // open.
        vetra::test::ForgetStoredSettings();
        vetra::test::ScratchDir levels, settings;
        levels.Write("a.lvl", std::string("x"));
        settings.Write("b.set", std::string("x"));
        QWidget parent;
        widgets::QtFileDialog dialogs(&parent);
        // choose opens one named file of a kind from the given folder, which the wrapper then
        // remembers for that kind.
        auto choose = [&](const vetra::test::ScratchDir& dir, const char* name, widgets::FileKind kind) {
            AnswerNext<QFileDialog>([&dir, name](QFileDialog* dialog) {
                dialog->setDirectory(QString::fromStdString(dir.Path()));
                dialog->selectFile(name);
                QMetaObject::invokeMethod(dialog, "accept");
            });
            return dialogs.OpenFile({"t", "All|*.*", 1, kind});
        };
        // opensIn records the folder a dialog of a kind starts in and then cancels it, either for
        // saving or for opening several files.
        auto opensIn = [&](widgets::FileKind kind, bool save) {
            QString folder;
            AnswerNext<QFileDialog>([&folder](QFileDialog* dialog) {
                folder = dialog->directory().absolutePath();
                dialog->reject();
            });
            if (save)
                dialogs.SaveFile({"t", "All|*.*", 1, kind});
            else
                dialogs.OpenFiles({"t", "All|*.*", 1, kind});
            return folder;
        };
        QVERIFY(!choose(levels, "a.lvl", widgets::FileKind::Levels).empty());
        QVERIFY(!choose(settings, "b.set", widgets::FileKind::Settings).empty());
        QString levelFolder = QDir(QString::fromStdString(levels.Path())).absolutePath();
        QString settingsFolder = QDir(QString::fromStdString(settings.Path())).absolutePath();
        QCOMPARE(opensIn(widgets::FileKind::Levels, false), levelFolder);
        // Saving a level starts where opening one last did, so the folder is remembered per kind,
        // not per operation.
        QCOMPARE(opensIn(widgets::FileKind::Levels, true), levelFolder);
        QCOMPARE(opensIn(widgets::FileKind::Settings, false), settingsFolder);
        // Nothing was ever chosen for WallTiles, so it does not take over the Levels folder.
        QVERIFY(opensIn(widgets::FileKind::WallTiles, false) != levelFolder);

        // A second wrapper stands for a later run: the Settings folder comes back from stored
        // settings, not from the first wrapper's memory.
        widgets::QtFileDialog nextRun(&parent);
        AnswerNext<QFileDialog>([&](QFileDialog* dialog) {
            QCOMPARE(dialog->directory().absolutePath(), settingsFolder);
            dialog->reject();
        });
        nextRun.OpenFile({"t", "All|*.*", 1, widgets::FileKind::Settings});

        // The stored Tilesets folder is set directly to a path that does not exist, and LastFolder
        // then gives an empty string.
        widgets::StoreValue("Folders/Tilesets", levelFolder + "/gone");
        QVERIFY(widgets::LastFolder(widgets::FileKind::Tilesets).isEmpty());
        // Cleared again so later tests start without these folders.
        vetra::test::ForgetStoredSettings();
    }

    void cancelGivesNothing() {
        QWidget parent;
        widgets::QtFileDialog dialogs(&parent);
        AnswerNext<QFileDialog>([](QFileDialog* dialog) { dialog->reject(); });
        // A rejected dialog yields an empty list.
        QVERIFY(dialogs.OpenFiles({"t", "Levels|*.lvl"}).empty());
        AnswerNext<QFileDialog>([](QFileDialog* dialog) {
            // SaveFile opens in save mode with bmp as the default suffix, matching the filter's
            // *.bmp pattern.
            QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptSave);
            QCOMPARE(dialog->defaultSuffix(), QString("bmp"));
            dialog->reject();
        });
        QVERIFY(dialogs.SaveFile({"Create blank map .bmp as:", "Bitmap Files (*.bmp)|*.bmp"}).empty());
    }

    void messageBoxes() {
        QWidget parent;
        widgets::QtFileDialog dialogs(&parent);
        QString title;
        QString text;
        AnswerNext<QMessageBox>([&](QMessageBox* box) {
            title = box->windowTitle();
            text = box->text();
            box->button(QMessageBox::Ok)->click();
        });
        // The text carries CRLF breaks; the box shows them as plain LF, with the program name as
        // its title.
        dialogs.MessageBox("Deconversion complete.\r\n\r\n3 deconverted.");
        QCOMPARE(title, QString("VETRA"));
        QCOMPARE(text, QString("Deconversion complete.\n\n3 deconverted."));
        AnswerNext<QMessageBox>([](QMessageBox* box) { box->button(QMessageBox::Cancel)->click(); });
        // AskOkCancel returns true only when OK is pressed.
        QVERIFY(!dialogs.AskOkCancel("Sure?"));
        AnswerNext<QMessageBox>([](QMessageBox* box) { box->button(QMessageBox::Ok)->click(); });
        QVERIFY(dialogs.AskOkCancel("Sure?"));
    }
};

QTEST_MAIN(QtFileDialogTest)
#include "qtfiledialog_test.moc"
