#pragma once

#include "core/UserPort.h"

#include <deque>
#include <optional>
#include <string>
#include <vector>

// A user port for tests: records every message and question, answers from
// a queue (No / Cancel when the queue is empty) and counts terminations.
// Installs itself for its lifetime.
class ScriptedUserPort final : public UserPort {
public:
    ScriptedUserPort();
    ~ScriptedUserPort() override;

    void InfoMessage(const std::string& text) override;
    bool ConfirmYesNo(const std::string& text) override;
    YesNoCancel ConfirmYesNoCancel(const std::string& text) override;
    bool CtrlDown() override { return ctrl; }
    bool ShiftDown() override { return shift; }
    void TerminateApplication() override { ++terminations; }
    void BeginBusyCursor() override { ++busyDepth; }
    void EndBusyCursor() override { --busyDepth; }
    std::optional<std::string> InputBox(const std::string& caption,
                                        const std::string& message) override;
    bool AskAlbumPassword(const std::string& storedPassword) override;
    std::optional<std::string> ChooseAlbumFileToSave(const std::string& folder,
                                                     const std::string& name) override;
    std::optional<std::string> ChooseAlbumFileToOpen(const std::string& folder) override;

    std::vector<std::string> messages;  // InfoMessage texts in order
    std::vector<std::string> questions; // question texts in order
    std::deque<YesNoCancel> answers;    // next answers to questions
    bool ctrl = false;
    bool shift = false;
    int terminations = 0;
    int busyDepth = 0;
    // Prompts: what was asked, and the answers to give (none when empty).
    std::vector<std::string> prompts;              // input box captions
    std::deque<std::optional<std::string>> inputs; // input box answers
    std::vector<std::string> storedPasswords;      // passwords the dialog was shown with
    std::deque<std::string> typedPasswords;        // what the user types; OK counts only on a match
    std::deque<std::optional<std::string>> saveFiles; // save dialog answers
    std::deque<std::optional<std::string>> openFiles; // open dialog answers
    std::vector<std::string> openFolders;             // folders the open dialog started in

private:
    YesNoCancel NextAnswer(YesNoCancel fallback);
};
