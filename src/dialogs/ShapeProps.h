#pragma once

#include "dialogs/ShapeEditing.h"

#include <QDialog>

class QTabWidget;
class TAlbumObject;
class TShapeGeneralPage;
class TShapeTextPage;

// "Shape Object Properties": border, fill, kind, position, size, spaces,
// gaps, bookmark and picture on the General page, the four text blocks on
// the Text page. It edits a scratch object and flags every field the user
// changes; the command copies only those into the selected shapes.
class TShapeProps : public QDialog {
    Q_OBJECT
public:
    explicit TShapeProps(QWidget* parent = nullptr);

    // Loads the scratch object and shows `page` (0 General, 1 Text).
    void InitStuff(TAlbumObject* scratch, int page);
    // Grouped selections keep their members' sizes.
    void SetSizesEnabled(bool enabled);

    // The page shown: 0 General, 1 Text.
    int ShownPage() const;
    // The fields the user changed, for the command's apply step.
    const TChangedFields& Changes() const { return editing.Changed; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FocusShownPage();
    void btOkayClick();

    TShapeEditing editing;
    QTabWidget* Pages;
    TShapeGeneralPage* general;
    TShapeTextPage* text;
};
