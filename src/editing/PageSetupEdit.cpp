/*
 * Backs the page setup dialog without its widgets. FieldOf maps a Tag, and for the title
 * adjustments a slot, to the descriptor member that PageSetupField reads and SetPageSetupField
 * writes. On OK, ApplyPageSetup asks PageSetupRefusal to check a rounded copy, and stores the
 * rounded descriptor inside one edit scope only when no check fails. DescribePrinterPaper turns
 * the printer's resolution and physical size into the dialog's strings and portrait millimetres.
 */
#include "editing/PageSetupEdit.h"

#include "core/Parsing.h"
#include "core/Rounding.h"
#include "core/UserPort.h"
#include "document/AlbumState.h"
#include "editing/EditScope.h"
#include "editing/EditorWindow.h"

#include <algorithm>
#include <array>
#include <charconv>

const char* const ObjectsDoNotFitMessage =
    "The new page settings will not allow the current objects to fit the page.";
const char* const NoRoomMessage = "The new page settings leave no room for objects on the page.";
const char* const HeaderPastMarginMessage = "The header offset is larger than the top margin: the "
                                            "header titles would be cut off at the paper's edge.";
const char* const FooterPastMarginMessage =
    "The footer offset is larger than the bottom margin: the footer titles would be cut off at the "
    "paper's edge.";

namespace {

double* FieldOf(str_pagedesc& desc, int tag, int slot) {
    // The slot is clamped to 0..TitleSlots-1, so an out-of-range slot reaches the nearest title
    // instead of indexing past the array; only the two adjustment tags use it.
    str_title& title = desc.Titles[static_cast<size_t>(std::clamp(slot, 0, TitleSlots - 1))];
    switch (tag) {
    case tagTopMargin:
        return &desc.TopMargin;
    case tagLeftMargin:
        return &desc.LeftMargin;
    case tagRightMargin:
        return &desc.RightMargin;
    case tagBottomMargin:
        return &desc.BottomMargin;
    case tagHeader:
        return &desc.Header;
    case tagFooter:
        return &desc.Footer;
    case tagBorderWidth:
        return &desc.Border.Width;
    case tagVAdjust:
        return &title.VAdjust;
    case tagSAdjust:
        return &title.SAdjust;
    // An unknown tag yields null, so PageSetupField reports 0 and SetPageSetupField ignores the
    // text.
    default:
        return nullptr;
    }
}

// "%.1f" in the C locale: the dialog shows paper sizes with a full stop.
std::string OneDecimal(double value) {
    std::array<char, 32> buffer{};
    // to_chars ignores the locale, so 8.5 always prints as "8.5" with a full stop, whatever the
    // user's decimal separator.
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                   std::chars_format::fixed, 1)
                         .ptr;
    return std::string(buffer.data(), end);
}

} // namespace

std::string TokenOfTag(int tag) {
    static const char* const tokens[] = {"~PAGE~", "~PAGES~", "~DATE~", "~TIME~"};
    // The four Tags from FirstTokenTag map in button order; for example 1720 gives index 2,
    // "~DATE~".
    const int i = tag - FirstTokenTag;
    return i >= 0 && i < 4 ? tokens[i] : "";
}

bool PageFieldAllowsNegative(int tag) {
    return tag == tagVAdjust || tag == tagSAdjust;
}

double PageSetupField(const str_pagedesc& desc, int tag, int slot) {
    const double* field = FieldOf(const_cast<str_pagedesc&>(desc), tag, slot);
    return field ? *field : 0;
}

void SetPageSetupField(str_pagedesc& desc, int tag, int slot, std::string_view text) {
    double* field = FieldOf(desc, tag, slot);
    // The field is written only when the tag is known and the text parses.
    if (const auto value = ParseTypedMM(text, PageFieldAllowsNegative(tag)); field && value)
        *field = *value;
}

void RoundPageDesc(str_pagedesc& desc) {
    for (double* field :
         {&desc.Width, &desc.Height, &desc.LeftMargin, &desc.TopMargin, &desc.RightMargin,
          &desc.BottomMargin, &desc.Header, &desc.Footer, &desc.Border.Width})
        *field = Round2(*field);
    for (str_title& title : desc.Titles) {
        title.VAdjust = Round2(title.VAdjust);
        title.SAdjust = Round2(title.SAdjust);
    }
}

bool ObjectsFitPageDesc(const str_pagedesc& desc) {
    const double bw = desc.Border.Width;
    // The content area shrinks by the border width on each side as well as by the margins.
    const double left = desc.LeftMargin + bw, top = desc.TopMargin + bw;
    const double right = desc.PageWidth() - desc.RightMargin - bw;
    const double bottom = desc.PageHeight() - desc.BottomMargin - bw;
    return std::all_of(Album.PageObjects.begin(), Album.PageObjects.end(), [&](const auto& o) {
        return IsDecoration(o->Kind) ||
               (o->OuterLeft >= left && o->OuterTop >= top &&
                o->OuterLeft + o->OuterWidth <= right && o->OuterTop + o->OuterHeight <= bottom);
    });
}

bool PageDescHasRoom(const str_pagedesc& desc) {
    // The border counts twice per axis, once per side: 210 mm paper with 20 mm side margins and a
    // 5 mm border leaves 210 - 40 - 10 = 160 > 0.
    const double bw = 2 * desc.Border.Width;
    return desc.PageWidth() - desc.LeftMargin - desc.RightMargin - bw > 0 &&
           desc.PageHeight() - desc.TopMargin - desc.BottomMargin - bw > 0;
}

const char* PageSetupRefusal(str_pagedesc edited) {
    RoundPageDesc(edited);
    // The checks run in this order and only the first failing one is reported, on values already
    // rounded as they would be stored.
    if (edited.Header > edited.TopMargin) return HeaderPastMarginMessage;
    if (edited.Footer > edited.BottomMargin) return FooterPastMarginMessage;
    if (!PageDescHasRoom(edited)) return NoRoomMessage;
    if (!ObjectsFitPageDesc(edited)) return ObjectsDoNotFitMessage;
    return nullptr;
}

bool ApplyPageSetup(str_pagedesc edited) {
    if (const char* refusal = PageSetupRefusal(edited)) {
        InfoMessage(refusal);
        return false;
    }
    // PageSetupRefusal rounded its own by-value copy, so `edited` is still unrounded here.
    RoundPageDesc(edited);
    // The scope lays the page out anew with its borders and titles.
    TEditScope scope("Page Setup");
    Album.PageDesc = edited;
    return true;
}

PrinterPaper DescribePrinterPaper(int dpiX, int dpiY, int physicalWidth, int physicalHeight) {
    PrinterPaper paper;
    paper.Quality = std::to_string(dpiX) + " W x " + std::to_string(dpiY) + " H";
    // A zero or negative resolution gives a size of zero instead of a division by zero.
    const double w = dpiX > 0 ? static_cast<double>(physicalWidth) / dpiX : 0;
    const double h = dpiY > 0 ? static_cast<double>(physicalHeight) / dpiY : 0;
    paper.Inches = OneDecimal(w) + "\" x " + OneDecimal(h) + "\"";
    paper.Millimetres = OneDecimal(w * 25.4) + " mm. x " + OneDecimal(h * 25.4) + " mm.";
    paper.Landscape = w > h;
    // The shorter side becomes the width: 4960 x 7016 pixels at 600 dpi is 209.97 x 297.01 mm, and
    // Landscape is true only when the paper is wider than it is tall.
    paper.Width = Round2(std::min(w, h) * 25.4);
    paper.Height = Round2(std::max(w, h) * 25.4);
    return paper;
}
