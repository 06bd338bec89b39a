#pragma once

// Running other programs from a benchmark.

#include <string>
#include <vector>

// Runs a program to its end: its exit status, and its peak resident memory
// in kB.
int RunMeasured(const std::vector<std::string>& args, long* peakKB = nullptr);

// Runs a program to its end; aborts unless it ends with status 0.
void RunTool(const std::vector<std::string>& args);
