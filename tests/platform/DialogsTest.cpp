/*
 * Checks that platform::dialogs() asks the installed ModalGate before reaching the installed
 * Dialogs. Answering counts each real request, Gate switches refusal on and off, and the Host
 * Scoped guards install both only for the test's scope. While the gate refuses, questions come
 * back as AnswerCancel, an Ok message as AnswerOk, and file dialogs as nullopt, with nothing
 * counted.
 */
#include "platform/Dialogs.h"

#include <gtest/gtest.h>

namespace {

using platform::Buttons;
using platform::Icon;

// Remembers that it was asked and answers Yes, OK or a path.
struct Answering : platform::Dialogs {
    int message(const std::string&, const std::string&, Buttons b, Icon) override {
        ++asked;
        // An Ok-only message gets AnswerOk, and every other button set gets AnswerYes.
        return b == Buttons::Ok ? platform::AnswerOk : platform::AnswerYes;
    }
    std::optional<std::string> openFile(const platform::FileRequest&) override {
        ++asked;
        return "chosen";
    }
    std::optional<std::string> saveFile(const platform::FileRequest&) override {
        ++asked;
        return "chosen";
    }
    int asked = 0;
};

struct Gate : platform::ModalGate {
    bool Refuses() override { return refusing; }
    bool refusing = true;
};

// While the gate refuses, nobody is asked: a question ends as one closed
// unanswered, a message as acknowledged, a file dialog as cancelled.
TEST(Dialogs, TheModalGateAnswersForTheDialogsItRefuses) {
    Answering dialogs;
    Gate gate;
    platform::Host<platform::Dialogs>::Scoped answering(dialogs);
    platform::Host<platform::ModalGate>::Scoped gated(gate);
    platform::Dialogs& d = platform::dialogs();
    EXPECT_EQ(d.message("?", "t", Buttons::YesNo, Icon::Question), platform::AnswerCancel);
    EXPECT_EQ(d.message("?", "t", Buttons::OkCancel, Icon::Question), platform::AnswerCancel);
    EXPECT_EQ(d.messageIn(1, "!", "t", Buttons::Ok, Icon::Exclamation), platform::AnswerOk);
    EXPECT_EQ(d.messageBeside({}, "?", "t", Buttons::YesNo, Icon::Question), platform::AnswerCancel);
    EXPECT_EQ(d.openFile({}), std::nullopt);
    EXPECT_EQ(d.saveFile({}), std::nullopt);
    EXPECT_EQ(dialogs.asked, 0);

    gate.refusing = false;
    EXPECT_EQ(d.message("?", "t", Buttons::YesNo, Icon::Question), platform::AnswerYes);
    EXPECT_EQ(d.messageBeside({}, "?", "t", Buttons::YesNo, Icon::Question), platform::AnswerYes);
    EXPECT_EQ(d.openFile({}), "chosen");
    EXPECT_EQ(d.saveFile({}), "chosen");
    // Four calls pass the open gate (message, messageBeside, openFile and saveFile), so each
    // reached Answering exactly once.
    EXPECT_EQ(dialogs.asked, 4);
}

} // namespace
