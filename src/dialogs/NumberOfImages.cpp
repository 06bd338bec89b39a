/*
 * Edits the tiled preview's grid counts in Settings.PreviewX and PreviewY. The dialog opens on the
 * current values in two two-digit fields, and OK passes both texts to ApplyImageCounts, which
 * writes both settings or neither.
 */
#include "dialogs/NumberOfImages.h"

#include "config/Settings.h"
#include "core/Parsing.h"
#include "dialogs/DialogSupport.h"
#include "dialogs/DigitsOnly.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

bool ApplyImageCounts(const std::string& across, const std::string& down) {
    const int x = ParseInt(across, false, Settings.PreviewX);
    const int y = ParseInt(down, false, Settings.PreviewY);
    // For example, 8 across and 8 down gives 64 cells and is taken; 8 and 9 gives 72, so nothing
    // changes.
    if (x < 1 || x > 10 || y < 1 || y > 10 || x * y > 64) return false;
    Settings.PreviewX = x;
    Settings.PreviewY = y;
    return true;
}

TNumi::TNumi(QWidget* parent)
    : QDialog(parent), ebAcross(new QLineEdit(QString::number(Settings.PreviewX), this)),
      ebDown(new QLineEdit(QString::number(Settings.PreviewY), this)) {
    setWindowTitle("Number of Images");
    for (QLineEdit* edit : {ebAcross, ebDown}) {
        AcceptDigitsOnly(edit, 2);
        // Wide enough for three digits plus a margin.
        edit->setFixedWidth(edit->fontMetrics().horizontalAdvance("000") + 12);
    }
    auto* form = new QFormLayout;
    auto* acrossLabel = new QLabel("Images &Across:", this);
    auto* downLabel = new QLabel("Images &Down:", this);
    acrossLabel->setBuddy(ebAcross);
    downLabel->setBuddy(ebDown);
    form->addRow(acrossLabel, ebAcross);
    form->addRow(downLabel, ebDown);
    NameControls({{ebAcross, "ebAcross"}, {ebDown, "ebDown"}});
    const OkCancelRow buttons = MakeOkCancelRow(this);
    auto* column = new QVBoxLayout(this);
    column->addLayout(form);
    column->addWidget(buttons.Box);
    column->setSizeConstraint(QLayout::SetFixedSize);
    connect(buttons.Ok, &QPushButton::clicked, this, &TNumi::Button1Click);
    ebAcross->setFocus();
}

void TNumi::Button1Click() {
    // The dialog closes with OK even when ApplyImageCounts refused the counts.
    ApplyImageCounts(ebAcross->text().toStdString(), ebDown->text().toStdString());
    accept();
}
