#pragma once

#include <string>

#include <QWidget>

class QPlainTextEdit;

namespace vetra::ui {

// The summary window "Conversion summary...": a modeless, resizable tool window whose one read-only text box
// collects the lines a batch writes. Closing it by hand discards the text (the window deletes itself). It first
// opens beside its owner, on the owner's screen, and later where the user last put it, this run or an earlier
// one. Nothing here fails.
class Info : public QWidget {
    Q_OBJECT
public:
    explicit Info(QWidget* parent = nullptr);

    // Empties the text, shows the window without blocking, and lets pending events run.
    void ClearText();
    // Appends the text and a line break, scrolls to the end, repaints the main window and lets events run.
    void AddText(const std::string& text);
    // The whole summary, lines separated by "\n".
    QString Text() const;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Place();
    void KeepOnScreen();

    QPlainTextEdit* txtInfo_;
    QRect placed_;
};

}  // namespace vetra::ui
