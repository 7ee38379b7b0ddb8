/*
 * Reads and writes settings in INI files, and can hold writes back. While a GatheredSettingsWrites
 * is open for a file, writes to that file are only recorded. Reads of the file then see those
 * writes applied to its current content; that text is built once and kept until the next write.
 * Ending the stretch makes all the writes on the file in one go. Only one stretch is open at a
 * time: an object made while one is open does nothing, and its writes join the open stretch.
 */
#include "app/Settings.h"

#include "app/ErrorReporter.h"
#include "app/Shell.h"

#include "platform/IniFile.h"
#include "platform/Numbers.h"

#include <algorithm>
#include <optional>

namespace app {
namespace {

// The writes of the stretch that gathers them, if one is open, and what the
// file holds with them made on it, once a read asked.
struct Gathered {
    std::string file;
    platform::IniEdits edits;
    std::optional<std::string> text;
};
std::optional<Gathered> g_gathered;

Gathered* gatheredFor(const std::string& file) {
    // Writes to any other file go straight through, even during a stretch.
    return g_gathered && g_gathered->file == file ? &*g_gathered : nullptr;
}

std::string contentOf(const std::string& file) {
    std::string content;
    // A file that cannot be read counts as empty.
    if (!platform::readTextFile(file, content)) content.clear();
    return content;
}

// What the file would hold with the writes gathered for it made on it;
// nullptr while none are.
const std::string* gatheredText(const std::string& file) {
    Gathered* g = gatheredFor(file);
    if (!g || g->edits.empty()) return nullptr;
    if (!g->text) {
        std::vector<platform::IniAddition> added;
        g->text = g->edits.madeOn(contentOf(file), added);
    }
    return &*g->text;
}

} // namespace

std::string& SettingsFile() {
    return shell().SettingsFile;
}

const SettingKey& FreBandKey(int box) {
    static const SettingKey* const all[4] = {&keys::FreBandFre0, &keys::FreBandFre1, &keys::FreBandFre2,
                                             &keys::FreBandFre3};
    return *all[std::clamp(box, 0, 3)];
}

int ChInfoBase(int langIndex) {
    return 1000 + 2000 * (ClampLang(langIndex) - 1);
}

std::string ReadIniText(const std::string& section, const std::string& key, const std::string& defaultValue,
                        int n, int s, const std::string& file) {
    int units = std::min(n, s);
    if (const std::string* text = gatheredText(file))
        return platform::IniSection::ofText(*text, section).read(key, defaultValue, units);
    return platform::IniFile::read(file, section, key, defaultValue, units);
}

std::string ReadSetting(const SettingKey& k, const std::string& file) {
    return ReadIniText(k.section, k.key, k.defaultValue, k.n, k.s, file);
}

std::string ReadSetting(const SettingKey& k, const std::string& defaultValue, const std::string& file) {
    return ReadIniText(k.section, k.key, defaultValue, k.n, k.s, file);
}

std::string ReadChInfo(const SettingKey& shape, int keyNumber, const std::string& file) {
    // With the shipped layout in force, the layout keys of the settings file are read from the
    // shipped text, parsed once into a static; other files are read as usual.
    if (shell().LayoutShipped && file == SettingsFile()) {
        static const platform::IniSection shipped =
            platform::IniSection::ofText(ShippedSettings(), ChInfoCount.section);
        return shipped.read(std::to_string(keyNumber), shape.defaultValue, std::min(shape.n, shape.s));
    }
    return ReadIniText(shape.section, std::to_string(keyNumber), shape.defaultValue, shape.n, shape.s, file);
}

std::int32_t ReadIniNum(const std::string& section, const std::string& key, const std::string& defaultValue,
                        int size, const std::string& file) {
    std::string text = ReadIniText(section, key, defaultValue, size, size, file);
    // An empty value falls back to the default, just as a missing key does.
    return platform::toInt32(text.empty() ? defaultValue : text);
}

std::int32_t ReadSettingNumber(const SettingKey& k, std::int32_t lo, std::int32_t hi,
                               const std::string& file) {
    const std::int32_t fallback = platform::toInt32(k.defaultValue);
    // Whatever wholeNumber rejects gives the key's own default, converted to a number.
    return platform::wholeNumber(ReadSetting(k, file), lo, hi).value_or(fallback);
}

platform::IoResult WriteIniStr(const std::string& section, const std::string& key, const std::string& value,
                               const std::string& file) {
    if (Gathered* g = gatheredFor(file)) {
        // Only recorded: the cached text is dropped so the next read rebuilds it, and success is
        // returned although the file is not yet touched.
        g->edits.write(section, key, value);
        g->text.reset();
        return {};
    }
    return platform::IniFile::write(file, section, key, value);
}

platform::IoResult WriteSetting(const SettingKey& k, const std::string& value, const std::string& file) {
    return WriteIniStr(k.section, k.key, value, file);
}

platform::IoResult RestoreShippedSettings(const std::string& file,
                                          std::vector<platform::IniAddition>& restored) {
    restored.clear();
    const std::string_view shipped = ShippedSettings();
    const std::string* gathered = gatheredText(file);
    const std::string content = gathered ? *gathered : contentOf(file);
    const auto layout = platform::IniSection::ofText(content, ChInfoCount.section);
    const bool cut = platform::cutEntry(content, shipped, ChInfoCount.section).has_value();
    // There is nothing to do when no layout value is cut short and the layout section already
    // holds every shipped key.
    if (!cut && layout.holdsEveryKeyOf(platform::IniSection::ofText(shipped, ChInfoCount.section))) return {};
    // A layout value cut short would keep its column narrow or its captions
    // blank at every start: the shipped line stands in for it.
    if (Gathered* g = gatheredFor(file)) {
        g->edits.takeCut(shipped, ChInfoCount.section);
        g->edits.addMissing(shipped);
        // Rebuilt from the file with every recorded edit, the restoration included, so later reads
        // see it; restored is filled now, though the file is written only when the stretch ends.
        g->text = g->edits.madeOn(contentOf(file), restored);
        return {};
    }
    platform::IniEdits edits;
    edits.takeCut(shipped, ChInfoCount.section);
    edits.addMissing(shipped);
    return edits.makeOn(file, restored);
}

GatheredSettingsWrites::GatheredSettingsWrites(const std::string& file) : open_(!g_gathered) {
    // With a stretch already open, open_ stays false, so this object neither starts nor ends one.
    if (open_) g_gathered.emplace(Gathered{file, {}, std::nullopt});
}

GatheredSettingsWrites::~GatheredSettingsWrites() {
    // Ending inside the guard means a write failure is reported rather than thrown out of the
    // destructor.
    if (open_) Guarded("GatheredSettingsWrites", [this] { end(); });
}

platform::IoResult GatheredSettingsWrites::end(std::vector<platform::IniAddition>& added) {
    added.clear();
    if (!open_ || !g_gathered) return {};
    open_ = false;
    // The stretch is closed before the file is written, so after a failed write none is open and
    // the recorded edits are gone.
    const Gathered gathered = std::move(*g_gathered);
    g_gathered.reset();
    return gathered.edits.makeOn(gathered.file, added);
}

platform::IoResult GatheredSettingsWrites::end() {
    std::vector<platform::IniAddition> added;
    return end(added);
}

} // namespace app
