/*
 * Each call records its text, caption, stored password or folder in the public vectors, then takes
 * the next answer from the matching queue. When that queue is empty it falls back to a refusal:
 * No, Cancel, nullopt or false. Construction and destruction install and remove the port, and both
 * reset the termination request, so one test's request does not carry into the next.
 */
#include "support/ScriptedUserPort.h"

ScriptedUserPort::ScriptedUserPort() {
    SetUserPort(this);
    ResetTerminationRequest();
}

ScriptedUserPort::~ScriptedUserPort() {
    SetUserPort(nullptr);
    ResetTerminationRequest();
}

void ScriptedUserPort::InfoMessage(const std::string& text) {
    messages.push_back(text);
}

bool ScriptedUserPort::ConfirmYesNo(const std::string& text) {
    questions.push_back(text);
    // An empty queue gives No, so this returns false; a queued Cancel also returns false, since
    // only Yes counts.
    return NextAnswer(YesNoCancel::No) == YesNoCancel::Yes;
}

YesNoCancel ScriptedUserPort::ConfirmYesNoCancel(const std::string& text) {
    questions.push_back(text);
    return NextAnswer(YesNoCancel::Cancel);
}

YesNoCancel ScriptedUserPort::NextAnswer(YesNoCancel fallback) {
    if (answers.empty()) return fallback;
    const auto answer = answers.front();
    answers.pop_front();
    return answer;
}

std::optional<std::string> ScriptedUserPort::InputBox(const std::string& caption,
                                                      const std::string&) {
    prompts.push_back(caption);
    if (inputs.empty()) return std::nullopt;
    auto answer = inputs.front();
    inputs.pop_front();
    return answer;
}

bool ScriptedUserPort::AskAlbumPassword(const std::string& storedPassword) {
    storedPasswords.push_back(storedPassword);
    // With no typed password left, the dialog counts as cancelled. Otherwise OK needs an exact,
    // case-sensitive match.
    if (typedPasswords.empty()) return false;
    const std::string typed = typedPasswords.front();
    typedPasswords.pop_front();
    return typed == storedPassword;
}

std::optional<std::string> ScriptedUserPort::ChooseAlbumFileToSave(const std::string&,
                                                                   const std::string&) {
    if (saveFiles.empty()) return std::nullopt;
    auto answer = saveFiles.front();
    saveFiles.pop_front();
    return answer;
}

std::optional<std::string> ScriptedUserPort::ChooseAlbumFileToOpen(const std::string& folder) {
    openFolders.push_back(folder);
    if (openFiles.empty()) return std::nullopt;
    auto answer = openFiles.front();
    openFiles.pop_front();
    return answer;
}
