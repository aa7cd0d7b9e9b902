#pragma once

class QSize;
class QWidget;

namespace vetra::widgets {

// Window layouts are fixed positions in twips, drawn for one font. These size the captions from the font that
// is in use, so that no text is clipped at any font or scale: a push button, check box, label or tab strip
// too small for its text grows to fit it, keeping its left and top and never shrinking below the layout's
// size. A button, check box or tab strip that grows pushes the controls below it and to its right along, and
// every container and the window grow to hold what they contain. Controls placed by a Qt layout are left to
// it.

// The size a caption needs for its text at its font, no smaller than the size it has.
QSize CaptionSize(const QWidget* control);
// The size that holds every child the widget places itself, no smaller than it is.
QSize HoldingSize(const QWidget* widget);
// Fits one caption, without moving anything else.
void FitCaption(QWidget* control);
// Fits every caption under the widget, and the containers placed in it to what they hold.
void FitChildCaptions(QWidget* parent);
// Fits every caption in the window, then the window to them; a fixed-size window keeps a fixed size.
void FitCaptions(QWidget* window);

}  // namespace vetra::widgets
