/*
 * Builds the Reorganize Album Pages dialog. The drag list keeps the album's pages in order, and
 * the reorganized list holds the order being built. A drag ends in the reorganized list's
 * PagesDropped signal, and Move Selected calls the same DropAt with the current row. DropAt
 * rebuilds the reorganized list from page numbers read back out of the item captions, so the "Page
 * n" texts are the only state the two lists share. Ask runs the dialog and, on OK, turns the
 * reorganized order into 0-based indices.
 */
#include "dialogs/ChangePages.h"

#include "dialogs/DialogSupport.h"
#include "dialogs/PagePreview.h"
#include "editing/EditorWindow.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Every item's caption; PageOfItem and ViewPage read the page number back from it, so the format
// here and the parsing there must change together.
QString PageItem(int page) {
    return QString("Page %1").arg(page);
}

// The number after "Page ".
int PageOfItem(const QListWidgetItem* item) {
    // Skips the five characters of "Page "; text that does not parse gives 0, which no item
    // carries since pages start at 1.
    return item->text().mid(5).toInt();
}

} // namespace

TReorganizedList::TReorganizedList(QWidget* dragSource, QWidget* parent)
    : QListWidget(parent), dragSource(dragSource) {
    setAcceptDrops(true);
    setDragDropMode(QAbstractItemView::DropOnly);
    setSelectionMode(QAbstractItemView::SingleSelection);
}

void TReorganizedList::dragEnterEvent(QDragEnterEvent* event) {
    if (event->source() == dragSource)
        event->acceptProposedAction();
    else
        event->ignore();
}

void TReorganizedList::dragMoveEvent(QDragMoveEvent* event) {
    if (event->source() == dragSource)
        event->acceptProposedAction();
    else
        event->ignore();
}

void TReorganizedList::dropEvent(QDropEvent* event) {
    if (event->source() != dragSource) {
        event->ignore();
        return;
    }
    // A copy for the drag list: its items stay where they are.
    event->setDropAction(Qt::CopyAction);
    event->accept();
    // Row -1 when the drop lands below the last item or on empty space.
    const QModelIndex at = indexAt(event->position().toPoint());
    emit PagesDropped(at.isValid() ? at.row() : -1);
}

TChangePages::TChangePages(int pageCount, QWidget* parent)
    : QDialog(parent), LB1(new QListWidget(this)), LB2(new TReorganizedList(LB1, this)),
      rbAfter(new QRadioButton("Insert &After", this)),
      rbBefore(new QRadioButton("Insert &Before", this)),
      rbSwap(new QRadioButton("&Exchange Pages", this)),
      btView1(new QPushButton("&View Page", this)), btView2(new QPushButton("V&iew Page", this)),
      btMove(new QPushButton("&Move Selected", this)), btReset(new QPushButton("Reset", this)) {
    setWindowTitle("Reorganize Album Pages");
    setModal(true);
    NameControls({{LB1, "LB1"},
                  {LB2, "LB2"},
                  {rbAfter, "rbAfter"},
                  {rbBefore, "rbBefore"},
                  {rbSwap, "rbSwap"},
                  {btView1, "btView1"},
                  {btView2, "btView2"},
                  {btMove, "btMove"},
                  {btReset, "btReset"}});
    // Extended selection lets several pages travel in one drag or one Move Selected.
    LB1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    LB1->setDragEnabled(true);
    LB1->setDragDropMode(QAbstractItemView::DragOnly);
    LB1->setDefaultDropAction(Qt::CopyAction);
    for (int page = 1; page <= pageCount; ++page)
        LB1->addItem(PageItem(page));
    // Fills the reorganized list with the album order before any drop can happen.
    btResetClick();
    rbAfter->setChecked(true);
    const OkCancelRow okCancel = MakeOkCancelRow(this);
    btOK = okCancel.Ok;
    QPushButton* btCancel = okCancel.Cancel;
    const QString hint = "Click and drag from the drag list column to the reorganized column.";
    for (QWidget* w : {static_cast<QWidget*>(LB1), static_cast<QWidget*>(LB2)})
        w->setToolTip(hint);
    btMove->setToolTip(
        "Moves the pages selected in the drag list to the current page of the reorganized list.");

    auto* lists = new QGridLayout;
    auto* label1 = new QLabel("Page Drag List:", this);
    auto* label2 = new QLabel("Reorganized List:", this);
    label1->setBuddy(LB1);
    label2->setBuddy(LB2);
    lists->addWidget(label1, 0, 0);
    lists->addWidget(label2, 0, 1);
    lists->addWidget(LB1, 1, 0);
    lists->addWidget(LB2, 1, 1);
    lists->addWidget(btView1, 2, 0, Qt::AlignLeft);
    lists->addWidget(btView2, 2, 1, Qt::AlignLeft);

    auto* modes = new QGroupBox("Reorganization Mode:", this);
    auto* modeRow = new QHBoxLayout(modes);
    for (QRadioButton* b : {rbAfter, rbBefore, rbSwap})
        modeRow->addWidget(b);

    auto* note = new QLabel(hint, this);
    note->setWordWrap(true);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btMove);
    buttons->addWidget(btReset);
    buttons->addStretch();
    buttons->addWidget(okCancel.Box);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(lists, 1);
    layout->addWidget(modes);
    layout->addWidget(note);
    layout->addLayout(buttons);
    resize(std::max(394, sizeHint().width()), std::max(281, sizeHint().height()));

    setTabOrder(LB1, btView1);
    setTabOrder(btView1, LB2);
    setTabOrder(LB2, btView2);
    setTabOrder(btView2, rbAfter);
    setTabOrder(rbAfter, btMove);
    setTabOrder(btMove, btReset);
    setTabOrder(btReset, btOK);
    setTabOrder(btOK, btCancel);

    connect(LB2, &TReorganizedList::PagesDropped, this, &TChangePages::DropAt);
    // The drag list shows the last of its selected pages; the reorganized
    // list its current item.
    connect(btView1, &QPushButton::clicked, this, [this] {
        // Takes the last selected item in row order, not the most recently clicked one: with pages
        // 2 and 5 selected, page 5 is shown.
        const QListWidgetItem* last = nullptr;
        for (int row = 0; row < LB1->count(); ++row)
            if (LB1->item(row)->isSelected()) last = LB1->item(row);
        ViewPage(last);
    });
    connect(btView2, &QPushButton::clicked, this, [this] { ViewPage(LB2->currentItem()); });
    // currentRow is -1 with no current item, which DropAt passes on just as it does a drop below
    // the last item.
    connect(btMove, &QPushButton::clicked, this, [this] { DropAt(LB2->currentRow()); });
    connect(btReset, &QPushButton::clicked, this, &TChangePages::btResetClick);
    connect(btOK, &QPushButton::clicked, this, &QDialog::accept);
}

