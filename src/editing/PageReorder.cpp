#include "editing/PageReorder.h"

#include <algorithm>

namespace {

// Takes the selected pages out of the list; they come back in their
// drag-list order.
void TakeOut(std::vector<int>& list, const std::vector<int>& selected) {
    std::erase_if(list, [&](int page) {
        return std::find(selected.begin(), selected.end(), page) != selected.end();
    });
}

} // namespace

void DropPages(std::vector<int>& reorganized, const std::vector<int>& selected, int target,
               ReorganizationMode mode) {
    if (target < 0 || target >= static_cast<int>(reorganized.size()) || selected.empty()) return;
    const int onto = reorganized[static_cast<size_t>(target)];
    if (mode == ReorganizationMode::Exchange) {
        if (selected.size() != 1 || selected.front() == onto) return;
        const auto a = std::find(reorganized.begin(), reorganized.end(), onto);
        const auto b = std::find(reorganized.begin(), reorganized.end(), selected.front());
        if (b != reorganized.end()) std::iter_swap(a, b);
        return;
    }
    TakeOut(reorganized, selected);
    auto at = std::find(reorganized.begin(), reorganized.end(), onto);
    // Dropped after the last item, or onto one of the moved pages: at the end.
    if (mode == ReorganizationMode::InsertAfter && at != reorganized.end() &&
        at + 1 != reorganized.end())
        ++at;
    else if (mode == ReorganizationMode::InsertAfter)
        at = reorganized.end();
    reorganized.insert(at, selected.begin(), selected.end());
}
