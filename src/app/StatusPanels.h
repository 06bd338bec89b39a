#pragma once

#include <QGlyphRun>
#include <QRawFont>
#include <QStaticText>
#include <QWidget>
#include <array>

// The status bar's six panels: 0 pointer position, 1-4 the box of the
// object being placed, moved or sized, 5 the hint and help line. They take
// new text at every mouse move, so each is painted here as a sunken panel
// with its text laid out once, and a new text repaints its own panel only:
// nothing is laid out again and nothing under the panels is painted.
// A text of Latin letters, digits and signs is set glyph by glyph from the
// font's own table, which is much quicker than shaping it; any other text
// is shaped, so that joining scripts, combining marks and characters the
// font lacks come out right.
class TStatusPanels : public QWidget {
    Q_OBJECT
public:
    static constexpr int PanelCount = 6;

    explicit TStatusPanels(QWidget* parent);
    void SetPanel(int index, const QString& text);
    QString Panel(int index) const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect PanelRect(int index) const;
    void LayOut(int index, const QString& text);

    // One panel's text as it is painted: a glyph run, or shaped text.
    struct LaidOutText {
        QGlyphRun glyphs;
        QStaticText shaped;
        bool isShaped = false;
        double width = 0;
    };

    QRawFont raw;
    std::array<QString, PanelCount> texts;
    std::array<LaidOutText, PanelCount> laidOut;
};
