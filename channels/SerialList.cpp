#include "channels/SerialList.h"

#include "channels/SettingsPages.h"
#include "channels/SettingsSupport.h"
#include "model/CodeFields.h"
#include "model/ImageMap.h"

#include "app/FaceText.h"
#include "app/Reasons.h"
#include "app/Shell.h"
#include "charcode/HanZi.h"
#include "platform/Dialogs.h"
#include "platform/FileIo.h"
#include "platform/IniFile.h"

#include <algorithm>
#include <filesystem>
#include <map>

namespace channels {
namespace {

// The read buffer for each value; the header gives 99 characters as the longest value.
constexpr int SerialValueBuffer = 100;

// Message line 1 takes text through its box; the bytes follow even when the
// box shows that text already.
void storeLine1(SettingsPages& p, model::ModelState& m, const std::string& text) {
    // A Set... call runs the change handler only when the text really changes. When the box
    // already shows the fitted text, the handler is called directly so the bytes are still stored.
    if (p.txtPc[model::MessageLineBox].Text == detail::fitted(text, p.txtPc[model::MessageLineBox].MaxLength))
        txtPc_Change(p, m, model::MessageLineBox);
    else
        SetPcText(p, m, model::MessageLineBox, text);
}

// Every change to p.serial ends here, so the window shows the serial controls again.
void shown() {
    detail::notify(Ctl::Serial, 0);
}

void refuse(const std::string& why) {
    platform::dialogs().message(why, app::text(app::kTextNotice), platform::Buttons::Ok,
                                platform::Icon::Critical);
}

} // namespace

// The key is padded with zeros to at least four digits: key 7 gives "0007 -- SN First". Key 12345
// keeps all five digits.
std::string SerialEntryText(const SerialEntry& e) {
    std::string key = std::to_string(e.key);
    if (key.size() < 4) key.insert(0, 4 - key.size(), '0');
    return key + " -- " + e.value;
}

std::string SerialExampleText() {
    return "SN Example:\n[SerialNo]\n1=SN First\n2=SN Second\n3=SN Third";
}

// The first empty value ends the list. With keys 1, 2 and 4 present, only entries 1 and 2 are
// read.
std::vector<SerialEntry> ReadSerialList(const std::string& path) {
    std::vector<SerialEntry> entries;
    // One reading of the file: a list may hold thousands of numbers.
    const platform::IniSection section(path, "SerialNo");
    for (int key = 1; key <= SerialKeysLast; ++key) {
        std::string value = section.read(std::to_string(key), "", SerialValueBuffer);
        if (value.empty()) break;
        entries.push_back({key, std::move(value)});
    }
    return entries;
}

std::string SerialLineText(const SerialEntry& e) {
    return detail::fitted(e.value, SerialLineChars);
}

// Every entry is counted for length, but only the first clash is kept. Once sameLine is set,
// encoding stops. A failed emplace means an earlier entry has the same 16 codes, and at->second is
// that entry.
SerialListCheck CheckSerialList(const std::vector<SerialEntry>& entries) {
    SerialListCheck c;
    c.noEntries = entries.empty();
    // Message line 1's codes of each number, as the radio will hold it.
    std::map<std::vector<std::uint8_t>, const SerialEntry*> lines;
    for (const SerialEntry& e : entries) {
        if (detail::units(e.value) > SerialLineChars) {
            if (c.longCount == 0) c.firstLong = e;
            ++c.longCount;
        }
        // Skips the encoding once a clash is found; the loop goes on only to count long entries.
        if (!c.sameLine.empty()) continue;
        auto codes = charcode::TextToHanZi(charcode::HanZiTbl(), e.value, SerialLineChars);
        const auto [at, added] = lines.emplace(codes, &e);
        if (added) continue;
        c.sameLine = {*at->second, e};
        // The clash is shown as the radio would show it, which can differ from both values when
        // characters are missing from the table.
        c.sameLineText = charcode::HanZiToText(charcode::HanZiTbl(), codes, SerialLineChars);
    }
    return c;
}

// Only the failed parts of the check are listed, each on its own line, after the opening line.
std::string SerialListRefusal(const SerialListCheck& c, const std::string& path, bool listInUse) {
    using app::TextKey;
    std::string t = app::text(TextKey::SerialListNotImported);
    if (c.noEntries) t += "\n" + app::text(TextKey::SerialListNoEntries, path);
    if (!c.sameLine.empty()) {
        t += "\n" + app::text(TextKey::SerialListSameLine, c.sameLineText);
        for (const SerialEntry& e : c.sameLine) t += "\n" + SerialEntryText(e);
    }
    if (c.longCount > 0)
        t += "\n" + app::text(TextKey::SerialListTooLong, std::to_string(c.longCount)) + "\n" +
             SerialEntryText(c.firstLong);
    if (listInUse) t += "\n" + app::text(TextKey::SerialListKept);
    return t;
}

SerialImport ImportSerialList(SettingsPages& p, model::ModelState& m, const std::string& path) {
    if (path.empty()) return SerialImport::Cancelled;
    SerialListState& s = p.serial;
    // Taken before anything changes, so the refusal can say whether a list in use stays.
    const bool inUse = !s.Entries.empty();
    // Whether the file can be read at all: its first byte, not the whole of it.
    platform::Bytes first;
    // Reads at most one byte, which is enough to tell whether the file can be read without loading
    // a large list twice.
    if (const platform::IoResult r = platform::readFile(path, first, 1); !r) {
        refuse(app::text(app::TextKey::SerialListNotImported) + "\n" + app::IoText(r) +
               (inUse ? "\n" + app::text(app::TextKey::SerialListKept) : ""));
        return SerialImport::Refused;
    }
    std::vector<SerialEntry> entries = ReadSerialList(path);
    const SerialListCheck check = CheckSerialList(entries);
    if (!check.passed()) {
        // The form a list takes, when none was chosen before.
        if (check.noEntries && s.ListIndex < 0 && !s.ExampleVisible) {
            s.ExampleVisible = true;
            shown();
        }
        refuse(SerialListRefusal(check, path, inUse));
        return SerialImport::Refused;
    }
    s.Entries = std::move(entries);
    s.ListIndex = -1;
    s.UsedUp = false;
    // Given holds indexes into the old list, and the new list would read them as other entries.
    s.Given.clear();
    s.SwitchVisible = true;
    s.AutoVisible = true;
    s.ExampleVisible = false;
    shown();
    // ListIndex is -1 here, so this call always finds entry 0 in range when the list passed the
    // check.
    ChooseSerialEntry(p, m, 0);
    return SerialImport::Imported;
}

bool ChooseSerialEntry(SettingsPages& p, model::ModelState& m, int index) {
    SerialListState& s = p.serial;
    if (index < 0 || index >= static_cast<int>(s.Entries.size())) return false;
    s.ListIndex = index;
    s.UsedUp = false;
    shown();
    // The value itself, not a cut of the list text: a key of five digits
    // must not shift the number.
    storeLine1(p, m, SerialLineText(s.Entries[static_cast<std::size_t>(index)]));
    return true;
}

bool SeqSwitch(SettingsPages& p, model::ModelState& m, int index) {
    const SerialListState& s = p.serial;
    const int count = static_cast<int>(s.Entries.size());
    if (count == 0) return false;
    if (s.ListIndex < 0) return ChooseSerialEntry(p, m, 0);
    // With three entries and ListIndex 2, ">>" fails the bound check and changes nothing. "<<"
    // moves to entry 1.
    if (index == 0) return s.ListIndex > 0 && ChooseSerialEntry(p, m, s.ListIndex - 1);
    return s.ListIndex < count - 1 && ChooseSerialEntry(p, m, s.ListIndex + 1);
}

radiolink::SerialStep AdvanceAfterWrite(SettingsPages& p, model::ModelState& m) {
    SerialListState& s = p.serial;
    if (s.Entries.empty() || s.AutoNextSn != 1) return radiolink::SerialStep::None;
    // Recorded before SeqSwitch moves ListIndex, so the entry just written is marked given.
    if (s.ListIndex >= 0 && s.ListIndex < static_cast<int>(s.Entries.size())) s.Given.insert(s.ListIndex);
    if (SeqSwitch(p, m, 1)) return radiolink::SerialStep::Next;
    // The radio just written took the last number.
    s.AutoNextSn = 0;
    s.UsedUp = true;
    shown();
    storeLine1(p, m, "");
    return radiolink::SerialStep::UsedUp;
}

namespace {

// The selected entry, when Auto gives its number to the dialog's write.
const SerialEntry* autoNumber(const SerialListState& s) {
    if (s.UsedUp || s.AutoNextSn != 1 || s.ListIndex < 0 || s.ListIndex >= static_cast<int>(s.Entries.size()))
        return nullptr;
    return &s.Entries[static_cast<std::size_t>(s.ListIndex)];
}

} // namespace

void SerialLineBeforeWrite(SettingsPages& p, model::ModelState& m) {
    if (const SerialEntry* e = autoNumber(p.serial)) storeLine1(p, m, SerialLineText(*e));
}

std::optional<int> GivenEntryInWrite(const SettingsPages& p, const model::ModelState& m,
                                     radiolink::WriteOrigin origin) {
    const SerialListState& s = p.serial;
    // Only the dialog's write swaps in the Auto number. Any other origin checks the image bytes as
    // they are.
    const SerialEntry* given = origin == radiolink::WriteOrigin::CommunDialog ? autoNumber(s) : nullptr;
    std::vector<std::uint8_t> line;
    if (given) {
        line = charcode::TextToHanZi(charcode::HanZiTbl(), given->value, SerialLineChars);
    } else {
        const auto at = m.IicDat.begin() + model::map::MessageLine1;
        line.assign(at, at + 2 * SerialLineChars);
    }
    // The set is walked in ascending order, so the lowest matching given index is returned.
    for (const int index : s.Given) {
        if (index < 0 || index >= static_cast<int>(s.Entries.size())) continue;
        const auto codes = charcode::TextToHanZi(
            charcode::HanZiTbl(), s.Entries[static_cast<std::size_t>(index)].value, SerialLineChars);
        if (codes == line) return index;
    }
    return std::nullopt;
}

// A cancelled dialog gives an empty path, which ImportSerialList treats as Cancelled. The call
// still returns true because it was not locked out.
bool UserImportSerialList(SettingsPages& p, model::ModelState& m) {
    if (detail::locked()) return false;
    platform::FileRequest request;
    request.initialDir = std::filesystem::path(app::shell().CurFilePath).parent_path().string();
    const std::optional<std::string> chosen = platform::dialogs().openFile(request);
    ImportSerialList(p, m, chosen.value_or(""));
    return true;
}

bool UserChooseSerialEntry(SettingsPages& p, model::ModelState& m, int index) {
    if (detail::locked()) return false;
    ChooseSerialEntry(p, m, index);
    return true;
}

bool UserSeqSwitch(SettingsPages& p, model::ModelState& m, int index) {
    if (detail::locked()) return false;
    SeqSwitch(p, m, index);
    return true;
}

bool UserTickAutoNextSn(SettingsPages& p, int value) {
    if (detail::locked()) return false;
    p.serial.AutoNextSn = value;
    return true;
}

int SerialNumbers::ListCount() {
    return static_cast<int>(p_.serial.Entries.size());
}

int SerialNumbers::AutoNextValue() {
    return p_.serial.AutoNextSn;
}

std::optional<std::string> SerialNumbers::GivenNumberInWrite(radiolink::WriteOrigin origin) {
    const std::optional<int> index = GivenEntryInWrite(p_, m_, origin);
    if (!index) return std::nullopt;
    // GivenEntryInWrite returns only indexes it checked against Entries, so this lookup stays in
    // range.
    return SerialLineText(p_.serial.Entries[static_cast<std::size_t>(*index)]);
}

} // namespace channels
