#pragma once

#include <string>

class QWidget;

// The Help menu's commands. The documents live in the work directory.
void mmHelpClick(const std::string& workDir);
void mmKeysClick(const std::string& workDir, QWidget* parent);
void mmMouseClick(const std::string& workDir);
void mmVisitClick();
void mmAboutClick(QWidget* parent);

// The documents' names in the work directory.
extern const char* const HelpFileName;
extern const char* const KeyRefFileName;
extern const char* const MouseRefFileName;
