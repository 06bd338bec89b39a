#pragma once

#include "editing/PageReorder.h"

#include <QDialog>
#include <QListWidget>
#include <optional>
#include <vector>

class QListWidgetItem;
class QPushButton;
class QRadioButton;

// The reorganized list: takes drops from the drag list only.
class TReorganizedList : public QListWidget {
    Q_OBJECT
public:
    TReorganizedList(QWidget* dragSource, QWidget* parent);

signals:
    // A drop from the drag list on the item at `row` (-1: none there).
    void PagesDropped(int row);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    QWidget* dragSource;
};

// Reorganize Album Pages: pages are dragged from the drag list (album
// order, several at once) onto the reorganized list, inserted after or
// before the page dropped on, or exchanged with it. "Move Selected" does
// the same drop from the keyboard, onto the reorganized list's current item.
class TChangePages : public QDialog {
    Q_OBJECT
public:
    TChangePages(int pageCount, QWidget* parent = nullptr);

    // Drops the drag list's selection on the reorganized list's item at `row`.
    void DropAt(int row);
    // Page numbers (1-based) in the reorganized list's order.
    std::vector<int> Reorganized() const;
    // The new album order: position k takes the page at old index order[k].
    std::vector<int> NewOrder() const;

    // Shows the dialog for an album of `pageCount` pages: the new order on
    // OK, nothing on Cancel.
    static std::optional<std::vector<int>> Ask(int pageCount, QWidget* parent = nullptr);

private:
    // Shows the page of a list item in the one-page preview; the editor's
    // page and view are as before afterwards.
    void ViewPage(const QListWidgetItem* item);
    void btResetClick();
    void ShowReorganized(const std::vector<int>& pages, int currentRow);
    ReorganizationMode Mode() const;

    // The controls are named after their members; OK is btOkay.
    QListWidget* LB1;
    TReorganizedList* LB2;
    QRadioButton* rbAfter;
    QRadioButton* rbBefore;
    QRadioButton* rbSwap;
    QPushButton* btView1; // "View Page" under each list
    QPushButton* btView2;
    QPushButton* btMove;
    QPushButton* btReset;
    QPushButton* btOK;
};
