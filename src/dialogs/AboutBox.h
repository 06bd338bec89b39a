#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// The about box: the program's picture, name and version, the Qt version it
// runs on, the licence, the web site (a click starts the browser) and a
// few words on what the program is for.
class TAboutBox : public QDialog {
    Q_OBJECT
public:
    explicit TAboutBox(const QPixmap& picture, QWidget* parent = nullptr);

    // "Version 1.2.3", from the build's project version.
    static QString VersionText();

private:
    // The controls are named after their members.
    QLabel* lblProduct = nullptr;
    QLabel* lblVersion = nullptr;
    QLabel* lblWeb = nullptr;
    QPushButton* btOkay = nullptr;
};
