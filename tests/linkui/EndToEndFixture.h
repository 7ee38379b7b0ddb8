#pragma once
// The program started from its settings file as a user runs it, on the
// offscreen platform, through the real serial layer on a pseudo-terminal
// against the simulated radio, with the road to the read/write dialog.
// The link's waits run on a virtual clock that drives the radio; the
// windows' own timers keep real time.
#include "align/AlignState.h"
#include "align/VitualKey.h"
#include "app/Shell.h"
#include "channels/ui/ChannelPage.h"
#include "channels/ui/SettingsControls.h"
#include "channels/ui/frmChMem.h"
#include "charcode/HanZi.h"
#include "flashtool/ToolState.h"
#include "flashtool/ToolWindowLogic.h"
#include "link/FirmwareTable.h"
#include "link/LinkState.h"
#include "link/Outcome.h"
#include "link/ui/LinkWindows.h"
#include "link/ui/frmCommun.h"
#include "link/ui/frmToolCom.h"
#include "model/ChTable.h"
#include "model/ImageMap.h"
#include "model/Model.h"
#include "platform/Clock.h"
#include "platform/IniFile.h"
#include "shell/ui/frmSplash.h"
#include "shell/ui/mdifrmMain.h"
#include "tests/linkui/LinkUiSupport.h"
#include "tests/support/FreshStart.h"
#include "tests/support/LanguageRows.h"
#include "tests/support/QuickClicks.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/ShownWhole.h"
#include "tests/support/TempHome.h"
#include "tests/support/VirtualClock.h"
#include "tools/radiosim/Radio.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <set>

namespace endtoend {

using namespace radiolink;
using radiolink::ui::frmCommun;
using radiosim::Fault;
using Bytes = std::vector<std::uint8_t>;

namespace map = model::map;

const std::vector<int> kFrequencySet{50, 51, 52, 53, 54, 55, 56, 57, 59};

inline bool inFrequencySet(int page) {
    return std::find(kFrequencySet.begin(), kFrequencySet.end(), page) != kFrequencySet.end();
}

inline Bytes randomBytes(std::size_t n, unsigned seed) {
    std::mt19937 g(seed);
    Bytes b(n);
    for (auto& x : b) x = static_cast<std::uint8_t>(g());
    return b;
}

inline Bytes pageOf(const Bytes& flash, int p) {
    return Bytes(flash.begin() + p * 1024, flash.begin() + (p + 1) * 1024);
}

inline Bytes pageOf(const model::Image& image, int p) {
    return Bytes(image.begin() + p * 1024, image.begin() + (p + 1) * 1024);
}

// A firmware window whose one version fills the program area with a pattern.
struct PatternFirmware : FirmwareWindow {
    bool LoadNewestVersion(int model) override {
        ++loads;
        if (!hasImage) return false;
        model::Image& image = model::IicDat();
        std::fill(image.begin(), image.begin() + 0xC800, 0xA5);
        for (map::Addr a = 0x1C00; a < 0xC800; ++a) image[a] = static_cast<std::uint8_t>(a * 7 + model);
        std::fill(image.begin() + 0xC800, image.begin() + 0xE700, 0x11);
        return true;
    }
    bool WriteSelectedVersion() override { return selectedBox; }
    int loads = 0;
    bool hasImage = true;
    bool selectedBox = false;
};

class EndToEnd {
  public:
    std::unique_ptr<testsupport::FreshStart> fresh;
    const testsupport::TempHome* home = nullptr;
    std::unique_ptr<testsupport::ScriptedDialogs> dialogs;
    std::unique_ptr<testsupport::VirtualClock> clock;
    std::unique_ptr<radiosim::Radio> radio;
    PatternFirmware firmwareWindow;
    // The link's dialogs as the program registers them, and what the
    // read/write dialog showed at each status change.
    struct Watched : radiolink::ui::LinkWindows {
        explicit Watched(EndToEnd& test) : test(test) {}
        void CommunChanged() override {
            LinkWindows::CommunChanged();
            if (frmCommun* d = frmCommun::existing())
                if (test.shown.empty() || test.shown.back().first != d->lblComStatus->text())
                    test.shown.push_back({d->lblComStatus->text(), d->prgCommunicate->value()});
        }
        EndToEnd& test;
    } watched{*this};
    std::optional<platform::Host<LinkDialogsHost>::Scoped> watching;
    // What the dialog showed at each status change: text and progress bar.
    std::vector<std::pair<QString, int>> shown;

