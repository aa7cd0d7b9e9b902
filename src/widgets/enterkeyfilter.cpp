/*
 * An application-wide event filter that turns an unmodified Return or keypad Enter into a click on
 * the focused, enabled push or tool button.
 */
#include "widgets/enterkeyfilter.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QToolButton>

namespace vetra::widgets {

bool EnterKeyFilter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
    // Keypad Enter carries KeypadModifier, so that modifier is ignored; any other modifier leaves
    // the key alone.
    if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
    QAbstractButton* button = qobject_cast<QPushButton*>(watched);
    if (!button) button = qobject_cast<QToolButton*>(watched);
    if (!button || !button->hasFocus() || !button->isEnabled()) return false;
    // Eaten, so that a dialog's default button does not answer the same key as well.
    button->click();
    return true;
}

void EnableEnterOnButtons() {
    QCoreApplication* application = QCoreApplication::instance();
    // Only one filter is installed per application, found among its direct children.
    if (!application || application->findChild<EnterKeyFilter*>(QString(), Qt::FindDirectChildrenOnly)) return;
    application->installEventFilter(new EnterKeyFilter(application));
}

}  // namespace vetra::widgets
