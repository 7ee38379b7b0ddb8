/*
 * Interprets link scripts and runs the transfers built on them. ConvComCode splits a script into
 * two-character tokens at ComTokens[1..]. ProtocolCom walks those tokens: readExchange gathers
 * each exchange's send bytes and expected reply, runExchange sends them, and RxComDat waits for
 * the reply, matches it and captures "VA" bytes into RxDat. Outcomes live only in LinkState fields
 * such as ComFail and ComFailWhy. LinkSession compares the holdDepth and yieldDepth counters to
 * refuse operations started from events pumped inside a running operation's waits. Runs are
 * assembled from OpenRunPort, BeginRun, retrying attempts and RunThenEnd, whose end step closes
 * the port with CloseRun.
 */
#include "link/Engine.h"

#include "app/ErrorReporter.h"
#include "app/FaceText.h"
#include "app/Reasons.h"
#include "app/Settings.h"
#include "app/Shell.h"
#include "link/LinkHosts.h"
#include "link/LinkTexts.h"
#include "platform/Clock.h"
#include "platform/Failure.h"
#include "platform/Numbers.h"
#include "platform/SerialPort.h"

#include <algorithm>

namespace radiolink {
namespace {

// Token positions run from 1 to 2000; slot 0 is never filled by ConvComCode.
constexpr int kMaxTokens = 2000;
constexpr int kMaxBlock = 1501; // send bytes, and expected bytes, of one exchange

// Any position outside 1..2000 reads as an empty token, which both readers treat as an end, so
// walking past the script stops it.
const std::string& tokenAt(const LinkState& s, int pos) {
    static const std::string none;
    return pos >= 1 && pos <= kMaxTokens ? s.ComTokens[pos] : none;
}

// Marks a wait in which window events run.
struct Yield {
    // Nested waits stack. LinkRefuses compares this depth with the depth recorded when the link
    // was taken.
    explicit Yield(LinkState& s) : s(s) { ++s.yieldDepth; }
    ~Yield() { --s.yieldDepth; }
    LinkState& s;
};

// Marks the operation's own window, which the modal gate lets open.
struct OwnWindow {
    // Only while this count is nonzero does LinkRefusesModal let a modal window through during a
    // refused state.
    explicit OwnWindow(LinkState& s) : s(s) { ++s.ownWindowDepth; }
    ~OwnWindow() { --s.ownWindowDepth; }
    LinkState& s;
};

// A reply part ends at the next exchange, a script end, an "RF"/"WF" hook or the end of the
// tokens. TokenPos is left on that token so ProtocolCom sees it next.
bool endsReply(const std::string& t) {
    return t.empty() || t == "TX" || t == "EN" || t == "RF" || t == "WF";
}

// Sends the exchange's block and waits for its reply. Any I/O error or a
// line that will not take the block in time fails the exchange.
void runExchange(LinkState& s) {
    // Each exchange starts clean, so a failure from an earlier exchange or attempt does not carry
    // over.
    s.ComFail = 0;
    s.ComFailWhy = FailWhy::None;
    try {
        // Emptying both buffers drops stale bytes, so the count RxComDat waits for belongs to this
        // exchange only.
        s.comCommun.ClearOutput();
        s.comCommun.ClearInput();
        if (s.TxCnt > 0) {
            // readExchange sized TxBytes to 1501 bytes; trimming to TxCnt sends only this block.
            s.TxBytes.resize(s.TxCnt);
            // The limit is the line time for these bytes at the port's rate plus one second of
            // grace.
            const int limit = platform::SerialPort::lineTimeMs(s.TxBytes.size(), s.comCommun.Baud()) + 1000;
            const std::int64_t start = platform::clock().nowMs();
            s.comCommun.Output(s.TxBytes, limit);
            // Draining the output is polled with DelayNms, so windows keep their events while a
            // long block goes out.
            while (s.comCommun.OutBufferCount() > 0) {
                if (platform::clock().nowMs() - start > limit) {
                    FailExchange(s, FailWhy::LineClosed);
                    return;
                }
                DelayNms(s, 1);
            }
        }
    } catch (const platform::Failure&) {
        FailExchange(s, FailWhy::LineClosed);
        return;
    }
    // An exchange with no "RX" part succeeds as soon as its block has gone.
    if (s.RxExpectCnt > 0) RxComDat(s, s.RxExpectCnt);
}

// Reads one exchange's send and reply parts, leaving TokenPos on the token
// that ended it. RxDat needs no bound of its own: each capture takes a token,
// and a script has at most 2,000 of them.
void readExchange(LinkState& s) {
    // TokenPos starts on "TX", and the first increment moves past it.
    s.TxBytes.assign(kMaxBlock, 0);
    // Clearing every entry keeps a longer earlier reply's expectations out of this one.
    std::fill(s.RxExpect.begin(), s.RxExpect.end(), std::string());
    s.TxCnt = 0;
    s.RxExpectCnt = 0;
    bool reply = false;
    for (;;) {
        ++s.TokenPos;
        const std::string& t = tokenAt(s, s.TokenPos);
        if (!reply) {
            if (t == "RX") {
                reply = true;
                continue;
            }
            // A send part that meets "EN" or the end of the tokens ends with no reply expected,
            // and TokenPos stays there so ProtocolCom stops.
            if (t == "EN" || t.empty()) return;
            // The check comes before the store, so TxCnt can never index past 1500.
            if (s.TxCnt >= kMaxBlock) throw platform::Failure("a send block of more than 1,501 bytes");
            std::uint8_t b = 0;
            // "VA" in a send part resends the next captured byte from RxDat and advances RxDatPos,
            // so a later exchange can echo what an earlier reply carried.
            if (t == "VA")
                b = s.RxDat[s.RxDatPos++];
            else if (t != "TX" && t != "RF" && t != "WF")
                b = static_cast<std::uint8_t>(platform::hexPrefixValue(t));
            s.TxBytes[s.TxCnt++] = b;
        } else {
            // The ending token is not stored; the next loop of ProtocolCom acts on it.
            if (endsReply(t)) return;
            if (s.RxExpectCnt >= kMaxBlock) throw platform::Failure("a reply of more than 1,501 bytes");
            s.RxExpect[s.RxExpectCnt++] = t;
        }
    }
}

// Why port n would not open, in the interface language.
std::string portFailureWhy(int port, const app::Caught& failure) {
    // Errors that name a problem are mapped to an interface text. NoDevice with an empty device
    // name uses the text that names no device.
    if (const auto* open = dynamic_cast<const platform::PortOpenFailure*>(failure.error)) {
        using platform::PortProblem;
        const std::string& device = open->device;
        switch (open->problem) {
        case PortProblem::NoDevice:
            return device.empty() ? app::text(app::TextKey::PortNoDeviceForPort)
                                  : app::text(app::TextKey::PortNoDevice, device);
        case PortProblem::NoPermission:
            return app::text(app::TextKey::PortNoPermission, device);
        case PortProblem::InUse:
            return app::text(app::TextKey::PortInUse, device);
        case PortProblem::NotSerial:
            return app::text(app::TextKey::PortNotSerial, device);
        case PortProblem::Other:
            return app::WithCause(app::text(app::TextKey::PortCannotOpen, device),
                                  app::SystemCause(open->sysError));
        }
    }
    // The platform's other failures (a rate the device refuses) speak
    // English, and anything else is a fault of the program: neither is
    // shown as it stands.
    if (dynamic_cast<const platform::Failure*>(failure.error))
        return app::text(app::TextKey::PortCannotOpen,
                         platform::SerialPort::deviceOf(port, app::SettingsFile()));
    // Any failure that is neither kind returns whatever failure.reason() gives.
    return failure.reason();
}

} // namespace

// A session is refused only when the link is held and this call runs deeper in waits than the
// first holder did. For example, a holder at yieldDepth 0 refuses a click handled in its DelayNms
// (depth 1), but accepts a direct nested call at depth 0, raising holdDepth to 2.
LinkSession::LinkSession(LinkState& s) : s_(s) {
    if (LinkRefuses(s)) {
        refused_ = true;
        return;
    }
    if (s.holdDepth++ == 0) s.holderYieldDepth = s.yieldDepth;
}

// A refused session never counted itself, so it leaves holdDepth alone.
LinkSession::~LinkSession() {
    if (!refused_) --s_.holdDepth;
}

void FailExchange(LinkState& s, FailWhy why) {
    // -1 is the failure mark that every caller tests; 0 means no failure.
    s.ComFail = -1;
    s.ComFailWhy = why;
}

bool LinkRefuses(const LinkState& s) {
    return s.holdDepth > 0 && s.yieldDepth > s.holderYieldDepth;
}

bool LinkRefusesModal(const LinkState& s) {
    return LinkRefuses(s) && s.ownWindowDepth == 0;
}

// The high nibble comes first, in upper case: 0x3A gives "3A".
std::string ByteToHexStr(std::uint8_t value) {
    static const char digits[] = "0123456789ABCDEF";
    return {digits[value >> 4], digits[value & 0x0F]};
}

// Only the low 16 bits count: 0x12345 gives "2345", because value >> 8 cast to a byte is 0x23.
std::string WordToHexStr(unsigned value) {
    return ByteToHexStr(static_cast<std::uint8_t>(value >> 8)) +
           ByteToHexStr(static_cast<std::uint8_t>(value));
}

// The text is read in pairs, and "TX" pairs are skipped. For example, "TX0102" gives 0x5AA5 + 1 +
// 2 = 0x5AA8, so ComSumHi is 0x5A and ComSumLo is 0xA8.
void CalcComSum(LinkState& s, const std::string& text) {
    unsigned sum = 0x5AA5;
    for (std::size_t i = 0; i < text.size(); i += 2) {
        std::string t = text.substr(i, 2);
        if (t != "TX") sum += static_cast<unsigned>(platform::hexPrefixValue(t));
    }
    // Masking wraps the sum to 16 bits before it is split into bytes.
    sum &= 0xFFFF;
    s.ComSumHi = static_cast<std::uint8_t>(sum >> 8);
    s.ComSumLo = static_cast<std::uint8_t>(sum & 0xFF);
}

// ComSumHi and ComSumLo stay set to this text's sum afterwards.
std::string ComSumText(LinkState& s, const std::string& text) {
    CalcComSum(s, text);
    return ByteToHexStr(s.ComSumHi) + ByteToHexStr(s.ComSumLo);
}

// The budget grows with failures but drops at 10 and wraps from 20 on. For example, 0 gives 250, 2
// gives 270, 3 gives 330, 9 gives 390, 10 gives 350, 19 gives 440, 20 gives 500, 24 gives 540 and
// 25 gives 500.
int ReplyBudget(int c) {
    if (c <= 2) return 250 + 10 * c;
    if (c <= 9) return 300 + 10 * c;
    if (c <= 19) return 350 + 10 * (c - 10);
    return 500 + 10 * (c % 5);
}

// Both windows get the text, but only the tool window gets the mark; both are told to refresh.
void ShowComStatus(LinkState& s, const std::string& text, StatusMark mark) {
    s.frmMain.lblComStatus = text;
    s.frmMain.imgComOk = mark;
    s.frmCommun.lblComStatus = text;
    ToolWindowChanged(s);
    CommunChanged(s);
}

// Only ComFail == 0 counts as success; any other value shows the failure text with the failure
// mark.
void ShowRunEnd(LinkState& s, int successText, int failureText) {
    const bool good = s.ComFail == 0;
    ShowComStatus(s, app::text(good ? successText : failureText),
                  good ? StatusMark::Success : StatusMark::Failure);
}

// An odd-length script gives a last token of one character: "TX01E" gives "TX", "01" and "E". The
// size check runs before any token is written, so an overlong script leaves ComTokens as they
// were.
void ConvComCode(LinkState& s, const std::string& script) {
    const int n = static_cast<int>((script.size() + 1) / 2);
    if (n > kMaxTokens)
        throw platform::Failure("a script of " + std::to_string(n) + " tokens (2,000 at most)");
    for (int i = 0; i < n; ++i) s.ComTokens[i + 1] = script.substr(2 * i, 2);
    // Nothing of a longer earlier script may run on behind this one.
    for (int i = n + 1; i <= s.ComTokenCount; ++i) s.ComTokens[i].clear();
    // The count is kept so the next call can clear what lies beyond its own tokens.
    s.ComTokenCount = n;
}

// Each attempt restarts both positions at 1, so RxDat is refilled from its first slot. Any token
// other than "TX", "RF" or "WF" at the current position, including "EN" and an empty one, ends the
// script.
void ProtocolCom(LinkState& s) {
    s.frmMain.lblBpsDat = s.comCommun.Settings();
    ToolWindowChanged(s);
    s.RxDatPos = 1;
    s.TokenPos = 1;
    for (;;) {
        const std::string& t = tokenAt(s, s.TokenPos);
        if (t == "TX") {
            readExchange(s);
            runExchange(s);
        } else if (t == "RF" || t == "WF") {
            const std::string name = t;
            // The three tokens after the hook are read as hex arguments, and TokenPos skips all
            // four.
            ReadWriteFre(name, platform::hexPrefixValue(tokenAt(s, s.TokenPos + 1)),
                         platform::hexPrefixValue(tokenAt(s, s.TokenPos + 2)),
                         platform::hexPrefixValue(tokenAt(s, s.TokenPos + 3)));
            s.TokenPos = static_cast<std::int16_t>(s.TokenPos + 4);
        } else {
            return;
        }
        // Interpretation stops at the first failed exchange, and the dialog's stop box is shown.
        if (s.ComFail == -1) {
            s.frmCommun.chkStopComVisible = true;
            CommunChanged(s);
            return;
        }
    }
}

void RxComDat(LinkState& s, int n) {
    // While connecting, 10 ticks are allowed both before the first byte and between bytes, with no
    // extra sleep. Otherwise the first byte gets ReplyBudget(ComTryCnt) ticks and each later gap
    // gets 50.
    const bool connecting = s.ComConnecting == -1;
    const int idleBudget = connecting ? 10 : 50;
    int budget = connecting ? 10 : ReplyBudget(s.ComTryCnt);
    int k = 0;
    int lastSeen = 0;
    try {
        for (;;) {
            const int count = s.comCommun.InBufferCount();
            if (count >= n) break;
            // A ComStop request fails the exchange at once, before any further tick.
            if (s.ComStop == -1) {
                FailExchange(s, FailWhy::Stopped);
                return;
            }
            // Every new byte starts the idle budget afresh, so a long reply
            // that keeps coming is never cut off.
            if (count > lastSeen) {
                k = 0;
                budget = idleBudget;
                lastSeen = count;
            }
            DelayNms(s, 1);
            // Each tick is DelayNms(s, 1), which is at least 3 ms, plus 1 ms more outside the
            // connect phase. A budget of 250 ticks therefore waits at least a second.
            if (!connecting) platform::clock().sleepMs(1);
            ++k;
            const bool stopped = s.frmMain.chkStopCom.Value == 1;
            // A ticked stop box pushes k past the budget, ending the wait on this tick.
            if (stopped) k = budget + 1;
            if (k > budget) {
                // No byte at all means NoAnswer, while bytes that then stop coming mean
                // WrongAnswer.
                FailExchange(s, stopped                ? FailWhy::Stopped
                                : s.comCommun.HungUp() ? FailWhy::LineClosed
                                : lastSeen == 0        ? FailWhy::NoAnswer
                                                       : FailWhy::WrongAnswer); // it broke off
                return;
            }
        }
        // Everything waiting is taken, which may be more than n; only the first n bytes are
        // checked.
        s.RxBytes = s.comCommun.Input();
    } catch (const platform::Failure&) {
        FailExchange(s, FailWhy::LineClosed);
        return;
    }
    if (static_cast<int>(s.RxBytes.size()) < n) {
        FailExchange(s, FailWhy::WrongAnswer);
        return;
    }
    // "VA" positions are stored at RxDatPos, and every other position must equal its hex value.
    // For example, expectations {"34","VA"} with bytes 0x34 0x7F store 0x7F. The first mismatch
    // fails the exchange and stops capturing.
    for (int i = 0; i < n; ++i) {
        if (s.RxExpect[i] == "VA") {
            s.RxDat[s.RxDatPos++] = s.RxBytes[i];
        } else if (platform::hexPrefixValue(s.RxExpect[i]) != s.RxBytes[i]) {
            FailExchange(s, FailWhy::WrongAnswer);
            return;
        }
    }
}

void ReadWriteFre(const std::string&, int, int, int) {}

void OpenCom(LinkState& s) {
    // ComPortChosen ends true only when the port dialog below reports a choice.
    s.ComPortChosen = false;
    // A port that is already open counts as opened without being reopened.
    if (s.comCommun.PortOpen()) {
        s.ComPortErr = 0;
        return;
    }
    // The handler marks the failure, keeps the reason for that port, and then shows the port
    // dialog.
    const auto refused = [&](const app::Caught& c) {
        s.ComPortErr = -1;
        NotePortFailure(s, s.ComPortNo, c);
        // The modal dialog runs events: for them this is a wait of the
        // running operation. The dialog is the operation's own.
        Yield waiting(s);
        OwnWindow own(s);
        s.ComPortChosen = platform::host<LinkDialogsHost>().ChoosePort();
    };
    app::Guarded("modCommun->OpenCom", refused, [&] {
        s.comCommun.CommPort = s.ComPortNo;
        s.comCommun.Open(app::SettingsFile());
        s.ComPortErr = 0;
        // The reason is cleared only once Open has returned without throwing.
        NotePortOpened(s, s.ComPortNo);
    });
}

void NotePortOpened(LinkState& s, int port) {
    // Only ports 1 to 16 have a reason slot; any other number is ignored, here and in
    // NotePortFailure.
    if (port >= 1 && port <= 16) s.ComPortWhy[static_cast<std::size_t>(port)].clear();
}

void NotePortFailure(LinkState& s, int port, const app::Caught& failure) {
    if (port < 1 || port > 16) return;
    s.ComPortWhy[static_cast<std::size_t>(port)] = portFailureWhy(port, failure);
}

void CloseCom(LinkState& s) {
    app::Guarded("modCommun->CloseCom", [&] { s.comCommun.Close(); });
}

// Events are pumped before the first check, so even ms = 0 pumps at least once. For example, ms =
// 25 waits 27 ms: sleeps of 10, 10 and 7 with pumps between. Because the whole wait is counted as
// a yield, operations started from those events are refused.
void DelayNms(LinkState& s, int ms) {
    platform::Clock& clock = platform::clock();
    const std::int64_t start = clock.nowMs();
    Yield waiting(s);
    app::Guarded("modCommun->DelayNms", [&] {
        for (;;) {
            platform::pumpEvents();
            const std::int64_t left = ms + 2 - (clock.nowMs() - start);
            if (left <= 0) break;
            // One sleep for the rest of the wait, but windows get their
            // events at least every kPumpEveryMs of a long one: waking
            // every millisecond cost a silent radio's wait its CPU.
            clock.sleepMs(static_cast<int>(std::min<std::int64_t>(left, kPumpEveryMs)));
        }
    });
}

bool OpenRunPort(LinkState& s) {
    const std::int16_t port = s.ComPortNo; // the port dialog may choose another
    OpenCom(s);
    if (s.ComPortErr != -1) return true;
    FailExchange(s, FailWhy::PortNotOpened);
    // ComFailPort names the port that was actually tried, even when the dialog changed ComPortNo.
    s.ComFailPort = port;
    return false;
}

void BeginRun(LinkState& s) {
    // BeginRun is where a run's failure count starts from 0; RetryAttempts itself never resets it.
    s.ComTryCnt = 0;
    s.frmMain.chkStopCom.Visible = false;
    s.frmMain.cmdReadFlash.FontBold = false;
    s.frmMain.cmdWriteFlash.Enabled = false;
    s.ComBusy = -1;
    ToolWindowChanged(s);
}

bool ExchangeOnce(LinkState& s, const std::string& script) {
    ConvComCode(s, script);
    ProtocolCom(s);
    // Exceptions from ConvComCode or ProtocolCom pass through to the caller.
    return s.ComFail != -1;
}

void RetryAttempts(LinkState& s, const std::function<bool()>& attempt, int stopFrom, int statusFrom,
                   const std::string& retryText) {
    // With stopFrom 3 and statusFrom 11, failures 1 and 2 pass silently, the 3rd shows the stop
    // box, the 11th onward shows "text 11", and the 25th ends the attempts. On any early return
    // ComFail keeps the last attempt's -1.
    while (!attempt()) {
        ++s.ComTryCnt;
        if (s.ComTryCnt >= stopFrom) {
            s.frmMain.chkStopCom.Visible = true;
            ToolWindowChanged(s);
            if (s.frmMain.chkStopCom.Value == 1) return;
        }
        if (s.ComTryCnt >= statusFrom) ShowComStatus(s, retryText + " " + std::to_string(s.ComTryCnt));
        if (s.ComTryCnt >= 25) return;
    }
}

void CloseRun(LinkState& s) {
    // Unticking the box keeps the next run from stopping at its first wait.
    s.frmMain.chkStopCom.Value = 0;
    s.frmMain.chkStopCom.Visible = false;
    ToolWindowChanged(s);
    // The short wait lets pending window events run before the port closes.
    DelayNms(s, 1);
    platform::clock().sleepMs(1);
    CloseCom(s);
}

void RunThenEnd(LinkState& s, const std::function<void()>& body, const std::function<void()>& end) {
    try {
        // end runs exactly once on either path, and a failure is rethrown after it.
        body();
    } catch (...) {
        s.ComFail = -1;
        end();
        throw;
    }
    end();
}

bool ComProcSeq(LinkState& s, const std::string& script) {
    LinkSession session(s);
    // A refused call changes nothing; a port that will not open returns true with ComFail -1 and
    // no run at all.
    if (session.refused()) return false;
    if (!OpenRunPort(s)) return true;
    auto attempts = [&s, &script] {
        BeginRun(s);
        for (;;) {
            ExchangeOnce(s, script);
            // A ComStop request marks the attempt failed as Stopped, even when its exchanges
            // matched.
            if (s.ComStop == -1) FailExchange(s, FailWhy::Stopped);
            if (s.ComFail != -1) return;
            ++s.ComTryCnt;
            // From the 3rd failure, both windows show their stop boxes. From the 6th, the count
            // shows in the status with a 10 ms pause between attempts. The 25th failure ends the
            // run.
            if (s.ComTryCnt > 2) {
                s.frmMain.chkStopCom.Visible = true;
                s.frmCommun.chkStopComVisible = true;
                ToolWindowChanged(s);
                CommunChanged(s);
                if (s.frmMain.chkStopCom.Value == 1) return;
            }
            if (s.ComTryCnt > 5) {
                ShowComStatus(s, app::text(kTextTryTimes) + " " + std::to_string(s.ComTryCnt));
                DelayNms(s, 10);
            }
            if (s.ComTryCnt >= 25) return;
        }
    };
    auto end = [&s] {
        CloseRun(s);
        ShowRunEnd(s, kTextComSuccess, kTextComFailed);
        s.frmMain.cmdWriteFlash.Enabled = true;
        s.ComBusy = 0;
        ToolWindowChanged(s);
    };
    RunThenEnd(s, attempts, end);
    return true;
}

} // namespace radiolink
