#pragma once

#include "config/SettingsFile.h"

#include <optional>
#include <string>
#include <vector>

// The file work of starting and ending a run, apart from the window.

// The folder of the page files in the work directory, made when missing.
std::string DataFolder(const std::string& workDir);
bool PrepareDataFolder(const std::string& workDir);

// Reads the settings file and the two data files into Settings and the
// album defaults. False when the application has been asked to end (a
// settings file of another version, missing or damaged data files).
bool ReadStartupFiles(const std::string& workDir, AlbumSettings& album);

// The album named on the command line: exactly one parameter that names an
// existing file whose name holds ".mxa" (in any letter case). `refused` is
// set when there was one parameter that does not qualify.
std::optional<std::string> CommandLineAlbum(const std::vector<std::string>& parameters,
                                            bool& refused);

// Puts a path at the top of the recent files, keeping the others in their
// order (paths compare without regard to case). True when the list changed.
bool AddToFileList(std::array<std::string, RecentFileCount>& files, const std::string& path);

// Shutdown: the settings back to their file (the page keys from the
// built-in page), then the leftover temporary file removed. A file that
// cannot be written is reported and keeps its old content.
void WriteSettingsAtExit(const std::string& workDir, const AlbumSettings& album);

// Keeps a copy of the settings file as mountrix.bak and deletes the file,
// so the next start takes every default.
void DiscardSettingsFile(const std::string& workDir);
