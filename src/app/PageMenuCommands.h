#pragma once

class QWidget;
struct TMainMenus;
struct TPageCopy;

// Wires the album and page commands of the menus (and so of the tool-bar
// buttons that share their actions) to their handlers. `owner` carries
// the Reorganize Pages dialog; Copy Page and the pastes use `pageCopy`.
void ConnectPageCommands(const TMainMenus& menus, QWidget* owner, TPageCopy& pageCopy);

// Reorganize Pages: the dialog on the written album; its order on OK.
void mmChangePosClick(QWidget* owner);
