#pragma once

#include "app/KindEntries.h"

#include <QObject>
#include <array>
#include <functional>

class QToolButton;
class QWidget;

// The placement tools of the tool box (rectangle, diamond, triangle,
// inverted triangle, circle, text object, horizontal and vertical line, by
// Tag 0 to 7) and the two object-set buttons, above the thumbnail.
class TToolBox : public QObject {
    Q_OBJECT
public:
    explicit TToolBox(QWidget* panel);

    std::array<QToolButton*, KindToolCount> Tools{}; // TBO1 .. TBO6, TB07, TB08
    QToolButton* tbHSet = nullptr;
    QToolButton* tbVSet = nullptr;

    std::function<void(int tag)> OnTool;      // tbSquareClick
    std::function<void(int tag)> OnObjectSet; // tbHSetClick

    // Below the buttons: where the thumbnail goes.
    int Bottom() const;
    // Shows which tool is armed (mode -1: none).
    void ShowTool(int toolMode, bool verticalLine);
};
