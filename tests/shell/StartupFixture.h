#pragma once
// The program's start as its tests run it: a fresh start whose program
// folder holds the default image, scripted dialogs, a desktop that counts
// restarts, stand-in channel windows and no locale until a test gives one.
// A test class derives from it beside QObject and calls setUp() from its
// init() and tearDown() from its cleanup().
#include "platform/Desktop.h"
#include "platform/IniFile.h"
#include "shell/ui/frmSplash.h"
#include "shell/ui/mdifrmMain.h"
#include "tests/shell/LanguageDialogs.h"
#include "tests/shell/ShippedLayout.h"
#include "tests/support/ChannelStandIn.h"
#include "tests/support/Environment.h"
#include "tests/support/FreshStart.h"
#include "tests/support/TempHome.h"

#include <QString>
#include <QtTest>

#include <map>
#include <memory>
#include <string>

namespace shelltest {

// The desktop's restart of the program, counted; it fails on request.
struct Restarts : platform::Desktop {
    bool RestartProgram() override {
        ++count;
        return works;
    }
    int count = 0;
    bool works = true;
    platform::Host<platform::Desktop>::Scoped registered{*this};
};

class StartupFixture {
  protected:
    std::unique_ptr<testsupport::FreshStart> fresh;
    const testsupport::TempHome* home = nullptr;
    std::unique_ptr<LanguageDialogs> dialogs;
    std::unique_ptr<Restarts> restarts;
    std::unique_ptr<testsupport::StandInChannelWindows> channelWindows;
    // The locale a test gives the start; unset unless it does.
    std::unique_ptr<testsupport::ScopedEnv> lcAll;

    void setUp() {
        fresh = std::make_unique<testsupport::FreshStart>();
        home = &fresh->home;
        dialogs = std::make_unique<LanguageDialogs>();
        restarts = std::make_unique<Restarts>();
        channelWindows = std::make_unique<testsupport::StandInChannelWindows>();
        lcAll = std::make_unique<testsupport::ScopedEnv>("LC_ALL");
        home->copyShipped("zezirev.def");
    }
    void tearDown() {
        shell::mdifrmMain::destroyInstance();
        delete shell::frmSplash::existing();
        channelWindows.reset();
        restarts.reset();
        dialogs.reset();
        fresh.reset();
        lcAll.reset();
    }

    std::string stored(const char* section, const char* key) {
        return platform::IniFile::lookup(home->file("tavorin.def"), section, key).value_or("<none>");
    }
    // Runs the program's start as main() does; true when it opened windows.
    bool start() {
        const bool started = shell::StartProgram();
        if (!QTest::qWaitFor([] { return !shell::frmSplash::existing(); }, 5000))
            qWarning("the splash stayed");
        return started;
    }
    // The settings, with every serial port mapped to no device (or to the
    // devices given), so that no test touches the machine's own ports, and
    // the shipped grid layout, so that the start has nothing to restore.
    void settings(const QString& content, const std::map<int, std::string>& devices = {}) {
        if (content == QLatin1String("<none>")) return;
        home->write("tavorin.def", content.toStdString() + ports(devices) + shippedLayout());
    }
    std::string ports(const std::map<int, std::string>& devices = {}) {
        std::string section = "\n[Ports]\n";
        for (int n = 1; n <= 16; ++n)
            section +=
                std::to_string(n) + "=" + (devices.count(n) ? devices.at(n) : home->file("no-port")) + "\n";
        return section;
    }
};

} // namespace shelltest
