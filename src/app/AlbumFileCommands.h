#pragma once

// The Save, Save As and Revert commands of the File menu, without widgets:
// questions and the file choice go through the user port, what the window
// shows through the album window hooks.

// Saves under the current name. An album that has no file yet (a new one,
// or one whose file has gone) is saved through Save As instead.
bool SaveCommand();

// Lets the user choose the file in the save dialog, takes the album's
// folder and name from it (".mxa" is added when missing) and saves. A save
// that fails leaves the album under its old name.
bool SaveAsCommand();

// Back to the last saved copy, after asking. A copy that fails to load
// leaves a new, empty album.
void Revert1Click();
