/*
 * Builds and runs the Adjust Image Links dialog. The Show buttons read the page range, gather that
 * range's image links (all of them, or only the broken ones) into rows, and list them in the tree
 * in the same order, so a tree index is also a rows index. Adjust collects the selected indices,
 * checks that something is listed and that a search string is usable, asks for confirmation, and
 * rewrites the links. The page current at construction is stored. If another page is current when
 * the dialog closes and the album has no fatal error, the stored page is made current and loaded
 * again.
 */
#include "dialogs/LinksDialog.h"

#include "core/Text.h"
#include "core/UserPort.h"
#include "dialogs/DialogSupport.h"
#include "dialogs/PageRangeEdits.h"
#include "document/AlbumState.h"
#include "document/PageStore.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QValidator>

namespace {

// This is the maximum length in characters of both the search field and the replace field.
constexpr int PathLength = 250;

// Turns what is typed into lower case as it is typed. The search string
// finds its place in a link whatever the case, so showing it lowered
// tells the user just that.
class LowerCaseInput final : public QValidator {
public:
    using QValidator::QValidator;
    // The text is lowered in place and always accepted, so every typed or pasted character is
    // kept, only in lower case.
    State validate(QString& input, int&) const override {
        input = input.toLower();
        return Acceptable;
    }
};

} // namespace

