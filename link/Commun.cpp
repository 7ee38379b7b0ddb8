/*
 * Does the read/write dialog's radio work. A read passes the model's IicDat to ReadRadio and then
 * redraws the model. A write encodes the channel table, stamps fixed bytes into the image, lets
 * the serial-number list put in its number, calls WriteRadio, and after a good write moves the
 * list on. The write's result then goes through WriteNotices and CommunWriteAccount, which join
 * firmware and serial-list notices into a notice text and a panel text. AskWriteAgain runs before
 * a write, and TellNotWrittenAgain reports a No.
 */
#include "link/Commun.h"

#include "app/FaceText.h"
#include "link/Engine.h"
#include "link/LinkTexts.h"
#include "link/Outcome.h"
#include "model/Bands.h"
#include "model/ChTable.h"
#include "model/ImageMap.h"
#include "platform/Dialogs.h"

#include <optional>
#include <string>

namespace radiolink {

void CommunRead(LinkState& s, model::ModelState& m) {
    ReadRadio(s, m.IicDat);
    // Runs whatever ReadRadio reports, so the display is refreshed after a failed read as well.
    model::SoftDisplay(m);
}

void SetWriteFixedBytes(model::Image& image) {
    namespace map = model::map;
    struct Fixed {
        map::Addr address;
        std::uint8_t value;
    };
    // Each entry overwrites whatever the image held at its address, on every dialog write.
    static constexpr Fixed settings[] = {{map::MenuShowTime, 0x0A},
                                         {map::WriteSetByte, 0xFF},
                                         {map::WaitBackLight, 0x01},
                                         {map::TxBackLight, 0x00},
                                         {map::RxBackLight, 0x00}};
    for (const Fixed& f : settings) image[f.address] = f.value;
    // Ten consecutive bytes get rising values: k = 0 gives 0x8F and k = 9 gives 0x98.
    for (int k = 0; k < 10; ++k) image[map::WriteMarkBytes + k] = static_cast<std::uint8_t>(0x8F + k);
    // The mask clears only the bit of value 2 and keeps the other seven bits.
    image[map::WriteClearedBit] &= 0xFD;
}

CommunWriteResult CommunWrite(LinkState& s, FirmwareState& fw, model::ModelState& m) {
    // The channel table is encoded first, then the fixed bytes are set, and NumberBeforeWrite
    // comes last before WriteRadio, so each later step writes over what an earlier one put at the
    // same address.
    model::ChInfoToIicDat(m);
    SetWriteFixedBytes(m.IicDat);
    SerialNumberList& list = platform::host<SerialNumberList>();
    list.NumberBeforeWrite();
    // If WriteRadio throws, nothing below runs and the list is not moved on; serial otherwise
    // starts as None.
    CommunWriteResult result{WriteRadio(s, fw, m.IicDat)};
    // The list steps only after a write without failure, and only while it is shown, has at least
    // one entry and has auto-next ticked (value 1). In every other case serial stays None.
    if (s.ComFail == 0 && list.ListVisible() && list.ListCount() >= 1 && list.AutoNextValue() == 1)
        result.serial = list.StepAfterWrite();
    return result;
}

namespace {

// A firmware that was not updated yields no notice. The no-built-in case uses the same text for
// the notice and the panel.
std::optional<LinkAccount> firmwareNotice(const WriteFirmware& firmware) {
    const std::string model = std::to_string(firmware.model);
    switch (firmware.outcome) {
    case WriteFirmware::Updated:
        return LinkAccount{app::text(app::TextKey::FirmwareUpdated, model),
                           app::text(app::TextKey::FirmwareUpdatedShort)};
    case WriteFirmware::NoBuiltInVersion: {
        const std::string notice = app::text(app::TextKey::NoBuiltInFirmware, model);
        return LinkAccount{notice, notice};
    }
    case WriteFirmware::NotUpdated:
        break;
    }
    return std::nullopt;
}

} // namespace

LinkAccount WriteNotices(const WriteFirmware& firmware, SerialStep serial) {
    LinkAccount notices;
    // The separator depends only on whether the notice is still empty. With both a firmware update
    // and a used-up list, the result is "A - B" with panel "a - b"; with neither, both texts stay
    // empty.
    const auto add = [&notices](const LinkAccount& notice) {
        const std::string join = notices.notice.empty() ? "" : " - ";
        notices.notice += join + notice.notice;
        notices.panel += join + notice.panel;
    };
    if (const std::optional<LinkAccount> told = firmwareNotice(firmware)) add(*told);
    if (serial == SerialStep::UsedUp)
        add({app::text(app::TextKey::SerialListUsedUp), app::text(app::TextKey::SerialListUsedUpShort)});
    return notices;
}

LinkAccount CommunWriteAccount(const CommunWriteResult& written) {
    LinkAccount account = WriteNotices(written.firmware, written.serial);
    // The success text is put in front only when there is something to add, so an empty account
    // still tells the caller there was nothing beyond the success.
    if (!account.notice.empty()) account.notice = app::text(kTextWriteSuccessful) + " - " + account.notice;
    return account;
}

WriteAgain AskWriteAgain(const LinkState& s, WriteOrigin origin, const std::string& agreed) {
    WriteAgain w;
    // When the link refuses, the result is the default: no number, and write left true.
    if (LinkRefuses(s)) return w;
    w.number = platform::host<SerialNumberList>().GivenNumberInWrite(origin);
    // With no given number, or the same one the user already agreed to, the write goes ahead
    // without a question.
    if (!w.number || *w.number == agreed) return w;
    const int answer = platform::dialogs().message(app::text(app::TextKey::SerialNumberWriteAgain, *w.number),
                                                   app::text(app::kTextNotice), platform::Buttons::YesNo,
                                                   platform::Icon::Question);
    w.write = answer == platform::AnswerYes;
    return w;
}

std::string TellNotWrittenAgain(const LinkState& s, const std::string& number) {
    const LinkAccount said{app::text(app::TextKey::SerialNumberNotWritten, number),
                           app::text(app::TextKey::SerialNumberNotWrittenShort)};
    // The radio still holds what a cut write left.
    TellNotice(s, said.panel, said.notice);
    // When KeptNotice is empty, only the not-written notice is returned; otherwise the kept text
    // follows on its own line.
    const std::string kept = KeptNotice(s);
    return kept.empty() ? said.notice : said.notice + "\n" + kept;
}

} // namespace radiolink
