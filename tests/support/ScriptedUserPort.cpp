#include "support/ScriptedUserPort.h"

ScriptedUserPort::ScriptedUserPort() {
    SetUserPort(this);
    ResetTerminationRequest();
}

ScriptedUserPort::~ScriptedUserPort() {
    SetUserPort(nullptr);
    ResetTerminationRequest();
}

void ScriptedUserPort::InfoMessage(const std::string& text) { messages.push_back(text); }

bool ScriptedUserPort::ConfirmYesNo(const std::string& text) {
    questions.push_back(text);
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
