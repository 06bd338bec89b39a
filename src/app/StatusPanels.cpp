#include "app/StatusPanels.h"

#include <QLabel>

TStatusPanels::TStatusPanels(QWidget* parent) : QStatusBar(parent) {
    QFont small = font();
    small.setPointSize(8);
    small.setBold(false);
    small.setItalic(false);
    setFont(small);
    setSizeGripEnabled(false);
    // The pointer panel stays empty until the pointer is over the page: a
    // sample text would read as a position. The box panels are cleared at
    // start-up.
    const char* const initial[] = {"", "X: 9999", "Y: 9999", "W: 9999", "H: 9999", ""};
    for (int i = 0; i < 6; ++i) {
        auto* label = new QLabel(initial[i], this);
        label->setFont(small);
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        if (i < 5) {
            label->setAlignment(Qt::AlignCenter);
            label->setFixedWidth(i == 0 ? 80 : 50);
            addWidget(label);
        } else {
            label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            addWidget(label, 1);
        }
        panels[i] = label;
    }
}

void TStatusPanels::SetPanel(int index, const QString& text) {
    if (panels[index]->text() != text) panels[index]->setText(text);
}

QString TStatusPanels::Panel(int index) const { return panels[index]->text(); }
