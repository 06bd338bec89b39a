/*
 * Builds the fixed starting page description, whose numbers match the PageSetup defaults of the
 * settings key table, and the alignment rule its title slots share.
 */
#include "config/BuiltInPageDesc.h"

std::uint8_t TitleSlotAlign(int slot) {
    // Slots 0 to 5 give left, centre, right, then left, centre, right again.
    switch (slot % 3) {
    case 0:
        return AlignLeft;
    case 1:
        return AlignCentre;
    default:
        return AlignRight;
    }
}

str_pagedesc BuiltInPageDesc() {
    str_pagedesc page;
    page.Weight = 1;
    page.Width = 215.9;
    page.Height = 279.4;
    page.LeftMargin = 25.4;
    page.TopMargin = 25.4;
    page.RightMargin = 12.7;
    page.BottomMargin = 25.4;
    page.Header = 12.7;
    page.Footer = 12.7;
    page.Border = str_border{5.0, 0, clBlack, ""};
    page.Orientation = "P";
    for (int slot = 0; slot < TitleSlots; ++slot) {
        const std::uint8_t align = TitleSlotAlign(slot);
        auto& title = page.Titles[slot];
        title.Title = str_text{14, "Arial", "BNN", clBlack, "", align};
        title.SubTitle = str_text{10, "Arial", "NNN", clBlack, "", align};
        title.VAdjust = 0;
        title.SAdjust = 0;
    }
    return page;
}
