// How a transfer of the factory windows ends, as a technician sees it in the
// whole program against the simulated radio: every way it is cut or refused
// (a radio silenced at a page, a line that goes, the stop boxes, a port
// another program holds) ends with what failed and why, in the memory tool
// window's status with a failure's mark, and in status panel 1 of the main
// window, which is always in sight; a write cut after it sent a page says
// the radio may hold part of the new data. The link's waits run on a
// virtual clock that drives the radio.
#include "align/ui/frmVitualKey.h"
#include "app/ui/Face.h"
#include "link/LinkState.h"
#include "link/ui/frmToolCom.h"
#include "platform/PseudoTerminal.h"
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
using radiosim::Fault;

namespace {

// The mark beside the memory tool window's status: nothing, or the tip of
// what it shows.
QString markOf(const frmMain& tool) {
    const QPixmap mark = tool.imgComOk->pixmap();
    return mark.isNull() ? QString() : tool.imgComOk->toolTip();
}

const QString kSuccessTip = QString::fromUtf8("通信成功");
const QString kFailedTip = QStringLiteral("Failed: the status beside says why");

} // namespace

class TransferEndingTest : public QObject, RadioOnPort {
    Q_OBJECT

    platform::PseudoTerminal otherLine; // port 2: a line without a radio

    // The program in language `lang`; the radio holds what the program
    // would write: a read shows it.
    void start(int lang) {
        startProgram(lang, {{"Ports", "2", otherLine.devicePath()}});
        giveRadioTheImage();
    }

  private slots:
    void cleanup() { endProgram(); }

    // Locked while a cut write's account stands in panel 1, the panel shows
    // both, whole, through the lock's ticks; unlocked, the account again.
    // Locked, a later failure takes the account's place beside the lock, as
    // does a failed read after it; the write that completes the radio takes
    // the account away and leaves the lock, unlocking it "Ready".
    void theLockAndACutWritesAccountShowTogether_data() { testsupport::languageRows(); }
    void theLockAndACutWritesAccountShowTogether() {
        QFETCH(int, lang);
        start(lang);
        shell::mdifrmMain& main = shell::mdifrmMain::instance();
        const QString locked = app::face(shell::kTextLocked);
        const QString beside = locked + " | ";
        auto shownWhole = [] {
            QCoreApplication::processEvents(); // the status bar lays its panels out again
            return testsupport::cutShort(noticePanel());
        };
        QVERIFY(openFactoryWindows(false));
        radio->injectFault(Fault::Silence, 0x39, 0, -1, 52);
        press(adjMode->optRwSort[3]);
        press(adjMode->cmdWrite);
        const QString account = noticePanel().text(), whole = noticePanel().toolTip();
        QVERIFY(!whole.isEmpty());
        choose(main, "mnuLockFace"); // locked
        QCOMPARE(noticePanel().text(), beside + account);
        QCOMPARE(noticePanel().toolTip(), whole);
        QCOMPARE(shownWhole(), QString());
        main.tmrChLockBlink_Timer();
        main.tmrChLockBlink_Timer();
        main.tmrChLock_Timer();
        QCOMPARE(noticePanel().text(), beside + account);
        choose(main, "mnuLockFace"); // unlocked
        QCOMPARE(noticePanel().text(), account);
        QCOMPARE(noticePanel().toolTip(), whole);

        choose(main, "mnuLockFace"); // locked
        radio->clearFaults();
        radio->injectFault(Fault::WrongSum, 0x39, 0, -1, 52);
        press(adjMode->cmdWrite);
        QCOMPARE(radiolink::linkState().ComFail, std::int16_t(-1));
        const QString later = noticePanel().text().mid(beside.size());
        QCOMPARE(noticePanel().text(), beside + later);
        QVERIFY(later != account && !later.isEmpty());
        QVERIFY(noticePanel().toolTip() != whole);
        QCOMPARE(shownWhole(), QString());
        radio->clearFaults();
        radio->injectFault(Fault::Silence);
        press(adjMode->optRwSort[2]);
        press(adjMode->cmdRead);
        QCOMPARE(radiolink::linkState().ComFail, std::int16_t(-1));
        radio->clearFaults();
        const QString read = noticePanel().text().mid(beside.size());
        QCOMPARE(noticePanel().text(), beside + read);
        QVERIFY(!read.isEmpty() && read != later);
        QCOMPARE(shownWhole(), QString());
        press(adjMode->optRwSort[3]);
        press(adjMode->cmdWrite);
        QCOMPARE(radiolink::linkState().ComFail, std::int16_t(0));
        QCOMPARE(noticePanel().text(), locked);
        QVERIFY(noticePanel().toolTip().isEmpty());
        choose(main, "mnuLockFace"); // unlocked
        QCOMPARE(noticePanel().text(), app::face(shell::kTextReady));
        QVERIFY2(program->errors.tags.empty(), program->reported().c_str());
    }

