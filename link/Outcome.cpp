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
    // A radio whose program went only in part may not start again once it
    // is switched off.
    if (task.pageWrite && s.ProgramPagesSent) {
        f.notice += "\n" + app::text(app::TextKey::LinkProgramIncomplete);
        f.panel += app::text(app::TextKey::LinkProgramIncompleteShort);
    } else if (task.pageWrite && s.WritePagesSent) {
        f.notice += "\n" + app::text(app::TextKey::LinkPartWritten);
        f.panel += app::text(app::TextKey::LinkPartWrittenShort);
    }
    return f;
}

void BeginTask(LinkState& s) {
    // Nothing of an earlier operation's failure may stand as its reason.
    s.ComFailWhy = FailWhy::None;
    s.WritePagesSent = s.ProgramPagesSent = false;
    showToolStatus(s, app::text(app::kTextCommunicating), StatusMark::None);
}

std::string TellEnding(LinkState& s, const LinkTask& task, const app::Caught* thrown) {
    PortPanelHost& panel = platform::host<PortPanelHost>();
    if (!thrown && s.ComFail != -1) {
        if (!s.PanelWarnsPartialWrite || task.pageWrite) {
            s.PanelWarnsPartialWrite = false;
            panel.LinkFailureShown(std::string(), std::string());
        }
        return {};
    }
    const RoadFailure f = DescribeFailure(s, task, thrown);
    showToolStatus(s, f.notice, StatusMark::Failure);
    s.PanelWarnsPartialWrite = task.pageWrite && s.WritePagesSent;
    panel.LinkFailureShown(f.panel, f.notice);
    return f.notice;
}

void TellNotice(LinkState& s, const std::string& panel, const std::string& notice) {
    s.PanelWarnsPartialWrite = false;
    platform::host<PortPanelHost>().LinkFailureShown(panel, notice);
}

bool RunTask(LinkState& s, const LinkTask& task, const std::function<bool()>& work) {
    // Refused, the work says so its own way, and another operation's account stands.
    if (LinkRefuses(s)) return work();
    BeginTask(s);
    const auto failed = [&](const std::exception* e) {
        s.ComFail = -1;
        const app::Caught caught{e};
        TellEnding(s, task, &caught);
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
    if (ran) TellEnding(s, task);
    return ran;
}

} // namespace radiolink
