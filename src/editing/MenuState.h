#pragma once

#include <string>
#include <string_view>
#include <vector>

// What the enabled and checked states of the menu items and buttons depend on.
struct MenuInputs {
    int SelectedCount = 0;
    int ObjectCount = 0;
    int PageCount = 1;
    int CurrentPage = 0;
    bool ObjectClipboardHeld = false;
    bool PageCopyHeld = false;
    bool UndoAvailable = false;
    bool RedoAvailable = false;
    bool AlbumModified = false;
    bool ToolBarVisible = true;
    bool ToolBoxVisible = true;
    int RulerWidth = 0;
    int FitMode = 0; // 1 fit to page, 2 fit to width, else an explicit zoom
    bool operator==(const MenuInputs&) const = default;
};

// The state one item of a group is to take: enabled, or (for the view and
// zoom toggles) checked. Items are named as the window names its menu
// items, pop-up items and buttons.
struct MenuItemState {
    std::string Item;
    bool Checked = false; // false: the value is the enabled state
    bool On = false;
    bool operator==(const MenuItemState&) const = default;
};

// The inputs as the album, the clipboards, the undo store, the settings and
// the screen mapping hold them now; the fit mode is the caller's.
MenuInputs CurrentMenuInputs();

// The groups: "CCP" (clipboard, selection and page commands), "UNDO",
// "VISI" (the view toggles) and "SCALE" (the fit modes).
inline constexpr const char* MenuStateGroups[] = {"CCP", "UNDO", "VISI", "SCALE"};

// The states of every item of a group. Any other group names no item.
std::vector<MenuItemState> MenuStates(std::string_view group, const MenuInputs& in);
