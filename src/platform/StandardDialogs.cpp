/*
 * Keeps the installed StandardDialogs, which default to a set that cancels every dialog, and works
 * out which parts of a font a dialog changed.
 */
#include "platform/StandardDialogs.h"

namespace {

// Without a window every dialog is cancelled.
class CancellingDialogs final : public StandardDialogs {
public:
    std::optional<ColorRef> ChooseColor(ColorRef) override { return std::nullopt; }
    std::optional<FontChoice> ChooseFont(const FontChoice&) override { return std::nullopt; }
    std::optional<std::string> ChoosePicture(const std::string&, const std::string&,
                                             const std::string&) override {
        return std::nullopt;
    }
};

CancellingDialogs cancelling;
StandardDialogs* current = &cancelling;

} // namespace

// Only the pointer is stored, so the installed dialogs must stay alive until they are replaced.
void SetStandardDialogs(StandardDialogs* dialogs) {
    current = dialogs ? dialogs : &cancelling;
}
StandardDialogs& CurrentStandardDialogs() {
    return *current;
}

// A change to bold, italic or underline counts as one Style change.
FontChanges ChangesOf(const FontChoice& before, const FontChoice& after) {
    return {before.Name != after.Name, before.Size != after.Size,
            before.Bold != after.Bold || before.Italic != after.Italic ||
                before.Underline != after.Underline,
            before.Color != after.Color};
}
