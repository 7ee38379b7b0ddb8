// The memory tool window's state: page boxes, automatic write, RAM lists,
// tab strips and its loading.
#include "app/FaceText.h"
#include "flashtool/MemoryGrids.h"
#include "flashtool/ToolWindowLogic.h"
#include "tests/flashtool/FlashFixture.h"

using namespace flashtool;

namespace {

// The fixture supplies the link state (link), the tool state (tool), the image, the home folder
// and the firmware tables (fw) that the tests reach directly.
class ToolWindowTest : public flashtest::FlashFixture {};

// Counts the flash page boxes whose Value is 1. After select-all it gives 64, so the tests can
// compare whole-strip states.
int tickedCount(const radiolink::LinkState& s) {
    int n = 0;
    for (const auto& box : s.frmMain.chkFlashPage) n += box.Value == 1;
    return n;
}

// Select-all ticks every page even though box 50 was already ticked, and its caption switches
// between the two captions on each click.
TEST_F(ToolWindowTest, SelectAllTicksEveryPageAndTogglesItsCaption) {
    link->frmMain.chkFlashPage[50].Value = 1;
    cmdFlashPageAll_Click(*tool);
    EXPECT_EQ(tickedCount(*link), 64); // boot pages 0-5 and 60-63 too
    EXPECT_EQ(tool->cmdFlashPageAllCaption, "全否");
    cmdFlashPageAll_Click(*tool);
    EXPECT_EQ(tickedCount(*link), 0);
    EXPECT_EQ(tool->cmdFlashPageAllCaption, "全选");
    // The caption follows the button, not the boxes.
    link->frmMain.chkFlashPage[7].Value = 1;
    cmdFlashPageAll_Click(*tool);
    EXPECT_EQ(tickedCount(*link), 64);
}

// Each bad interval fails differently: 0 and 32768 lie out of range, -5 is negative, 1.5 is not
// whole, and the last two are not numbers. Each one leaves the timer off, the box unticked and the
// bad-interval status.
TEST_F(ToolWindowTest, AutoWriteStartsOnlyWithAWholeIntervalOf1To32767) {
    for (const char* bad : {"0", "32768", "-5", "1.5", "", "abc"}) {
        link->frmMain.txtWrInterval = bad;
        link->frmMain.lblComStatus.clear();
        EXPECT_FALSE(chkAutoWr_Click(*tool, 1)) << bad;
        EXPECT_FALSE(link->frmMain.tmrAutoWr.Enabled) << bad;
        EXPECT_EQ(tool->chkAutoWr, 0) << bad;
        EXPECT_EQ(link->frmMain.lblComStatus, app::text(app::TextKey::ToolBadInterval)) << bad;
    }
    for (const char* good : {"1", "1500", "32767"}) {
        link->frmMain.txtWrInterval = good;
        // A true result means a write happened at once. The timer also takes the interval in
        // milliseconds as typed, for example 1500.
        EXPECT_TRUE(chkAutoWr_Click(*tool, 1)) << good; // the link is idle: write at once
        EXPECT_TRUE(link->frmMain.tmrAutoWr.Enabled);
        EXPECT_EQ(link->frmMain.tmrAutoWr.Interval, std::stoi(good));
        EXPECT_EQ(tool->chkAutoWr, 1);
    }
    // ComBusy -1 marks the link as working. Timer ticks and new ticks of the box then write
    // nothing.
    link->ComBusy = -1;
    EXPECT_FALSE(tmrAutoWr_Timer(*tool));
    EXPECT_FALSE(chkAutoWr_Click(*tool, 1)); // ticked while busy: no write now
    // The timer stays enabled while the link is busy, so the write waits for a later tick instead
    // of being dropped.
    EXPECT_TRUE(link->frmMain.tmrAutoWr.Enabled);
    link->ComBusy = 0;
    // Once ComBusy is 0 again, the next tick writes.
    EXPECT_TRUE(tmrAutoWr_Timer(*tool));
    // Another operation holds the link while its port dialog asks, ComBusy
    // still clear: a write now would only be refused.
    link->holdDepth = 1;
    link->yieldDepth = link->holderYieldDepth + 1;
    EXPECT_FALSE(tmrAutoWr_Timer(*tool));
    EXPECT_FALSE(chkAutoWr_Click(*tool, 1));
    link->holdDepth = 0;
    // Unticking, with value 0, stops the timer. cmdZero then resets the success counter to "0".
    chkAutoWr_Click(*tool, 0);
    EXPECT_FALSE(link->frmMain.tmrAutoWr.Enabled);
    link->frmMain.txtWrRightCnt = "12";
    cmdZero_Click(*tool);
    EXPECT_EQ(link->frmMain.txtWrRightCnt, "0");
}

// 208 internal RAM items run from 0x30 to 0xFF. 2816 external RAM items run from 0x000 to 0xAFF,
// and 0xAFF is 2815. Each item reads as decimal, then 0x-hex.
TEST_F(ToolWindowTest, RamListsFillAndKeepEachPairInOrder) {
    const auto in = InRamListItems();
    const auto ext = ExtRamListItems();
    ASSERT_EQ(in.size(), 208u);
    ASSERT_EQ(ext.size(), 2816u);
    EXPECT_EQ(in.front(), "48 0x30");
    EXPECT_EQ(in.back(), "255 0xFF");
    EXPECT_EQ(ext.front(), "0 0x0");
    EXPECT_EQ(ext.back(), "2815 0xAFF");

    radiolink::ToolWindow& w = link->frmMain;
    // Until the lists are filled, a choice is ignored and the index stays -1, meaning no
    // selection.
    RamListChosen(*tool, WrExtRamFir, 5); // not filled yet: nothing
    EXPECT_EQ(w.cboWrExtRamFir, -1);
    // Filling sets the default pairs: the internal RAM lists from item 0 to 207, and the external
    // read from 0 to 255.
    chkInitInExtRamAddr_Click(*tool);
    EXPECT_EQ(w.cboWrInRamFir, 0);
    EXPECT_EQ(w.cboWrInRamLast, 207);
    EXPECT_EQ(w.cboRdInRamLast, 207);
    EXPECT_EQ(w.cboRdExtRamFir, 0);
    EXPECT_EQ(w.cboRdExtRamLast, 255);
    // A first item may not lie after its last. Choosing 2815 while the last is 255 gives 255.
    RamListChosen(*tool, WrExtRamFir, 2815);
    EXPECT_EQ(w.cboWrExtRamFir, 255);
    // With the last at 10, a first of 20 drops to 10. A last of 3, below the first of 10, rises to
    // 10.
    RamListChosen(*tool, RdInRamLast, 10);
    RamListChosen(*tool, RdInRamFir, 20);
    EXPECT_EQ(w.cboRdInRamFir, 10);
    RamListChosen(*tool, RdInRamLast, 3);
    EXPECT_EQ(w.cboRdInRamLast, 10);
    // Index 208 is past the 208 items (0..207), so the choice is ignored.
    RamListChosen(*tool, WrInRamLast, 208); // no such item
    EXPECT_EQ(w.cboWrInRamLast, 207);
}

// Runs all four RAM buttons with the lists unfilled. Each one must explain itself in the status
// and leave the port closed.
TEST_F(ToolWindowTest, RamButtonsBeforeTheListsAreFilledSayWhy) {
    for (auto click : {cmdWrInRam_Click, cmdRdInRam_Click, cmdWrExtRam_Click, cmdRdExtRam_Click}) {
        link->frmMain.lblComStatus.clear();
        click(*tool);
        EXPECT_EQ(link->frmMain.lblComStatus, app::text(app::TextKey::ToolRamListsEmpty));
        EXPECT_FALSE(link->comCommun.PortOpen());
    }
}

// Choosing data tab 2 moves the control strip to 2. Control tab 3 leaves the data strip where it
// was, and control tab 1 moves it to 1.
TEST_F(ToolWindowTest, TabStripsStayInStep) {
    sstabData_Click(*tool, 2);
    EXPECT_EQ(tool->sstabCtl, 2);
    sstabCtl_Click(*tool, 3);
    EXPECT_EQ(tool->sstabData, 2);
    sstabCtl_Click(*tool, 1);
    EXPECT_EQ(tool->sstabData, 1);
}

// While ComBusy is -1, closing is refused, the window stays loaded and the ticked page box is
// kept.
TEST_F(ToolWindowTest, ClosingIsRefusedWhileTheLinkWorks) {
    link->frmMain.chkFlashPage[9].Value = 1;
    link->ComBusy = -1;
    EXPECT_FALSE(CloseToolWindow(*tool));
    EXPECT_FALSE(tool->unloaded);
    EXPECT_EQ(tickedCount(*link), 1);
}

// Sets up almost every piece of window state and one firmware table cell. It then checks what a
// reload after a close resets and what survives it.
TEST_F(ToolWindowTest, ReloadingStartsTheWindowAfreshAndKeepsTheImages) {
    // A config file with Tm=1 and a started serial host on port 4, so the reload's start-up has
    // something to read.
    home.write("tavorin.def", "[Config]\nTm=1\n");
    link->SerialHostLoaded = true; // the run's serial host has started
    link->ComPortNo = 4;
    scribble();
    const model::Image before = *image;
    link->InRamDat[0x40] = 7;
    ShowInRamGrid(*tool, 0x30, 0xFF);
    MarkGridCells(*tool, 1, radiolink::Grid::Flash, 0, 100);
    RefreshGridFlash(*tool);
    cmdFlashPageAll_Click(*tool);
    chkInitInExtRamAddr_Click(*tool);
    link->frmMain.txtWrInterval = "900";
    EXPECT_TRUE(chkAutoWr_Click(*tool, 1));
    link->frmMain.cboComBps = 8;
    link->frmMain.txtWrRightCnt = "5";
    tool->FillStartAddr = 0x1E2;
    // A changed firmware table cell shows whether the reload rebuilds the tables.
    fw.SoftModelTbl[101][0] = "changed";

    // Loading a window that was never closed changes nothing.
    LoadToolWindow(*tool, fw);
    EXPECT_EQ(tickedCount(*link), 64);
    EXPECT_EQ(tool->FillStartAddr, 0x1E2u);

    // With the link idle, closing succeeds and clears the timer, the auto-write box and the page
    // boxes.
    ASSERT_TRUE(CloseToolWindow(*tool));
    EXPECT_FALSE(link->frmMain.tmrAutoWr.Enabled); // the timer went with the window
    EXPECT_EQ(tool->chkAutoWr, 0);
    EXPECT_EQ(tickedCount(*link), 0);
    LoadToolWindow(*tool, fw);
    EXPECT_FALSE(tool->unloaded);
    EXPECT_EQ(link->TmFlag, -1);
    // Combo index 8 returns to 6, and the port settings return to 9600,n,8,2.
    EXPECT_EQ(link->frmMain.cboComBps, 6);
    EXPECT_EQ(link->comCommun.Settings(), "9600,n,8,2");
    EXPECT_EQ(link->frmMain.cmdPortCaption, "端口 4");
    EXPECT_EQ(link->frmMain.txtWrRightCnt, "0");
    EXPECT_EQ(link->frmMain.txtWrInterval, "1500");
    EXPECT_EQ(link->frmMain.cboWrInRamFir, -1);
    EXPECT_FALSE(tool->ramListsFilled);
    EXPECT_EQ(tool->cmdFlashPageAllCaption, "全选");
    EXPECT_EQ(tool->cboFlashPage, 63);
    EXPECT_EQ(tool->txtAddrNote, "");
    EXPECT_EQ(tool->flash.fore[0], Black);
    EXPECT_EQ(CellText(*tool, radiolink::Grid::InRam, 0x40), "");
    EXPECT_EQ(tool->FillStartAddr, 0xC800u);
    EXPECT_EQ(tool->FillEndAddr, 0xFFFFu);
    EXPECT_EQ(fw.SoftModelTbl[101][0], "QM940"); // the firmware tables rebuilt
    // What the run keeps: the image, the RAM images, the scan's shadow.
    EXPECT_EQ(*image, before);
    EXPECT_EQ(link->InRamDat[0x40], 7);
    EXPECT_EQ(tool->FlashShadow, before);
}

// The first call creates the test-mode folder under the production folder. A second call still
// returns true when the folder already exists.
TEST_F(ToolWindowTest, TheTestModeFolderLiesInTheProductionFolder) {
    EXPECT_TRUE(GenerateDatFolder());
    EXPECT_EQ(TestModeFolderPath(), home.path() + "/生产文件/测试模式");
    EXPECT_TRUE(platform::isDirectory(TestModeFolderPath()));
    EXPECT_TRUE(GenerateDatFolder()); // already there
}

} // namespace
