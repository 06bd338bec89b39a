#pragma once

#include <QDialog>
#include <string>

class QLineEdit;

// The counts of the tiled page preview: both 1 to 10 with at most 64
// cells. Texts that are no number keep the current values; counts outside
// the limits change nothing. True when the settings changed.
bool ApplyImageCounts(const std::string& across, const std::string& down);

// "Number of Images": how many pages across and down the tiled page
// preview shows.
class TNumi : public QDialog {
    Q_OBJECT
public:
    explicit TNumi(QWidget* parent = nullptr);

private:
    void Button1Click();

    QLineEdit* ebAcross;
    QLineEdit* ebDown;
};
