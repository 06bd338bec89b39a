#pragma once

#include "core/Records.h"

#include <string>
#include <string_view>

// The rules of the page setup dialog, apart from its widgets: the number
// fields by their Tag, the rounding and the fit check of OK, the paper as
// the printer reports it, and applying the edited descriptor to the page.

// The number edits by Tag: the margins, header, footer and border width,
// and the two adjustments of the selected title slot.
enum PageSetupTag {
    tagTopMargin = 1000,
    tagLeftMargin,
    tagRightMargin,
    tagBottomMargin,
    tagHeader,
    tagFooter,
    tagBorderWidth,
    tagVAdjust,
    tagSAdjust,
};

// The Tags of the four token buttons, in button order.
constexpr int FirstTokenTag = 1718;
// The page token of a token button's Tag ("~PAGE~", "~PAGES~", "~DATE~",
// "~TIME~"), empty for any other Tag.
std::string TokenOfTag(int tag);

// Only the two adjustments can move a title up or towards its subtitle.
bool PageFieldAllowsNegative(int tag);
double PageSetupField(const str_pagedesc& desc, int tag, int slot);
// Typed text into the field of `tag` (the adjustments of title slot
// `slot`); text that is no number leaves the field as it was.
void SetPageSetupField(str_pagedesc& desc, int tag, int slot, std::string_view text);

// The stored lengths of the descriptor in hundredths of a millimetre.
void RoundPageDesc(str_pagedesc& desc);

// Whether every object of the current page (the border and titles aside)
// lies inside the content area `desc` leaves.
bool ObjectsFitPageDesc(const str_pagedesc& desc);
// Whether the margins and the border leave any room on the paper.
bool PageDescHasRoom(const str_pagedesc& desc);

extern const char* const ObjectsDoNotFitMessage;
extern const char* const NoRoomMessage;
extern const char* const HeaderPastMarginMessage;
extern const char* const FooterPastMarginMessage;

// Why OK cannot take the edited descriptor (titles pushed off the paper, no
// room left, an object outside), nothing when it can.
const char* PageSetupRefusal(str_pagedesc edited);

// OK of the page setup: the descriptor rounded, checked and, when every
// object still fits, made the current page's as one undo step, with the
// border, titles and view rebuilt. False (with a message) changes nothing.
bool ApplyPageSetup(str_pagedesc edited);

// The paper of the printer: its resolution ("600 W x 600 H"), its size in
// inches and in millimetres as the dialog shows them, and in millimetres
// portrait side up with whether the printer lies in landscape.
struct PrinterPaper {
    std::string Quality;
    std::string Inches;
    std::string Millimetres;
    double Width = 0;
    double Height = 0;
    bool Landscape = false;
};
PrinterPaper DescribePrinterPaper(int dpiX, int dpiY, int physicalWidth, int physicalHeight);