void TChangePages::ViewPage(const QListWidgetItem* item) {
    if (!item) return;
    // Same parsing as PageOfItem; a page below 1 means the caption did not parse, and nothing is
    // shown.
    const int page = item->text().mid(QString("Page ").size()).toInt();
    if (page < 1) return;
    TPrevu::Run(this, 0, page - 1);
    CurrentEditorWindow().ShowNewPage();
}

ReorganizationMode TChangePages::Mode() const {
    if (rbBefore->isChecked()) return ReorganizationMode::InsertBefore;
    if (rbSwap->isChecked()) return ReorganizationMode::Exchange;
    return ReorganizationMode::InsertAfter;
}

void TChangePages::DropAt(int row) {
    std::vector<int> selected;
    // Selected pages in drag-list order, whatever order they were clicked in.
    for (int i = 0; i < LB1->count(); ++i)
        if (LB1->item(i)->isSelected()) selected.push_back(PageOfItem(LB1->item(i)));
    std::vector<int> pages = Reorganized();
    // The page number on the target row, taken before the drop: dropping on row 2 of [1, 2, 3, 4]
    // gives 3, and an out-of-range row gives 0.
    const int target =
        row >= 0 && row < static_cast<int>(pages.size()) ? pages[static_cast<size_t>(row)] : 0;
    DropPages(pages, selected, row, Mode());
    // The page dropped on stays the current item, so that further moves
    // from the keyboard go on from it.
    const auto at = std::find(pages.begin(), pages.end(), target);
    // When the target page is not found the current row is kept, and ShowReorganized clamps it
    // into the new list.
    ShowReorganized(pages,
                    at == pages.end() ? LB2->currentRow() : static_cast<int>(at - pages.begin()));
}

std::vector<int> TChangePages::Reorganized() const {
    std::vector<int> pages;
    for (int i = 0; i < LB2->count(); ++i)
        pages.push_back(PageOfItem(LB2->item(i)));
    return pages;
}

std::vector<int> TChangePages::NewOrder() const {
    // Page numbers become old indices by subtracting one: [3, 1, 2] gives [2, 0, 1].
    std::vector<int> order = Reorganized();
    for (int& page : order)
        --page;
    return order;
}

void TChangePages::btResetClick() {
    std::vector<int> pages;
    // Nothing here reorders the drag list, so its items give the album order 1..pageCount.
    for (int i = 0; i < LB1->count(); ++i)
        pages.push_back(PageOfItem(LB1->item(i)));
    ShowReorganized(pages, 0);
}

void TChangePages::ShowReorganized(const std::vector<int>& pages, int currentRow) {
    // The list is rebuilt rather than edited, so item objects do not survive a drop; callers keep
    // rows or page numbers, not items.
    LB2->clear();
    for (int page : pages)
        LB2->addItem(PageItem(page));
    if (!pages.empty())
        LB2->setCurrentRow(std::clamp(currentRow, 0, static_cast<int>(pages.size()) - 1));
}

std::optional<std::vector<int>> TChangePages::Ask(int pageCount, QWidget* parent) {
    TChangePages dialog(pageCount, parent);
    // NewOrder is read before the dialog goes out of scope; Cancel or closing the window gives
    // nothing.
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.NewOrder();
}
