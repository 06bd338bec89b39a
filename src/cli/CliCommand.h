#pragma once

#include <string>
#include <string_view>
#include <vector>

// One command of mountrix-cli: its name, its usage line, and what runs with
// the arguments that follow the name. Each command lives in its own file
// and has one row in the table of main.cpp.
struct CliCommand {
    std::string_view name;
    std::string_view usage;
    int (*run)(const std::vector<std::string>& args);
};

constexpr int ExitOk = 0;
constexpr int ExitFailure = 1; // the program's message is on stderr
constexpr int ExitUsage = 2;

int RunInfo(const std::vector<std::string>& args);
int RunResave(const std::vector<std::string>& args);
int RunRender(const std::vector<std::string>& args);
int RunCheck(const std::vector<std::string>& args);
int RunSearch(const std::vector<std::string>& args);
int RunExportPdf(const std::vector<std::string>& args);
int RunCalibrate(const std::vector<std::string>& args);
int RunLayout(const std::vector<std::string>& args);
