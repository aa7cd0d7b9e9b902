/*
 * Shows and edits the comments embedded in a tileset file in a modal dialog. It converts between
 * the stored CP1252 text with CR LF breaks and the text box's Unicode text with LF breaks.
 * OpenFileComments asks for a file, then either wipes its comments directly or reuses the owner's
 * CommentsWindow child, creating one the first time, and runs it modally after Load. Load decides
 * whether the window is editable. LayOut, run after Load, on show and on every resize, places the
 * controls in twips according to that flag. OK writes the text through EditInfo only when the
 * window is editable; otherwise both buttons just close it.
 */
#include "ui/commentswindow.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <cmath>
#include <cstdlib>
#include <exception>

#include "convert/comments.h"
#include "util/host.h"
#include "util/resultreport.h"
#include "util/textcodec.h"
#include "widgets/captionfit.h"
#include "widgets/enterkeyfilter.h"
#include "widgets/filedialog.h"

namespace vetra::ui {
namespace {

// The window's measures are in twips, 15 to a pixel.
int Pixels(double twips) { return static_cast<int>(std::lround(twips / 15.0)); }
double Twips(int pixels) { return pixels * 15.0; }

// Button size in twips: 800 by 300 comes to 53 by 20 pixels once rounded.
constexpr double kButtonWidth = 800;
constexpr double kButtonHeight = 300;

// The stored comments break lines with CR LF; the text box with LF.
QString Shown(const std::string& cp1252) {
    QString text = QString::fromStdString(textcodec::Cp1252ToUtf8(cp1252));
    // The CR LF pairs are replaced first; doing the bare CR step first would turn each pair into
    // two line breaks.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // A CR not paired with an LF is also taken as a line break.
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

std::string Stored(QString text) {
    // The reverse of Shown: each LF from the text box becomes CR LF before the text goes back to
    // CP1252.
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return textcodec::Utf8ToCp1252(text.toStdString());
}

}  // namespace

CommentsWindow::CommentsWindow(Host& host, KeepOriginal keepOriginal, QWidget* parent)
    : QDialog(parent),
      host_(host),
      keepOriginal_(std::move(keepOriginal)),
      info_(new QPlainTextEdit(this)),
      ok_(new QPushButton(QStringLiteral("OK"), this)),
      cancel_(new QPushButton(QStringLiteral("Cancel"), this)) {
    setObjectName(QStringLiteral("frmComments"));
    setWindowTitle(QStringLiteral("Embedded Comments"));
    setModal(true);
    info_->setObjectName(QStringLiteral("Info"));
    info_->setPlaceholderText(QString::fromLatin1(convert::kNoCommentsText));
    ok_->setObjectName(QStringLiteral("OK"));
    cancel_->setObjectName(QStringLiteral("Cancel"));
    // Auto-default is off so that only LayOut's setDefault choice decides what Enter triggers.
    ok_->setAutoDefault(false);
    cancel_->setAutoDefault(false);
    // 4725 by 3315 twips is 315 by 221 pixels.
    resize(Pixels(4725), Pixels(3315));
    widgets::EnableEnterOnButtons();
    connect(ok_, &QPushButton::clicked, this, &CommentsWindow::SaveAndClose);
    connect(cancel_, &QPushButton::clicked, this, &CommentsWindow::CloseWithoutSaving);
}

void CommentsWindow::Load(const std::string& path, bool editable) {
    std::string text = convert::ReadComments(path);
    // The words for "none" are only shown, so that OK never stores them as the comments.
    info_->setPlainText(text == convert::kNoCommentsText ? QString() : Shown(text));
    commentFile_ = path;
    // Comments that say there is no tileset are never editable, whatever the caller asked; a
    // refusal from CommentsRefusal is shown and also drops the window to read-only.
    editable_ = editable && !convert::SaysNoTileset(text);
    if (editable_) {
        if (std::optional<std::string> refusal = convert::CommentsRefusal(path)) {
            host_.MessageBox(*refusal);
            editable_ = false;
        }
    }
    LayOut();
}

void CommentsWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    LayOut();
}

void CommentsWindow::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    LayOut();
}

