#pragma once
// The read/write dialog's work between its button and its closing wait:
// the road of the radio read or write, with what the channel window shows
// after a read and the serial number after a good write. The window
// (frmCommun) keeps the buttons, the busy light and the waits. Before a
// radio write of the dialog or of the alignment window, the question whether
// a serial number already given out goes to a radio again.
#include "link/FirmwareTable.h"
#include "link/LinkState.h"
#include "link/RadioRoads.h"
#include "model/Model.h"
#include "platform/Host.h"

#include <optional>
#include <string>

namespace radiolink {

// The window whose radio write carries message line 1.
enum class WriteOrigin { CommunDialog, AlignmentWindow };

// What the step after a good write did to the serial-number list: nothing,
// the next number is in the image for the next radio, or the radio just
// written took the last number (no further radio gets one of this list).
enum class SerialStep { None, Next, UsedUp };

// The channel window's serial-number list as a good write moves it on: a
// host interface (platform/Host.h) that the channel window (channels/ui)
// registers; until then there is no list.
class SerialNumberList {
  public:
    virtual ~SerialNumberList() = default;
    virtual bool ListVisible() { return false; } // cboImportSeq shown
    virtual int ListCount() { return 0; }        // its entries
    virtual int AutoNextValue() { return 0; }    // chkAutoNextSn, 1 ticked
    // Before a write: while the list gives numbers, message line 1 of the
    // image takes the number this write gives, whatever a read or an edit
    // put there since.
    virtual void NumberBeforeWrite() {}
    // The step after a good write (the list's ">>").
    virtual SerialStep StepAfterWrite() { return SerialStep::None; }
    // The number of the list that message line 1 would carry into a write
    // from `origin` (the dialog's after NumberBeforeWrite) when an earlier
    // write already gave it out; none otherwise.
    virtual std::optional<std::string> GivenNumberInWrite(WriteOrigin) { return std::nullopt; }
};

struct CommunWriteResult {
    WriteFirmware firmware;
    SerialStep serial = SerialStep::None;
};

// What a good radio write did beyond its pages, for status panel 1 to keep
// in sight once the window that wrote is gone (TellNotice): what became of
// the firmware (the update to the model's built-in version, or an update
// asked for a model without one, which has no shorter word for the panel),
// then the serial-number list used up, one after the other with " - ".
// Both texts empty when there is neither. The alignment window's write
// moves no list on.
LinkAccount WriteNotices(const WriteFirmware& firmware, SerialStep serial);

// The read/write dialog's account of a good write: "Write Successful" with
// the notices after it, and their panel text; both empty when it has
// nothing to add to the success.
LinkAccount CommunWriteAccount(const CommunWriteResult& written);

// Reads the frequency page set and shows the image in the channel window,
// also after a failed read (which leaves the image as it was).
void CommunRead(LinkState& s, model::ModelState& m);

// Bytes every write from the dialog sets before it connects.
void SetWriteFixedBytes(model::Image& image);

// Encodes the channel table, sets the fixed bytes and the serial number,
// writes the frequency page set and, after a good write, moves the
// serial-number list on. Throws what WriteRadio throws.
CommunWriteResult CommunWrite(LinkState& s, FirmwareState& fw, model::ModelState& m);

// Before a radio write from `origin`: when message line 1 would carry a
// serial number an earlier write gave out, the user is asked whether to
// write it again (Yes/No). `agreed`, a number the user agreed to before in
// the same run of writes, is not asked again. While another operation holds
// the link nothing is asked: the write is refused anyway.
struct WriteAgain {
    std::optional<std::string> number; // the number asked about
    bool write = true;                 // false: the user said No
};
WriteAgain AskWriteAgain(const LinkState& s, WriteOrigin origin, const std::string& agreed = {});

// After a No: status panel 1 says that nothing was sent (with the warning of
// a write cut short that it keeps); the account for the window that wrote.
std::string TellNotWrittenAgain(const LinkState& s, const std::string& number);

} // namespace radiolink
