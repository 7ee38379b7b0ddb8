/*
 * Moves a range of the radio's internal or external RAM to or from the tool window's RAM images;
 * all four operations share one routine, parameterised by a RamMember. That routine checks the
 * range, opens the port and hands RunThenEnd an attempts step and an end step. Each attempt,
 * repeated by RetryAttempts, sends a handshake and then one exchange per chunk. The end closes the
 * run, shows its result and enables the operation's button again.
 */
#include "link/RamTransfer.h"

#include "app/FaceText.h"
#include "app/Shell.h"
#include "link/Engine.h"
#include "link/FlashTransfer.h"
#include "link/LinkHosts.h"
#include "link/LinkTexts.h"
#include "link/Protocol.h"

#include <algorithm>
#include <span>
#include <vector>

namespace radiolink {
namespace {

// What tells the four operations apart.
struct RamMember {
    bool read;
    bool internal;
    // Pointers to members of ToolWindow, so that transfer reads each operation's own button and
    // pair of range lists through w.*m.first and the like.
    Button ToolWindow::*button;
    int ToolWindow::*first;
    int ToolWindow::*last;
};

constexpr RamMember kReadIn{true, true, &ToolWindow::cmdRdInRam, &ToolWindow::cboRdInRamFir,
                            &ToolWindow::cboRdInRamLast};
constexpr RamMember kWriteIn{false, true, &ToolWindow::cmdWrInRam, &ToolWindow::cboWrInRamFir,
                             &ToolWindow::cboWrInRamLast};
constexpr RamMember kReadExt{true, false, &ToolWindow::cmdRdExtRam, &ToolWindow::cboRdExtRamFir,
                             &ToolWindow::cboRdExtRamLast};
constexpr RamMember kWriteExt{false, false, &ToolWindow::cmdWrExtRam, &ToolWindow::cboWrExtRamFir,
                              &ToolWindow::cboWrExtRamLast};

using app::text;

std::string readScript(LinkState& s, const std::string& area, unsigned address, unsigned n) {
    const std::string where = area + WordToHexStr(address) + WordToHexStr(n);
    const std::string request = T(s, 0x36) + where;
    // The request is checksummed by ComSumText. The expected reply then repeats the address and
    // count and has one "VA" per byte asked for.
    std::string script = request + ComSumText(s, request) + R(s, 0x36) + where;
    for (unsigned i = 0; i < n; ++i) script += "VA";
    return script + "EN";
}

std::string writeScript(LinkState& s, const std::string& area, unsigned address,
                        std::span<const std::uint8_t> data) {
    std::string script =
        T(s, 0x37) + area + WordToHexStr(address) + WordToHexStr(static_cast<unsigned>(data.size()));
    // Writes carry their own checksum: 0x5AA5 plus every data byte, low 16 bits kept. Bytes 0x01
    // and 0x02 give 0x5AA8.
    unsigned sum = 0x5AA5;
    for (std::uint8_t b : data) {
        script += ByteToHexStr(b);
        sum += b;
    }
    return script + WordToHexStr(sum & 0xFFFF) + R(s, 0x37) + "EN";
}

bool transfer(LinkState& s, const RamMember& m) {
    LinkSession session(s);
    if (session.refused()) return false;
    ToolWindow& w = s.frmMain;
    const int firstIndex = w.*m.first;
    const int lastIndex = w.*m.last;
    // The lists hold 0xD0 internal addresses (0x30-0xFF) or 0xB00 external ones. An empty list
    // (-1), a reversed pair or an index past the list fails the request without touching the port.
    // It still returns true, because the link did not refuse it.
    const unsigned listSize = m.internal ? 0xD0 : 0xB00;
    if (firstIndex < 0 || lastIndex < firstIndex || static_cast<unsigned>(lastIndex) >= listSize) {
        s.ComFail = -1;
        return true;
    }
    if (!OpenRunPort(s)) return true;
    // Internal indices 0x10-0x1F, for example, give addresses 0x40-0x4F and n 16.
    const unsigned first = static_cast<unsigned>(firstIndex) + (m.internal ? 0x30 : 0);
    const unsigned n = static_cast<unsigned>(lastIndex - firstIndex + 1);
    const unsigned last = first + n - 1;
    const Grid grid = m.internal ? Grid::InRam : Grid::ExtRam;
    const std::string area = m.internal ? "37" : "85";
    std::uint8_t* image = m.internal ? s.InRamDat.data() : s.ExtRamDat.data();
    const int chunk = m.read ? kRamReadChunk : kRamWriteChunk;
    // One handshake plus one exchange per chunk. Reading 3000 external bytes takes two chunks of
    // 1490 and one of 20, so 4 exchanges.
    const int exchanges = 1 + static_cast<int>((n + chunk - 1) / chunk);

    // Inside the run, so that a window failing to show it still ends it.
    auto begin = [&] {
        s.ComTryCnt = 0;
        w.chkStopCom.Visible = false;
        (w.*m.button).Enabled = false;
        ToolWindowChanged(s);
        platform::host<ToolWindowHost>().MarkGridCells(2, grid, 0, 0);
        s.ComBusy = -1;
        ShowComStatus(s, text(m.read ? kTextTryToRead : kTextTryToWrite));
    };

    auto exchangeDone = [&](int done) {
        ShowComStatus(s, text(m.read ? kTextReading : kTextWriting) +
                             std::to_string(TransferPercent(done, exchanges)) + " %");
    };
    // A write sends the range as it found it, whatever the grids or the part
    // fill change while it runs.
    const std::vector<std::uint8_t> sent =
        m.read ? std::vector<std::uint8_t>() : std::vector<std::uint8_t>(image + first, image + first + n);
    auto attempt = [&]() -> bool {
        // A failed exchange ends the attempt with false, which leaves the retry to RetryAttempts.
        if (!ExchangeOnce(s, HandshakeScript(s, kOtherMode))) return false;
        int done = 1;
        exchangeDone(done);
        std::vector<std::uint8_t> got;
        for (unsigned at = 0; at < n; at += chunk) {
            const unsigned size = std::min<unsigned>(chunk, n - at);
            const std::string script = m.read ? readScript(s, area, first + at, size)
                                              : writeScript(s, area, first + at, {sent.data() + at, size});
            if (!ExchangeOnce(s, script)) return false;
            // Each chunk's bytes follow the first byte of RxDat. They gather in got until the
            // whole range has come.
            if (m.read) got.insert(got.end(), s.RxDat.begin() + 1, s.RxDat.begin() + 1 + size);
            // The last chunk shows no step of its own: 100 % is shown after the loop, and on a
            // read after the image and grid are updated.
            if (at + size < n) exchangeDone(++done);
        }
        if (m.read) {
            // Only a range that came in whole reaches the image.
            std::copy(got.begin(), got.end(), image + first);
            ToolWindowHost& tool = platform::host<ToolWindowHost>();
            if (m.internal)
                tool.ShowInRamGrid(static_cast<int>(first), static_cast<int>(last));
            else
                tool.ShowExtRamGrid(static_cast<int>(first), static_cast<int>(last));
        }
        exchangeDone(exchanges);
        if (m.read) {
            // A read's cells are marked in the mode held by that grid's colour box.
            const int mode = m.internal ? w.chkGridInRamColor.Value : w.chkGridExtRamColor.Value;
            platform::host<ToolWindowHost>().MarkGridCells(mode, grid, static_cast<int>(first),
                                                           static_cast<int>(n));
        }
        return true;
    };
    auto attempts = [&] {
        begin();
        RetryAttempts(s, attempt, 9, 11, text(m.read ? kTextTryToRead : kTextTryToWrite));
    };
    auto end = [&] {
        CloseRun(s);
        if (m.read)
            ShowRunEnd(s, kTextReadSuccessful, kTextReadFailed);
        else
            ShowRunEnd(s, kTextWriteSuccessful, kTextWriteFailed);
        (w.*m.button).Enabled = true;
        ToolWindowChanged(s);
        // ComBusy, set to -1 in begin, is cleared only here, after the button is enabled again.
        s.ComBusy = 0;
    };
    RunThenEnd(s, attempts, end);
    // True whatever came of the request; false is kept for the link's refusal.
    return true;
}

} // namespace

// Each entry point only selects its RamMember.
bool ComReadInRam(LinkState& s) {
    return transfer(s, kReadIn);
}
bool ComWriteInRam(LinkState& s) {
    return transfer(s, kWriteIn);
}
bool ComReadExtRam(LinkState& s) {
    return transfer(s, kReadExt);
}
bool ComWriteExtRam(LinkState& s) {
    return transfer(s, kWriteExt);
}

} // namespace radiolink
