/*
 * Estimates the memory a history step holds and builds, applies and merges per-object field
 * changes. ObjectChangeBetween compares the StoredFields tuples of two copies of an object field
 * by field and keeps each differing field's index with its before and after values in std::any.
 * ApplyObjectChange writes those values back by index through the tuple StoredFields gives for the
 * live object. JoinObjectChange folds a later change of the same object into an earlier one.
 */
#include "editing/EditStep.h"

#include "document/ObjectStoredFields.h"

#include <algorithm>
#include <type_traits>
#include <utility>

// A rough count: the object itself plus the reserved capacity of its strings and of each text
// block's strings.
std::size_t ObjectBytes(const TAlbumObject& o) {
    std::size_t bytes = sizeof(TAlbumObject) + o.ImagePath.capacity() + o.Bookmark.capacity() +
                        o.TextBlob.Text.capacity() + o.TextBlob.Name.capacity();
    for (const str_text& block : o.TextBlocks)
        bytes += block.Text.capacity() + block.Name.capacity();
    return bytes;
}

namespace {

// The memory a field's value takes outside its std::any: none for the
// numbers, which the any holds in place.
std::size_t HeldBytes(const std::string& s) {
    return sizeof(s) + s.capacity();
}
std::size_t HeldBytes(const str_border& b) {
    return sizeof(b) + b.Image.capacity();
}
std::size_t HeldBytes(const str_textblob& t) {
    return sizeof(t) + t.Text.capacity() + t.Name.capacity();
}
template <std::size_t N> std::size_t HeldBytes(const std::array<str_text, N>& blocks) {
    std::size_t bytes = sizeof(blocks);
    for (const str_text& block : blocks)
        bytes += block.Text.capacity() + block.Name.capacity();
    return bytes;
}
template <typename T> std::enable_if_t<std::is_arithmetic_v<T>, std::size_t> HeldBytes(const T&) {
    return 0;
}

template <typename Tuple, std::size_t... I>
void CollectChanges(const Tuple& before, const Tuple& after, TObjectChange& change,
                    std::index_sequence<I...>) {
    // A field whose values compare equal is skipped, so two identical objects give an empty field
    // list.
    auto one = [&](auto field, const auto& b, const auto& a) {
        if (b == a) return;
        // The field's position in the tuple becomes its number, the number that SetField later
        // matches.
        change.Fields.push_back({static_cast<int>(field), b, a});
        change.ValueBytes += HeldBytes(b) + HeldBytes(a);
    };
    (one(I, std::get<I>(before), std::get<I>(after)), ...);
}

template <typename Tuple, std::size_t... I>
void SetField(Tuple&& fields, int field, const std::any& value, std::index_sequence<I...>) {
    // Every field is visited, and only the one whose position equals the number is assigned. A
    // number outside the tuple assigns nothing, and a value of another type makes std::any_cast
    // throw.
    auto one = [&](std::size_t index, auto& target) {
        if (static_cast<int>(index) == field)
            target = std::any_cast<std::decay_t<decltype(target)>>(value);
    };
    (one(I, std::get<I>(fields)), ...);
}

std::size_t ListBytes(const ObjectList& objects) {
    // Counts the list's pointer slots by capacity, then each object they point to.
    std::size_t bytes = objects.capacity() * sizeof(KeptObject);
    for (const auto& object : objects)
        bytes += ObjectBytes(*object);
    return bytes;
}

std::size_t NamesBytes(const std::vector<std::string>& names) {
    std::size_t bytes = names.capacity() * sizeof(std::string);
    for (const std::string& name : names)
        bytes += name.capacity();
    return bytes;
}

} // namespace

std::size_t TEditStep::Bytes() const {
    std::size_t bytes = sizeof(TEditStep) + Name.capacity() + Page.capacity();
    if (Content) {
        bytes += ListBytes(Content->Before) + ListBytes(Content->After);
        // Both descriptors are counted whenever DescBefore is set.
        bytes += Content->DescBefore ? 2 * sizeof(str_pagedesc) : 0;
        bytes += Content->Changes.capacity() * sizeof(TObjectChange);
        // Capacity is counted rather than size, which is why ObjectChangeBetween trims the field
        // list.
        for (const TObjectChange& change : Content->Changes)
            bytes += change.Fields.capacity() * sizeof(TFieldChange) + change.ValueBytes;
    }
    if (PageList) bytes += NamesBytes(PageList->NamesBefore) + NamesBytes(PageList->NamesAfter);
    if (Fields) bytes += sizeof(*Fields);
    for (const TStoredPageChange& page : StoredPages)
        bytes += sizeof(page) + page.Before.capacity() + page.After.capacity();
    return bytes;
}

std::vector<std::string> TEditStep::PagesNamed() const {
    std::vector<std::string> pages;
    // Duplicates are kept. For example, Page "A" with names {A,B} before and {A,B,C} after gives
    // A, A, B, A, B, C.
    if (!Page.empty()) pages.push_back(Page);
    if (PageList) {
        pages.insert(pages.end(), PageList->NamesBefore.begin(), PageList->NamesBefore.end());
        pages.insert(pages.end(), PageList->NamesAfter.begin(), PageList->NamesAfter.end());
    }
    return pages;
}

TObjectChange ObjectChangeBetween(int index, const TAlbumObject& before, bool selectedBefore,
                                  const TAlbumObject& after, bool selectedAfter) {
    TObjectChange change;
    change.Index = index;
    change.SelectedBefore = selectedBefore;
    change.SelectedAfter = selectedAfter;
    const auto fieldsBefore = StoredFields(before);
    CollectChanges(fieldsBefore, StoredFields(after), change,
                   std::make_index_sequence<std::tuple_size_v<decltype(fieldsBefore)>>{});
    // Trims spare capacity so that Bytes, which counts capacity, matches what the change really
    // holds.
    change.Fields.shrink_to_fit();
    return change;
}

void ApplyObjectChange(const TObjectChange& change, TAlbumObject& object, bool back) {
    auto fields = StoredFields(object);
    for (const TFieldChange& field : change.Fields)
        SetField(fields, field.Field, back ? field.Before : field.After,
                 std::make_index_sequence<std::tuple_size_v<decltype(fields)>>{});
}

void JoinObjectChange(TObjectChange& change, TObjectChange&& later) {
    // A field in both changes keeps the earlier Before and takes the later After. For example,
    // left 10→12 followed by 12→15 becomes 10→15. A field only in the later change is appended as
    // it is.
    for (TFieldChange& field : later.Fields) {
        const auto same =
            std::find_if(change.Fields.begin(), change.Fields.end(),
                         [&](const TFieldChange& f) { return f.Field == field.Field; });
        if (same != change.Fields.end())
            same->After = std::move(field.After);
        else
            change.Fields.push_back(std::move(field));
    }
    // SelectedBefore stays the earlier one's, so the joined change spans both.
    change.SelectedAfter = later.SelectedAfter;
    change.ValueBytes += later.ValueBytes;
}
