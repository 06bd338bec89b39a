/*
 * Edits the global Album's properties in place, one keystroke at a time. Each edit is measured
 * with PropertiesRoomLeft against the album file's fixed room. A line edit that would overflow is
 * undone whole. A comments edit is cut down to the part of the inserted text that still fits. Load
 * must run before editing, because keptComments, the last accepted comments, is the baseline that
 * CommentsEdited compares against to find what was inserted.
 */
#include "dialogs/PrefsAlbumPage.h"

#include "dialogs/DialogSupport.h"
#include "dialogs/PlainTextField.h"
#include "dialogs/SingleByteField.h"
#include "document/AlbumState.h"
#include "editing/PreferencesEdit.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>

namespace {

// The memo of comments shows line breaks as the editor has them; the album
// keeps them as CR LF.
QString CommentsForEditor(const std::string& comments) {
    // For example, "a\r\nb" becomes "a\nb". CommentsForAlbum turns it back, so the two are
    // inverses for text without a lone CR.
    return QString::fromStdString(comments).replace("\r\n", "\n");
}
std::string CommentsForAlbum(const QString& text) {
    return QString(text).replace("\n", "\r\n").toStdString();
}

} // namespace

TPrefsAlbumPage::TPrefsAlbumPage(QWidget* parent) : QWidget(parent) {
    // The maximum length counts characters, not bytes; the album's room limit is checked
    // separately on every edit.
    auto edit = [this](int length) {
        auto* e = new QLineEdit(this);
        e->setMaxLength(length);
        e->setMinimumWidth(320);
        return e;
    };
    ebTitle = edit(64);
    ebAuthor = edit(64);
    ebCompany = edit(64);
    ebEmail = edit(64);
    ebPassword = edit(16);
    ebPassword->setEchoMode(QLineEdit::Password);
    lblPasswordWarning = new QLabel(this);
    KeepSingleByte(ebPassword, lblPasswordWarning);
    for (QLineEdit* e : {ebTitle, ebAuthor, ebCompany, ebEmail})
        DropControlCharacters(e);
    meNotes = new QPlainTextEdit(this);
    meNotes->setTabChangesFocus(true);
    lblRoom = new QLabel(this);
    lblAlbumFull = new QLabel(this);
    lblAlbumFull->setWordWrap(true);
    lblAlbumFull->hide();
    auto* form = new QFormLayout(this);
    form->addRow(BuddyLabel("&Title:", ebTitle, this), ebTitle);
    form->addRow(BuddyLabel("A&uthor:", ebAuthor, this), ebAuthor);
    form->addRow(BuddyLabel("Com&pany:", ebCompany, this), ebCompany);
    form->addRow(BuddyLabel("&E-mail:", ebEmail, this), ebEmail);
    form->addRow(BuddyLabel("Pass&word:", ebPassword, this), ebPassword);
    form->addRow(QString(), lblPasswordWarning);
    form->addRow(BuddyLabel("Co&mments", meNotes, this), meNotes);
    form->addRow(QString(), lblRoom);
    form->addRow(QString(), lblAlbumFull);
    SetTabOrder({ebTitle, ebAuthor, ebCompany, ebEmail, ebPassword, meNotes});
    NameControls({{ebTitle, "ebTitle"},
                  {ebAuthor, "ebAuthor"},
                  {ebCompany, "ebCompany"},
                  {ebEmail, "ebEmail"},
                  {ebPassword, "ebPassword"},
                  {lblPasswordWarning, "lblPasswordWarning"},
                  {meNotes, "meNotes"},
                  {lblRoom, "lblRoom"},
                  {lblAlbumFull, "lblAlbumFull"}});

    // Each lambda captures a pointer to its own Album member, so FieldEdited writes straight into
    // that member.
    for (auto [e, field] : {std::pair{ebTitle, &Album.AlbumTitle},
                            {ebAuthor, &Album.AlbumAuthor},
                            {ebCompany, &Album.AlbumCompany},
                            {ebEmail, &Album.AlbumEMail}})
        connect(e, &QLineEdit::textEdited, this, [this, e, f = field] { FieldEdited(e, *f); });
    connect(ebPassword, &QLineEdit::textEdited, this,
            [](const QString& t) { Album.AlbumPassword = t.toStdString(); });
    connect(meNotes, &QPlainTextEdit::textChanged, this, &TPrefsAlbumPage::CommentsEdited);
}

void TPrefsAlbumPage::Load() {
    // setPlainText emits textChanged; the flag makes CommentsEdited ignore it, so the loaded
    // comments are not trimmed or written back. setText on the line edits emits no textEdited, so
    // they need no guard.
    loading = true;
    ebTitle->setText(QString::fromStdString(Album.AlbumTitle));
    ebAuthor->setText(QString::fromStdString(Album.AlbumAuthor));
    ebCompany->setText(QString::fromStdString(Album.AlbumCompany));
    ebEmail->setText(QString::fromStdString(Album.AlbumEMail));
    ebPassword->setText(QString::fromStdString(Album.AlbumPassword));
    meNotes->setPlainText(CommentsForEditor(Album.AlbumComments));
    // Read back from the memo rather than taken from the converted string, so that the baseline is
    // exactly what the memo holds.
    keptComments = meNotes->toPlainText();
    ShowRoom();
    loading = false;
}

