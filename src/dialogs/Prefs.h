#pragma once

#include <QDialog>

class QPushButton;
class QTabWidget;
class TPrefsAlbumPage;
class TPrefsGridsPage;
class TPrefsSizesPage;
class TPrefsTextPage;

// "Preferences": the defaults of new objects (sizes, borders, lines), their
// four text blocks, the grid, nudge and spacing values with the text-object
// font, and the properties of the open album, one page each. It edits
// Settings and the album in place; the command puts Settings back on Cancel.
class TPrefs : public QDialog {
    Q_OBJECT
public:
    explicit TPrefs(QWidget* parent = nullptr);

    // Fills every control and shows `tab` (0 Object Sizes, 1 Object Text,
    // 2 Grids/Spacing, 3 Album).
    void InitStuff(int tab);
    int ShapeClass() const;
    int TextBlock() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Closes with OK when every number field holds a number.
    void btOkayClick();
    // The page turned to the front starts at its first field.
    void PCChange();

    bool shown = false;

    QTabWidget* PC; // named "PC"
    TPrefsSizesPage* sizesPage;
    TPrefsTextPage* textPage;
    TPrefsGridsPage* gridsPage;
    TPrefsAlbumPage* albumPage;
    QPushButton* btOkay;
};
