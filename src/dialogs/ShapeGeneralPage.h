#pragma once

#include <QWidget>
#include <string>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
struct TShapeEditing;

// The "General" page of the shape dialog: shape, border style and colours,
// bookmark, frame position and size, spaces and gaps, and the picture file.
// Every edit goes into the scratch shape and marks its field as changed.
class TShapeGeneralPage : public QWidget {
    Q_OBJECT
public:
    explicit TShapeGeneralPage(TShapeEditing& editing, QWidget* parent = nullptr);

    // Shows the scratch shape; the border styles come from the settings.
    void Load();
    // Grouped selections keep their members' sizes.
    void SetSizesEnabled(bool enabled);
    void FocusFirst();
    // Whether every number field holds a number; if not, says which.
    bool CheckNumbers() const;
    // The picture file shown, trimmed.
    std::string PicturePath() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ConnectControls();
    void EditChanged(QLineEdit* edit);
    void DrawBorderPreview();
    void ChooseColor(bool border);
    void ClearPicture();
    void BrowsePicture();

    TShapeEditing& editing;

    // Named after their members.
    QComboBox* coShape;
    QComboBox* coBorder;
    QLabel* IM_Border;
    QPushButton* btCBorder;
    QPushButton* btFColor;
    QLineEdit* ebName;
    QLineEdit* ebLeft;
    QLineEdit* ebTop;
    QLineEdit* ebWidth;
    QLineEdit* ebHeight;
    QLineEdit* ebNDI;
    QLineEdit* ebNDO;
    QLineEdit* ebAGap;
    QLineEdit* ebBGap;
    QLineEdit* ebNGap;
    QLineEdit* ebIGap;
    QLabel* lblImage;
    QLineEdit* ebImage;
    QPushButton* btBrowse;
};
