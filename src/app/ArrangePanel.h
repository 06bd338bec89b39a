#pragma once

#include <QFrame>
#include <functional>

class QLabel;

// The arrangement part of the tool box: the six page alignment buttons
// (tbAlign1 to tbAlign6) and the eight nudge buttons (Nud1 to Nud8) around
// the nudge field, which pops up the nudge step choices. It stands at the
// foot of the tool box.
class TArrangePanel : public QFrame {
    Q_OBJECT
public:
    explicit TArrangePanel(QWidget* parent);

    std::function<void(int tag)> OnAlign;
    std::function<void(int tag)> OnNudge;
    std::function<void()> OnNudgeFieldClicked;

    void SetNudgeLabel(const QString& text);
    QWidget* NudgeField() const { return shpNudge; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void PlaceInToolBox();

    QFrame* shpNudge;
    QLabel* lblNudge;
};
