#include "editing/EditStep.h"

#include <algorithm>

std::size_t ObjectBytes(const TAlbumObject& o) {
    std::size_t bytes = sizeof(TAlbumObject) + o.ImagePath.capacity() + o.Bookmark.capacity() +
                        o.TextBlob.Text.capacity() + o.TextBlob.Name.capacity();
    for (const str_text& block : o.TextBlocks) bytes += block.Text.capacity() + block.Name.capacity();
    return bytes;
}

namespace {

std::size_t ListBytes(const ObjectList& objects) {
    std::size_t bytes = objects.capacity() * sizeof(KeptObject);
    for (const auto& object : objects) bytes += ObjectBytes(*object);
    return bytes;
}

std::size_t NamesBytes(const std::vector<std::string>& names) {
    std::size_t bytes = names.capacity() * sizeof(std::string);
    for (const std::string& name : names) bytes += name.capacity();
    return bytes;
}

}  // namespace

std::size_t TEditStep::Bytes() const {
    std::size_t bytes = sizeof(TEditStep) + Name.capacity() + Page.capacity();
    if (Content) {
        bytes += sizeof(TContentChange) + ListBytes(Content->Before) + ListBytes(Content->After);
        bytes += Content->DescBefore ? 2 * sizeof(str_pagedesc) : 0;
        bytes += Content->Changes.capacity() * sizeof(TObjectChange);
        for (const TObjectChange& change : Content->Changes)
            bytes += ObjectBytes(*change.Before) + ObjectBytes(*change.After);
    }
    if (PageList) bytes += NamesBytes(PageList->NamesBefore) + NamesBytes(PageList->NamesAfter);
    if (Fields) bytes += sizeof(*Fields);
    for (const TStoredPageChange& page : StoredPages)
        bytes += sizeof(page) + page.Before.capacity() + page.After.capacity();
    return bytes;
}

std::vector<std::string> TEditStep::PagesNamed() const {
    std::vector<std::string> pages;
    if (!Page.empty()) pages.push_back(Page);
    if (PageList) {
        pages.insert(pages.end(), PageList->NamesBefore.begin(), PageList->NamesBefore.end());
        pages.insert(pages.end(), PageList->NamesAfter.begin(), PageList->NamesAfter.end());
    }
    return pages;
}
