/*
 * Handlers of the alignment window. Each one records the control's new value in the window state,
 * which AdjMode creates on first use, and then acts on it. Depending on the control, it stores a
 * field in the image, changes the link speed or stop request, enables buttons, or arms a timer.
 * Radio reads and writes go through radiolink::RunTask, which runs its lambda only when the link
 * can be taken; otherwise TellRefused reports it. Both interval handlers judge the text through
 * intervalOf and share lastGoodInterval. The loop's timer tick only picks a step, and
 * AdjWriteAsking runs the write, keeping loopAgreed until chkAutoWr_Click clears it.
 */
#include "align/AdjMode.h"

#include "app/DataFile.h"
#include "app/FaceText.h"
#include "app/Settings.h"
#include "app/Shell.h"
#include "link/Commun.h"
#include "link/Engine.h"
#include "link/Outcome.h"
#include "link/PortChoice.h"
#include "link/Protocol.h"
#include "model/Bands.h"
#include "model/ImageMap.h"
#include "platform/Numbers.h"
#include "shell/Startup.h"

#include <optional>

namespace align {
namespace {

// The baud list's entries for the high-speed box ticked and unticked.
constexpr std::int16_t kHighSpeedEntry = 8, kNormalSpeedEntry = 6;

// Both interval handlers judge the box's text only through this call: a whole number from 0 to
// kMaxInterval, or nothing.
std::optional<int> intervalOf(const std::string& text) {
    return platform::wholeNumber(text, 0, kMaxInterval);
}

// The one undo for a refused text. The box gets back its last good text, and the loop is unticked
// and stopped, so a bad text never leaves the timer running.
void refuseInterval(AdjModeWindow& w) {
    w.txtWrInterval = w.lastGoodInterval;
    w.chkAutoWr.Value = 0;
    w.tmrAutoWr.Enabled = false;
}

} // namespace

void AdjModeFieldChanged(AlignState& a, radiolink::LinkState& link, model::Image& image, Control control,
                         int index, int value) {
    // FieldOf has no field for a control or element outside the map. The window test keeps
    // register-window controls out of this handler.
    const std::optional<Field> field = FieldOf(control, index);
    if (!field || WindowOf(control) != Window::AdjMode) return;
    AdjModeWindow& w = AdjMode(a);
    FieldControl& c = w.fields.at(control, index);
    c.Value = value;
    if (value < 0) return; // a list without a choice stores nothing
    // The value reaches the image before any send, so a refused or failed send still leaves it
    // stored.
    StoreField(image, *field, value);
    if (control != Control::cboPwrAdj || w.chkOnlineAdj.Value != 1) return;
    // The power list stays disabled until this function returns, however the send ends.
    // AdjModeChanged then shows it disabled for the length of the send.
    DisabledWhileBusy busy(c);
    windows().AdjModeChanged();
    const radiolink::LinkTask task{app::text(app::TextKey::LinkPowerNotSent, std::to_string(value))};
    const bool ran = radiolink::RunTask(link, task, [&] {
        // Element 0 goes out with mode 1 (fine-tune) and every other element with 0. The list
        // position is sent as one byte.
        return radiolink::SendPowerAdjCmd(link, index == 0 ? 1 : 0, static_cast<std::uint8_t>(value));
    });
    if (!ran) radiolink::TellRefused(task);
}

void chkBps_Click(AlignState& a, radiolink::LinkState& link, int value) {
    AdjMode(a).chkBps.Value = static_cast<std::int16_t>(value);
    // For example, ticked picks baud entry 8 and unticked picks entry 6. BpsListIndex follows, so
    // AlignState keeps the same entry as the link.
    link.ComBpsIndex = value == 1 ? kHighSpeedEntry : kNormalSpeedEntry;
    link.ComBpsText = radiolink::kBaudList[link.ComBpsIndex];
    radiolink::cboComBps_Click(link, link.ComBpsIndex); // applies the rate to the serial control
    a.BpsListIndex = link.ComBpsIndex;
}

void chkExitTryCom_Click(AlignState& a, radiolink::LinkState& link, int value) {
    AdjMode(a).chkExitTryCom.Value = static_cast<std::int16_t>(value);
    // ComStopByExitTry marks the stop request as this box's own, which lets the window's unload
    // end it.
    link.ComStop = value == 1 ? -1 : 0;
    link.ComStopByExitTry = value == 1;
}

void AdjModeLoad(AlignState& a, const radiolink::LinkState& link) {
    // The box is set from the link, whose speed outlives the window, not from the window's last
    // state.
    AdjMode(a).chkBps.Value = link.ComBpsIndex == kHighSpeedEntry ? 1 : 0;
}

void AdjModeUnload(AlignState& a, radiolink::LinkState& link) {
    // The stop request is cleared only when the window state exists and its box is ticked. A stop
    // that was set some other way is left alone.
    if (a.frmAdjMode && a.frmAdjMode->chkExitTryCom.Value == 1) {
        link.ComStop = 0;
        link.ComStopByExitTry = false;
    }
    a.frmAdjMode.reset();
}

void optRwSort_Click(AlignState& a, int k) {
    // Any other k changes nothing, and both buttons keep their state.
    if (k != 2 && k != 3) return;
    AdjModeWindow& w = AdjMode(a);
    w.optRwSort = k;
    w.cmdRead.Enabled = k == 2;
    w.cmdWrite.Enabled = k == 3;
}

bool chkAutoWr_Click(AlignState& a, int value) {
    AdjModeWindow& w = AdjMode(a);
    w.chkAutoWr.Value = static_cast<std::int16_t>(value);
    // The timer stops first and the agreed serial number is dropped, so every start or stop of the
    // loop asks again.
    w.tmrAutoWr.Enabled = false;
    w.loopAgreed.clear();
    const std::optional<int> interval = intervalOf(w.txtWrInterval);
    if (!interval) {
        refuseInterval(w);
        return false;
    }
    // For example, "5000" with the box ticked runs the timer every 5000, and "0" keeps it stopped
    // even when ticked. A text that is no whole number never gets here.
    w.lastGoodInterval = w.txtWrInterval;
    w.tmrAutoWr.Interval = *interval;
    // An interval of 0 leaves the timer silent.
    w.tmrAutoWr.Enabled = value == 1 && *interval > 0;
    return true;
}

AutoRwStep tmrAutoWr_Timer(AlignState& a, const radiolink::LinkState& link) {
    AdjModeWindow& w = AdjMode(a);
    // While the verify box is ticked, every tick enables both buttons again, so a read type chosen
    // earlier cannot stall the loop.
    if (w.chkCheckRw.Value == 1) {
        w.cmdRead.Enabled = true;
        w.cmdWrite.Enabled = true;
    }
    if (!w.cmdWrite.Enabled) return AutoRwStep::None;
    if (link.ComBusy == -1 || radiolink::LinkRefuses(link)) return AutoRwStep::None;
    if (w.chkCheckRw.Value != 1) return AutoRwStep::Write;
    // For example, with the toggle at 0 this tick reads and sets it to -1, and the next tick
    // writes and sets it back to 0.
    if (a.AutoRwToggle == 0) {
        a.AutoRwToggle = -1;
        return AutoRwStep::Read;
    }
    a.AutoRwToggle = 0;
    return AutoRwStep::Write;
}

bool txtWrInterval_DblClick(AlignState& a) {
    AdjModeWindow& w = AdjMode(a);
    const std::optional<double> number = platform::parseNumber(w.txtWrInterval);
    // For example, "5" or "-3" becomes "2500". A text that does not parse stays as it is and is
    // judged below.
    if (number && *number < 10) w.txtWrInterval = "2500";
    if (!intervalOf(w.txtWrInterval)) {
        refuseInterval(w);
        return false;
    }
    w.lastGoodInterval = w.txtWrInterval;
    // Only the setting is written. The loop's timer takes the new interval at the next
    // chkAutoWr_Click.
    shell::NoteSettingsWrite(app::shell(), app::WriteSetting(app::keys::AutoWrInterval, w.txtWrInterval));
    return true;
}

void chkAutoShowFlash_Click(AlignState& a, int value) {
    AdjModeWindow& w = AdjMode(a);
    w.chkAutoShowFlash.Value = static_cast<std::int16_t>(value);
    // Stopping first means unticking leaves the timer off, while ticking restarts it from a full
    // 1000-unit interval.
    w.tmrAutoShowFlash.Enabled = false;
    if (value != 1) return;
    w.tmrAutoShowFlash.Interval = 1000;
    w.tmrAutoShowFlash.Enabled = true;
}

// The page set is chosen only once the link is ours: the operation that
// holds it may be a radio read or write of the read/write dialog's set.
void AdjReadRadio(radiolink::LinkState& link, model::ModelState& m) {
    const radiolink::LinkTask task = radiolink::ReadTask();
    const bool ran = radiolink::RunTask(link, task, [&] {
        // FreMode is reset inside the task, so only when this operation holds the link.
        link.FreMode = 0;
        radiolink::ReadRadio(link, m.IicDat);
        return true;
    });
    // A refused read returns before SoftDisplay, so the channel window shows nothing new.
    if (!ran) {
        radiolink::TellRefused(task);
        return;
    }
    model::SoftDisplay(m);
}

radiolink::WriteFirmware AdjWriteRadio(radiolink::LinkState& link, radiolink::FirmwareState& fw,
                                       model::ModelState& m) {
    // A refused write returns this default-constructed result.
    radiolink::WriteFirmware result;
    const radiolink::LinkTask task = radiolink::PageWriteTask();
    const bool ran = radiolink::RunTask(link, task, [&] {
        link.FreMode = 0;
        result = radiolink::WriteRadio(link, fw, m.IicDat);
        return true;
    });
    if (!ran) {
        radiolink::TellRefused(task);
        return result;
    }
    // The window has no message of its own: what became of the firmware is
    // told in status panel 1.
    if (link.ComFail == 0) {
        const radiolink::LinkAccount notices = radiolink::WriteNotices(result, radiolink::SerialStep::None);
        if (!notices.panel.empty()) radiolink::TellNotice(link, notices.panel, notices.notice);
    }
    return result;
}

bool AdjWriteAsking(AlignState& a, radiolink::LinkState& link, radiolink::FirmwareState& fw,
                    model::ModelState& m, bool fromLoop) {
    AdjModeWindow& w = AdjMode(a);
    // The loop passes the number already agreed in this run so that it is not asked about again;
    // the button passes an empty string and is always asked.
    const radiolink::WriteAgain asked = radiolink::AskWriteAgain(
        link, radiolink::WriteOrigin::AlignmentWindow, fromLoop ? w.loopAgreed : std::string());
    if (!asked.write) {
        radiolink::TellNotWrittenAgain(link, asked.number.value_or(""));
        if (fromLoop) {
            w.chkAutoWr.Value = 0;
            w.tmrAutoWr.Enabled = false;
            w.loopAgreed.clear();
        }
        return false;
    }
    // A Yes during the loop is remembered here for later ticks.
    if (fromLoop && asked.number) w.loopAgreed = *asked.number;
    // The write's result is not returned: true means only that the question let the write go
    // ahead.
    AdjWriteRadio(link, fw, m);
    return true;
}

void AdjReadDataFile(const std::string& path, model::ModelState& m) {
    app::ReadDataFile(path, m.IicDat, {}, app::LongerFile::Refused);
    // The global link state is used here, not a parameter. The loaded pages are registered against
    // the alignment page set.
    radiolink::ImagePagesLoaded(radiolink::linkState(), model::map::AlignmentPageSet);
    model::SoftDisplay(m);
}

} // namespace align
