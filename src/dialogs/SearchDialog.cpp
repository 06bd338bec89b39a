/*
 * Modal album search. btFindClick normalises the text, reads the page range and the location
 * boxes, and runs SearchAlbum with the main window's painting held back. It then lists the results
 * in LV1, keeping matches row for row with the list. btGotoClick makes the chosen match's page
 * current, can select every match on that page, and accepts. reject makes startPage current again
 * when the current page has moved.
 */
#include "dialogs/SearchDialog.h"

#include "core/Text.h"
#include "core/UserPort.h"
#include "dialogs/DialogSupport.h"
#include "dialogs/PageRangeEdits.h"
#include "document/AlbumState.h"
#include "document/ObjectKind.h"
#include "document/PageStore.h"
#include "editing/EditingState.h"
#include "editing/Selection.h"
#include "render/PageView.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Holds painting of the main window back while other pages are in memory.
class PaintingHeld {
public:
    // The earlier value is saved so that nesting holds works: when painting is already suspended,
    // it stays suspended after this hold ends.
    PaintingHeld() : was(PaintSuspended) { PaintSuspended = true; }
    ~PaintingHeld() { PaintSuspended = was; }
    // Copying is deleted so that only one object restores the saved value.
    PaintingHeld(const PaintingHeld&) = delete;
    PaintingHeld& operator=(const PaintingHeld&) = delete;

private:
    bool was;
};

} // namespace

TSearcher::TSearcher(QWidget* parent)
    : QDialog(parent), ebSearch(new QLineEdit(this)), ebFrom(new QLineEdit(this)),
      ebTo(new QLineEdit(this)), cbText(new QCheckBox("Text &Objects", this)),
      cbImage(new QCheckBox("Image &Links", this)), cbTitle(new QCheckBox("Title &Areas", this)),
      cbBook(new QCheckBox("&Bookmarks", this)), cbAbove(new QCheckBox("Abo&ve Text", this)),
      cbBelow(new QCheckBox("Belo&w Text", this)), cbInside(new QCheckBox("I&nside Text", this)),
      cbOntop(new QCheckBox("&Image Text", this)), btFind(new QPushButton("&Find", this)),
      LV1(ResultList({"Page", "Found In", "Ref"}, this)), lblMatches(new QLabel("0", this)),
      cbSelect(new QCheckBox("Select Matched Objects", this)),
      btGoto(new QPushButton("&Go to Page", this)), btCancel(new QPushButton("Exit", this)),
      startPage(Album.CurrentPage) {
    setWindowTitle("Album Text Search");
    setModal(true);
    setSizeGripEnabled(true);
    NameControls({{ebSearch, "ebSearch"},
                  {ebFrom, "ebFrom"},
                  {ebTo, "ebTo"},
                  {cbText, "cbText"},
                  {cbImage, "cbImage"},
                  {cbTitle, "cbTitle"},
                  {cbBook, "cbBook"},
                  {cbAbove, "cbAbove"},
                  {cbBelow, "cbBelow"},
                  {cbInside, "cbInside"},
                  {cbOntop, "cbOntop"},
                  {btFind, "btFind"},
                  {LV1, "LV1"},
                  {lblMatches, "lblMatches"},
                  {cbSelect, "cbSelect"},
                  {btGoto, "btGoto"},
                  {btCancel, "btCancel"}});
    SetUpPageRangeEdits(ebFrom, ebTo);
    for (QLineEdit* page : {ebFrom, ebTo})
        page->setMaximumWidth(60);
    for (QCheckBox* box : Locations())
        box->setChecked(true);
    cbSelect->setChecked(true);
    LV1->setSelectionMode(QAbstractItemView::SingleSelection);
    // The "Found In" column takes the spare width.
    LV1->header()->setSectionResizeMode(1, QHeaderView::Stretch);
    btFind->setDefault(true);

    auto* fields = new QGridLayout;
    auto* findLabel = new QLabel("&Text to find", this);
    findLabel->setBuddy(ebSearch);
    auto* fromLabel = new QLabel("&Starting Page", this);
    fromLabel->setBuddy(ebFrom);
    auto* toLabel = new QLabel("&Ending Page", this);
    toLabel->setBuddy(ebTo);
    fields->addWidget(findLabel, 0, 0);
    fields->addWidget(ebSearch, 0, 1, 1, 3);
    fields->addWidget(fromLabel, 1, 0);
    fields->addWidget(ebFrom, 1, 1, Qt::AlignLeft);
    fields->addWidget(toLabel, 1, 2, Qt::AlignRight);
    fields->addWidget(ebTo, 1, 3, Qt::AlignLeft);
    fields->setColumnStretch(1, 1);
    fields->setColumnStretch(3, 1);

    auto* where = new QGroupBox("Search Locations", this);
    auto* boxes = new QGridLayout(where);
    const auto locations = Locations();
    for (size_t i = 0; i < locations.size(); ++i)
        boxes->addWidget(locations[i], static_cast<int>(i % 4), static_cast<int>(i / 4));

    auto* count = new QHBoxLayout;
    count->addWidget(new QLabel("Matches:", this));
    count->addWidget(lblMatches);
    count->addStretch();
    count->addWidget(btFind);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cbSelect);
    buttons->addStretch();
    buttons->addWidget(btGoto);
    buttons->addWidget(btCancel);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(where);
    layout->addLayout(count);
    layout->addWidget(LV1, 1);
    layout->addLayout(buttons);
    resize(440, 480);
    LV1->setColumnWidth(0, 50);

    QWidget* previous = ebSearch;
    for (QWidget* next : std::initializer_list<QWidget*>{
             ebFrom, ebTo, cbText, cbImage, cbTitle, cbBook, cbAbove, cbBelow, cbInside, cbOntop,
             btFind, LV1, cbSelect, btGoto, btCancel}) {
        // Chains the tab order so that each widget in the list follows the one before it.
        setTabOrder(previous, next);
        previous = next;
    }

    connect(btFind, &QPushButton::clicked, this, &TSearcher::btFindClick);
    connect(btGoto, &QPushButton::clicked, this, &TSearcher::btGotoClick);
    connect(btCancel, &QPushButton::clicked, this, &TSearcher::reject);
    // A double-click on a row works like Go to Page.
    connect(LV1, &QTreeWidget::itemDoubleClicked, this, &TSearcher::btGotoClick);
}

