#pragma once

#include <string>
#include <string_view>

// What every harness needs before its first input: an offscreen Qt
// application (texts are measured while pages load), the settings and data
// files the program starts with, a user port that answers at once (OK to
// the password, No to every question) and a work directory with its DATA
// folder.
void InitFuzzWorkspace();

// A fresh album state in the work directory with an empty DATA folder.
void ResetFuzzWorkspace();

std::string FuzzWorkDir();
// Writes the bytes to a file of the work directory; returns its path.
std::string WriteFuzzFile(const std::string& name, std::string_view bytes);
