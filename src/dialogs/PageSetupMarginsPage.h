#pragma once

#include "core/Records.h"

#include <QImage>
#include <QWidget>
#include <array>

class QLabel;
class QLineEdit;

// The "Margins" page of the page setup: the four margins, header, footer
// and border width of the page descriptor it is given, beside a diagram of
// the page that marks the part whose field has the focus.
class TPageSetupMarginsPage : public QWidget {
    Q_OBJECT
public:
    explicit TPageSetupMarginsPage(str_pagedesc& edited, QWidget* parent = nullptr);

    void Load();
    // The focus goes to the top margin.
    void FocusFirst();
    // Whether every field holds a number; if not, says which does not.
    bool CheckNumbers() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void DrawPageDiagram();
    // Draws part 0 top, 1 left, 2 right, 3 bottom, 4 header, 5 footer or
    // 6 border of the page diagram in `color`.
    void HighlightBorder(int part, const QColor& color);

    str_pagedesc& desc;
    QImage diagram;

    // By Tag - 1000: top, left, right, bottom, header, footer, border; named
    // ebTop .. ebBorder.
    std::array<QLineEdit*, 7> MarginEdits{};
    QLabel* PI; // the diagram, named "PI"
};
