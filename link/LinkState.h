#pragma once
// Program-wide state of the radio link: the engine, the port, the transfers'
// tables and images, and the windows' part of it (link/WindowState.h).
#include "link/SerialControl.h"
#include "link/WindowState.h"
#include "platform/Flag.h"

#include <array>
#include <bitset>
#include <cstdint>
#include <string>
#include <vector>

namespace radiolink {

using platform::Flag;

// Why the last exchange failed, for the user: no reply came, a reply was
// wrong (a byte, a sum, cut short), the line went (a pulled cable, an I/O
// error), the port would not open (ComPortWhy says why), the user stopped.
enum class FailWhy { None, NoAnswer, WrongAnswer, LineClosed, PortNotOpened, Stopped };

// What the link tells of an operation, in two lengths: `notice` whole (the
// read/write dialog's, the tool window's status, panel 1's tip), `panel` the
// short one for status panel 1. A failure's (radiolink::DescribeFailure),
// what a cut write left in the radio, what a good write did beyond its
// pages (radiolink::WriteNotices).
struct LinkAccount {
    std::string notice;
    std::string panel;
};

// What writes cut short after they sent a page left in the radio, kept in
// sight in status panel 1 (radiolink::RunTask) until writes complete it:
// the pages those writes were to send, part new and part old, until a good
// write sends them from an image that holds them whole; whether one of
// those writes sent a page of the radio's program (its program incomplete
// while any of 7-49 is among the pages); which of the pages a good read
// has since brought into the image, which then holds the same mix until
// data are loaded into it (radiolink::ImagePagesLoaded); and the last cut
// write's account, without its warning.
struct CutRadio {
    std::bitset<64> pages;
    bool program = false;
    std::bitset<64> inImage;
    LinkAccount account;
};

struct LinkState {
    // The engine: tokens of the current script, the exchange being run,
    // the capture buffer and the flags every caller reads.
    std::array<std::string, 2001> ComTokens{}; // positions 1-2000
    int ComTokenCount = 0;                     // tokens of the last split
    std::int16_t TokenPos = 1;
    std::vector<std::uint8_t> TxBytes;
    std::int16_t TxCnt = 0;
    std::array<std::string, 1501> RxExpect{};
    std::int16_t RxExpectCnt = 0;
    std::vector<std::uint8_t> RxBytes;
    std::array<std::uint8_t, 2001> RxDat{}; // positions 1-2000
    std::int16_t RxDatPos = 1;
    std::int16_t ComTryCnt = 0;
    Flag ComConnecting = 0;
    Flag ComFail = 0;
    Flag ComStop = 0;
    Flag ComBusy = 0;
    Flag ComPortErr = 0;
    FailWhy ComFailWhy = FailWhy::None; // set with every ComFail = -1 of an exchange
    std::int16_t ComFailPort = 0;       // the port that would not open (PortNotOpened)
    bool ComStopByExitTry = false;      // ComStop -1 is the alignment window's 退出尝试
    bool ComPortChosen = false;         // the user chose a port after the last failed open
    std::uint8_t ComSumHi = 0;
    std::uint8_t ComSumLo = 0;

    // Frames, parameter blocks and canned scripts (InitComCode).
    std::array<std::string, 10> TxFrame{}; // by command - 0x31
    std::array<std::string, 10> RxFrame{};
    std::array<std::string, 6> ComPara{};
    std::array<std::string, 2> ComScript{};
    Flag ExtRamFlag = 0;

    // The port: number in use, last probe of each (1 opens, -1 fails,
    // 0 not probed) and why the last open of each failed, for the user in
    // the interface language.
    std::int16_t ComPortNo = 1;
    std::array<std::int16_t, 17> ComPortState{}; // 1-16
    std::array<std::string, 17> ComPortWhy{};
    SerialControl comCommun;
    Flag TmFlag = 0;
    std::int16_t ComBpsIndex = 6;
    std::string ComBpsText = "9600";

    // Flash and RAM transfers.
    std::array<std::uint8_t, 256> WireTbl1{}, WireTbl2{}, WireTbl3{};
    std::int16_t ComPercent = 0;   // 0-100
    bool WritePagesSent = false;   // the last flash write sent the radio a page
    bool ProgramPagesSent = false; // ... and among them a page of its program (7-49)
    std::bitset<64> WriteSet;      // the pages it was to send: ticked at an attempt's start, or sent
    std::bitset<64> PagesWritten;  // those the radio took in its last attempt
    std::bitset<64> PagesRead;     // the pages the last flash read brought into the image and kept
    CutRadio RadioCut;
    std::array<std::uint8_t, 256> InRamDat{};
    std::array<std::uint8_t, 2816> ExtRamDat{};

    ToolWindow frmMain;
    CommunPanel frmCommun;
    PortDialog frmToolCom;

    // The radio read and write: the page set (-1 the frequency set, else the
    // alignment set), the read/write dialog at work, automatic firmware
    // update, and whether the serial host's start-up has run.
    Flag FreMode = 0;
    Flag CommunBusy = 0;
    Flag AutoUpdate = 0;
    bool SerialHostLoaded = false;

    // The link lock (LinkSession): how deep the running operation is, and
    // how many event-running waits are open and were open when it began.
    int holdDepth = 0;
    int yieldDepth = 0;
    int holderYieldDepth = 0;
    // The running operation's own port dialog is up (OpenCom): it, and what
    // it asks, may open while the operation waits on it.
    int ownWindowDepth = 0;
};

// The program's one link.
LinkState& linkState();

// Tell the windows that their part of the state changed (link/LinkHosts.h).
void ToolWindowChanged(LinkState& s);
void CommunChanged(LinkState& s);
void PortDialogChanged(LinkState& s);

} // namespace radiolink
