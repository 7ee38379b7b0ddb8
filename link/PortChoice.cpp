/*
 * Chooses and checks the serial port. Each probe opens and closes one port and records 1 or -1 in
 * ComPortState, which the scan, the automatic choice and the dialog's load all read. Start-up goes
 * through InitSerialHost, which probes the stored port and falls back to the automatic choice. The
 * port dialog keeps its options in LinkState::frmToolCom. Its load rescans, and OK or Cancel set
 * ComPortNo before resetting the dialog to unloaded.
 */
#include "link/PortChoice.h"

#include "app/FaceText.h"
#include "app/Settings.h"
#include "link/Engine.h"
#include "link/FlashTransfer.h"
#include "link/LinkHosts.h"
#include "link/Protocol.h"
#include "platform/Numbers.h"

namespace radiolink {
namespace {

void ensurePortDialog(LinkState& s) {
    if (!s.frmToolCom.loaded) PortDialogLoad(s);
}

void selectOption(LinkState& s, int port) {
    // COM is indexed by port - 1, so exactly one option is set for a port 1-16 and none for any
    // other number.
    for (int i = 0; i < 16; ++i) s.frmToolCom.COM[i].Value = i == port - 1;
}

void showPortButton(LinkState& s) {
    s.frmMain.cmdPortCaption = app::text(app::TextKey::PortButton) + std::to_string(s.ComPortNo);
    ToolWindowChanged(s);
}

void unloadPortDialog(LinkState& s) {
    s.frmToolCom = PortDialog{};
    PortDialogChanged(s);
}

} // namespace

int PortNumberOf(const std::string& text) {
    return platform::wholeNumber(text, 1, 16).value_or(0);
}

std::int16_t PortStateOf(const LinkState& s, int port) {
    // ComPortState is indexed by the port number itself, unlike the dialog's COM array. Port 0,
    // from a setting that is no port number, gives -1.
    return port >= 1 && port <= 16 ? s.ComPortState[port] : std::int16_t(-1);
}

void TestComPort(LinkState& s, int port) {
    // Skipping a port that is already open keeps a probe from closing the port a running link
    // operation uses.
    if (port < 1 || port > 16 || s.comCommun.PortOpen()) return;
    try {
        s.comCommun.CommPort = static_cast<std::int16_t>(port);
        s.comCommun.Open(app::SettingsFile());
        s.comCommun.Close();
        s.ComPortState[port] = 1;
        NotePortOpened(s, port);
    } catch (const std::exception& e) {
        NotePortFailure(s, port, app::Caught{&e});
        if (s.comCommun.PortOpen()) {
            try {
                // An error while closing is dropped, so the open's failure stays the one recorded.
                s.comCommun.Close();
            } catch (const std::exception&) {
            }
        }
        ensurePortDialog(s);
        s.frmToolCom.COM[port - 1] = {false, false};
        s.ComPortState[port] = -1;
        PortDialogChanged(s);
    }
}

void ScanComPorts(LinkState& s) {
    for (int n = 1; n <= 16; ++n) TestComPort(s, n);
}

void AutoSelectComPort(LinkState& s) {
    ScanComPorts(s);
    for (int n = 1; n <= 16; ++n) {
        // Ports are tried in ascending order: with ports 3 and 5 both open, 3 becomes the port in
        // use.
        if (s.ComPortState[n] != 1) continue;
        app::WriteSetting(app::keys::ConfigCom, std::to_string(n));
        s.ComPortNo = static_cast<std::int16_t>(n);
        ensurePortDialog(s);
        selectOption(s, n);
        PortDialogChanged(s);
        platform::host<PortPanelHost>().ComPortShown(n);
        return;
    }
}

void cboComBps_Click(LinkState& s, int index) {
    if (index < 0 || index >= static_cast<int>(kBaudList.size())) return;
    s.frmMain.cboComBps = index;
    // Index 8, for example, applies "19200,n,8,2"; an index outside the list changes nothing.
    s.comCommun.SetSettings(std::string(kBaudList[index]) + ",n,8,2");
    ToolWindowChanged(s);
}

void ToolWindowStartUp(LinkState& s) {
    // TmFlag becomes -1 only when the setting reads as exactly 1; any other value leaves it 0.
    s.TmFlag = platform::parseNumber(app::ReadSetting(app::keys::Tm)) == 1.0 ? -1 : 0;
    showPortButton(s);
    cboComBps_Click(s, 6);
    s.comCommun.SetSettings(std::string(kBaudList[s.frmMain.cboComBps]) + ",n,8,2");
}

void InitSerialHost(LinkState& s) {
    const int stored = PortNumberOf(app::ReadSetting(app::keys::ConfigCom));
    if (stored != 0) {
        s.ComPortNo = static_cast<std::int16_t>(stored);
        TestComPort(s, stored);
    }
    // A stored port that failed its probe and a setting that is no port number (stored 0, state
    // -1) both lead to a fresh choice.
    if (PortStateOf(s, stored) == -1) AutoSelectComPort(s);
    ToolWindowStartUp(s);
    InitWireTables(s);
    InitComCode(s);
}

void PortDialogLoad(LinkState& s) {
    s.frmToolCom = PortDialog{};
    s.frmToolCom.loaded = true;
    ScanComPorts(s);
    s.frmToolCom.cancelValue = s.ComPortNo;
    selectOption(s, s.ComPortNo);
    PortDialogChanged(s);
}

platform::IoResult PortDialogOk(LinkState& s) {
    // The first ticked option wins; with none ticked, ComPortNo stays as it was.
    for (int i = 0; i < 16; ++i) {
        if (!s.frmToolCom.COM[i].Value) continue;
        s.ComPortNo = static_cast<std::int16_t>(i + 1);
        s.frmToolCom.cancelValue = s.ComPortNo;
        break;
    }
    platform::IoResult stored = app::WriteSetting(app::keys::ConfigCom, std::to_string(s.ComPortNo));
    showPortButton(s);
    // Unloading resets frmToolCom, loaded included, so the next showing loads and rescans.
    unloadPortDialog(s);
    // Wherever the dialog was opened from (a port that would not open among
    // them), status panel 2 names the port now in use.
    platform::host<PortPanelHost>().ComPortShown(s.ComPortNo);
    return stored;
}

void PortDialogCancel(LinkState& s) {
    s.ComPortNo = s.frmToolCom.cancelValue;
    unloadPortDialog(s);
    platform::host<PortPanelHost>().ComPortShown(s.ComPortNo);
}

} // namespace radiolink