void TPrefsAlbumPage::FocusFirst() {
    ebTitle->setFocus();
}

void TPrefsAlbumPage::ShowRoom() {
    // Room that is negative, as with an album already over the limit, is shown as 0. %L formats
    // the numbers with the locale's digit grouping.
    lblRoom->setText(QString("Room left in the album file: %L1 of %L2 bytes")
                         .arg(std::max(0L, PropertiesRoomLeft(CurrentAlbumProperties())))
                         .arg(static_cast<qlonglong>(AlbumFormat::MaxProperties)));
}

void TPrefsAlbumPage::ShowAlbumFull(bool full, const QString& lost) {
    lblAlbumFull->setText(
        QString("The album file keeps at most %L1 bytes of album properties: %2 was not taken.")
            .arg(static_cast<qlonglong>(AlbumFormat::MaxProperties))
            .arg(lost));
    // The message is always rebuilt but shown only while full. An edit that fits passes false and
    // hides it again.
    lblAlbumFull->setVisible(full);
    ShowRoom();
}

void TPrefsAlbumPage::FieldEdited(QLineEdit* edit, std::string& field) {
    // The new text is stored first so that CurrentAlbumProperties measures it. If it does not fit,
    // the old value is put back in both the field and Album. setText emits no textEdited, so the
    // rollback does not re-enter this method.
    const std::string before = field;
    field = edit->text().toStdString();
    const bool fits = PropertiesRoomLeft(CurrentAlbumProperties()) >= 0;
    if (!fits) {
        field = before;
        edit->setText(QString::fromStdString(before));
    }
    ShowAlbumFull(!fits, "that text");
}

// The comments take what the album file has room for: of a paste that is
// too long the beginning that fits, and the user is told how much was left.
void TPrefsAlbumPage::CommentsEdited() {
    // Also stops the recursion from the setPlainText below, together with the signal blocker.
    if (loading) return;
    const QString typed = meNotes->toPlainText();
    QString kept = WithoutControlCharacters(typed, true);
    const auto fits = [](const QString& text) {
        AlbumFormat::AlbumProperties properties = CurrentAlbumProperties();
        properties.Comments = CommentsForAlbum(text);
        return PropertiesRoomLeft(properties) >= 0;
    };
    // The text inserted since the last edit lies between what both share at
    // their beginnings and at their ends.
    qsizetype head = 0, tail = 0;
    const qsizetype shorter = std::min(kept.size(), keptComments.size());
    while (head < shorter && kept[head] == keptComments[head])
        ++head;
    while (tail < shorter - head &&
           kept[kept.size() - 1 - tail] == keptComments[keptComments.size() - 1 - tail])
        ++tail;
    qsizetype caret = -1, lost = 0;
    if (!fits(kept)) {
        const qsizetype inserted = kept.size() - head - tail;
        const auto with = [&](qsizetype n) { return kept.left(head + n) + kept.right(tail); };
        // Binary search for the longest start of the insertion that still fits. Middle rounds up,
        // so low always moves and the loop ends. For example, with 5 inserted, 3 fits (low becomes
        // 3), 4 does not (high becomes 3), and the result is 3.
        qsizetype low = 0, high = inserted;
        while (low < high) {
            const qsizetype middle = (low + high + 1) / 2;
            if (fits(with(middle)))
                low = middle;
            else
                high = middle - 1;
        }
        // Cutting between a surrogate pair would keep half a character, so its high half goes too.
        if (low > 0 && kept[head + low - 1].isHighSurrogate()) --low;
        lost = inserted - low;
        kept = with(low);
        // The caret goes right after the part of the insertion that was kept.
        caret = head + low;
    }
    // Only a trimmed or filtered text is written back. The blocker stops that write from raising
    // textChanged again. setPlainText moves the cursor, so it is set again: to the caret after a
    // trim, or else to where the change began, capped at the text's length.
    if (kept != typed) {
        const QSignalBlocker quiet(meNotes);
        meNotes->setPlainText(kept);
        QTextCursor cursor = meNotes->textCursor();
        cursor.setPosition(static_cast<int>(caret >= 0 ? caret : std::min(head, kept.size())));
        meNotes->setTextCursor(cursor);
    }
    // Becomes the baseline for the next edit.
    keptComments = kept;
    Album.AlbumComments = CommentsForAlbum(kept);
    // The count is in QString units (UTF-16), so a character outside the basic plane counts as 2.
    ShowAlbumFull(lost > 0, QString("the last %L1 characters").arg(static_cast<qlonglong>(lost)));
}
