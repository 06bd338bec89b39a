/*
 * Runs a fixed-size modal window in which a text is edited in its own font, style and colour at a
 * preview size the user picks. Edit builds the window, Prepare fills it and lays it out, and Text
 * and Caret are read only after OK. multiLine, set by Prepare, picks the memo or the one-line edit
 * for every later call, so Prepare must come before exec.
 */
#include "dialogs/FontPreviewInput.h"

#include "config/Settings.h"
#include "core/Records.h"
#include "dialogs/DialogSupport.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <algorithm>

namespace {
constexpr int AreaWidth = 640;
constexpr int MemoHeight = 300;
constexpr int Margin = 8;
} // namespace

TFIN::TFIN(QWidget* parent)
    : QDialog(parent), Memo1(new QPlainTextEdit(this)), Edit1(new QLineEdit(this)),
      sbFS(new QSpinBox(this)) {
    const OkCancelRow okCancel = MakeOkCancelRow(this);
    buttons = okCancel.Box;
    btOK = okCancel.Ok;
    btCancel = okCancel.Cancel;
    setWindowTitle("Font Preview Input");
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setModal(true);
    sbFS->setRange(10, 24);
    // The spin box's text cannot be typed, so its 10 to 24 range is reached only with the arrows.
    sbFS->findChild<QLineEdit*>()->setReadOnly(true);
    sbFS->setSuffix(" pt");
    sbFS->setToolTip("Preview font size");
    btOK->setDefault(true);
    // Neither button takes over as default when it has the focus, so Enter outside the memo stays
    // with OK.
    btOK->setAutoDefault(false);
    btCancel->setAutoDefault(false);
    connect(sbFS, &QSpinBox::valueChanged, this, &TFIN::SizeChanged);
    connect(btOK, &QPushButton::clicked, this, &TFIN::btOKClick);
    Memo1->setGeometry(Margin, Margin, AreaWidth, MemoHeight);
    // Tab leaves the memo instead of typing a tab character.
    Memo1->setTabChangesFocus(true);
    SetTabOrder({Memo1, Edit1, sbFS, btOK, btCancel});
    NameControls({{Memo1, "Memo1"}, {Edit1, "Edit1"}, {sbFS, "sbFS"}});
}

void TFIN::Prepare(bool multi, const std::string& fontName, const std::string& style,
                   ColorRef color, const QString& text, int caret) {
    multiLine = multi;
    QWidget* shown = multi ? static_cast<QWidget*>(Memo1) : static_cast<QWidget*>(Edit1);
    Memo1->setVisible(multi);
    Edit1->setVisible(!multi);
    QFont font(QString::fromStdString(fontName));
    font.setBold(StyleBold(style));
    font.setItalic(StyleItalic(style));
    font.setUnderline(StyleUnderline(style));
    for (QWidget* control : {static_cast<QWidget*>(Memo1), static_cast<QWidget*>(Edit1)}) {
        control->setFont(font);
        QPalette palette = control->palette();
        palette.setColor(QPalette::Text, ToQColor(color));
        palette.setColor(QPalette::Base, Qt::white);
        control->setPalette(palette);
    }
    const int points = std::clamp<int>(multi ? Settings.PreviewFM : Settings.PreviewFE, 10, 24);
    sbFS->setValue(points);
    // setValue emits nothing when the spin box already holds the value, as on a first call with
    // 10, so the size is applied directly as well.
    SizeChanged(points);

    if (multi) {
        Memo1->setPlainText(text);
        QTextCursor cursor = Memo1->textCursor();
        // The caret is clamped into the text: 50 in a 12-character text becomes 12.
        cursor.setPosition(std::clamp(caret, 0, static_cast<int>(text.size())));
        Memo1->setTextCursor(cursor);
    } else {
        Edit1->setText(text);
        Edit1->setCursorPosition(std::clamp(caret, 0, static_cast<int>(text.size())));
    }
    Edit1->setGeometry(Margin, Margin, AreaWidth, Edit1->sizeHint().height());
    // The gap below the text area is 8 for the memo and 32 for the one-line edit. For the memo,
    // whose bottom is at 8 + 300 - 1 = 307, the row starts at 316.
    const int below = shown->geometry().bottom() + 1 + (multi ? 8 : 32);
    const QSize row = buttons->sizeHint();
    const int buttonHeight = row.height();
    sbFS->setGeometry(Margin, below, 90, buttonHeight);
    // Right-aligned to the text area's right edge at 648.
    buttons->setGeometry(Margin + AreaWidth - row.width(), below, row.width(), buttonHeight);
    // 656 wide: the area plus a margin on either side.
    setFixedSize(AreaWidth + 16, below + buttonHeight + Margin);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    shown->setFocus();
}

void TFIN::SizeChanged(int points) {
    QWidget* shown = multiLine ? static_cast<QWidget*>(Memo1) : static_cast<QWidget*>(Edit1);
    QFont font = shown->font();
    font.setPointSize(points);
    // Only the shown control is resized; the hidden one keeps its own size.
    shown->setFont(font);
}

void TFIN::btOKClick() {
    (multiLine ? Settings.PreviewFM : Settings.PreviewFE) = sbFS->value();
    accept();
}

QString TFIN::Text() const {
    return multiLine ? Memo1->toPlainText() : Edit1->text();
}
int TFIN::Caret() const {
    return multiLine ? Memo1->textCursor().position() : Edit1->cursorPosition();
}

bool TFIN::Edit(bool multi, const std::string& fontName, const std::string& style, ColorRef color,
                QString& text, int& caret, QWidget* parent) {
    TFIN window(parent);
    window.Prepare(multi, fontName, style, color, text, caret);
    // On Cancel `text` and `caret` are left as they were.
    if (window.exec() != QDialog::Accepted) return false;
    text = window.Text();
    caret = window.Caret();
    return true;
}
