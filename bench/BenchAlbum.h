#pragma once

// The large album the benchmarks work on, and running other programs.

#include <string>
#include <vector>

constexpr int Pages = 500;
constexpr int ObjectsPerPage = 40;

// A work directory with the shipped data files and the settings they give;
// the album state starts there.
std::string PrepareWorkDir();

// Writes an album of `pages` pages of ObjectsPerPage objects each (mounts
// of every shape with captions, text objects and lines) to `path`.
void MakeAlbum(const std::string& path, int pages);

// Runs a program to its end; aborts unless it ends with status 0.
void RunTool(const std::vector<std::string>& args);

// Runs a program to its end: its exit status, and its peak resident memory
// in kB.
int RunMeasured(const std::vector<std::string>& args, long* peakKB = nullptr);
