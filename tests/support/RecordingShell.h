#pragma once

#include "platform/Shell.h"

#include <string>
#include <vector>

// A shell for tests: records what the program asks the desktop to open
// and answers as told. Installs itself for its lifetime.
class RecordingShell final : public platform::Shell {
public:
    RecordingShell() { platform::SetShell(this); }
    ~RecordingShell() override { platform::SetShell(nullptr); }

    bool OpenDocument(const std::string& path) override {
        documents.push_back(path);
        return documentOpens;
    }
    platform::BrowserLaunch OpenWebAddress(const std::string& address) override {
        addresses.push_back(address);
        return browser;
    }

    std::vector<std::string> documents;
    std::vector<std::string> addresses;
    bool documentOpens = true;
    platform::BrowserLaunch browser = platform::BrowserLaunch::Started;
};
