/*
 * Places and fills the summary tool window, and remembers where the user put it. On its first
 * call, ClearText places the window: at a stored geometry if there is one, or else at its default
 * size beside the owner, clamped to the screen. Once the window shows, KeepOnScreen moves it so
 * that its frame fits as well. placed_ records where the window was put, and closeEvent stores the
 * geometry only when it differs from that. AddText appends a line and lets events run, so the text
 * shows while a batch is still working.
 */
#include "ui/info.h"

#include <algorithm>

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QVBoxLayout>

#include "widgets/qtfiledialog.h"
#include "widgets/storedsettings.h"

namespace vetra::ui {
namespace {

const QString kGeometryKey = QStringLiteral("Summary/Geometry");
constexpr int kGap = 8;

// Right of the owner if there is room, else left of it, top edges level.
QPoint Beside(const QRect& owner, QSize size, const QRect& available) {
    // For example, with the owner's right edge at x 499, the window's left would be 508; it goes
    // there only if its whole width fits before the screen's right edge, and otherwise 8 pixels
    // left of the owner.
    int right = owner.right() + 1 + kGap;
    if (right + size.width() <= available.right() + 1) return {right, owner.top()};
    return {owner.left() - kGap - size.width(), owner.top()};
}

QRect Clamped(QRect window, const QRect& available) {
    // The size is bounded first, which keeps each clamp's upper bound at or above its lower one.
    window.setSize(window.size().boundedTo(available.size()));
    window.moveLeft(std::clamp(window.left(), available.left(), available.right() + 1 - window.width()));
    window.moveTop(std::clamp(window.top(), available.top(), available.bottom() + 1 - window.height()));
    return window;
}

}  // namespace

Info::Info(QWidget* parent) : QWidget(parent, Qt::Tool), txtInfo_(new QPlainTextEdit(this)) {
    setObjectName(QStringLiteral("Info"));
    setWindowTitle(QStringLiteral("Conversion summary..."));
    setAttribute(Qt::WA_DeleteOnClose);
    txtInfo_->setObjectName(QStringLiteral("txtInfo"));
    txtInfo_->setReadOnly(true);
    txtInfo_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(txtInfo_);
    // 4680 by 3195 twips is 312 by 213 pixels.
    resize(4680 / 15, 3195 / 15);
}

void Info::ClearText() {
    txtInfo_->clear();
    // placed_ is null until the first placing, so later calls leave the window where the user has
    // it.
    bool first = placed_.isNull();
    if (first) Place();
    show();
    if (first) KeepOnScreen();
    QCoreApplication::processEvents();
}

void Info::AddText(const std::string& text) {
    txtInfo_->moveCursor(QTextCursor::End);
    txtInfo_->insertPlainText(widgets::DisplayText(text) + QLatin1Char('\n'));
    txtInfo_->moveCursor(QTextCursor::End);
    txtInfo_->ensureCursorVisible();
    // The scroll bar is also set to its maximum, so the newest line ends up at the bottom of the
    // box.
    txtInfo_->verticalScrollBar()->setValue(txtInfo_->verticalScrollBar()->maximum());
    if (parentWidget()) parentWidget()->update();
    QCoreApplication::processEvents();
}

QString Info::Text() const { return txtInfo_->toPlainText(); }

void Info::Place() {
    QWidget* owner = parentWidget();
    QRect stored = widgets::StoredValue(kGeometryKey).toRect();
    // A stored rectangle picks the screen under its centre; with none, or with a centre on no
    // screen, the owner's screen is used, or the window's own screen if there is no owner.
    QScreen* screen = stored.isValid() ? QGuiApplication::screenAt(stored.center()) : nullptr;
    if (!screen) screen = owner ? owner->screen() : this->screen();
    QRect available = screen->availableGeometry();
    QRect wanted = stored.isValid() ? stored : QRect(QPoint(), size());
    // Only a window with no stored geometry is put beside its owner, at its current size.
    if (!stored.isValid() && owner) wanted.moveTopLeft(Beside(owner->frameGeometry(), size(), available));
    placed_ = Clamped(wanted, available);
    resize(placed_.size());
    move(placed_.topLeft());
}

// The frame is known only once the window shows; it too must stay within the screen.
void Info::KeepOnScreen() {
    QRect frame = frameGeometry();
    QRect fitted = Clamped(frame, screen()->availableGeometry());
    // The window moves by the gap between the fitted and the actual frame corners, since the frame
    // can stick out further than the placed rectangle.
    if (fitted.topLeft() != frame.topLeft()) move(pos() + fitted.topLeft() - frame.topLeft());
    // placed_ is reset to where the window really ended up, so closeEvent compares against that.
    placed_ = QRect(pos(), size());
}

// Only a window the user moved or resized is remembered; one left where it opened follows its owner next time.
void Info::closeEvent(QCloseEvent* event) {
    QRect now(pos(), size());
    // A window never placed, closed before any ClearText, stores nothing.
    if (!placed_.isNull() && now != placed_) widgets::StoreValue(kGeometryKey, now);
    QWidget::closeEvent(event);
}

}  // namespace vetra::ui
