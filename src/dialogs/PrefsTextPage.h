#pragma once

#include "dialogs/TextBlockPage.h"

#include <QWidget>

// The "Object Text" page of the preferences: the lines, font, colour and
// alignment each of the four text blocks of a new shape starts with. It
// edits Settings in place; Ctrl+E opens the lines in a larger window.
class TPrefsTextPage : public QWidget {
    Q_OBJECT
public:
    explicit TPrefsTextPage(QWidget* parent = nullptr);

    // Shows the block above the border.
    void Load();
    int TextBlock() const { return block; }
    // The focus goes to the block's lines, all selected.
    void FocusFirst();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ConnectControls();
    void SelectTextBlock(int block);
    void ShowBlockFont();
    void OpenEnlargedEntry();

    int block = 0;
    bool loading = false;

    // The text-block controls, named where they are built.
    TTextBlockPage controls;
};