    // A radio that falls silent at the third page of an alignment write:
    // with the memory tool window closed the technician still reads, in
    // panel 1, that the write failed, why, and that writing again completes
    // the radio; the memory tool window, opened afterwards, tells the whole
    // account. A read of the still silent radio fails with the warning
    // beside its own account, a good read leaves the warning standing, a
    // good write takes it away; the memory tool's own page write cut so
    // says the same.
    void aCutAlignmentWriteSaysWhatTheRadioHolds_data() {
        QTest::addColumn<int>("lang");
        QTest::addColumn<QString>("panel");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("readPanel");
        QTest::addColumn<QString>("readTip");
        QTest::addColumn<QString>("ready");
        QTest::newRow("eng") << 3 << QStringLiteral("Write Fail: no answer - write again to complete")
                             << QStringLiteral(
                                    "Write Fail: no answer\nThe radio may now hold part of the new "
                                    "data: writing again completes it.")
                             << QStringLiteral("Read Failed: no answer - write again to complete")
                             << QStringLiteral(
                                    "Read Failed: no answer\nThe radio may now hold part of the new "
                                    "data: writing again completes it.")
                             << QStringLiteral("Ready");
        QTest::newRow("chs")
            << 1 << QString::fromUtf8("写入失败：电台无应答，请重新写入以补全")
            << QString::fromUtf8("写入失败：电台无应答\n电台现在可能只存有部分新数据：再写入一次即可补全。")
            << QString::fromUtf8("读取失败：电台无应答，请重新写入以补全")
            << QString::fromUtf8("读取失败：电台无应答\n电台现在可能只存有部分新数据：再写入一次即可补全。")
            << QString::fromUtf8("就绪");
    }
    void aCutAlignmentWriteSaysWhatTheRadioHolds() {
        QFETCH(int, lang);
        QFETCH(QString, panel);
        QFETCH(QString, status);
        QFETCH(QString, readPanel);
        QFETCH(QString, readTip);
        QFETCH(QString, ready);
        start(lang);
        QVERIFY(openFactoryWindows(false));
        QCOMPARE(noticePanel().text(), ready);
        radio->injectFault(Fault::Silence, 0x39, 0, -1, 52); // pages 50 and 51 go, 52 finds no answer
        press(adjMode->optRwSort[3]);
        press(adjMode->cmdWrite);
        QCOMPARE(radiolink::linkState().ComFail, std::int16_t(-1));
        QVERIFY(radio->countOf(0x39) > 0);
        QCOMPARE(noticePanel().text(), panel);
        QCOMPARE(noticePanel().toolTip(), status);

        QVERIFY(openFactoryWindows(true));
        QCOMPARE(tool->lblComStatus->text(), status);
        QVERIFY(!tool->imgComOk->pixmap().isNull());
        QVERIFY(tool->imgComOk->toolTip() != kSuccessTip);

        radio->injectFault(Fault::Silence);
        press(adjMode->optRwSort[2]);
        press(adjMode->cmdRead);
        QCOMPARE(radiolink::linkState().ComFail, std::int16_t(-1));
        QCOMPARE(noticePanel().text(), readPanel);
        QCOMPARE(noticePanel().toolTip(), readTip);
        radio->clearFaults();
        press(adjMode->cmdRead);
        QCOMPARE(radiolink::linkState().ComFail, std::int16_t(0));
        QCOMPARE(markOf(*tool), kSuccessTip);
        // A read completes nothing of the radio, and the image now holds its
        // mix: the data must be loaded again (here File > New's defaults,
        // which the radio held before) for a write to complete it.
        const QString mixed = QString(panel).replace(app::face(app::TextKey::LinkPartWrittenShort),
                                                     app::face(app::TextKey::LinkImageHalfWrittenShort));
        QCOMPARE(noticePanel().text(), mixed);
        program->dialogs.answers.push_back(platform::AnswerYes);
        choose(shell::mdifrmMain::instance(), "mnuFileNew");
        QCOMPARE(noticePanel().text(), panel);
        QCOMPARE(noticePanel().toolTip(), status);
        press(adjMode->optRwSort[3]);
        press(adjMode->cmdWrite);
        QCOMPARE(radiolink::linkState().ComFail, std::int16_t(0));
        QCOMPARE(noticePanel().text(), ready);
        QVERIFY(noticePanel().toolTip().isEmpty());

        // The memory tool window's own page write, cut the same way, ends the
        // same way: the alignment pages the write left ticked.
        QVERIFY(tool->chkFlashPage[50]->isChecked() && tool->chkFlashPage[52]->isChecked());
        radio->injectFault(Fault::Silence, 0x39, 0, -1, 52);
        press(tool->cmdWriteFlash);
        QCOMPARE(tool->lblComStatus->text(), status);
        QCOMPARE(noticePanel().text(), panel);
        QVERIFY2(program->errors.tags.empty(), program->reported().c_str());
    }

