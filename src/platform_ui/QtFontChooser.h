#pragma once

#include "platform/StandardDialogs.h"

#include <QDialog>

class QFontDialog;

// The font dialog with the colour effect: Qt's font chooser (family, style
// and size lists, underline, sample) inside this window, a colour button,
// OK and Cancel. It opens preset with a font; what the user leaves alone
// comes back exactly as given, even a font this machine lacks and shows
// as a stand-in.
class QtFontChooser : public QDialog {
public:
    QtFontChooser(const FontChoice& initial, QWidget* parent);

    FontChoice Choice() const;
    QFontDialog* Fonts() const { return fonts; }
    void SetColor(ColorRef color);

private:
    QFontDialog* fonts;
    class QPushButton* colorButton;
    FontChoice initial;
    QFont shownAtStart;
    ColorRef color;
};
