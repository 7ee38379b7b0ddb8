// Why a transfer failed, as the user is told it: the reason the link keeps
// with its failure (the sweep breaks every transfer at every exchange and
// checks it for the radio's faults), the user's stop, whether a write sent
// the radio a page, and the read/write dialog's account of a failed road.
#include "app/FaceText.h"
#include "link/Outcome.h"
#include "link/RadioRoads.h"
#include "tests/link/TransferFixture.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using namespace radiolink;
using radiosim::Fault;

class FailReasonTest : public linktest::TransferFixture {};

TEST_F(FailReasonTest, TheUsersStopIsTheReason) {
    tick({50});
    s.ComStop = -1; // the read/write dialog's or the alignment window's stop box
    ASSERT_TRUE(ComReadFlash(s, image));
    EXPECT_EQ(s.ComFailWhy, FailWhy::Stopped);
    s.ComStop = 0;
    ASSERT_TRUE(ComReadFlash(s, image));
    EXPECT_EQ(s.ComFailWhy, FailWhy::None);

    s.frmMain.chkStopCom.Value = 1; // the tool window's
    ASSERT_TRUE(ComProcSeq(s, HandshakeScript(s, kReadMode)));
    EXPECT_EQ(s.ComFail, -1);
    EXPECT_EQ(s.ComFailWhy, FailWhy::Stopped);
}

TEST_F(FailReasonTest, AWriteKnowsWhetherTheRadioGotAPage) {
    tick({50, 51, 52});
    radio.injectFault(Fault::Silence); // not even the handshake
    ASSERT_TRUE(ComWriteFlash(s, image));
    EXPECT_EQ(s.ComFail, -1);
    EXPECT_FALSE(s.WritePagesSent);
    radio.clearFaults();
    radio.injectFault(Fault::Silence, 0x39, 1); // from the second page on
    ASSERT_TRUE(ComWriteFlash(s, image));
    EXPECT_EQ(s.ComFail, -1);
    EXPECT_TRUE(s.WritePagesSent);
    EXPECT_EQ(s.ComFailWhy, FailWhy::NoAnswer);
}

struct Account {
    const char* name;
    int lang;
    bool write;
    FailWhy why;
    bool pagesSent;
    const char* notice;
    const char* panel;
};

const Account kAccounts[] = {
    {"no answer", 3, false, FailWhy::NoAnswer, false, "Read Failed: no answer", "Read Failed: no answer"},
    {"a read says nothing of written pages", 3, false, FailWhy::LineClosed, true, "Read Failed: line closed",
     "Read Failed: line closed"},
    {"a write that sent nothing", 3, true, FailWhy::Stopped, false, "Write Fail: stopped",
     "Write Fail: stopped"},
    {"a write cut short", 3, true, FailWhy::WrongAnswer, true,
     "Write Fail: wrong answer\nThe radio may now hold part of the new data: writing again completes it.",
     "Write Fail: wrong answer - write again to complete"},
    {"the port", 3, false, FailWhy::PortNotOpened, false,
     "Read Failed: COM12 cannot be opened: No such device: /dev/ttyACM3",
     "Read Failed: COM12 cannot be opened"},
    {"no reason known", 3, true, FailWhy::None, true,
     "Write Fail\nThe radio may now hold part of the new data: writing again completes it.",
     "Write Fail - write again to complete"},
    {"Simplified Chinese", 1, true, FailWhy::LineClosed, true,
     "写入失败：线路已断开\n电台现在可能只存有部分新数据：再写入一次即可补全。",
     "写入失败：线路已断开，请重新写入以补全"},
    {"Traditional Chinese", 2, false, FailWhy::NoAnswer, false, "讀取失敗：電台無應答",
     "讀取失敗：電台無應答"},
};