// A window made too small simply gets a text box of no height; nothing here can fail.
void CommentsWindow::LayOut() {
    double width = Twips(this->width());
    double height = Twips(this->height());
    // The text box spans the width and stops 330 twips (22 pixels) above the bottom, and the
    // buttons start 315 twips (21 pixels) up, so they overlap its bottom by one pixel.
    info_->setGeometry(0, 0, Pixels(width), std::max(0, Pixels(height - 330)));
    int top = Pixels(height - 315);
    if (editable_) {
        // Editable: Cancel and OK sit either side of the centre, each 5% of the width away from
        // it. With a width of 4725 twips, Cancel's left is 2362.5 - 800 - 236.25 = 1326.25 twips
        // (88 pixels), and OK's left is 2598.75 twips (173 pixels).
        cancel_->setGeometry(Pixels(width / 2 - kButtonWidth - width * 0.05), top, Pixels(kButtonWidth),
                             Pixels(kButtonHeight));
        ok_->setGeometry(Pixels(width / 2 + width * 0.05), top, Pixels(kButtonWidth), Pixels(kButtonHeight));
    } else {
        // Read-only: only OK shows, centred on the width.
        ok_->setGeometry(Pixels(width / 2 - kButtonWidth / 2), top, Pixels(kButtonWidth), Pixels(kButtonHeight));
    }
    widgets::FitCaption(ok_);
    widgets::FitCaption(cancel_);
    cancel_->setVisible(editable_);
    info_->setReadOnly(!editable_);
    // Read-only, the window is a notice: Enter closes it as Escape does. Editable, Enter breaks a line.
    ok_->setDefault(!editable_);
}

void CommentsWindow::SaveAndClose() {
    // Only an editable window writes. The keep-original flag is read at the moment of saving, and
    // counts as false when no callback was given. The window closes with accept whatever the
    // reported outcome.
    if (editable_)
        ReportOutcome(host_, convert::EditInfo(host_, commentFile_, Stored(info_->toPlainText()),
                                               keepOriginal_ && keepOriginal_()));
    accept();
}

void CommentsWindow::CloseWithoutSaving() { reject(); }

CommentsWindow& FindOrCreateCommentsWindow(Host& host, QWidget* owner, const KeepOriginal& keepOriginal) {
    // Only a direct child of the owner is reused, so each owner keeps one window; a reused window
    // keeps the keepOriginal callback it was built with.
    CommentsWindow* window = owner->findChild<CommentsWindow*>(QString(), Qt::FindDirectChildrenOnly);
    return window != nullptr ? *window : *new CommentsWindow(host, keepOriginal, owner);
}

void OpenFileComments(Host& host, widgets::FileDialog& dialog, QWidget* owner, short selectedFormat,
                      bool editable, const KeepOriginal& keepOriginal) {
    // The sign of selectedFormat picks the action and its magnitude the filter index: -1 wipes
    // using filter 1, while 3 views or edits using filter 3.
    bool wipe = selectedFormat < 0;
    int filterIndex = std::abs(selectedFormat);
    std::string path;
    try {
        path = dialog.OpenFile(
            {convert::kInfoDialogTitle, convert::kInfoFilter, filterIndex, widgets::FileKind::Tilesets});
        if (path.empty()) return;
        if (wipe) {
            ReportOutcome(host, convert::WipeInfo(host, path, keepOriginal && keepOriginal()));
            return;
        }
        CommentsWindow& window = FindOrCreateCommentsWindow(host, owner, keepOriginal);
        window.Load(path, editable);
        window.exec();
    } catch (const std::exception& error) {
        host.MessageBox("Could not show the comments of " + (path.empty() ? std::string("the file") : path) + ": " +
                        error.what() + ".");
    }
}

}  // namespace vetra::ui
