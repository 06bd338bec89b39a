#include "app/ToolBox.h"

#include <QPainter>
#include <QPixmap>
#include <QPolygon>
#include <QToolButton>
#include <QWidget>

namespace {

constexpr int ButtonSize = 26;
constexpr int Gap = 2;
constexpr int Top = 6;

// The glyph of a tool: the figure it places, in black on a clear ground.
QIcon Glyph(int tag) {
    QPixmap pixmap(18, 18);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setPen(QPen(Qt::black, 1.5));
    switch (tag) {
    case 0: p.drawRect(3, 4, 12, 10); break;
    case 1: p.drawPolygon(QPolygon({QPoint(9, 2), QPoint(16, 9), QPoint(9, 16), QPoint(2, 9)})); break;
    case 2: p.drawPolygon(QPolygon({QPoint(9, 3), QPoint(16, 15), QPoint(2, 15)})); break;
    case 3: p.drawPolygon(QPolygon({QPoint(2, 3), QPoint(16, 3), QPoint(9, 15)})); break;
    case 4: p.drawEllipse(3, 3, 12, 12); break;
    case 5: {
        QFont font = p.font();
        font.setBold(true);
        font.setPixelSize(15);
        p.setFont(font);
        p.drawText(QRect(0, 0, 18, 18), Qt::AlignCenter, "T");
        break;
    }
    case 6: p.setPen(QPen(Qt::black, 3)); p.drawLine(2, 9, 16, 9); break;
    case 7: p.setPen(QPen(Qt::black, 3)); p.drawLine(9, 2, 9, 16); break;
    case 8:  // a row of mounts
        for (int i = 0; i < 3; ++i) p.drawRect(1 + 6 * i, 6, 4, 6);
        break;
    case 9:  // a column of mounts
        for (int i = 0; i < 3; ++i) p.drawRect(6, 1 + 6 * i, 6, 4);
        break;
    }
    return QIcon(pixmap);
}

QToolButton* Button(QWidget* panel, int tag, const QString& hint, int column, int row) {
    auto* button = new QToolButton(panel);
    button->setIcon(Glyph(tag));
    button->setAutoRaise(true);
    const auto parts = hint.split('|');
    button->setToolTip(parts.front());
    button->setStatusTip(parts.back());
    const int left = (panel->width() - 4 * ButtonSize - 3 * Gap) / 2;
    button->setGeometry(left + column * (ButtonSize + Gap), Top + row * (ButtonSize + Gap), ButtonSize, ButtonSize);
    return button;
}

}  // namespace

TToolBox::TToolBox(QWidget* panel) : QObject(panel) {
    static const char* const hints[8] = {
        "Rectangle|Places a rectangular mount: click, or click and drag.",
        "Diamond|Places a diamond mount: click, or click and drag.",
        "Triangle|Places a triangular mount: click, or click and drag.",
        "Inverted Triangle|Places an inverted triangular mount: click, or click and drag.",
        "Circle|Places a round mount: click, or click and drag.",
        "Text Object|Places a text object: click.",
        "Horizontal Line|Places a horizontal line: click and drag.",
        "Vertical Line|Places a vertical line: click and drag.",
    };
    for (int tag = 0; tag < 8; ++tag) {
        QToolButton* button = Button(panel, tag, hints[tag], tag % 4, tag / 4);
        button->setCheckable(true);
        Tools[static_cast<size_t>(tag)] = button;
        connect(button, &QToolButton::clicked, this, [this, tag] {
            if (OnTool) OnTool(tag);
        });
    }
    tbHSet = Button(panel, 8, "Horizontal Set|Places a row of presized shapes with the next click.", 0, 2);
    tbVSet = Button(panel, 9, "Vertical Set|Places a column of presized shapes with the next click.", 1, 2);
    connect(tbHSet, &QToolButton::clicked, this, [this] {
        if (OnObjectSet) OnObjectSet(0);
    });
    connect(tbVSet, &QToolButton::clicked, this, [this] {
        if (OnObjectSet) OnObjectSet(1);
    });
}

int TToolBox::Bottom() const { return tbHSet->geometry().bottom() + 1; }

void TToolBox::ShowTool(int toolMode, bool verticalLine) {
    const int armed = toolMode == 6 && verticalLine ? 7 : toolMode;
    for (int tag = 0; tag < 8; ++tag) Tools[static_cast<size_t>(tag)]->setChecked(tag == armed);
}