TEST_F(FailReasonTest, TheRoadsAccountOfAFailure) {
    for (const Account& a : kAccounts) {
        SCOPED_TRACE(a.name);
        app::shell().LangIndex = static_cast<std::int16_t>(a.lang);
        app::InitFaceText(app::shell());
        s.ComFailWhy = a.why;
        s.WritePagesSent = a.pagesSent;
        s.ComPortNo = 12;
        s.ComPortWhy[12] = app::text(app::TextKey::PortNoDevice, "/dev/ttyACM3");
        const LinkAccount f = DescribeFailure(s, a.write ? PageWriteTask() : ReadTask());
        EXPECT_EQ(f.notice, a.notice);
        EXPECT_EQ(f.panel, a.panel);
    }
}

TEST_F(FailReasonTest, ARoadStoppedByAnErrorSaysWhatItKnows) {
    app::shell().LangIndex = 3;
    app::InitFaceText(app::shell());
    s.ComFailWhy = FailWhy::NoAnswer; // of an exchange before: not the reason
    s.WritePagesSent = false;
    const UnknownModel unknown(99);
    const app::Caught unknownThrown{&unknown};
    // Only a write with the firmware update ticked asks for the model: the
    // account says how the box is unticked.
    EXPECT_EQ(
        DescribeFailure(s, PageWriteTask(), &unknownThrown).notice,
        "Write Fail: unknown model 99\nThe firmware update is ticked, and the program has no firmware for "
        "this model. To write the data, untick \"Update Firmware\": in Program > Write, double-click the "
        "\"Communication\" frame to show it.");
    EXPECT_EQ(DescribeFailure(s, PageWriteTask(), &unknownThrown).panel,
              "Write Fail: unknown model 99 - untick Update Firmware");
    const std::runtime_error other("a table overflowed");
    const app::Caught otherThrown{&other};
    EXPECT_EQ(DescribeFailure(s, ReadTask(), &otherThrown).notice, "Read Failed");
}

// A write that sent the radio a page of its program (7-49) and was then cut,
// among those pages or after them, leaves the radio's program incomplete:
// its account says it must be written again before the radio is switched
// off. A write of data pages alone says the radio may hold part of them.
TEST_F(FailReasonTest, AWriteCutAfterAProgramPageSaysTheProgramIsIncomplete) {
    struct Cut {
        const char* name;
        std::initializer_list<int> pages;
        int command;
        bool programSent;
    };
    const Cut cuts[] = {{"among the program pages", {7, 8, 9, 50}, 0x33, true},
                        {"at a data page after them", {7, 8, 50, 51}, 0x39, true},
                        {"at a data page of a write without them", {50, 51}, 0x39, false}};
    for (const Cut& c : cuts) {
        SCOPED_TRACE(c.name);
        for (auto& box : s.frmMain.chkFlashPage) box.Value = 0;
        tick(c.pages);
        radio.clearFaults();
        radio.injectFault(Fault::Silence, c.command, 1);
        ASSERT_TRUE(ComWriteFlash(s, image));
        EXPECT_EQ(s.ComFail, -1);
        EXPECT_TRUE(s.WritePagesSent);
        EXPECT_EQ(s.ProgramPagesSent, c.programSent);
    }

    struct Told {
        int lang;
        const char* notice;
        const char* panel;
    };
    const Told told[] = {
        {3,
         "Write Fail: no answer\nThe radio's program (firmware) is incomplete: it must be written again "
         "before "
         "the radio is switched off.",
         "Write Fail: no answer - rewrite before power-off"},
        {2, "寫入失敗：電台無應答\n電台的程式（軟體）不完整：必須在關閉電台電源之前重新寫入。",
         "寫入失敗：電台無應答，關機前須重寫軟體"},
    };
    s.ComFailWhy = FailWhy::NoAnswer;
    s.WritePagesSent = s.ProgramPagesSent = true;
    for (const Told& t : told) {
        app::shell().LangIndex = static_cast<std::int16_t>(t.lang);
        app::InitFaceText(app::shell());
        const LinkAccount f = DescribeFailure(s, PageWriteTask());
        EXPECT_EQ(f.notice, t.notice);
        EXPECT_EQ(f.panel, t.panel);
        // A read, which writes nothing, has nothing of it to say.
        EXPECT_EQ(DescribeFailure(s, ReadTask()).notice.find('\n'), std::string::npos);
    }
}

} // namespace
