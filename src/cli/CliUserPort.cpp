/*
 * Answers the program's questions for the console; only the password check keeps state, in
 * refused.
 */
#include "cli/CliUserPort.h"

#include <cstdio>

void CliUserPort::InfoMessage(const std::string& text) {
    std::fprintf(stderr, "%s\n", text.c_str());
}

bool CliUserPort::AskAlbumPassword(const std::string& storedPassword) {
    refused = !password || *password != storedPassword;
    return !refused;
}
