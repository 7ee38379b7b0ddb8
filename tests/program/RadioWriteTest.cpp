// The radio write of the read/write dialog as a technician at a production
// line meets it in the whole program against the simulated radio: the
// serial numbers of an imported list, one to each radio, also when a radio
// is read back or message line 1 is typed over between the writes. The
// link's waits run on a virtual clock that drives the radio.
#include "channels/ui/SettingsControls.h"
#include "charcode/HanZi.h"
#include "link/LinkState.h"
#include "link/ui/frmCommun.h"
#include "tests/program/ProgramFixture.h"
#include "tests/support/VirtualClock.h"
#include "tools/radiosim/Radio.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include <memory>

using namespace programtest;
using radiolink::ui::frmCommun;
using radiosim::Fault;

class RadioWriteTest : public QObject {
    Q_OBJECT

    std::unique_ptr<radiosim::Radio> radio;
    std::unique_ptr<Program> program;
    std::unique_ptr<testsupport::VirtualClock> clock;

    // The program in language `lang`, port 1 leading to the radio, which
    // holds what the program would write.
    void start(int lang) {
        radio = std::make_unique<radiosim::Radio>(radiosim::Radio::Driven{});
        program = std::make_unique<Program>(startedBefore(
            lang, {{"Ports", "1", radio->devicePath()}, {"Config", "COM", "1"}, {"Setting", "COM", "1"}}));
        // On the fresh start, which puts the steady clock back.
        clock = std::make_unique<testsupport::VirtualClock>();
        clock->attach(*radio);
        program->start();
        radio->setFlash(0, std::vector<std::uint8_t>(model::IicDat().begin(), model::IicDat().end()));
    }
    shell::mdifrmMain& main() { return shell::mdifrmMain::instance(); }

    // Program > Read or Write, `inside` once the dialog is up; a dialog that
    // keeps a notice in sight is closed after it.
    void road(const char* item, const std::function<void(frmCommun&)>& inside) {
        modal<frmCommun>([&] { choose(main(), item); },
                         [](frmCommun& d) {
                             if (d.isVisible()) d.close();
                         },
                         inside);
    }
    void pressRead() {
        road("mnuReadFre", [](frmCommun& d) { press(d.cmdRead); });
        QCOMPARE(radiolink::linkState().ComFail, std::int16_t(0));
    }
    // A write; what the dialog said when it had ended.
    QString pressWrite() {
        QString said;
        road("mnuWriteFre", [&](frmCommun& d) {
            press(d.cmdWrite);
            said = d.lblComStatus->text();
        });
        return said;
    }
    // Message line 1 as the radio holds it.
    std::string radiosLine1() const {
        return charcode::HanZiToText(charcode::HanZiTbl(), radio->flash(0xE610, 32), 16);
    }

  private slots:
    void cleanup() {
        program.reset();
        clock.reset();
        radio.reset();
    }

    // A list of four imported, Auto ticked; each radio written, then read
    // back as a technician checks it (and, in one run, message line 1 typed
    // over), before the next radio is written. A fifth radio, after the list
    // is used up, gets no number of it back from the read.
    void eachRadioGetsANumberOfItsOwn_data() {
        QTest::addColumn<QString>("typed");
        QTest::newRow("read back") << QString();
        QTest::newRow("read back and typed over") << QStringLiteral("TYPED");
    }
    void eachRadioGetsANumberOfItsOwn() {
        QFETCH(QString, typed);
        start(3);
        channels::SettingsControls& c = program->channelWindow().settings();
        program->home.write("numbers.ini", "[SerialNo]\n1=SN-0001\n2=SN-0002\n3=SN-0003\n4=SN-0004\n");
        program->dialogs.files.push_back(program->home.file("numbers.ini"));
        press(c.cmdImportSeq);
        QCOMPARE(c.cboImportSeq->count(), 4);
        press(c.chkAutoNextSn);
        QVERIFY(c.chkAutoNextSn->isChecked());
        std::vector<std::string> radios;
        for (int n = 1; n <= 5; ++n) {
            pressWrite();
            QCOMPARE(radiolink::linkState().ComFail, std::int16_t(0));
            radios.push_back(radiosLine1());
            pressRead();
            QCOMPARE(c.txtPc[2]->text(), QString::fromStdString(radios.back()));
            if (!typed.isEmpty()) retype(c.txtPc[2], typed);
        }
        // What the user typed after the list was used up is the user's own.
        QCOMPARE(radios,
                 (std::vector<std::string>{"SN-0001", "SN-0002", "SN-0003", "SN-0004", typed.toStdString()}));
        QVERIFY2(program->errors.tags.empty(), program->reported().c_str());
    }
};

QTEST_MAIN(RadioWriteTest)
#include "RadioWriteTest.moc"