std::array<QCheckBox*, SearchLocationCount> TSearcher::Locations() const {
    // The order must match the indexes of SearchLocations, because btFindClick copies the checks
    // into it by position.
    return {cbText, cbImage, cbTitle, cbBook, cbAbove, cbBelow, cbInside, cbOntop};
}

void TSearcher::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    ebSearch->setFocus();
}

void TSearcher::btFindClick() {
    // "  Foo " becomes "foo", and it is written back so the entry shows what was searched for.
    const std::string text = LowerText(Trim(ebSearch->text().toStdString()));
    ebSearch->setText(QString::fromStdString(text));
    // An empty text starts no search and leaves the earlier results listed.
    if (text.empty()) return;
    const PageRange range = ReadPageRangeEdits(ebFrom, ebTo);
    SearchLocations where{};
    const auto locations = Locations();
    for (size_t i = 0; i < locations.size(); ++i)
        where[i] = locations[i]->isChecked();
    LV1->clear();
    {
        BusyCursor busy;
        PaintingHeld held;
        // The braces end the busy cursor and the painting hold as soon as the search returns.
        matches = SearchAlbum(text, where, range);
    }
    QList<QTreeWidgetItem*> items;
    for (const SearchMatch& m : matches)
        items.append(new QTreeWidgetItem(
            {QString::number(m.Page), FoundInLabel(m.FoundIn), QString::number(m.Ref)}));
    // The rows are added in match order, so row i is matches[i].
    LV1->addTopLevelItems(items);
    lblMatches->setText(QString::number(matches.size()));
}

void TSearcher::btGotoClick() {
    QTreeWidgetItem* item = LV1->currentItem();
    // A current item that is not selected counts as no choice, and row is then -1.
    const int row = item && item->isSelected() ? LV1->indexOfTopLevelItem(item) : -1;
    if (row < 0 || static_cast<size_t>(row) >= matches.size()) {
        InfoMessage("You must select an entry for the page you want in the search results window.");
        return;
    }
    const int page = matches[static_cast<size_t>(row)].Page;
    // Page counts from 1, so page 1 becomes CurrentPage 0; a page outside the album is ignored and
    // the dialog stays open.
    if (page < 1 || page > Album.PageCount) return;
    Album.CurrentPage = page - 1;
    // When the page fails to load the dialog stays open.
    if (!LoadPage()) return;
    if (cbSelect->isChecked()) {
        // Every match of that page, not only the chosen row; a grouped
        // object comes with its group, as a click would select it.
        for (const SearchMatch& m : matches) {
            // Ref indexes PageObjects on the loaded page; a match whose index falls outside it is
            // skipped.
            if (m.Page != page || m.Ref < 0 ||
                static_cast<size_t>(m.Ref) >= Album.PageObjects.size())
                continue;
            TAlbumObject& object = *Album.PageObjects[static_cast<size_t>(m.Ref)];
            if (IsDecoration(object.Kind)) continue;
            SelectUnit(object);
            // Each selected object becomes the reference in turn, so the last match selected is
            // the one that stays.
            SetReferenceObject(&object);
        }
    }
    accept();
}

void TSearcher::reject() {
    // The start page is loaded again only when it is no longer current and no fatal error is set.
    if (Album.CurrentPage != startPage && !Album.FatalError) {
        Album.CurrentPage = startPage;
        LoadPage();
    }
    QDialog::reject();
}
