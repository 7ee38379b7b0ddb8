#include "link/Outcome.h"

#include "app/FaceText.h"
#include "link/Engine.h"
#include "link/LinkHosts.h"
#include "link/LinkTexts.h"
#include "link/RadioRoads.h"

#include <optional>

namespace radiolink {
namespace {

std::optional<app::TextKey> reasonOf(FailWhy why) {
    switch (why) {
    case FailWhy::NoAnswer:
        return app::TextKey::LinkNoAnswer;
    case FailWhy::WrongAnswer:
        return app::TextKey::LinkWrongAnswer;
    case FailWhy::LineClosed:
        return app::TextKey::LinkLineClosed;
    case FailWhy::Stopped:
        return app::TextKey::LinkStopped;
    case FailWhy::PortNotOpened:
        return app::TextKey::LinkPortNotOpened;
    case FailWhy::None:
        break;
    }
    return std::nullopt;
}

void showToolStatus(LinkState& s, const std::string& text, StatusMark mark) {
    s.frmMain.lblComStatus = text;
    s.frmMain.imgComOk = mark;
    ToolWindowChanged(s);
}

// What a page write cut after it sent a page leaves in the radio: a radio
// whose program went only in part may not start again once it is switched
// off.
std::optional<RoadFailure> cutWriteWarning(const LinkState& s, const LinkTask& task) {
    if (!task.pageWrite) return std::nullopt;
    if (s.ProgramPagesSent)
        return RoadFailure{app::text(app::TextKey::LinkProgramIncomplete),
                           app::text(app::TextKey::LinkProgramIncompleteShort)};
    if (s.WritePagesSent)
        return RoadFailure{app::text(app::TextKey::LinkPartWritten),
                           app::text(app::TextKey::LinkPartWrittenShort)};
    return std::nullopt;
}

RoadFailure withWarning(RoadFailure f, const RoadFailure& warning) {
    f.notice += "\n" + warning.notice;
    f.panel += warning.panel;
    return f;
}

} // namespace

LinkTask ReadTask() {
    return {app::text(kTextReadFailed), false};
}

LinkTask PageWriteTask() {
    return {app::text(kTextWriteFailed), true};
}

LinkTask RamWriteTask() {
    return {app::text(kTextWriteFailed), false};
}

RoadFailure DescribeFailure(const LinkState& s, const LinkTask& task, const app::Caught* thrown) {
    const std::string join = app::text(app::TextKey::ReasonJoin);
    RoadFailure f;
    f.notice = f.panel = task.failed;
    std::string reason, detail;
    if (const auto* unknown = dynamic_cast<const UnknownModel*>(thrown ? thrown->error : nullptr)) {
        reason = app::text(app::TextKey::LinkUnknownModel, std::to_string(unknown->model));
    } else if (!thrown) {
        if (s.ComFailWhy == FailWhy::Stopped && s.ComStop == -1 && s.ComStopByExitTry) {
            reason = app::text(app::TextKey::LinkStoppedByExitTry);
        } else if (std::optional<app::TextKey> key = reasonOf(s.ComFailWhy)) {
            // The port that would not open, not one chosen since in the port dialog.
            const int port = s.ComFailPort >= 1 && s.ComFailPort <= 16 ? s.ComFailPort : s.ComPortNo;
            reason = s.ComFailWhy == FailWhy::PortNotOpened ? app::text(*key, std::to_string(port))
                                                            : app::text(*key);
            if (s.ComFailWhy == FailWhy::PortNotOpened && port >= 1 && port <= 16 &&
                !s.ComPortWhy[static_cast<std::size_t>(port)].empty())
                detail = join + s.ComPortWhy[static_cast<std::size_t>(port)];
        }
    }
    if (!reason.empty()) {
        f.notice += join + reason + detail;
        f.panel += join + reason;
    }
    if (const std::optional<RoadFailure> warning = cutWriteWarning(s, task)) return withWarning(f, *warning);
    return f;
}

void TellNotice(const std::string& panel, const std::string& notice) {
    platform::host<PortPanelHost>().LinkFailureShown(panel, notice);
}

std::optional<RoadFailure> FirmwareNotice(const WriteFirmware& firmware) {
    const std::string model = std::to_string(firmware.model);
    switch (firmware.outcome) {
    case WriteFirmware::Updated:
        return RoadFailure{app::text(app::TextKey::FirmwareUpdated, model),
                           app::text(app::TextKey::FirmwareUpdatedShort)};
    case WriteFirmware::NoBuiltInVersion: {
        const std::string notice = app::text(app::TextKey::NoBuiltInFirmware, model);
        return RoadFailure{notice, notice};
    }
    case WriteFirmware::NotUpdated:
        break;
    }
    return std::nullopt;
}

namespace {

// The start of an operation: nothing of an earlier operation's failure may
// stand as its reason.
void BeginTask(LinkState& s) {
    s.ComFailWhy = FailWhy::None;
    s.WritePagesSent = s.ProgramPagesSent = false;
    // No earlier outcome may stand beside a write that runs for long: a
    // word of an update done, or a failure this operation may mend.
    const std::string working = app::text(app::kTextCommunicating);
    showToolStatus(s, working, StatusMark::None);
    platform::host<PortPanelHost>().LinkFailureShown(working, std::string());
}

// The end of an operation: the failure's account, "" after a success.
std::string TellEnding(LinkState& s, const LinkTask& task, const app::Caught* thrown) {
    PortPanelHost& panel = platform::host<PortPanelHost>();
    const bool failed = thrown || s.ComFail == -1;
    std::optional<RoadFailure> f;
    if (failed) f = DescribeFailure(s, task, thrown);
    // Only a page write changes what the radio holds, and so what panel 1
    // keeps of a write cut short: a read after it completes nothing.
    std::optional<CutWrite>& kept = s.PanelKeepsCutWrite;
    if (task.pageWrite) {
        kept.reset();
        if (const std::optional<RoadFailure> warning = failed ? cutWriteWarning(s, task) : std::nullopt)
            kept = CutWrite{*f, *warning};
    }
    if (!f) {
        panel.LinkFailureShown(kept ? kept->account.panel : std::string(),
                               kept ? kept->account.notice : std::string());
        return {};
    }
    showToolStatus(s, f->notice, StatusMark::Failure);
    const RoadFailure shown = kept && !task.pageWrite ? withWarning(*f, kept->warning) : *f;
    panel.LinkFailureShown(shown.panel, shown.notice);
    return f->notice;
}

} // namespace

void TellRefused(const LinkTask& task) {
    const std::string told =
        task.failed + app::text(app::TextKey::ReasonJoin) + app::text(app::TextKey::LinkHeldByOther);
    platform::host<PortPanelHost>().LinkFailureShown(told, told);
}

bool RunTask(LinkState& s, const LinkTask& task, const std::function<bool()>& work, std::string* told) {
    // Another operation's account stands, and its image: the work may
    // change the image before the link refuses it.
    if (LinkRefuses(s)) return false;
    BeginTask(s);
    const auto tell = [&](const app::Caught* thrown) {
        const std::string account = TellEnding(s, task, thrown);
        if (told) *told = account;
    };
    const auto failed = [&](const std::exception* e) {
        s.ComFail = -1;
        const app::Caught caught{e};
        tell(&caught);
    };
    bool ran = false;
    try {
        ran = work();
    } catch (const UnknownModel& e) {
        failed(&e);
        return true;
    } catch (const std::exception& e) {
        failed(&e);
        throw;
    } catch (...) {
        failed(nullptr);
        throw;
    }
    if (ran) tell(nullptr);
    return ran;
}

} // namespace radiolink
