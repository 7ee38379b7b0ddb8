/*
 * Runs the memory tool window's handlers against ToolState and the link's window model
 * (t.link.frmMain), with no widgets involved. Each handler changes the state and then calls
 * windowChanged, which asks the view to show the whole state again. Link transfers go through
 * runOrTell, which hands a task and a work callable to radiolink::RunTask; the RAM buttons first
 * check that their lists are filled and chosen. LoadToolWindow and CloseToolWindow share the
 * unloaded flag: a close resets the window model and the grids and sets it, and the next load
 * reruns the window's start-up.
 */
#include "flashtool/ToolWindowLogic.h"

#include "app/FaceText.h"
#include "app/Reasons.h"
#include "flashtool/FlashTexts.h"
#include "flashtool/IntelHex.h"
#include "flashtool/MemoryGrids.h"
#include "link/Engine.h"
#include "link/FlashTransfer.h"
#include "link/Outcome.h"
#include "link/PortChoice.h"
#include "link/RamTransfer.h"
#include "link/SerialHost.h"
#include "model/ImageMap.h"
#include "platform/Dialogs.h"
#include "platform/FileIo.h"
#include "platform/ProductionFolder.h"

#include <algorithm>
#include <bitset>
#include <cstdio>
#include <functional>

namespace flashtool {
namespace {

// Bytes per flash page. Page p covers image bytes p*1024 to p*1024+1023, so page 3 covers
// 3072..4095; 64 pages make 65,536 bytes.
constexpr std::size_t kPage = 1024;
// The list bounds come from the grid shapes. An internal list's index is address minus
// kInRamFirst, and an external list's index is the address itself.
constexpr std::uint32_t kInRamFirst = InRamGridShape.editFirst, kInRamLast = InRamGridShape.editLast,
                        kExtRamLast = ExtRamGridShape.editLast;

// The state argument is unused; the handlers call this after each change so the view redraws from
// the state. Handlers that return early skip it.
void windowChanged(ToolState&) {
    view().WindowChanged();
}

// Pointers to members of radiolink::ToolWindow, so one code path can read or set either index of a
// pair through w.*pair.first and w.*pair.last.
struct ListPair {
    int radiolink::ToolWindow::*first;
    int radiolink::ToolWindow::*last;
};

// The first and the last list of a pair both map to that same pair. The default case covers
// RdExtRamFir and RdExtRamLast.
ListPair pairOf(RamList list) {
    using W = radiolink::ToolWindow;
    switch (list) {
    case WrInRamFir:
    case WrInRamLast:
        return {&W::cboWrInRamFir, &W::cboWrInRamLast};
    case RdInRamFir:
    case RdInRamLast:
        return {&W::cboRdInRamFir, &W::cboRdInRamLast};
    case WrExtRamFir:
    case WrExtRamLast:
        return {&W::cboWrExtRamFir, &W::cboWrExtRamLast};
    default:
        return {&W::cboRdExtRamFir, &W::cboRdExtRamLast};
    }
}

// True for the four lists that hold a range's start, which RamListChosen clamps against the last.
bool isFirst(RamList list) {
    return list == WrInRamFir || list == RdInRamFir || list == WrExtRamFir || list == RdExtRamFir;
}

// Relies on the enum's order: the four internal lists are declared first, so only
// WrInRamFir..RdInRamLast compare at or below RdInRamLast.
bool isInternal(RamList list) {
    return list <= RdInRamLast;
}

// A transfer pressed while another operation holds the link starts nothing,
// and status panel 1 says why.
void runOrTell(ToolState& t, const radiolink::LinkTask& task, const std::function<bool()>& work) {
    if (!radiolink::RunTask(t.link, task, work)) radiolink::TellRefused(task);
}

// No operation holds the link, none waits on the port dialog: the automatic
// write starts only then, so that no tick of it is refused.
bool linkIdle(const ToolState& t) {
    return t.link.ComBusy == 0 && !radiolink::LinkRefuses(t.link);
}

// The RAM buttons send nothing before the lists are filled.
bool ramListsReady(ToolState& t, RamList list) {
    // Both indices of the pair must be non-negative and the lists filled. Otherwise Refuse puts
    // the reason in the status and the caller sends nothing.
    const ListPair pair = pairOf(list);
    if (t.ramListsFilled && t.link.frmMain.*pair.first >= 0 && t.link.frmMain.*pair.last >= 0) return true;
    Refuse(t, app::text(app::TextKey::ToolRamListsEmpty));
    return false;
}

// Row 1, column 1 is the first data cell, because row 0 and column 0 are headers.
void resetGrid(GridState& g) {
    std::fill(g.fore.begin(), g.fore.end(), Black);
    std::fill(g.shown.begin(), g.shown.end(), false);
    g.current = {1, 1};
}

} // namespace

// EnsureSerialHost runs on every call, before the unloaded check. The rest runs only when the flag
// is set, so a second load while the window is open changes nothing more.
void LoadToolWindow(ToolState& t, radiolink::FirmwareState& fw) {
    radiolink::LinkState& s = t.link;
    radiolink::EnsureSerialHost(s, fw);
    if (!t.unloaded) return;
    t.unloaded = false;
    radiolink::ToolWindowStartUp(s);
    radiolink::InitFlashSoftModel(fw);
    t.FillStartAddr = model::map::DataAreaStart;
    t.FillEndAddr = model::map::FlashLastAddr;
    windowChanged(t);
}

bool CloseToolWindow(ToolState& t) {
    // Only a ComBusy of -1 blocks the close. Returning false leaves every control and flag as it
    // was.
    if (t.link.ComBusy == -1) return false;
    radiolink::ToolWindow& w = t.link.frmMain;
    // What the link keeps of the window survives it: the line settings of the
    // last attempt and the rate the serial control runs at.
    radiolink::ToolWindow fresh;
    fresh.lblBpsDat = w.lblBpsDat;
    fresh.cboComBps = w.cboComBps;
    // Every other field of the window model goes back to its default-constructed value.
    w = fresh;
    for (const GridKind& kind : GridKinds) resetGrid(t.*kind.state);
    t.txtAddrNote.clear();
    t.tipCell.reset();
    t.cmdFlashPageAllCaption = texts::SelectAll;
    t.lblFileName.clear();
    t.cboFlashPage = 63;
    t.ramListsFilled = false;
    t.sstabCtl = t.sstabData = 0;
    t.chkAutoWr = 0;
    // Setting the flag makes the next LoadToolWindow run the window's start-up again.
    t.unloaded = true;
    for (const GridKind& kind : GridKinds) view().GridChanged(kind.shape.grid, 0, kind.shape.size - 1);
    windowChanged(t);
    return true;
}

void cmdFlashPageAll_Click(ToolState& t) {
    // The button's caption doubles as the toggle state. With the caption SelectAll, all boxes get
    // 1 and the caption becomes SelectNone; otherwise all get 0.
    const bool all = t.cmdFlashPageAllCaption == texts::SelectAll;
    for (radiolink::PageBox& box : t.link.frmMain.chkFlashPage) box.Value = all ? 1 : 0;
    t.cmdFlashPageAllCaption = all ? texts::SelectNone : texts::SelectAll;
    windowChanged(t);
}

void cmdReadFlash_Click(ToolState& t) {
    runOrTell(t, radiolink::ReadTask(), [&] {
        // A copy of the whole image taken before the transfer, which is the source putBack
        // restores from.
        const model::Image before = t.image;
        const auto putBack = [&] {
            // The set of pages is copied before it is cleared, so the next read starts with no
            // pages marked. If pages 2 and 5 were read, bytes 2048..3071 and 5120..6143 are
            // restored and 2048..6143 is redrawn.
            const std::bitset<64> read = t.link.PagesRead;
            t.link.PagesRead.reset();
            std::size_t first = read.size(), last = 0;
            for (std::size_t p = 0; p < read.size(); ++p) {
                if (!read.test(p)) continue;
                std::copy_n(before.begin() + p * kPage, kPage, t.image.begin() + p * kPage);
                first = std::min(first, p);
                last = p;
            }
            // When no page was read, first stays 64 and last stays 0, so there is nothing to
            // redraw.
            if (first > last) return;
            MarkGridCells(t, 2, radiolink::Grid::Flash, 0, 0);
            RefreshFlashRange(t, static_cast<std::uint32_t>(first * kPage),
                              static_cast<std::uint32_t>((last + 1) * kPage - 1));
        };
        bool ran = false;
        try {
            ran = radiolink::ComReadFlash(t.link, t.image);
        } catch (...) {
            putBack();
            throw;
        }
        // Pages are put back only when the transfer ran and ComFail is non-zero; a run that
        // succeeded keeps what it read.
        if (ran && t.link.ComFail != 0) putBack();
        return ran;
    });
}

void cmdWriteFlash_Click(ToolState& t) {
    runOrTell(t, radiolink::PageWriteTask(), [&] { return radiolink::ComWriteFlash(t.link, t.image); });
}

bool chkAutoWr_Click(ToolState& t, int value) {
    radiolink::Timer& timer = t.link.frmMain.tmrAutoWr;
    // The timer is stopped first, so every path leaves it stopped except a good interval. A true
    // return tells the caller to start a write now.
    timer.Enabled = false;
    if (value != 1) {
        t.chkAutoWr = 0;
        windowChanged(t);
        return false;
    }
    const std::optional<int> interval = radiolink::AutoWriteInterval(t.link.frmMain.txtWrInterval);
    if (!interval) {
        t.chkAutoWr = 0;
        Refuse(t, app::text(app::TextKey::ToolBadInterval));
        return false;
    }
    t.chkAutoWr = 1;
    timer.Interval = *interval;
    timer.Enabled = true;
    windowChanged(t);
    return linkIdle(t);
}

bool tmrAutoWr_Timer(ToolState& t) {
    return linkIdle(t);
}

void cmdZero_Click(ToolState& t) {
    t.link.frmMain.txtWrRightCnt = "0";
    windowChanged(t);
}

// Both forms of a 32-bit value fit in 24 chars: "4294967295 0xFFFFFFFF" is 21 plus the terminator.
// For example, 255 gives "255 0xFF".
std::string RamListItem(std::uint32_t address) {
    char buf[24];
    std::snprintf(buf, sizeof buf, "%u 0x%X", static_cast<unsigned>(address), static_cast<unsigned>(address));
    return buf;
}

std::vector<std::string> InRamListItems() {
    std::vector<std::string> items;
    // One item for each address from first to last inclusive, so item i is address kInRamFirst +
    // i.
    for (std::uint32_t a = kInRamFirst; a <= kInRamLast; ++a) items.push_back(RamListItem(a));
    return items;
}

std::vector<std::string> ExtRamListItems() {
    std::vector<std::string> items;
    for (std::uint32_t a = 0; a <= kExtRamLast; ++a) items.push_back(RamListItem(a));
    return items;
}

void chkInitInExtRamAddr_Click(ToolState& t) {
    radiolink::ToolWindow& w = t.link.frmMain;
    t.ramListsFilled = true;
    // Internal lists choose their last item. External last index 0xFF is address 0xFF, because an
    // external index equals its address.
    w.cboWrInRamLast = w.cboRdInRamLast = static_cast<int>(kInRamLast - kInRamFirst);
    w.cboWrInRamFir = w.cboRdInRamFir = 0;
    w.cboWrExtRamLast = w.cboRdExtRamLast = 0xFF;
    w.cboWrExtRamFir = w.cboRdExtRamFir = 0;
    ClearRefusal(t);
    windowChanged(t);
}

void RamListChosen(ToolState& t, RamList list, int index) {
    // Indices run from 0, so an internal list holds kInRamLast - kInRamFirst + 1 items and an
    // external list kExtRamLast + 1.
    const int size = isInternal(list) ? static_cast<int>(kInRamLast - kInRamFirst + 1) : kExtRamLast + 1;
    // An unfilled list or an out-of-range index is ignored silently, without redrawing.
    if (!t.ramListsFilled || index < 0 || index >= size) return;
    radiolink::ToolWindow& w = t.link.frmMain;
    const ListPair pair = pairOf(list);
    if (isFirst(list)) {
        // With last at 10, choosing first 20 sets first to 10; with first at 10, choosing last 4
        // sets last to 10.
        w.*pair.first = std::min(index, w.*pair.last);
    } else {
        w.*pair.last = std::max(index, w.*pair.first);
    }
    windowChanged(t);
}

void cmdWrInRam_Click(ToolState& t) {
    // Any list of the pair gives the same check, because pairOf maps both. Writes run as
    // RamWriteTask and reads as ReadTask, the same task as the flash read.
    if (ramListsReady(t, WrInRamFir))
        runOrTell(t, radiolink::RamWriteTask(), [&] { return radiolink::ComWriteInRam(t.link); });
}
void cmdRdInRam_Click(ToolState& t) {
    if (ramListsReady(t, RdInRamFir))
        runOrTell(t, radiolink::ReadTask(), [&] { return radiolink::ComReadInRam(t.link); });
}
void cmdWrExtRam_Click(ToolState& t) {
    if (ramListsReady(t, WrExtRamFir))
        runOrTell(t, radiolink::RamWriteTask(), [&] { return radiolink::ComWriteExtRam(t.link); });
}
void cmdRdExtRam_Click(ToolState& t) {
    if (ramListsReady(t, RdExtRamFir))
        runOrTell(t, radiolink::ReadTask(), [&] { return radiolink::ComReadExtRam(t.link); });
}

void sstabData_Click(ToolState& t, int tab) {
    // Only grid tabs 0-2 exist. Other values change nothing and do not redraw.
    if (tab < 0 || tab > 2) return;
    t.sstabData = t.sstabCtl = tab;
    windowChanged(t);
}

void sstabCtl_Click(ToolState& t, int tab) {
    if (tab < 0 || tab > 3) return;
    t.sstabCtl = tab;
    if (tab <= 2) t.sstabData = tab;
    windowChanged(t);
}

std::string TestModeFolderPath() {
    return platform::productionPath({platform::TestModeFolder});
}

platform::IoResult GenerateDatFolder() {
    return platform::makeProductionFolders({platform::TestModeFolder});
}

bool LoadHexFile(ToolState& t, const std::string& path) {
    // Puts the reason in the status and shows it in a message box, then returns false to the
    // caller.
    auto refuse = [&](const std::string& why) {
        Refuse(t, why);
        platform::dialogs().message(why, texts::NoticeTitle, platform::Buttons::Ok,
                                    platform::Icon::Exclamation);
        return false;
    };
    const HexFile file = ReadHexFile(path);
    if (file.error) return refuse(*file.error);
    // HexLineToFlash writes into t.image up to FlashLastAddr; its error text goes through refuse.
    if (const std::optional<HexError> error = HexLineToFlash(file.lines, model::map::FlashLastAddr, t.image))
        return refuse(error->text());
    ShowLoadedImage(t, model::map::FlashLastAddr);
    // All 64 pages, 0 to 63, are reported to the link as loaded.
    radiolink::ImagePagesLoaded(t.link, 0, 63);
    t.lblFileName = texts::FileNameLabel + path;
    t.link.frmMain.cmdWriteFlash.Enabled = true;
    ShowStatus(t, app::text(app::TextKey::ToolHexLoaded), radiolink::StatusMark::None);
    return true;
}

bool cmdReadDat_Click(ToolState& t) {
    // Without the folder the dialog opens elsewhere; the status says why.
    if (platform::IoResult r = GenerateDatFolder(); !r) Refuse(t, app::IoText(r));
    platform::FileRequest request;
    request.filter = texts::HexFilter;
    request.initialDir = TestModeFolderPath();
    const std::optional<std::string> path = platform::dialogs().openFile(request);
    // A cancelled dialog returns false and changes nothing.
    if (!path) return false;
    return LoadHexFile(t, *path);
}

} // namespace flashtool
