/*
 * Builds a page of seven number fields bound to a page descriptor held by reference, beside a
 * small drawn page diagram. Typing in a field writes its text straight into the descriptor through
 * SetPageSetupField, keyed by the field's Tag. Load copies the descriptor back into the fields and
 * redraws the diagram. The diagram is a QImage that is painted in place and copied into the PI
 * label after each change, and the event filter turns focus changes into black or grey marking of
 * the matching part.
 */
#include "dialogs/PageSetupMarginsPage.h"

#include "dialogs/DialogSupport.h"
#include "dialogs/NumberField.h"
#include "editing/PageSetupEdit.h"

#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>

namespace {

// Pixel size of the diagram; the fixed coordinates in HighlightBorder are laid out for these two
// values.
constexpr int DiagramWidth = 85;
constexpr int DiagramHeight = 110;
const QColor Unfocused(192, 192, 192);

} // namespace

TPageSetupMarginsPage::TPageSetupMarginsPage(str_pagedesc& edited, QWidget* parent)
    : QWidget(parent), desc(edited) {
    const char* captions[7] = {"&Top Margin:", "&Left Margin:", "&Right Margin:", "Botto&m Margin:",
                               "&Header:",     "&Footer:",      "Bor&der Width:"};
    const char* names[7] = {"ebTop",    "ebLeft",   "ebRight", "ebBottom",
                            "ebHeader", "ebFooter", "ebBorder"};
    auto* form = new QFormLayout;
    for (int i = 0; i < 7; ++i) {
        // The field's name is its caption without the mnemonic and the colon, so "Botto&m Margin:"
        // becomes "Bottom Margin".
        QLineEdit* edit =
            NewNumberField(this, QString(captions[i]).remove('&').remove(':'), 5, false, 70);
        // Tags run one apart from tagTopMargin in caption order, so Tag minus tagTopMargin is the
        // diagram part that the event filter marks.
        edit->setProperty("Tag", tagTopMargin + i);
        edit->setObjectName(names[i]);
        edit->installEventFilter(this);
        // textEdited fires only for typing, not for setText, so Load filling the fields writes
        // nothing back into the descriptor.
        connect(edit, &QLineEdit::textEdited, this, [this, edit] {
            SetPageSetupField(desc, edit->property("Tag").toInt(), 0, edit->text().toStdString());
        });
        MarginEdits[static_cast<size_t>(i)] = edit;
        form->addRow(BuddyLabel(captions[i], edit, this), edit);
    }
    form->addRow(new QLabel("All values in millimetres.", this));
    PI = new QLabel(this);
    PI->setFixedSize(DiagramWidth, DiagramHeight);
    PI->setObjectName("PI");
    auto* row = new QHBoxLayout(this);
    row->addLayout(form);
    row->addSpacing(24);
    row->addWidget(PI, 0, Qt::AlignTop);
    row->addStretch();
    SetTabOrder({MarginEdits[0], MarginEdits[1], MarginEdits[2], MarginEdits[3], MarginEdits[4],
                 MarginEdits[5], MarginEdits[6]});
}

void TPageSetupMarginsPage::Load() {
    for (int i = 0; i < 7; ++i)
        MarginEdits[static_cast<size_t>(i)]->setText(
            NumberText(PageSetupField(desc, tagTopMargin + i, 0)));
    // Redrawing sets every part to grey, dropping any mark left by an earlier focus.
    DrawPageDiagram();
}

void TPageSetupMarginsPage::FocusFirst() {
    MarginEdits[0]->setFocus();
}

bool TPageSetupMarginsPage::CheckNumbers() const {
    return NumbersValid({MarginEdits[0], MarginEdits[1], MarginEdits[2], MarginEdits[3],
                         MarginEdits[4], MarginEdits[5], MarginEdits[6]});
}

void TPageSetupMarginsPage::DrawPageDiagram() {
    // A new image each time, so no earlier marking survives; the outer frame in the default pen
    // covers pixels 0..84 across and 0..109 down.
    diagram = QImage(DiagramWidth, DiagramHeight, QImage::Format_RGB32);
    diagram.fill(Qt::white);
    QPainter(&diagram).drawRect(0, 0, DiagramWidth - 1, DiagramHeight - 1);
    for (int part = 0; part < 7; ++part)
        HighlightBorder(part, Unfocused);
}

void TPageSetupMarginsPage::HighlightBorder(int part, const QColor& color) {
    {
        // The painter lives in its own scope so it is done with the image before the image is
        // copied into the label's pixmap.
        QPainter painter(&diagram);
        painter.setPen(color);
        const int right = DiagramWidth - 1, bottom = DiagramHeight - 1;
        // Frames run from the first corner to one short of the second.
        auto frame = [&painter](int left, int top, int r, int b) {
            // Example: the header's frame(11, 5, 77, 12) becomes drawRect(11, 5, 65, 6), covering
            // x 11..76 and y 5..11, so its edges fall on the left margin line at 11, the right one
            // at 76 and the top one at 11.
            painter.drawRect(left, top, r - left - 1, b - top - 1);
        };
        switch (part) {
        case 0:
            painter.drawLine(1, 11, right, 11);
            break;
        case 1:
            painter.drawLine(11, 1, 11, bottom);
            break;
        case 2:
            painter.drawLine(76, 1, 76, bottom);
            break;
        case 3:
            painter.drawLine(1, 101, right, 101);
            break;
        case 4:
            frame(11, 5, 77, 12);
            break;
        case 5:
            frame(11, 101, 77, 107);
            break;
        case 6:
            frame(16, 17, 72, 96);
            break;
        // Parts outside 0..6 draw nothing, but the pixmap is still refreshed.
        default:
            break;
        }
    }
    PI->setPixmap(QPixmap::fromImage(diagram));
}

// The diagram marks the part whose field has the focus.
bool TPageSetupMarginsPage::eventFilter(QObject* watched, QEvent* event) {
    if (auto* edit = qobject_cast<QLineEdit*>(watched)) {
        // Only the seven margin fields get this filter, so the Tag property is always present
        // here.
        const int part = edit->property("Tag").toInt() - tagTopMargin;
        if (event->type() == QEvent::FocusIn) HighlightBorder(part, Qt::black);
        if (event->type() == QEvent::FocusOut) HighlightBorder(part, Unfocused);
    }
    return QWidget::eventFilter(watched, event);
}