    // The memory tool window's own page write, cut by a line that goes and
    // by its stop box, and refused by the alignment window's 退出尝试 left
    // ticked.
    void aCutPageWriteOfTheMemoryToolSaysWhy() {
        start(3);
        QVERIFY(openFactoryWindows(true));
        for (int page : {50, 51, 52}) press(tool->chkFlashPage[page]);
        const QString part =
            QStringLiteral("\nThe radio may now hold part of the new data: writing again completes it.");

        radio->injectFault(Fault::HangUp, 0x39, 0, -1, 51); // the cable pulled at the second page
        press(tool->cmdWriteFlash);
        QCOMPARE(tool->lblComStatus->text(), QStringLiteral("Write Fail: line closed") + part);
        QCOMPARE(markOf(*tool), kFailedTip);
        QCOMPARE(noticePanel().text(), QStringLiteral("Write Fail: line closed - write again to complete"));

        radio->clearFaults();
        radio->replug();
        platform::IniFile::write(program->home.file("tavorin.def"), "Ports", "1", radio->devicePath());
        radio->injectFault(Fault::Silence, 0x39, 0, -1, 51);
        QTimer stop; // the technician stops the write once its stop box shows
        connect(&stop, &QTimer::timeout, [&] {
            if (tool->chkStopCom->isVisible() && !tool->chkStopCom->isChecked())
                QTest::mouseClick(tool->chkStopCom, Qt::LeftButton);
        });
        stop.start(0);
        press(tool->cmdWriteFlash);
        stop.stop();
        QVERIFY(radio->countOf(0x39) < 25 * 2); // stopped long before the attempts ran out
        QCOMPARE(tool->lblComStatus->text(), QStringLiteral("Write Fail: stopped") + part);
        QCOMPARE(noticePanel().text(), QStringLiteral("Write Fail: stopped - write again to complete"));

        radio->clearFaults();
        press(adjMode->chkExitTryCom);
        const int pagesBefore = radio->countOf(0x39);
        press(tool->cmdWriteFlash);
        // Nothing sent: the write's own account says nothing of part of the
        // data; panel 1 keeps what the stopped write left in the radio.
        QCOMPARE(radio->countOf(0x39), pagesBefore);
        QCOMPARE(tool->lblComStatus->text(), QStringLiteral("Write Fail: stopped by 退出尝试"));
        QCOMPARE(markOf(*tool), kFailedTip);
        QCOMPARE(noticePanel().text(),
                 QStringLiteral("Write Fail: stopped by 退出尝试 - write again to complete"));

        press(adjMode->chkExitTryCom);
        press(tool->cmdWriteFlash);
        QCOMPARE(tool->lblComStatus->text(), QStringLiteral("Write Successful"));
        QCOMPARE(markOf(*tool), kSuccessTip);
        QCOMPARE(noticePanel().text(), QStringLiteral("Ready"));
        QVERIFY2(program->errors.tags.empty(), program->reported().c_str());
    }

