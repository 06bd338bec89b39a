#pragma once

#include "core/UserPort.h"

#include <deque>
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

    std::vector<std::string> messages;   // InfoMessage texts in order
    std::vector<std::string> questions;  // question texts in order
    std::deque<YesNoCancel> answers;     // next answers to questions
    bool ctrl = false;
    bool shift = false;
    int terminations = 0;
    int busyDepth = 0;

private:
    YesNoCancel NextAnswer(YesNoCancel fallback);
};
