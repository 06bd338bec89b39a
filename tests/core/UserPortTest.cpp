/*
 * Checks that messages, questions, modifier-key queries and termination all reach the
 * ScriptedUserPort alive in the test, which records them and answers questions from its queue.
 */
#include "support/ScriptedUserPort.h"

#include <gtest/gtest.h>

namespace {

TEST(UserPort, QuestionsAndMessagesGoThroughTheInstalledPort) {
    ScriptedUserPort port;
    port.answers = {YesNoCancel::Yes, YesNoCancel::No};
    InfoMessage("hello");
    EXPECT_TRUE(ConfirmYesNo("sure?"));
    EXPECT_EQ(ConfirmYesNoCancel("save first?"), YesNoCancel::No);
    // Once the queue is used up, a further question is answered Cancel, and every question is
    // recorded whatever the answer.
    EXPECT_EQ(ConfirmYesNoCancel("again?"), YesNoCancel::Cancel); // queue empty
    EXPECT_EQ(port.messages, std::vector<std::string>{"hello"});
    EXPECT_EQ(port.questions.size(), 3u);
    port.shift = true;
    EXPECT_TRUE(ShiftDown());
    EXPECT_FALSE(CtrlDown());
    TerminateApplication();
    EXPECT_EQ(port.terminations, 1);
    EXPECT_TRUE(TerminationRequested());
}

} // namespace