    // Another program holds the port: the port dialog says why; whether the
    // technician cancels it or chooses another port, the write and the read
    // end failed, naming the port that would not open and its reason.
    void aRefusedPortEndsTheTransferWithItsReason() {
        start(3);
        QVERIFY(openFactoryWindows(true));
        press(tool->chkFlashPage[50]);
        HeldPort held(radio->devicePath());
        QVERIFY(held.held());

        modal<radiolink::ui::frmToolCom>([&] { press(tool->cmdWriteFlash); },
                                         [](radiolink::ui::frmToolCom& d) { press(d.cmdCancel); });
        const QString why = tool->lblComStatus->text();
        QVERIFY2(why.startsWith(QStringLiteral("Write Fail: COM1 cannot be opened: ")) &&
                     why.endsWith(QStringLiteral(" is in use by another program.")),
                 qPrintable(why));
        QCOMPARE(markOf(*tool), kFailedTip);
        QCOMPARE(noticePanel().text(), QStringLiteral("Write Fail: COM1 cannot be opened"));

        modal<radiolink::ui::frmToolCom>([&] { press(tool->cmdReadFlash); },
                                         [](radiolink::ui::frmToolCom& d) {
                                             press(d.COM[1]);
                                             press(d.cmdOk);
                                         });
        QCOMPARE(radiolink::linkState().ComPortNo, std::int16_t(2));
        QCOMPARE(tool->lblComStatus->text(),
                 QStringLiteral("Read Failed") + why.mid(QStringLiteral("Write Fail").size()));
        QCOMPARE(noticePanel().text(), QStringLiteral("Read Failed: COM1 cannot be opened"));
        // Reported as every port that would not open is, and nothing else.
        QCOMPARE(program->errors.tags,
                 (std::vector<std::string>{"modCommun->OpenCom", "modCommun->OpenCom"}));
    }

    // A silent radio: a key of the keypad drops the last outcome at once
    // and ends failed, and so do an online power value and an alignment
    // read, each in panel 1.
    void aSilentRadioFailsAKeyAPowerValueAndARead() {
        start(3);
        QVERIFY(openFactoryWindows(true));
        pressWithCode(adjMode->cmdKey, std::string(align::codes::kAlignment) + align::codes::kKeypadWord);
        align::ui::frmVitualKey* keys = align::ui::frmVitualKey::existing();
        QVERIFY(keys && keys->isVisible());
        press(keys->cmdKeyMa[5]);
        QCOMPARE(tool->lblComStatus->text(), QStringLiteral("Communication success"));
        QCOMPARE(markOf(*tool), kSuccessTip);

        radio->injectFault(Fault::Silence);
        QStringList whileRunning; // the status and its mark while the key's exchange runs
        QTimer look;
        connect(&look, &QTimer::timeout, [&] {
            if (!keys->isEnabled()) whileRunning << tool->lblComStatus->text() + '|' + markOf(*tool);
        });
        look.start(0);
        press(keys->cmdKeyMa[5]);
        look.stop();
        QVERIFY(!whileRunning.isEmpty());
        QCOMPARE(whileRunning.first(), QStringLiteral("Communicating,wait a minute|"));
        for (const QString& seen : whileRunning)
            QVERIFY2(!seen.startsWith(QStringLiteral("Communication success")) && seen.endsWith('|'),
                     qPrintable(seen));
        QVERIFY(keys->isEnabled());
        QCOMPARE(tool->lblComStatus->text(), QStringLiteral("Key 5 not sent: no answer"));
        QCOMPARE(markOf(*tool), kFailedTip);
        QCOMPARE(noticePanel().text(), QStringLiteral("Key 5 not sent: no answer"));

        press(adjMode->cmdAdjPwr);
        press(adjMode->chkOnlineAdj);
        chooseEntry(adjMode->cboPwrAdj(5), QStringLiteral("77"));
        QCOMPARE(noticePanel().text(), QStringLiteral("Power value 77 not sent: no answer"));

        press(adjMode->optRwSort[2]);
        press(adjMode->cmdRead);
        QCOMPARE(noticePanel().text(), QStringLiteral("Read Failed: no answer"));
        QCOMPARE(tool->lblComStatus->text(), QStringLiteral("Read Failed: no answer"));

        radio->clearFaults();
        press(keys->cmdKeyMa[5]);
        QCOMPARE(noticePanel().text(), QStringLiteral("Ready"));
        QVERIFY2(program->errors.tags.empty(), program->reported().c_str());
    }
};

QTEST_MAIN(TransferEndingTest)
#include "TransferEndingTest.moc"
