/*
 * Spawns a program searched on PATH, waits for it and returns its exit status and peak memory;
 * RunTool builds on RunMeasured.
 */
#include "BenchRun.h"

#include <cstdlib>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

extern char** environ;

int RunMeasured(const std::vector<std::string>& args, long* peakKB) {
    std::vector<char*> argv;
    for (const auto& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid;
    int status = 0;
    rusage usage{};
    // Spawn failure, wait failure or death by a signal all abort, so the status returned is a
    // normal exit code.
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0 ||
        wait4(pid, &status, 0, &usage) < 0 || !WIFEXITED(status))
        std::abort();
    if (peakKB) *peakKB = usage.ru_maxrss;
    return WEXITSTATUS(status);
}

void RunTool(const std::vector<std::string>& args) {
    if (RunMeasured(args) != 0) std::abort();
}
