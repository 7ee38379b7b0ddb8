#pragma once
// The main window as its tests open it: a fresh start whose program folder
// holds the settings file, scripted dialogs, a desktop that counts
// restarts, stand-in channel windows, and the window in English, not shown.
// A test class derives from it beside QObject and calls setUp() from its
// init() and tearDown() from its cleanup().
#include "app/FaceText.h"
#include "app/Settings.h"
#include "app/Shell.h"
#include "model/Model.h"
#include "platform/Desktop.h"
#include "platform/FileIo.h"
#include "platform/IniFile.h"
#include "platform/ui/QtDialogs.h"
#include "shell/ui/ShellWindows.h"
#include "shell/ui/mdifrmMain.h"
#include "tests/shell/LanguageDialogs.h"
#include "tests/support/ChannelStandIn.h"
#include "tests/support/FreshStart.h"
#include "tests/support/TempHome.h"

#include <QStringList>

#include <cstdint>
#include <memory>
#include <string>

namespace shelltest {

// A channel window whose grid holds an edit not yet in the table: channel 1
// typed as 435.12500 MHz, which only the commit puts into the table.
struct PendingEditChannel : testsupport::ChannelStandIn {
    int commits = 0;
    void cboGridChCtdcs_LostFocus() override {
        ++commits;
        model::ModelState& m = model::state();
        m.ChInfo[1][0] = 1;
        m.ChInfo[1][1] = m.ChInfo[1][2] = 43512500;
    }
};
struct PendingEditChannels : shell::ChannelWindowHost {
    shell::ChannelWindowSlot* MakeChannelWindow() override { return ch = new PendingEditChannel; }
    PendingEditChannel* ch = nullptr;
};
// Channel 1's receive frequency as the image holds it: 435.12500 MHz is 00 25 51 43.
inline constexpr std::uint8_t kTypedChannel[4] = {0x00, 0x25, 0x51, 0x43};

// The desktop: documents opened and restarts, the restart failing on request.
struct Desktop : platform::Desktop {
    bool OpenDocument(const std::string& path) override {
        opened << QString::fromStdString(path);
        return true;
    }
    bool RestartProgram() override {
        ++restarts;
        return restartWorks;
    }
    QStringList opened;
    int restarts = 0;
    bool restartWorks = true;
    platform::Host<platform::Desktop>::Scoped registered{*this};
};

class MainWindowFixture {
  protected:
    std::unique_ptr<testsupport::FreshStart> fresh;
    const testsupport::TempHome* home = nullptr;
    std::unique_ptr<LanguageDialogs> dialogs;
    std::unique_ptr<Desktop> desktop;
    std::unique_ptr<testsupport::StandInChannelWindows> channelWindows;
    std::unique_ptr<shell::mdifrmMain> w;

    void setUp() {
        platform::installQtTranslations(3);
        fresh = std::make_unique<testsupport::FreshStart>();
        home = &fresh->home;
        dialogs = std::make_unique<LanguageDialogs>();
        channelWindows = std::make_unique<testsupport::StandInChannelWindows>();
        app::shell().SettingsFile = home->file("tavorin.def");
        app::shell().CurFilePath = home->file("Data/Untitled.LDat");
        desktop = std::make_unique<Desktop>();
        w = std::make_unique<shell::mdifrmMain>();
        language(3);
    }
    void tearDown() {
        w.reset();
        desktop.reset();
        channelWindows.reset();
        dialogs.reset();
        fresh.reset();
    }

    void language(int lang) {
        app::shell().LangIndex = static_cast<std::int16_t>(lang);
        app::InitFaceText();
        w->CheckLanguage(lang);
        w->SetSoftFace();
    }
    std::string stored(const char* section, const char* key) {
        return platform::IniFile::lookup(app::SettingsFile(), section, key).value_or("<none>");
    }
    // The window as the program opens it, its channel window holding the
    // default image and an edit not yet committed.
    PendingEditChannel& openWithPendingEdit(PendingEditChannels& channels) {
        {
            platform::Host<shell::ChannelWindowHost>::Scoped registered(channels);
            w->touchChannelWindow();
        }
        home->copyShipped("zezirev.def");
        platform::makeFolder(home->file("Data"));
        channels.ch->InitChMem();
        w->resize(881, 639); // 13215 x 9590 twips, as start-up sizes it
        w->show();
        return *channels.ch;
    }
};

} // namespace shelltest
