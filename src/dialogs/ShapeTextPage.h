#pragma once

#include "dialogs/TextBlockPage.h"

#include <QWidget>
#include <cstdint>

struct TShapeEditing;

// The "Text" page of the shape dialog: the four text blocks of the scratch
// shape, one shown at a time, with its lines, font, colour and alignment.
// Ctrl+E in the lines opens the enlarged entry.
class TShapeTextPage : public QWidget {
    Q_OBJECT
public:
    explicit TShapeTextPage(TShapeEditing& editing, QWidget* parent = nullptr);

    // Shows the chosen block of the scratch shape.
    void ShowBlock();
    // The focus goes to the block's lines.
    void FocusLines();
    // The block's lines are all selected, to be typed over.
    void SelectLines();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ConnectControls();
    int CurrentBlock() const;
    void LinesChanged();
    void ChooseFont();
    void ChooseColor();
    void Align(std::uint8_t align);
    void OpenEnlargedEntry();

    TShapeEditing& editing;
    // Set while a block is shown, so that showing is not taken for typing.
    bool showingBlock = false;

    TTextBlockPage controls;
};
