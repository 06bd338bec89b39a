#pragma once

#include <QWidget>
#include <string>

class QLabel;
class QLineEdit;
class QPlainTextEdit;

// The "Album" page of the preferences: the open album's title, author,
// company, e-mail, password and comments, edited in place. The album file
// has room for only so many bytes of them: the page shows what is left and
// takes no more than fits.
class TPrefsAlbumPage : public QWidget {
    Q_OBJECT
public:
    explicit TPrefsAlbumPage(QWidget* parent = nullptr);

    void Load();
    // The focus goes to the title.
    void FocusFirst();

private:
    void FieldEdited(QLineEdit* edit, std::string& field);
    void CommentsEdited();
    void ShowRoom();
    void ShowAlbumFull(bool full, const QString& lost);

    QString keptComments;
    bool loading = false;

    // Named after their members.
    QLineEdit* ebTitle;
    QLineEdit* ebAuthor;
    QLineEdit* ebCompany;
    QLineEdit* ebEmail;
    QLineEdit* ebPassword;
    QLabel* lblPasswordWarning;
    QPlainTextEdit* meNotes;
    QLabel* lblRoom;
    QLabel* lblAlbumFull;
};
