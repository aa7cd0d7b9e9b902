#pragma once

#include <QObject>

namespace vetra::widgets {

// Makes Return and the keypad's Enter press the focused push or tool button, as Space does, in every window
// of the application. Installed once on the application by EnableEnterOnButtons.
class EnterKeyFilter : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// Installs the filter on the running application unless it is there already; every window calls it.
void EnableEnterOnButtons();

}  // namespace vetra::widgets