TLinks::TLinks(QWidget* parent)
    : QDialog(parent), ebSer(new QLineEdit(this)), ebRep(new QLineEdit(this)),
      ebFrom(new QLineEdit(this)), ebTo(new QLineEdit(this)),
      btLinks(new QPushButton("Show &Links", this)),
      btMissing(new QPushButton("Show &Broken", this)), btAll(new QPushButton("Select &All", this)),
      btAdjust(new QPushButton("&Adjust Links", this)), btCancel(new QPushButton("Exit", this)),
      lblLinks(new QLabel("0", this)), LV1(ResultList({"Page", "Image Link", "Ok", "Ref"}, this)),
      startPage(Album.CurrentPage) {
    setWindowTitle("Adjust Image Links");
    setModal(true);
    setSizeGripEnabled(true);
    NameControls({{ebSer, "ebSer"},
                  {ebRep, "ebRep"},
                  {ebFrom, "ebFrom"},
                  {ebTo, "ebTo"},
                  {btLinks, "btLinks"},
                  {btMissing, "btMissing"},
                  {btAll, "btAll"},
                  {btAdjust, "btAdjust"},
                  {btCancel, "btCancel"},
                  {lblLinks, "lblLinks"},
                  {LV1, "LV1"}});
    ebSer->setMaxLength(PathLength);
    ebRep->setMaxLength(PathLength);
    ebSer->setValidator(new LowerCaseInput(ebSer));
    SetUpPageRangeEdits(ebFrom, ebTo);
    for (QLineEdit* page : {ebFrom, ebTo})
        page->setMaximumWidth(60);
    LV1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // The link column takes the spare width; the page and Ok columns get fixed widths after the
    // resize below.
    LV1->header()->setSectionResizeMode(1, QHeaderView::Stretch);
    LV1->setToolTip("Select the links to adjust; Ctrl and Shift add to the selection.");
    ebSer->setToolTip("The part of the selected links to replace; letter case does not count.");
    ebRep->setToolTip("What replaces it; leave empty to remove the search string.");
    // Show Links is the default button, so Enter in a field lists links rather than adjusting
    // them.
    btLinks->setDefault(true);

    auto* fields = new QGridLayout;
    fields->addWidget(BuddyLabel("&Search String", ebSer, this), 0, 0);
    fields->addWidget(ebSer, 0, 1, 1, 3);
    fields->addWidget(BuddyLabel("&Replace String", ebRep, this), 1, 0);
    fields->addWidget(ebRep, 1, 1, 1, 3);
    fields->addWidget(BuddyLabel("&From Page", ebFrom, this), 2, 0);
    fields->addWidget(ebFrom, 2, 1, Qt::AlignLeft);
    fields->addWidget(BuddyLabel("&To Page", ebTo, this), 2, 2, Qt::AlignRight);
    fields->addWidget(ebTo, 2, 3, Qt::AlignLeft);
    fields->setColumnStretch(1, 1);
    fields->setColumnStretch(3, 1);

    auto* count = new QHBoxLayout;
    count->addWidget(new QLabel("Links listed:", this));
    count->addWidget(lblLinks);
    count->addStretch();

    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {btLinks, btMissing, btAll, btAdjust})
        buttons->addWidget(b);
    buttons->addStretch();
    buttons->addWidget(btCancel);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(count);
    layout->addWidget(LV1, 1);
    layout->addLayout(buttons);
    resize(640, 420);
    LV1->setColumnWidth(0, 50);
    LV1->setColumnWidth(2, 40);

    setTabOrder(ebSer, ebRep);
    setTabOrder(ebRep, ebFrom);
    setTabOrder(ebFrom, ebTo);
    setTabOrder(ebTo, LV1);
    setTabOrder(LV1, btLinks);
    setTabOrder(btLinks, btMissing);
    setTabOrder(btMissing, btAll);
    setTabOrder(btAll, btAdjust);
    setTabOrder(btAdjust, btCancel);

    connect(btLinks, &QPushButton::clicked, this, &TLinks::btLinksClick);
    connect(btMissing, &QPushButton::clicked, this, &TLinks::btMissingClick);
    connect(btAll, &QPushButton::clicked, this, &TLinks::btAllClick);
    connect(btAdjust, &QPushButton::clicked, this, &TLinks::btAdjustClick);
    connect(btCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TLinks::ShowLinks(bool brokenOnly) {
    const PageRange range = ReadPageRangeEdits(ebFrom, ebTo);
    // The old items go first, so the tree never mixes an earlier listing with the new rows vector.
    LV1->clear();
    {
        // The busy cursor lasts only for this block, while the links are gathered.
        BusyCursor busy;
        rows = ListImageLinks(range, brokenOnly);
    }
    QList<QTreeWidgetItem*> items;
    // The Ok column shows Y for a row whose Ok flag is set and a blank otherwise.
    for (const LinkRow& row : rows)
        items.append(
            new QTreeWidgetItem({QString::number(row.Page), QString::fromStdString(row.Link),
                                 row.Ok ? "Y" : " ", QString::number(row.Ref)}));
    LV1->addTopLevelItems(items);
    // The count shows the rows just listed, which is 0 when the range has no links.
    lblLinks->setText(QString::number(rows.size()));
}

void TLinks::btAllClick() {
    LV1->selectAll();
    LV1->setFocus();
}

void TLinks::btAdjustClick() {
    ReadPageRangeEdits(ebFrom, ebTo);
    // With something listed, both strings are trimmed and the search string is lowered again, so
    // the fields show exactly the text the adjustment uses.
    if (!rows.empty()) {
        ebSer->setText(QString::fromStdString(Trim(ebSer->text().toStdString())).toLower());
        ebRep->setText(QString::fromStdString(Trim(ebRep->text().toStdString())));
    }
    std::vector<size_t> selected;
    // Selection is taken by tree position, which matches rows because ShowLinks fills both in the
    // same order.
    for (int i = 0; i < LV1->topLevelItemCount(); ++i)
        if (LV1->topLevelItem(i)->isSelected()) selected.push_back(static_cast<size_t>(i));
    const std::string search = ebSer->text().toStdString();
    // NothingListed shows a hint and stops. NoSearchText stops without a message. Only Ready goes
    // on to the confirmation.
    switch (CheckLinkAdjustment(rows, search)) {
    case LinkAdjustment::NothingListed:
        InfoMessage("Please click on the Show Missing or Show Links buttons to show and select "
                    "image file links.");
        return;
    case LinkAdjustment::NoSearchText:
        return;
    case LinkAdjustment::Ready:
        break;
    }
    if (!ConfirmYesNo("Ready to adjust all selected links - continue ?")) return;
    // The tree is not refreshed, so the message sends the user back to Show Links to see the new
    // paths.
    if (AdjustLinks(rows, selected, search, ebRep->text().toStdString()))
        InfoMessage("Links adjusted - click on Show Links to see the changes.");
}

void TLinks::done(int result) {
    // done runs for OK, Exit, Escape and closing the window alike, so every way out passes through
    // this restore.
    if (Album.CurrentPage != startPage && !Album.FatalError) {
        Album.CurrentPage = startPage;
        LoadPage();
    }
    QDialog::done(result);
}
