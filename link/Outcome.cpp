#include "link/Outcome.h"

#include "app/FaceText.h"
#include "link/Engine.h"
#include "link/LinkHosts.h"
#include "link/LinkTexts.h"
#include "link/RadioRoads.h"
#include "model/ImageMap.h"

#include <algorithm>
#include <bitset>
#include <optional>
#include <vector>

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
std::optional<LinkAccount> cutWriteWarning(const LinkState& s, const LinkTask& task) {
    if (!task.pageWrite) return std::nullopt;
    if (s.ProgramPagesSent)
        return LinkAccount{app::text(app::TextKey::LinkProgramIncomplete),
                           app::text(app::TextKey::LinkProgramIncompleteShort)};
    if (s.WritePagesSent)
        return LinkAccount{app::text(app::TextKey::LinkPartWritten),
                           app::text(app::TextKey::LinkPartWrittenShort)};
    return std::nullopt;
}

LinkAccount withWarning(LinkAccount f, const LinkAccount& warning) {
    f.notice += "\n" + warning.notice;
    f.panel += warning.panel;
    return f;
}

std::bitset<64> pagesFromTo(int first, int last) {
    std::bitset<64> pages;
    for (int p = std::max(first, 0); p <= last && p < 64; ++p) pages.set(static_cast<std::size_t>(p));
    return pages;
}

std::bitset<64> programPages() {
    return pagesFromTo(model::map::FirmwareFirstPage, model::map::FirmwareLastPage);
}

// What writes cut short left in the radio, as panel 1 keeps it: the
// program incomplete comes first (a radio switched off so may not start);
// then an image that holds the radio's mix (writing it completes nothing),
// or else the pages a write again completes. The panel has room for the
// first only; the whole account says every one.
std::optional<LinkAccount> keptWarning(const CutRadio& c) {
    if (c.pages.none()) return std::nullopt;
    std::vector<LinkAccount> said;
    using app::TextKey;
    if (c.program && (c.pages & programPages()).any())
        said.push_back(
            {app::text(TextKey::LinkProgramIncomplete), app::text(TextKey::LinkProgramIncompleteShort)});
    if (c.inImage.any())
        said.push_back(
            {app::text(TextKey::LinkImageHalfWritten), app::text(TextKey::LinkImageHalfWrittenShort)});
    else if (said.empty())
        said.push_back({app::text(TextKey::LinkPartWritten), app::text(TextKey::LinkPartWrittenShort)});
    LinkAccount warning{said.front().notice, said.front().panel};
    for (std::size_t i = 1; i < said.size(); ++i) warning.notice += "\n" + said[i].notice;
    return warning;
}

// Panel 1 when no failure of its own is to be told: the cut write's account
// with what the radio still holds, or nothing.
void showKept(const LinkState& s) {
    PortPanelHost& panel = platform::host<PortPanelHost>();
    if (const std::optional<LinkAccount> warning = keptWarning(s.RadioCut)) {
        const LinkAccount shown = withWarning(s.RadioCut.account, *warning);
        panel.LinkFailureShown(shown.panel, shown.notice);
    } else {
        panel.LinkFailureShown(std::string(), std::string());
    }
}

