#pragma once
// The whole program with port 1 leading to a simulated radio, the link's
// waits on a virtual clock that drives it (a test using it links radiosim):
// the factory windows opened with their codes, Program > Read and Write,
// status panel 1, the technician's hand while a transfer runs, and the
// radio's pages.
#include "align/ui/frmAdjMode.h"
#include "flashtool/ui/frmMain.h"
#include "link/LinkState.h"
#include "link/ui/frmCommun.h"
#include "model/Model.h"
#include "tests/program/ProgramFixture.h"
#include "tests/support/VirtualClock.h"
#include "tools/radiosim/Radio.h"

#include <QLabel>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace programtest {

inline QLabel& noticePanel() {
    return *shell::mdifrmMain::instance().findChild<QLabel*>(QStringLiteral("statusNotice"));
}

using Bytes = std::vector<std::uint8_t>;

// A page of the radio's flash or of the image.
template <class Memory> Bytes pageOf(const Memory& memory, int p) {
    return Bytes(memory.begin() + p * 1024, memory.begin() + (p + 1) * 1024);
}

// The program's pages and the data's.
inline int pagesWritten(const radiosim::Radio& radio) {
    return radio.countOf(0x33) + radio.countOf(0x39);
}

// The technician's hand: once the transfer holds the link and has sent the
// radio a page, the commands one after another, and what panel 1 said
// after each.
class Hand : public QObject {
  public:
    Hand(const radiosim::Radio& radio, std::vector<std::function<void()>> commands)
        : radio_(radio), commands_(std::move(commands)), pagesBefore_(pagesWritten(radio)) {
        connect(&timer_, &QTimer::timeout, this, [this] { act(); });
        timer_.start(0);
    }
    QStringList panelSaid;
    bool done = false;

  private:
    void act() {
        if (done || radiolink::linkState().holdDepth == 0 || pagesWritten(radio_) == pagesBefore_) return;
        done = true;
        for (const auto& command : commands_) {
            command();
            panelSaid << noticePanel().text();
        }
    }
    const radiosim::Radio& radio_;
    std::vector<std::function<void()>> commands_;
    int pagesBefore_;
    QTimer timer_;
};

// A test class's base; its cleanup() calls endProgram().
struct RadioOnPort {
    std::unique_ptr<radiosim::Radio> radio;
    std::unique_ptr<Program> program;
    std::unique_ptr<testsupport::VirtualClock> clock;
    align::ui::frmAdjMode* adjMode = nullptr;
    flashtool::ui::frmMain* tool = nullptr;

    // The program in language `lang`, port 1 leading to the radio, the
    // other ports as `otherPorts` say; the clock drives `alsoDriven` too.
    void startProgram(int lang, const std::vector<Setting>& otherPorts = {},
                      const std::vector<radiosim::Radio*>& alsoDriven = {}) {
        radio = std::make_unique<radiosim::Radio>(radiosim::Radio::Driven{});
        std::vector<Setting> settings{{"Ports", "1", radio->devicePath()}};
        settings.insert(settings.end(), otherPorts.begin(), otherPorts.end());
        settings.insert(settings.end(), {{"Config", "COM", "1"}, {"Setting", "COM", "1"}});
        program = std::make_unique<Program>(startedBefore(lang, settings));
        // On the fresh start, which puts the steady clock back.
        clock = std::make_unique<testsupport::VirtualClock>();
        clock->attach(*radio);
        for (radiosim::Radio* other : alsoDriven) clock->attach(*other);
        program->start();
    }
    void endProgram() {
        adjMode = nullptr;
        tool = nullptr;
        program.reset();
        clock.reset();
        radio.reset();
    }
    shell::mdifrmMain& main() { return shell::mdifrmMain::instance(); }

    // The radio given what the program would write.
    void giveRadioTheImage() { radio->setFlash(0, Bytes(model::IicDat().begin(), model::IicDat().end())); }
    bool radioHoldsTheImage(const std::vector<int>& pages) const {
        const Bytes flash = radio->flash(0, 65536);
        for (int p : pages)
            if (pageOf(flash, p) != pageOf(model::IicDat(), p)) return false;
        return true;
    }

    // The alignment window and, if asked, the memory tool window, opened
    // with their codes as a technician opens them.
    bool openFactoryWindows(bool memoryTool) {
        if (!adjMode) adjMode = openAlignmentWindow(*program);
        if (adjMode && memoryTool && !tool) tool = openMemoryToolWindow(*adjMode);
        return adjMode && (tool || !memoryTool);
    }

    // Program > Read or Write, `inside` once the dialog is up; a dialog that
    // keeps a notice in sight is closed after it.
    void road(const char* item, const std::function<void(radiolink::ui::frmCommun&)>& inside = {}) {
        modal<radiolink::ui::frmCommun>([&] { choose(main(), item); },
                                        [](radiolink::ui::frmCommun& d) {
                                            if (d.isVisible()) d.close();
                                        },
                                        inside);
    }
    void pressRead() {
        road("mnuReadFre", [](radiolink::ui::frmCommun& d) { press(d.cmdRead); });
        QCOMPARE(radiolink::linkState().ComFail, std::int16_t(0));
    }
    // A write; what the dialog said when it had ended.
    QString pressWrite() {
        QString said;
        road("mnuWriteFre", [&](radiolink::ui::frmCommun& d) {
            press(d.cmdWrite);
            said = d.lblComStatus->text();
        });
        return said;
    }
};

} // namespace programtest
