#pragma once
// How a link operation of a window ended, told where the user looks: the
// memory tool window's status with the mark beside it, and status panel 1
// of the main window, which is always in sight (the alignment window and
// the keypad have no message of their own). Every road words a failure the
// one way: what failed, why (ComFailWhy with the port's own reason, or the
// run-time error that stopped it) and, after a page write that sent the
// radio a page, that the radio may now hold part of the new data and that
// writing again completes it, or, once a page of its program went, that its
// program is incomplete and must be written again before it is switched off.
//
// What such a write left in the radio (LinkState::RadioCut) stays in panel
// 1, beside every later account, until good writes have sent every page it
// was to send, the program pages among them; a good read of those pages
// brings the same mix into the image, and from then on panel 1 says that
// completing the radio needs its data loaded again, until they are.
#include "app/ErrorReporter.h"
#include "link/LinkState.h"
#include "link/RadioRoads.h"

#include <functional>
#include <span>
#include <string>

namespace radiolink {

// What an operation does, for the account of its failure.
struct LinkTask {
    std::string failed;     // what failed: "Read Failed", "Write Fail", "Key 5 not sent"
    bool pageWrite = false; // writes flash pages into the radio
};
LinkTask ReadTask();      // a page or RAM read, a radio read
LinkTask PageWriteTask(); // a page write, a radio write
LinkTask RamWriteTask();

// A failure's account (link/LinkState.h). thrown: what the operation
// threw, if it threw (its reason is told only for an unknown model, with
// how the firmware update that asked for the model is unticked; anything
// else thrown leaves the line no reason).
LinkAccount DescribeFailure(const LinkState& s, const LinkTask& task, const app::Caught* thrown = nullptr);

// Panel 1 after a good write that has something to keep in sight (the
// firmware updated, the serial-number list used up): `panel` there,
// `notice` as its tip, with what a cut write left in the radio beside it.
void TellNotice(const LinkState& s, const std::string& panel, const std::string& notice);

// What a cut write left in the radio, in full, for the read/write dialog
// after a good read or write: "" when nothing.
std::string KeptNotice(const LinkState& s);

// Pages firstPage-lastPage of the image were loaded from data (a data file,
// the default image, a HEX file, the built-in firmware): they no longer hold
// what a read brought in from a cut radio, and panel 1 says again that
// writing completes the radio.
void ImagePagesLoaded(LinkState& s, int firstPage, int lastPage);
void ImagePagesLoaded(LinkState& s, std::span<const int> pages);

// An operation of a window from start to end; work's result is RunTask's
// (false: the link refused the work). At its start its account starts
// afresh, and the tool window's status and panel 1 drop the last outcome
// (and the status its mark) at once and say the link is at work, until
// its end tells how it went. At its end, by ComFail (or what it
// threw), a failure's account goes to the tool window's status with the
// failure mark, and to panel 1 with the whole account as the panel's tip;
// a success takes a failure out of panel 1. What a page write cut after it
// sent a page left in the radio stays in panel 1 (above): a later
// operation's failure carries it (the tool window's status tells that
// operation's own account), a later success shows the cut write's account
// again. While another operation holds the link the work
// does not run: false, nothing told, nothing of that operation's account
// and nothing the work would prepare changed. A write that stopped at a
// radio of an unknown model is told like any failure; anything else thrown
// is told, then passed on. `told`, if given, gets the failure's account
// as panel 1's tip has it, with what the radio still holds ("" after a
// success), also before a throw is passed on.
bool RunTask(LinkState& s, const LinkTask& task, const std::function<bool()>& work,
             std::string* told = nullptr);

// A task the link refused because another operation holds it, told in
// panel 1 by a window whose user would otherwise hear nothing of it (a key
// of the keypad, an online power value, a read or write of the alignment
// or memory tool window): "Key 5 not sent: another transfer runs". The
// holder's ending then takes its place.
void TellRefused(const LinkTask& task);

} // namespace radiolink
