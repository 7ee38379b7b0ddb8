#include "shell/Startup.h"

#include "app/ErrorReporter.h"
#include "app/FaceText.h"
#include "app/Reasons.h"
#include "app/Settings.h"
#include "platform/Desktop.h"
#include "platform/Dialogs.h"
#include "platform/Numbers.h"
#include "platform/System.h"

#include <climits>

namespace shell {
namespace {

// A stored number as a 16-bit integer, a fraction rounded half to even; a
// text that is no number, or one outside the range, gives nullopt.
std::optional<std::int16_t> storedInt(const std::string& text) {
    const std::optional<std::int32_t> v = platform::roundedNumber(text, INT16_MIN, INT16_MAX);
    if (!v) return std::nullopt;
    return static_cast<std::int16_t>(*v);
}

bool preparing(const app::ShellState& s) {
    return storedInt(app::ReadSetting(app::keys::FirRun, s.SettingsFile)) == 2;
}

// A settings file without the channel grid's whole layout is given what the
// shipped file holds and it lacks; true when it lacks any.
bool RestoreSettings(app::ShellState& s) {
    bool restoring = false;
    // A fault here leaves the file as it was, and the start goes on.
    app::Guarded("frmSplash->RestoreSettings", [&] {
        std::vector<platform::IniAddition> added;
        restoring = app::RestoreShippedSettings(s.SettingsFile, added) && !added.empty();
    });
    return restoring;
}

// The first real start (FirRun other than 0): FirRun becomes 0 and the
// language follows the system locale, which it gives.
std::optional<std::int16_t> GetSysLang(app::ShellState& s) {
    std::optional<std::int16_t> stored;
    app::Guarded("mdifrmMain->GetSysLang", [&] {
        if (storedInt(app::ReadSetting(app::keys::FirRun, "1", s.SettingsFile)) == 0) return;
        app::WriteSetting(app::keys::FirRun, "0", s.SettingsFile);
        const std::int16_t lang = LanguageOfLocale(platform::systemLocaleId());
        app::WriteSetting(app::keys::Language, std::to_string(lang), s.SettingsFile);
        stored = lang;
    });
    return stored;
}

// The lines of the restore notice for a section: what it was given, then
// each value of it that was cut short.
std::string restoredLines(const platform::IniAddition& a, int langIndex) {
    constexpr std::size_t kNamedUpTo = 8;
    const std::string count = std::to_string(a.keys.size());
    std::string what;
    if (a.section == app::ChInfoCount.section) {
        what = app::text(app::TextKey::SettingsRestoredLayout, count, langIndex);
    } else if (a.keys.size() > kNamedUpTo) {
        what = app::text(app::TextKey::SettingsRestoredKeys, count, langIndex);
    } else {
        for (const std::string& key : a.keys) what += (what.empty() ? "" : ", ") + key;
    }
    std::string lines = a.keys.empty() ? "" : "\n[" + a.section + "] " + what;
    for (const std::string& key : a.cut)
        lines += "\n[" + a.section + "] " + app::text(app::TextKey::SettingsRestoredCut, key, langIndex);
    return lines;
}

// The refused settings write, worded now: the language may have changed
// since the write.
std::string refusedText(const app::ShellState& s) {
    std::string why = app::IoText(s.SettingsWriteRefusal);
    if (why.empty()) why = s.SettingsFile;
    if (s.LayoutShipped) why += "\n" + app::text(app::TextKey::SettingsLayoutShipped, s.LangIndex);
    return app::text(app::TextKey::SettingsRefused, s.LangIndex) + "\n" + why;
}

} // namespace

std::optional<std::int16_t> StoreStartSettings(app::ShellState& s) {
    std::optional<std::int16_t> lang;
    platform::IoResult stored;
    bool restoring = false;
    {
        app::GatheredSettingsWrites start(s.SettingsFile);
        restoring = RestoreSettings(s);
        lang = GetSysLang(s);
        ResetAutoUpdate(s);
        app::Guarded("frmSplash->StoreStartSettings", [&] { stored = start.end(s.SettingsRestored); });
    }
    // A grid of the readers' defaults is of no use: the shipped layout serves this run.
    s.LayoutShipped = restoring && !stored;
    NoteSettingsWrite(s, stored);
    return stored ? std::nullopt : lang;
}

void TellRestoredSettingsOnce(app::ShellState& s) {
    if (s.SettingsRestored.empty()) return;
    std::string text = app::text(app::TextKey::SettingsRestored, s.SettingsFile, s.LangIndex);
    for (const platform::IniAddition& a : s.SettingsRestored) text += restoredLines(a, s.LangIndex);
    s.SettingsRestored.clear();
    TellIn(s.LangIndex, text, platform::Icon::Information);
}

bool PreparingRun(app::ShellState& s) {
    // A FirRun that is no number is no preparing run: the run goes on as a
    // first real start and repairs it.
    if (!preparing(s)) return false;
    platform::IoResult r = app::WriteSetting(app::keys::FirRun, "1", s.SettingsFile);
    // The next run must read the state back, or it would prepare again.
    if (r && preparing(s)) r = platform::IoResult::failure(platform::IoProblem::CannotWrite, s.SettingsFile);
    if (!r) {
        // No language is stored yet: the one the first real start would take.
        s.LangIndex = LanguageOfLocale(platform::systemLocaleId());
        platform::dialogs().messageIn(
            s.LangIndex, app::text(app::TextKey::StartFailed, s.LangIndex) + "\n" + app::IoText(r),
            app::text(app::TextKey::StartFailedTitle, s.LangIndex), platform::Buttons::Ok,
            platform::Icon::Critical);
        return true;
    }
    // The first real start runs in a program of its own, as after a language
    // switch; without one this run is it.
    return platform::desktop().RestartProgram();
}

std::int16_t LanguageOfLocale(int localeId) {
    switch (localeId) {
    case 2052:
        return 1;
    case 1028:
        return 2;
    default:
        return 3;
    }
}

void ReadLangIndex(app::ShellState& s, std::optional<std::int16_t> unstored) {
    std::optional<std::int16_t> lang =
        unstored ? unstored : storedInt(app::ReadSetting(app::keys::Language, s.SettingsFile));
    s.LangIndex = static_cast<std::int16_t>(app::ClampLang(lang ? *lang : 3));
}

void ResetAutoUpdate(app::ShellState& s) {
    NoteSettingsWrite(s, app::WriteSetting(app::keys::Update, "0", s.SettingsFile));
}

void ReadFaceFonts(app::ShellState& s) {
    s.EngFontName = app::ReadSetting(app::keys::EngFont, s.SettingsFile);
    s.ChsFontName = app::ReadSetting(app::keys::ChsFont, s.SettingsFile);
    s.FaceFontName = s.LangIndex == 1 ? s.ChsFontName : s.EngFontName;
}

std::string HelpFilePath(app::ShellState& s) {
    static const char* const names[] = {"ChsHelp.html", "ChtHelp.html", "EngHelp.html"};
    return platform::joinPath(platform::programFolder(), names[app::CheckedLangIndex(s) - 1]);
}

std::string SplashPicturePath(int langIndex) {
    return platform::joinPath(platform::programFolder(),
                              langIndex == 1 ? "Solmera_CHS_3.jpg" : "Solmera_ENG_3.jpg");
}

void TellIn(int langIndex, const std::string& text, platform::Icon icon) {
    platform::dialogs().messageIn(app::ClampLang(langIndex), text, app::text(app::kTextNotice, langIndex),
                                  platform::Buttons::Ok, icon);
}

void NoteSettingsWrite(app::ShellState& s, const platform::IoResult& r) {
    if (!r && s.SettingsWriteRefusal.ok) s.SettingsWriteRefusal = r;
}

void TellRefusedSettingsOnce(app::ShellState& s) {
    if (s.SettingsWriteTold || s.SettingsWriteRefusal.ok) return;
    s.SettingsWriteTold = true;
    TellIn(s.LangIndex, refusedText(s), platform::Icon::Exclamation);
}

void NoteAndTellSettingsWrite(app::ShellState& s, const platform::IoResult& r) {
    NoteSettingsWrite(s, r);
    TellRefusedSettingsOnce(s);
}

void TellLanguageNotStored(app::ShellState& s, const platform::IoResult& r) {
    NoteSettingsWrite(s, r);
    std::string text = app::text(app::TextKey::LanguageNotStored, s.LangIndex);
    if (!s.SettingsWriteTold) text += "\n" + refusedText(s);
    s.SettingsWriteTold = true;
    TellIn(s.LangIndex, text, platform::Icon::Exclamation);
}

} // namespace shell
