// What a technician sees while a transfer of the factory windows runs, in
// the whole program against the simulated radio: status panel 1 says the
// alignment window's write runs, in place of the word an earlier write left
// there, also when the interface is locked meanwhile; the memory tool
// window claims no progress while the port dialog asks for a port; and a
// key of the keypad or an online power value that another transfer keeps
// off the link says so. The link's waits run on a virtual clock that
// drives the radio.
#include "align/ui/frmVitualKey.h"
#include "link/LinkState.h"
#include "link/ui/frmCommun.h"
#include "link/ui/frmToolCom.h"
#include "shell/ShellTexts.h"
#include "tests/program/RadioOnPort.h"
#include "tests/support/LanguageRows.h"
#include "tests/support/ShownWhole.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

using namespace programtest;
using align::ui::frmAdjMode;
using flashtool::ui::frmMain;
using radiolink::ui::frmCommun;
using radiosim::Fault;

namespace {

// The main window's word for a link at work, by language.
QString working(int lang) {
    static const char* const words[] = {"", "正在通信，请稍候", "正在通信，請稍候",
                                        "Communicating,wait a minute"};
    return QString::fromUtf8(words[lang]);
}

QString said(int entry, app::TextKey why, int lang) {
    return QString::fromStdString(app::text(entry, lang) + app::text(app::TextKey::ReasonJoin, lang) +
                                  app::text(why, lang));
}

bool linkRuns() {
    return radiolink::linkState().ComBusy == -1;
}

} // namespace

class TransferRunningTest : public QObject, RadioOnPort {
    Q_OBJECT

    // The program in language `lang`, the radio holding what the program
    // would write; the alignment window open.
    void start(int lang) {
        startProgram(lang);
        giveRadioTheImage();
        QVERIFY(openFactoryWindows(false));
    }

    // Panel 1 as it reads at every pass of the events the link's waits let
    // run while `transfer` holds the link; `meanwhile` runs at the first.
    QStringList watchPanel(const std::function<void()>& transfer,
                           const std::function<void()>& meanwhile = {}) {
        QStringList seen;
        QTimer look;
        connect(&look, &QTimer::timeout, [&] {
            if (!linkRuns()) return;
            if (seen.isEmpty() && meanwhile) meanwhile();
            seen << noticePanel().text();
        });
        look.start(0);
        transfer();
        look.stop();
        return seen;
    }

  private slots:
    void cleanup() { endProgram(); }

    // A write that updated the radio's firmware leaves "Firmware updated"
    // in panel 1. The next write, to a radio that no longer answers, says
    // there that it runs, from its start to its failure, also when the
    // technician locks the interface (beside the lock) and its blink comes
    // meanwhile; and so does the same write failing once more, in place of
    // the first failure.
    void panelOneSaysTheAlignmentWriteRuns_data() { testsupport::languageRows(); }
    void panelOneSaysTheAlignmentWriteRuns() {
        QFETCH(int, lang);
        start(lang);
        radio->setIdentity({0x09, 0x2C, 0x14, 0x68, 0x65}, 101); // older than the built-in version
        modal<frmCommun>([&] { choose(main(), "mnuWriteFre"); }, [](frmCommun& d) { d.close(); },
                         [](frmCommun& d) {
                             QTest::mouseDClick(d.fraOne, Qt::LeftButton);
                             QTest::mouseClick(d.chkAutoUpdate, Qt::LeftButton, {},
                                               QPoint(8, d.chkAutoUpdate->height() / 2));
                             QVERIFY(d.chkAutoUpdate->isChecked());
                         });
        press(adjMode->optRwSort[3]);
        press(adjMode->cmdWrite);
        QCOMPARE(radiolink::linkState().ComFail, std::int16_t(0));
        QCOMPARE(noticePanel().text(),
                 QString::fromStdString(app::text(app::TextKey::FirmwareUpdatedShort, lang)));

        radio->injectFault(Fault::Silence);
        const QString failed = said(173, app::TextKey::LinkNoAnswer, lang);
        const QString locked = QString::fromStdString(app::text(shell::kTextLocked, lang)) + " | ";
        for (int time = 1; time <= 2; ++time) {
            const bool lock = time == 1;
            const QStringList seen = watchPanel([&] { press(adjMode->cmdWrite); },
                                                [&] {
                                                    if (!lock) return;
                                                    choose(main(), "mnuLockFace");
                                                    main().tmrChLockBlink_Timer();
                                                });
            QVERIFY(!seen.isEmpty());
            for (const QString& text : seen) QCOMPARE(text, locked + working(lang));
            QCOMPARE(radiolink::linkState().ComFail, std::int16_t(-1));
            QCOMPARE(noticePanel().text(), locked + failed);
        }
        choose(main(), "mnuLockFace"); // unlocked
        QCOMPARE(noticePanel().text(), failed);
        QVERIFY2(program->errors.tags.empty(), program->reported().c_str());
    }

