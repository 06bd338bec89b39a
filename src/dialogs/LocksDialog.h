#pragma once

#include "editing/SelectionCommands.h"

#include <QDialog>
#include <array>
#include <optional>

class QCheckBox;
class QPushButton;

// "Selection Locks": which object classes the rubber band, Select All and
// Inverse leave alone, and whether the current selection is locked against
// selection (and movement).
class TLocks : public QDialog {
    Q_OBJECT
public:
    // `kindLocks`: the seven class letters; `anySelected` enables the two
    // selection boxes.
    TLocks(const std::string& kindLocks, bool anySelected, QWidget* parent = nullptr);

    LockChoice Choice() const;
    // The choice on OK (or Clear Locks), nothing on Cancel.
    static std::optional<LockChoice> Ask(const std::string& kindLocks, bool anySelected,
                                         QWidget* parent = nullptr);

private:
    void btAllClick();
    void btClearClick();

    // rb1 .. rb7 (so named): rectangles, diamonds, triangles, inverted
    // triangles, circles, lines, text; rb8 the selected items, rb9 movement.
    std::array<QCheckBox*, 9> rb{};
    QPushButton* btAll;
    QPushButton* btClear;
};
