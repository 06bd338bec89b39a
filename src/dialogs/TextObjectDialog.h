#pragma once

#include "core/Records.h"
#include "editing/ChangedFields.h"

#include <QDialog>

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class TAlbumObject;

// "Text Object Properties": the text, font, colour, alignment and rotation
// of text objects. It works on a copy of the object's text record, flags
// what the user changed and, on OK, gives the object the record.
class TdlgTextObject : public QDialog {
    Q_OBJECT
public:
    explicit TdlgTextObject(QWidget* parent = nullptr);

    void InitStuff(TAlbumObject* object);
    const str_textblob& WorkingRecord() const { return working; }
    // The fields the user changed, for the command's apply step.
    const TChangedFields& Changes() const { return changed; }
    // Whether OK tries the record on the selected text objects first.
    bool TrySelection = true;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void btOkayClick();
    void ShowSample();
    void ShowColor();
    void btBrowseClick();
    void btDefineClick();
    void Record(int field);
    void OpenEnlargedEntry();

    QPlainTextEdit* Memo1;
    QLabel* lblFontName;
    QLabel* lblFontSample;
    QLineEdit* ebFontSize;
    QCheckBox* cbBold;
    QCheckBox* cbItalic;
    QCheckBox* cbUnderline;
    QPushButton* btBrowse;
    QRadioButton* rbLeft;
    QRadioButton* rbCenter;
    QRadioButton* rbRight;
    QRadioButton* rb0;
    QRadioButton* rb90;
    QRadioButton* rb180;
    QRadioButton* rb270;
    QFrame* shpColor;
    QPushButton* btDefine;

    TAlbumObject* object = nullptr;
    str_textblob working;
    str_textblob loaded;
    TChangedFields changed;
    bool recording = false;
};

// The dialog for a text object just placed with the text tool: true when
// the user chose OK (the object then holds the new text record).
bool EditNewTextObject(TAlbumObject& object, QWidget* parent = nullptr);
