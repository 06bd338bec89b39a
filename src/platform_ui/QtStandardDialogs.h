#pragma once

#include "platform/StandardDialogs.h"

class QString;
class QWidget;

// The standard dialogs on Qt: the colour dialog, the font chooser with a
// colour choice added (the effects of a desktop font dialog), and an open
// dialog for bitmaps that shows the picture under the cursor.
class QtStandardDialogs : public StandardDialogs {
public:
    explicit QtStandardDialogs(QWidget* owner = nullptr) : owner(owner) {}
    std::optional<ColorRef> ChooseColor(ColorRef initial) override;
    std::optional<FontChoice> ChooseFont(const FontChoice& initial) override;
    std::optional<std::string> ChoosePicture(const std::string& title, const std::string& filter,
                                             const std::string& folder) override;

private:
    QWidget* Parent() const;
    QWidget* owner;
};

// "Bitmap Files|*.bmp" as a Qt name filter: "Bitmap Files (*.bmp *.BMP)".
QString QtNameFilter(const std::string& filter);