    // The memory tool window's page write to a port another program holds:
    // while the port dialog asks for another port nothing has gone, and
    // neither its status nor panel 1 speaks of progress; cancelled, the
    // write ends failed.
    void theMemoryToolClaimsNoProgressWhileThePortDialogAsks_data() { testsupport::languageRows(); }
    void theMemoryToolClaimsNoProgressWhileThePortDialogAsks() {
        QFETCH(int, lang);
        start(lang);
        frmMain* tool = openMemoryToolWindow(*adjMode);
        QVERIFY(tool);
        press(tool->chkFlashPage[50]);
        HeldPort held(radio->devicePath());
        QVERIFY(held.held());
        QString status, panel;
        modal<radiolink::ui::frmToolCom>([&] { press(tool->cmdWriteFlash); },
                                         [](radiolink::ui::frmToolCom& d) { press(d.cmdCancel); },
                                         [&](radiolink::ui::frmToolCom&) {
                                             status = tool->lblComStatus->text();
                                             panel = noticePanel().text();
                                         });
        QCOMPARE(status, working(lang));
        QCOMPARE(panel, working(lang));
        QCOMPARE(radio->countOf(0x39), 0);
        QVERIFY2(tool->lblComStatus->text().startsWith(QString::fromStdString(app::text(173, lang))),
                 qPrintable(tool->lblComStatus->text()));
    }

    // While the alignment window's read of a silent radio holds the link, a
    // key of the keypad and a power value chosen with 在线调试 ticked are not
    // sent, and panel 1 says so, whole; the value stays in the image. The
    // read's own failure then takes their place, and the key
    // goes once the link is free.
    void aKeyAndAPowerValueKeptOffTheLinkSaySo_data() {
        QTest::addColumn<int>("lang");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("power");
        QTest::newRow("chs") << 1 << QString::fromUtf8("按键 5 未发送：另一项通信正在进行")
                             << QString::fromUtf8("功率值 77 未发送：另一项通信正在进行");
        QTest::newRow("cht") << 2 << QString::fromUtf8("按鍵 5 未發送：另一項通信正在進行")
                             << QString::fromUtf8("功率值 77 未發送：另一項通信正在進行");
        QTest::newRow("eng") << 3 << QStringLiteral("Key 5 not sent: another transfer runs")
                             << QStringLiteral("Power value 77 not sent: another transfer runs");
    }
    void aKeyAndAPowerValueKeptOffTheLinkSaySo() {
        QFETCH(int, lang);
        QFETCH(QString, key);
        QFETCH(QString, power);
        start(lang);
        pressWithCode(adjMode->cmdKey, std::string(align::codes::kAlignment) + align::codes::kKeypadWord);
        align::ui::frmVitualKey* keys = align::ui::frmVitualKey::existing();
        QVERIFY(keys && keys->isVisible());
        press(adjMode->cmdAdjPwr);
        press(adjMode->chkOnlineAdj);
        press(adjMode->optRwSort[2]);

        radio->injectFault(Fault::Silence);
        QString keyTold, powerTold, keyCut, powerCut;
        // What panel 1 shows once the status bar has laid it out: its text
        // when its tip tells the same, and what of it is cut.
        const auto told = [](QString& text, QString& cut) {
            QCoreApplication::processEvents();
            text = noticePanel().toolTip() == noticePanel().text() ? noticePanel().text() : QString();
            cut = testsupport::cutShort(noticePanel());
        };
        bool pressed = false;
        QTimer hand; // the technician's hand while the read holds the link
        connect(&hand, &QTimer::timeout, [&] {
            if (pressed || !linkRuns()) return;
            pressed = true;
            press(keys->cmdKeyMa[5]);
            told(keyTold, keyCut);
            chooseEntry(adjMode->cboPwrAdj(5), QStringLiteral("77"));
            told(powerTold, powerCut);
        });
        hand.start(0);
        press(adjMode->cmdRead);
        hand.stop();
        QVERIFY(pressed);
        QCOMPARE(keyTold, key);
        QCOMPARE(powerTold, power);
        QVERIFY2(keyCut.isEmpty(), qPrintable(keyCut));
        QVERIFY2(powerCut.isEmpty(), qPrintable(powerCut));
        QCOMPARE(radio->countOf(0x38), 0); // neither the key's nor the power's command went
        QCOMPARE(model::IicDat()[0xF805], std::uint8_t(77));
        QCOMPARE(noticePanel().text(), said(166, app::TextKey::LinkNoAnswer, lang));

        radio->clearFaults();
        press(keys->cmdKeyMa[5]);
        QCOMPARE(radiolink::linkState().ComFail, std::int16_t(0));
        QVERIFY(radio->countOf(0x38) > 0);
        QVERIFY2(program->errors.tags.empty(), program->reported().c_str());
    }
};

QTEST_MAIN(TransferRunningTest)
#include "TransferRunningTest.moc"