    void start() {
        QVERIFY(shell::StartProgram());
        QVERIFY(QTest::qWaitFor([] { return !shell::frmSplash::existing(); }, 10000));
        QVERIFY(shell::mdifrmMain::existing() && shell::mdifrmMain::existing()->isVisible());
    }
    // Chooses the menu item; `act` runs once the dialog is up. Returns when
    // the main window's modal show has ended.
    void road(const char* item, std::function<void(frmCommun&)> act) {
        QTimer::singleShot(0, [act] {
            frmCommun* d = frmCommun::existing();
            QVERIFY(d && d->isVisible());
            act(*d);
        });
        shell::mdifrmMain::instance().action(QString::fromLatin1(item))->trigger();
    }
    static channels::frmChMem& channelWindow() {
        auto* w = dynamic_cast<channels::frmChMem*>(shell::mdifrmMain::instance().channelWindow());
        if (!w) throw std::runtime_error("no channel window");
        return *w;
    }
    static QString cell(int row, int col) {
        return channelWindow().channelPage().vsfgGridCh->displayText(row, col);
    }
    static void press(frmCommun& d) { (d.cmdRead->isHidden() ? d.cmdWrite : d.cmdRead)->click(); }
    // A click on a control of a settings page, its tab clicked first to
    // bring the page to the front.
    static void clickSetting(QAbstractButton* control) {
        QTabWidget& tabs = *channelWindow().sstabSetMode;
        int page = 0;
        while (page < tabs.count() && !tabs.widget(page)->isAncestorOf(control)) ++page;
        QVERIFY(page < tabs.count());
        testsupport::clickTab(tabs, page);
        QVERIFY(control->isVisible() && control->isEnabled());
        QTest::mouseClick(control, Qt::LeftButton);
    }
    // Status panel 1 of the main window, with its tip.
    static QLabel& noticePanel() {
        return *shell::mdifrmMain::instance().findChild<QLabel*>(QStringLiteral("statusNotice"));
    }
    // A road whose end is read before its notice is waited out: what the
    // dialog said, then the dialog closed.
    QString roadSaying(const char* item) {
        QString said;
        road(item, [&](frmCommun& d) {
            press(d);
            said = d.lblComStatus->text();
            d.close();
        });
        return said;
    }
    // A radio whose data pages are the default image with channels 1 and 3
    // and one setting of its own; every other page random.
    Bytes prepareRadio() {
        auto side = std::make_unique<model::ModelState>(model::state());
        auto channel = [&](int ch, std::int32_t rx, std::int32_t tx) {
            side->ChInfo[ch][0] = 1;
            side->ChInfo[ch][1] = rx;
            side->ChInfo[ch][2] = tx;
            side->ChCtdcs[ch] = {"67.0", "D023N"};
        };
        channel(1, 43012500, 43512500);
        channel(3, 46200000, model::NoFre);
        model::ChInfoToIicDat(*side);
        side->IicDat[0xEC20] ^= 0x01;
        Bytes flash = randomBytes(65536, 11);
        std::copy(side->IicDat.begin() + 0xC800, side->IicDat.begin() + 0x10000, flash.begin() + 0xC800);
        radio->setFlash(0, flash);
        return flash;
    }

    // A fresh start with the radio on port 1, the program started.
    void setUp() {
        fresh = std::make_unique<testsupport::FreshStart>();
        home = &fresh->home;
        dialogs = std::make_unique<testsupport::ScriptedDialogs>();
        clock = std::make_unique<testsupport::VirtualClock>();
        radio = std::make_unique<radiosim::Radio>(radiosim::Radio::Driven{});
        clock->attach(*radio);
        radio->setIdentity({0x10, 0x2C, 0x14, 0x68, 0x65}, 101);
        radio->setExtRam(0xF1, Bytes{0x00});
        home->copyShipped("zezirev.def");
        home->copyShipped("tavorin.def");
        const std::string def = home->file("tavorin.def");
        platform::IniFile::write(def, "Setting", "FirRun", "0");
        platform::IniFile::write(def, "Config", "COM", "1");
        platform::IniFile::write(def, "Setting", "COM", "1");
        for (int n = 1; n <= 16; ++n)
            platform::IniFile::write(def, "Ports", std::to_string(n),
                                     n == 1 ? radio->devicePath() : home->file("no-port"));
        linkui::StartProgramLink(*home);
        // As the program's start installs it: the link's waits run events.
        platform::setEventPump([] { QCoreApplication::processEvents(QEventLoop::AllEvents); });
        channels::InstallChannelWindow();
        radiolink::ui::InstallLinkWindows();
        firmwareWindow = PatternFirmware{};
        shown.clear();
        watching.emplace(watched);
        start();
    }
    void tearDown() {
        shell::mdifrmMain::destroyInstance();
        delete shell::frmSplash::existing();
        watching.reset();
        clock.reset();
        radio.reset();
        dialogs.reset();
        fresh.reset();
    }
};

} // namespace endtoend
