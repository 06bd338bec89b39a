#pragma once

#include <QWidget>
#include <functional>

class QHBoxLayout;
class QToolButton;

// The floating alignment palette "Alignment Options": a tool window that
// stays above the main window, with a button for every alignment command.
class TAligner : public QWidget {
    Q_OBJECT
public:
    explicit TAligner(QWidget* mainWindow);

    // Runs the alignment command of a button's Tag.
    std::function<void(int tag)> OnAlign;
    // The palette was closed from its own title bar.
    std::function<void()> OnClosed;

    // Whether it has been shown since start-up (it is placed then).
    bool Placed = false;

    // A button of the bottom row that runs a command of the main window;
    // `hint` is "short|long" like the other buttons' hints.
    QToolButton* AddCommandButton(const QString& caption, const QString& name, const QString& hint,
                                  std::function<void()> command);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;

private:
    QHBoxLayout* commandRow;
};
