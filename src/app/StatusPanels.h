#pragma once

#include <QStatusBar>
#include <array>

class QLabel;

// The status bar's six panels: 0 pointer position, 1-4 the box of the
// object being placed, moved or sized, 5 the hint and help line.
class TStatusPanels : public QStatusBar {
    Q_OBJECT
public:
    explicit TStatusPanels(QWidget* parent);
    void SetPanel(int index, const QString& text);
    QString Panel(int index) const;

private:
    std::array<QLabel*, 6> panels;
};
