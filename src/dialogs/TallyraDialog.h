#pragma once

#include "core/Records.h"
#include "editing/TallyraImport.h"

#include <QDialog>
#include <array>
#include <string>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// "Import From Tallyra": the stamp received from the inventory program with
// a preview of its picture; the user picks the block of the new mount for
// each of its three texts, whether the picture goes in, and may correct
// the size. Made for one import and released afterwards.
class TTallyra : public QDialog {
    Q_OBJECT
public:
    explicit TTallyra(QWidget* parent = nullptr);

    // Fills the dialog from the stamp and the last import's choices in the
    // settings; `picture` says what the preview shows (the placeholder
    // MISSING.BMP of `workDir` for a missing file). False, after saying
    // so, when the picture to show is no readable bitmap.
    bool InitStuff(const str_Tallyra& stamp, TallyraPicture picture, const str_ini& settings,
                   const std::string& workDir);
    // What the dialog holds now.
    TallyraChoices Choices() const;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void btOKClick();
    bool ShowPicture(const str_Tallyra& stamp, TallyraPicture picture, const std::string& workDir);

    // The controls are named after their members.
    QLabel* Image1;
    QLabel* lblCat;
    QLabel* lblDen;
    QLabel* lblAlt;
    QLabel* lblAltCaption;
    QLineEdit* ebWidth;
    QLineEdit* ebHeight;
    // Per group (catalogue number, denomination, alternate number) the
    // buttons Above, Below, Inside, On Image, None: named rb11 .. rb15,
    // rb21 .. rb25, rb31 .. rb35.
    std::array<std::array<QRadioButton*, 5>, 3> rb{};
    std::array<QGroupBox*, 3> Groups{}; // GroupBox1 .. GroupBox3 (alternate number)
    QCheckBox* cbImage;
};
