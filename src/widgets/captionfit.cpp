#include "widgets/captionfit.h"

#include <QCheckBox>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <algorithm>

namespace vetra::widgets {
namespace {

bool PlacedByLayout(const QWidget* widget) {
    const QWidget* parent = widget->parentWidget();
    return parent && parent->layout() && parent->layout()->indexOf(widget) >= 0;
}

// Buttons, check boxes and tab strips are opaque, so a grown one must not cover its neighbour.
bool Pushes(const QWidget* widget) {
    return qobject_cast<const QPushButton*>(widget) || qobject_cast<const QCheckBox*>(widget) ||
           qobject_cast<const QTabBar*>(widget);
}

// Fusion and others give every captioned button at least 80 pixels; the layouts' narrower buttons are kept
// unless their text needs more, so the text's own width and the style's margins are measured instead.
QSize ButtonSize(const QPushButton* button) {
    QStyleOptionButton option;
    option.initFrom(button);
    const QStyle* style = button->style();
    int frame = style->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, button);
    int margin = style->pixelMetric(QStyle::PM_ButtonMargin, &option, button);
    QFontMetrics metrics = button->fontMetrics();
    int width = metrics.horizontalAdvance(button->text()) + margin + 2 * frame;
    if (!button->icon().isNull()) width += button->iconSize().width() + 4;
    return {width, metrics.height() + 2 * frame};
}

// A wrapped label first takes more of its parent's width to keep within its height, then more height.
QSize WrappedLabelSize(const QLabel* label) {
    int widest = label->parentWidget() ? label->parentWidget()->width() - label->x() : label->width();
    for (int width = label->width(); width <= widest; width += 4)
        if (label->heightForWidth(width) <= label->height()) return {width, label->height()};
    return {label->width(), label->heightForWidth(label->width())};
}

QSize TextSize(const QWidget* control) {
    if (auto* button = qobject_cast<const QPushButton*>(control))
        return button->text().isEmpty() ? QSize() : ButtonSize(button);
    if (auto* box = qobject_cast<const QCheckBox*>(control))
        return box->text().isEmpty() ? QSize() : box->sizeHint();
    if (auto* label = qobject_cast<const QLabel*>(control)) {
        if (label->text().isEmpty()) return {};
        return label->wordWrap() ? WrappedLabelSize(label) : label->sizeHint();
    }
    if (auto* tabs = qobject_cast<const QTabBar*>(control)) return tabs->sizeHint();
    return {};
}

// Moves the neighbours that stood below a grown widget (at most sharing its last row of pixels, as some
// layouts do) down out of its way, and theirs in turn.
void PushDown(const QList<QWidget*>& siblings, const QWidget* grown, const QRect& before) {
    QRect area = grown->geometry();
    for (QWidget* sibling : siblings) {
        QRect other = sibling->geometry();
        bool below = other.top() >= before.bottom() && other.left() <= before.right() &&
                     other.right() >= before.left();
        if (sibling == grown || !below || other.top() > area.bottom()) continue;
        sibling->move(other.left(), area.bottom() + 1);
        PushDown(siblings, sibling, other);
    }
}

// Moves the neighbours that stood right of a grown widget (at most sharing its last column) out of its way,
// and theirs in turn.
void PushRight(const QList<QWidget*>& siblings, const QWidget* grown, const QRect& before) {
    QRect area = grown->geometry();
    for (QWidget* sibling : siblings) {
        QRect other = sibling->geometry();
        bool right = other.left() >= before.right() && other.top() <= before.bottom() &&
                     other.bottom() >= before.top();
        if (sibling == grown || !right || other.left() > area.right()) continue;
        sibling->move(area.right() + 1, other.top());
        PushRight(siblings, sibling, other);
    }
}

// The children a widget places itself, left to right.
QList<QWidget*> PlacedChildren(const QWidget* parent) {
    QList<QWidget*> children;
    for (QWidget* child : parent->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (!child->isWindow() && !PlacedByLayout(child)) children << child;
    std::ranges::sort(children, [](const QWidget* a, const QWidget* b) {
        return std::pair(a->x(), a->y()) < std::pair(b->x(), b->y());
    });
    return children;
}

void FitChildren(QWidget* parent) {
    for (QWidget* child : parent->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (child->isWindow()) continue;
        FitChildren(child);
        if (!PlacedByLayout(child) && !PlacedChildren(child).isEmpty()) child->resize(HoldingSize(child));
    }
    QList<QWidget*> children = PlacedChildren(parent);
    for (QWidget* child : children) {
        QRect before = child->geometry();
        FitCaption(child);
        if (child->geometry() == before || !Pushes(child)) continue;
        PushDown(children, child, before);
        PushRight(children, child, before);
    }
}

}  // namespace

QSize HoldingSize(const QWidget* widget) {
    QSize size = widget->size();
    for (QWidget* child : PlacedChildren(widget))
        size = size.expandedTo(QSize(child->geometry().right() + 1, child->geometry().bottom() + 1));
    return size;
}

QSize CaptionSize(const QWidget* control) { return control->size().expandedTo(TextSize(control)); }

void FitCaption(QWidget* control) {
    if (!PlacedByLayout(control)) control->resize(CaptionSize(control));
}

void FitChildCaptions(QWidget* parent) { FitChildren(parent); }

void FitCaptions(QWidget* window) {
    FitChildren(window);
    QSize size = HoldingSize(window);
    if (window->minimumSize() == window->maximumSize())
        window->setFixedSize(size);
    else
        window->resize(size);
}

}  // namespace vetra::widgets
