// No caption is clipped at the default font or one and a half times its size: every button, check box and
// label of every window is as wide as its text and the style's margins and as high as a line of it, and every
// status bar is as wide as each text it shows.
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOption>
#include <QtTest>

#include "formats/tiles.h"
#include "scratchsettings.h"
#include "support/levelfixtures.h"
#include "support/recordinghost.h"
#include "support/scratchdir.h"
#include "tileset/selecttileset.h"
#include "tileset/tileseteditor.h"
#include "ui/commentswindow.h"
#include "ui/mainwindow.h"
#include "ui/secondarywindows.h"
#include "walltiles/walltileeditor.h"

using namespace vetra;

namespace {

int PixelMetric(const QWidget* widget, QStyle::PixelMetric metric) {
    QStyleOption option;
    option.initFrom(widget);
    return widget->style()->pixelMetric(metric, &option, widget);
}

// What a caption needs beside its text, and the width it has for both.
int TextRoom(const QWidget* widget) {
    if (auto* button = qobject_cast<const QPushButton*>(widget))
        return button->width() - PixelMetric(button, QStyle::PM_ButtonMargin) -
               2 * PixelMetric(button, QStyle::PM_DefaultFrameWidth);
    if (auto* box = qobject_cast<const QCheckBox*>(widget))
        return box->width() - PixelMetric(box, QStyle::PM_IndicatorWidth) -
               PixelMetric(box, QStyle::PM_CheckBoxLabelSpacing);
    return static_cast<const QLabel*>(widget)->contentsRect().width();
}

QString Text(const QWidget* widget) {
    if (auto* button = qobject_cast<const QAbstractButton*>(widget)) return button->text();
    return static_cast<const QLabel*>(widget)->text();
}

// The captions of the window whose text does not fit, with the widths they need and have.
QStringList Clipped(const QWidget* window) {
    QStringList clipped;
    // A grown button or check box must not cover another.
    QList<QWidget*> opaque;
    for (QWidget* widget : window->findChildren<QWidget*>())
        if ((qobject_cast<QPushButton*>(widget) || qobject_cast<QCheckBox*>(widget)) && !widget->isHidden())
            opaque << widget;
    for (QWidget* a : opaque)
        for (QWidget* b : opaque)
            // The layout itself lets "Describe" overlap ".cfg->.set" by a pixel.
            if (a < b && a->parentWidget() == b->parentWidget() &&
                a->geometry().intersected(b->geometry()).width() > 1)
                clipped
                    << QStringLiteral("%1 \"%2\" covers \"%3\"").arg(window->windowTitle(), Text(a), Text(b));
    QList<QWidget*> captions;
    for (QWidget* widget : window->findChildren<QWidget*>())
        if (qobject_cast<QPushButton*>(widget) || qobject_cast<QCheckBox*>(widget) ||
            qobject_cast<QLabel*>(widget))
            captions << widget;
    for (QWidget* widget : captions) {
        QString text = Text(widget);
        if (text.isEmpty() || widget->window() != window) continue;
        auto* label = qobject_cast<QLabel*>(widget);
        bool fits = label && label->wordWrap()
                        ? label->heightForWidth(label->width()) <= label->height()
                        : widget->fontMetrics().horizontalAdvance(text) <= TextRoom(widget) &&
                              widget->fontMetrics().height() <= widget->height();
        if (!fits)
            clipped << QStringLiteral("%1 \"%2\": %3 of %4")
                           .arg(window->windowTitle(), text)
                           .arg(widget->fontMetrics().horizontalAdvance(text))
                           .arg(TextRoom(widget));
    }
    return clipped;
}

void MoveMouseOver(QWidget* widget) {
    QPoint position(2, 2);
    QMouseEvent move(QEvent::MouseMove, position, widget->mapToGlobal(position), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &move);
}

}  // namespace

class CaptionsTest : public QObject {
    Q_OBJECT
private slots:
    void noCaptionIsClipped_data() {
        QTest::addColumn<double>("scale");
        QTest::newRow("default font") << 1.0;
        QTest::newRow("font one and a half times as large") << 1.5;
    }
    void noCaptionIsClipped() {
        QFETCH(double, scale);
        QFont before = QApplication::font();
        QFont font = before;
        font.setPointSizeF(before.pointSizeF() * scale);
        QApplication::setFont(font);
        {
            ui::MainWindow window;
            auto* windows = new ui::SecondaryWindows(window);
            RecordingHost host;
            ui::CommentsWindow comments(host, {});
            test::ScratchDir dir;
            comments.Load(dir.Write("tiles.bmp", test::TilesetBitmap()), true);  // editable: OK and Cancel
            window.show();
            QStringList clipped = Clipped(&window);
            for (QWidget* other :
                 std::initializer_list<QWidget*>{&windows->Picker(), &windows->WallTileEditorWindow(),
                                                 &windows->TilesetEditorWindow(), &comments})
                clipped << Clipped(other);

            // The status bar, with each hint the mouse brings up.
            auto* status = window.findChild<QLabel*>("StatusText");
            for (QWidget* control : window.findChildren<QWidget*>()) {
                if (control->objectName().isEmpty() || control == status) continue;
                MoveMouseOver(control);
                if (status->fontMetrics().horizontalAdvance(status->text()) > status->contentsRect().width())
                    clipped << QStringLiteral("status \"%1\"").arg(status->text());
            }
            // The editors' status bars, with each tile name and hint they show.
            for (QWidget* editor : std::initializer_list<QWidget*>{&windows->WallTileEditorWindow(),
                                                                   &windows->TilesetEditorWindow()}) {
                auto* bar = editor->findChild<QStatusBar*>();
                QStringList messages{window.VersionText()};
                for (int tile = 0; tile <= 190; ++tile)
                    messages << QString::fromStdString(std::to_string(tile) + " - " +
                                                       tiles::TileTypeName(tile));
                for (QAbstractButton* control : editor->findChildren<QAbstractButton*>())
                    messages << control->toolTip();
                for (const QString& message : messages)
                    if (bar->fontMetrics().horizontalAdvance(message) + 8 > bar->width())
                        clipped << QStringLiteral("%1 status \"%2\"").arg(editor->windowTitle(), message);
            }
            QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QStringLiteral("; "))));
            QVERIFY(window.width() >= 213);
        }
        QApplication::setFont(before);
    }
};

QTEST_MAIN(CaptionsTest)
#include "captions_test.moc"