// What an operation that ended did to what the radio holds and the image:
// a page write cut after it sent a page adds its pages; a good one completes
// those it sent, but for pages the image holds of a cut radio (it sent them
// the same mix back); a good read brings the cut pages it read into the
// image, and the others it read whole.
void noteEnding(LinkState& s, const LinkTask& task, bool failed, const LinkAccount& account) {
    CutRadio& c = s.RadioCut;
    if (task.pageWrite && failed && s.WritePagesSent) {
        c.pages |= s.WriteSet;
        c.program = c.program || s.ProgramPagesSent;
        c.account = account;
    } else if (task.pageWrite && !failed) {
        c.pages &= ~(s.PagesWritten & ~c.inImage);
    } else if (!task.pageWrite && !failed) {
        c.inImage = (c.inImage & ~s.PagesRead) | (c.pages & s.PagesRead);
    }
    if ((c.pages & programPages()).none()) c.program = false;
    c.inImage &= c.pages;
    if (c.pages.none()) c = CutRadio{};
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

LinkAccount DescribeFailure(const LinkState& s, const LinkTask& task, const app::Caught* thrown) {
    const std::string join = app::text(app::TextKey::ReasonJoin);
    LinkAccount f;
    f.notice = f.panel = task.failed;
    std::string reason, detail;
    std::string advice, adviceShort;
    if (const auto* unknown = dynamic_cast<const UnknownModel*>(thrown ? thrown->error : nullptr)) {
        reason = app::text(app::TextKey::LinkUnknownModel, std::to_string(unknown->model));
        // Only a write with the firmware update ticked asks for the model:
        // without the update it writes the data.
        advice = "\n" + app::text(app::TextKey::LinkUpdateTicked);
        adviceShort = app::text(app::TextKey::LinkUpdateTickedShort);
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
        f.notice += join + reason + detail + advice;
        f.panel += join + reason + adviceShort;
    }
    if (const std::optional<LinkAccount> warning = cutWriteWarning(s, task)) return withWarning(f, *warning);
    return f;
}

void TellNotice(const LinkState& s, const std::string& panel, const std::string& notice) {
    LinkAccount shown{notice, panel};
    if (const std::optional<LinkAccount> warning = keptWarning(s.RadioCut))
        shown = withWarning(shown, *warning);
    platform::host<PortPanelHost>().LinkFailureShown(shown.panel, shown.notice);
}

std::string KeptNotice(const LinkState& s) {
    const std::optional<LinkAccount> warning = keptWarning(s.RadioCut);
    return warning ? warning->notice : std::string();
}

namespace {

void imageLoaded(LinkState& s, const std::bitset<64>& loaded) {
    CutRadio& c = s.RadioCut;
    if ((c.inImage & loaded).none()) return;
    c.inImage &= ~loaded;
    // A running operation tells it at its end.
    if (s.holdDepth == 0) showKept(s);
}

} // namespace

void ImagePagesLoaded(LinkState& s, int firstPage, int lastPage) {
    imageLoaded(s, pagesFromTo(firstPage, lastPage));
}

void ImagePagesLoaded(LinkState& s, std::span<const int> pages) {
    std::bitset<64> loaded;
    for (int p : pages)
        if (p >= 0 && p < 64) loaded.set(static_cast<std::size_t>(p));
    imageLoaded(s, loaded);
}

namespace {

// The start of an operation: nothing of an earlier operation's failure may
// stand as its reason.
void BeginTask(LinkState& s) {
    s.ComFailWhy = FailWhy::None;
    s.WritePagesSent = s.ProgramPagesSent = false;
    s.WriteSet.reset();
    s.PagesWritten.reset();
    s.PagesRead.reset();
    // No earlier outcome may stand beside a write that runs for long: a
    // word of an update done, or a failure this operation may mend.
    const std::string working = app::text(app::kTextCommunicating);
    showToolStatus(s, working, StatusMark::None);
    platform::host<PortPanelHost>().LinkFailureShown(working, std::string());
}

// The end of an operation: the tool window's status tells its own account;
// panel 1 and the read/write dialog (the account returned, "" after a
// success) tell it with what the radio still holds, which a success shows
// beside the cut write's account.
std::string TellEnding(LinkState& s, const LinkTask& task, const app::Caught* thrown) {
    const bool failed = thrown || s.ComFail == -1;
    LinkTask bare = task;
    bare.pageWrite = false;
    const LinkAccount account = failed ? DescribeFailure(s, bare, thrown) : LinkAccount{};
    noteEnding(s, task, failed, account);
    if (!failed) {
        showKept(s);
        return {};
    }
    showToolStatus(s, DescribeFailure(s, task, thrown).notice, StatusMark::Failure);
    const std::optional<LinkAccount> warning = keptWarning(s.RadioCut);
    const LinkAccount shown = warning ? withWarning(account, *warning) : account;
    platform::host<PortPanelHost>().LinkFailureShown(shown.panel, shown.notice);
    return shown.notice;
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
