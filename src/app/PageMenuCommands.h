#pragma once

class QWidget;
struct TMainMenus;

// Wires the album and page commands of the menus (and so of the tool-bar
// buttons that share their actions) to their handlers. `owner` carries
// the Reorganize Pages dialog.
void ConnectPageCommands(const TMainMenus& menus, QWidget* owner);

// Reorganize Pages: the dialog on the written album; its order on OK.
void mmChangePosClick(QWidget* owner);
