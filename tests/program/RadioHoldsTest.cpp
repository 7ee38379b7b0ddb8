// What the program says the radio holds after a write cut short, as a
// technician meets it in the whole program against the simulated radio:
// the warning stays in status panel 1 through every later operation that
// completes nothing (a write that sends no page, whatever stops it, a
// dialog, the lock, another window's transfer) and through a good write
// that leaves the radio's program out; a good read of the half-written
// radio says the image now holds the same mix, until its data are loaded
// again; a failed read of the memory tool leaves the image as it was; the
// port chosen in the port dialog that a refused port opened shows in panel
// 2. The link's waits run on a virtual clock that drives the radios.
#include "align/ui/frmVitualKey.h"
#include "flashtool/ui/MemoryGrid.h"
#include "link/LinkState.h"
#include "link/LinkTexts.h"
#include "link/Outcome.h"
#include "link/ui/frmCommun.h"
#include "link/ui/frmToolCom.h"
#include "platform/PseudoTerminal.h"
#include "shell/ShellTexts.h"
#include "tests/program/RadioOnPort.h"
#include "tests/support/LanguageRows.h"
#include "tests/support/ShownWhole.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <memory>

using namespace programtest;
using align::ui::frmAdjMode;
using flashtool::ui::frmMain;
using radiolink::ui::frmCommun;
using radiosim::Fault;

namespace {

QLabel& panel(const char* name) {
    return *shell::mdifrmMain::instance().findChild<QLabel*>(QString::fromLatin1(name));
}
// What of panel 1 is cut off, once the status bar has laid its panels out
// again.
QString panelCut() {
    QCoreApplication::processEvents();
    return testsupport::cutShort(noticePanel());
}

const QString kPartWritten =
    QStringLiteral("The radio may now hold part of the new data: writing again completes it.");
const QString kProgramIncomplete = QStringLiteral("The radio's program (firmware) is incomplete: it must be "
                                                  "written again before the radio is switched off.");
const QString kImageHalfWritten = QStringLiteral(
    "The image now holds what the radio holds: part new data, part old. Completing the radio needs its full "
    "data again: load its file (or the alignment data it came from), then write.");

QString successful(int text) {
    return QString::fromStdString(app::text(text));
}

Bytes imagePage(int page) {
    return pageOf(model::IicDat(), page);
}

} // namespace

class RadioHoldsTest : public QObject, RadioOnPort {
    Q_OBJECT

    std::unique_ptr<radiosim::Radio> secondRadio;

    // The program in language `lang`, port 2 leading to a second radio. The
    // radio holds older data than the image: every page of its data area
    // differs.
    void start(int lang) {
        secondRadio = std::make_unique<radiosim::Radio>(radiosim::Radio::Driven{});
        startProgram(lang, {{"Ports", "2", secondRadio->devicePath()}}, {secondRadio.get()});
        Bytes older(model::IicDat().begin(), model::IicDat().end());
        for (int p = 50; p <= 62; ++p) older[p * 1024 + 600] ^= 0x5A;
        radio->setFlash(0, older);
        secondRadio->setFlash(0, older);
    }
    // The alignment window's write and read, as its option and button are
    // pressed.
    void alignmentWrite() {
        press(adjMode->optRwSort[3]);
        press(adjMode->cmdWrite);
    }
    void alignmentRead() {
        press(adjMode->optRwSort[2]);
        press(adjMode->cmdRead);
    }
    // The dialog's Read or Write with its update box as `update` says (shown
    // by a double-click on the frame, then clicked); what the dialog said
    // when it had ended, shown whole.
    QString roadSaying(const char* item, std::optional<bool> update = std::nullopt) {
        QString said;
        road(item, [&](frmCommun& d) {
            if (update) {
                QTest::mouseDClick(d.fraOne, Qt::LeftButton);
                QVERIFY(d.chkAutoUpdate->isVisible());
                // On its caption, which is shorter than the box in Chinese.
                if (d.chkAutoUpdate->isChecked() != *update)
                    QTest::mouseClick(d.chkAutoUpdate, Qt::LeftButton, {},
                                      QPoint(8, d.chkAutoUpdate->height() / 2));
                QCOMPARE(d.chkAutoUpdate->isChecked(), *update);
            }
            press(std::string(item) == "mnuReadFre" ? d.cmdRead : d.cmdWrite);
            said = d.lblComStatus->text();
        });
        return said;
    }

  private slots:
    void cleanup() {
        endProgram();
        secondRadio.reset();
    }

    // An alignment write cut at page 52 leaves its warning in panel 1; a
    // write after it that fails before it sends a page keeps the warning
    // beside its own reason, twice in a row, and so do the lock, the port
    // dialog and the read/write dialog opened and closed meanwhile; a good
    // key of the keypad shows the cut write's account again. A good write
    // completes the radio and takes the warning away.
    void aWriteThatSendsNoPageKeepsTheWarning_data() {
        QTest::addColumn<int>("lang");
        QTest::addColumn<QString>("cause");
        QTest::addColumn<QString>("cut");
        QTest::addColumn<QString>("again");
        const QString silent = QStringLiteral("Write Fail: no answer - write again to complete");
        QTest::newRow("eng, the radio still silent") << 3 << "silent" << silent << silent;
        QTest::newRow("eng, the port held")
            << 3 << "port held" << silent
            << QStringLiteral("Write Fail: COM1 cannot be opened - write again to complete");
        QTest::newRow("eng, 退出尝试 ticked")
            << 3 << "exit try" << silent
            << QStringLiteral("Write Fail: stopped by 退出尝试 - write again to complete");
        QTest::newRow("chs, 退出尝试 ticked")
            << 1 << "exit try" << QString::fromUtf8("写入失败：电台无应答，请重新写入以补全")
            << QString::fromUtf8("写入失败：已被“退出尝试”停止，请重新写入以补全");
        QTest::newRow("cht, the port held")
            << 2 << "port held" << QString::fromUtf8("寫入失敗：電台無應答，請重新寫入以補全")
            << QString::fromUtf8("寫入失敗：COM1 無法開啟，請重新寫入以補全");
    }
    void aWriteThatSendsNoPageKeepsTheWarning() {
        QFETCH(int, lang);
        QFETCH(QString, cause);
        QFETCH(QString, cut);
        QFETCH(QString, again);
        start(lang);
        QVERIFY(openFactoryWindows(false));
        radio->injectFault(Fault::Silence, 0x39, 0, -1, 52); // pages 50 and 51 go, 52 finds no answer
        alignmentWrite();
        QCOMPARE(radiolink::linkState().ComFail, std::int16_t(-1));
        QCOMPARE(noticePanel().text(), cut);
        const QString tip = noticePanel().toolTip();

        std::unique_ptr<HeldPort> held;
        QTimer user; // the technician cancels the port dialog the refusal opens
        connect(&user, &QTimer::timeout, [] {
            if (radiolink::ui::frmToolCom* d = radiolink::ui::frmToolCom::existing(); d && d->isVisible())
                QTest::mouseClick(d->cmdCancel, Qt::LeftButton);
        });
        if (cause == "silent") {
            radio->injectFault(Fault::Silence);
        } else if (cause == "port held") {
            radio->clearFaults();
            held = std::make_unique<HeldPort>(radio->devicePath());
            QVERIFY(held->held());
            user.start(0);
        } else {
            radio->clearFaults();
            press(adjMode->chkExitTryCom);
        }
        const int pagesSent = radio->countOf(0x39);
        for (int time = 1; time <= 2; ++time) {
            alignmentWrite();
            QCOMPARE(radiolink::linkState().ComFail, std::int16_t(-1));
            QCOMPARE(radio->countOf(0x39), pagesSent);
            QCOMPARE(noticePanel().text(), again);
            const QString whole = noticePanel().toolTip();
            QVERIFY2(whole.endsWith(tip.mid(tip.indexOf('\n'))), qPrintable(whole));
            QCOMPARE(panelCut(), QString());
        }
        user.stop();
        choose(main(), "mnuLockFace");
        choose(main(), "mnuLockFace");
        QCOMPARE(noticePanel().text(), again);
        modal<radiolink::ui::frmToolCom>([&] { click(main(), "Com"); },
                                         [](radiolink::ui::frmToolCom& d) { press(d.cmdCancel); });
        road("mnuWriteFre");
        QCOMPARE(noticePanel().text(), again);

        held.reset();
        radio->clearFaults();
        if (cause == "exit try") press(adjMode->chkExitTryCom);
        pressWithCode(adjMode->cmdKey, std::string(align::codes::kAlignment) + align::codes::kKeypadWord);
        align::ui::frmVitualKey* keys = align::ui::frmVitualKey::existing();
        QVERIFY(keys);
        press(keys->cmdKeyMa[5]);
        QCOMPARE(radiolink::linkState().ComFail, std::int16_t(0));
        QCOMPARE(noticePanel().text(), cut); // a key completes nothing
        QCOMPARE(noticePanel().toolTip(), tip);

        alignmentWrite();
        QCOMPARE(radiolink::linkState().ComFail, std::int16_t(0));
        QVERIFY(radioHoldsTheImage({50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 62}));
        QVERIFY(noticePanel().toolTip().isEmpty());
        QVERIFY(noticePanel().text() != cut);
        QVERIFY2(program->errors.tags.empty() || cause == "port held", program->reported().c_str());
    }

    // The memory tool window's automatic write against a radio still silent
    // after a cut write: every round fails before it sends a page, and every
    // round leaves the warning in panel 1.
    void everyAutomaticWriteRoundKeepsTheWarning() {
        start(3);
        QVERIFY(openFactoryWindows(true));
        radio->injectFault(Fault::Silence, 0x39, 0, -1, 52);
        alignmentWrite();
        const QString cut = QStringLiteral("Write Fail: no answer - write again to complete");
        QCOMPARE(noticePanel().text(), cut);
        radio->injectFault(Fault::Silence);
        const int pagesSent = radio->countOf(0x39);
        QStringList between; // panel 1 between the rounds
        int rounds = 0;
        bool busy = false;
        QTimer look;
        connect(&look, &QTimer::timeout, [&] {
            const bool now = radiolink::linkState().ComBusy == -1;
            if (busy && !now) {
                ++rounds;
                between << noticePanel().text();
            }
            busy = now;
        });
        look.start(0);
        retype(tool->txtWrInterval, QStringLiteral("20"));
        press(tool->chkAutoWr);
        QTRY_VERIFY_WITH_TIMEOUT(rounds >= 3, 20000);
        press(tool->chkAutoWr);
        look.stop();
        QCOMPARE(tool->lblComStatus->text(), QStringLiteral("Write Fail: no answer"));
        QCOMPARE(radio->countOf(0x39), pagesSent); // since the silence, no page
        for (const QString& seen : between) QCOMPARE(seen, cut);
        QCOMPARE(noticePanel().text(), cut);
    }

    // A firmware update cut among the radio's program pages, then a good
    // write of the channels alone (the update box unticked): the dialog and
    // panel 1 still say the program is incomplete, and so do the alignment
    // window's write and a good read after it, until a write that sends the
    // program pages succeeds.
    void aGoodWriteWithoutTheProgramKeepsItIncomplete_data() {
        QTest::addColumn<int>("lang");
        QTest::addColumn<QString>("panel");
        QTest::addColumn<QString>("incomplete");
        QTest::newRow("eng") << 3 << QStringLiteral("Write Fail: no answer - rewrite before power-off")
                             << kProgramIncomplete;
        QTest::newRow("chs") << 1 << QString::fromUtf8("写入失败：电台无应答，关机前须重写软件")
                             << QString::fromUtf8(
                                    "电台的程序（软件）不完整：必须在关闭电台电源之前重新写入。");
    }
    void aGoodWriteWithoutTheProgramKeepsItIncomplete() {
        QFETCH(int, lang);
        QFETCH(QString, panel);
        QFETCH(QString, incomplete);
        start(lang);
        // Model 101 with firmware older than the built-in version: a write
        // with update sends it the program pages 7-49.
        radio->setIdentity({0x09, 0x2C, 0x14, 0x68, 0x65}, 101);
        radio->injectFault(Fault::Silence, 0x33, 10);
        roadSaying("mnuWriteFre", true);
        QCOMPARE(radiolink::linkState().ComFail, std::int16_t(-1));
        QCOMPARE(noticePanel().text(), panel);
        radio->clearFaults();

        const int programPages = radio->countOf(0x33);
        const QString said = roadSaying("mnuWriteFre", false);
        QCOMPARE(radiolink::linkState().ComFail, std::int16_t(0));
        QCOMPARE(radio->countOf(0x33), programPages);
        QVERIFY(radioHoldsTheImage({50, 51, 52, 53, 54, 55, 56, 57, 59}));
        QCOMPARE(said, successful(radiolink::kTextWriteSuccessful) + '\n' + incomplete);
        QCOMPARE(noticePanel().text(), panel);
        QVERIFY(noticePanel().toolTip().endsWith(incomplete));

        QVERIFY(openFactoryWindows(false));
        alignmentWrite();
        QCOMPARE(radiolink::linkState().ComFail, std::int16_t(0));
        QCOMPARE(noticePanel().text(), panel);
        QVERIFY(roadSaying("mnuReadFre").endsWith(incomplete));
        QCOMPARE(noticePanel().text(), panel);
        choose(main(), "mnuLockFace");
        QCOMPARE(noticePanel().text(), QString::fromStdString(app::text(shell::kTextLocked)) + " | " + panel);
        choose(main(), "mnuLockFace");
        QCOMPARE(noticePanel().text(), panel);

        roadSaying("mnuWriteFre", true);
        QCOMPARE(radiolink::linkState().ComFail, std::int16_t(0));
        QCOMPARE(radio->countOf(0x33), programPages + 43);
        QVERIFY(noticePanel().text() != panel);
        QVERIFY(!noticePanel().toolTip().contains('\n'));
    }

    // A write cut at page 52, then a good read of that radio: the image now
    // holds its mix, and the read says so, in the dialog (a read of the main
    // window) and in panel 1; writing that mix back completes nothing. Once
    // the technician loads the data again (File > Open, or the alignment
    // window's 读取文件), writing again completes the radio.
    void aReadOfAHalfWrittenRadioSaysTheImageHoldsItsMix_data() {
        QTest::addColumn<int>("lang");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("cut");
        QTest::addColumn<QString>("mixed");
        QTest::addColumn<QString>("advice");
        QTest::newRow("eng, the main window")
            << 3 << "main" << QStringLiteral("Write Fail: no answer - write again to complete")
            << QStringLiteral("Write Fail: no answer - load full data, then write") << kImageHalfWritten;
        QTest::newRow("chs, the alignment window")
            << 1 << "alignment" << QString::fromUtf8("写入失败：电台无应答，请重新写入以补全")
            << QString::fromUtf8("写入失败：电台无应答，请载入完整数据再写入")
            << QString::fromUtf8("程序中的数据现在与电台相同：一部分是新数据，一部分是旧数据。要补全电台，须"
                                 "重新载入完整数据（其数据文件，或其来源的调试数据），然后写入。");
    }
    void aReadOfAHalfWrittenRadioSaysTheImageHoldsItsMix() {
        QFETCH(int, lang);
        QFETCH(QString, window);
        QFETCH(QString, cut);
        QFETCH(QString, mixed);
        QFETCH(QString, advice);
        start(lang);
        const bool inMain = window == "main";
        const std::string file = program->home.file(inMain ? "radio.LDat" : "radio.Dat5i0");
        const auto write = [&] {
            if (inMain)
                roadSaying("mnuWriteFre");
            else
                alignmentWrite();
        };
        const auto read = [&] {
            if (inMain) return roadSaying("mnuReadFre");
            alignmentRead();
            return QString();
        };
        if (!inMain) QVERIFY(openFactoryWindows(false));
        app::WriteDataFile(file, model::IicDat()); // the radio's file
        radio->injectFault(Fault::Silence, 0x39, 0, -1, 52);
        write();
        QCOMPARE(radiolink::linkState().ComFail, std::int16_t(-1));
        QCOMPARE(noticePanel().text(), cut);
        const Bytes halfWritten = radio->flash(0, 65536);
        QCOMPARE(pageOf(halfWritten, 51), imagePage(51));
        QVERIFY(pageOf(halfWritten, 52) != imagePage(52));
        radio->clearFaults();

        const QString said = read();
        QCOMPARE(radiolink::linkState().ComFail, std::int16_t(0));
        QCOMPARE(imagePage(52), pageOf(halfWritten, 52));
        if (inMain) QCOMPARE(said, successful(radiolink::kTextReadSuccessful) + '\n' + advice);
        QCOMPARE(noticePanel().text(), mixed);
        QVERIFY(noticePanel().toolTip().endsWith('\n' + advice));
        QCOMPARE(panelCut(), QString());

        write(); // the mix goes back: nothing completed
        QCOMPARE(radiolink::linkState().ComFail, std::int16_t(0));
        QCOMPARE(noticePanel().text(), mixed);

        program->dialogs.files.push_back(file);
        if (inMain)
            choose(main(), "mnuFileOpen");
        else
            press(adjMode->cmdReadDat);
        QVERIFY(imagePage(52) != pageOf(halfWritten, 52));
        QCOMPARE(noticePanel().text(), cut);
        write();
        QCOMPARE(radiolink::linkState().ComFail, std::int16_t(0));
        QVERIFY(radioHoldsTheImage({50, 51, 52, 53, 54, 55, 56, 57, 59}));
        QVERIFY(noticePanel().toolTip().isEmpty());
        QVERIFY2(program->errors.tags.empty(), program->reported().c_str());
    }

    // A memory tool read of pages 50-52 that fails at page 52 leaves the
    // image as it was and the grid showing it, as the alignment window's
    // read does; a good read then takes the radio's pages in.
    void aFailedFactoryReadLeavesTheImageAsItWas() {
        start(3);
        QVERIFY(openFactoryWindows(true));
        const model::Image before = model::IicDat();
        const Bytes flash = radio->flash(0, 65536);
        for (int p : {50, 51, 52}) press(tool->chkFlashPage[p]);
        radio->injectFault(Fault::Silence, 0x3A, 0, -1, 52);
        press(tool->cmdReadFlash);
        QCOMPARE(radiolink::linkState().ComFail, std::int16_t(-1));
        QCOMPARE(tool->lblComStatus->text(), QStringLiteral("Read Failed: no answer"));
        QVERIFY(model::IicDat() == before);
        const int cell = 50 * 1024 + 600; // a byte where radio and image differ
        QVERIFY(flash[cell] != before[cell]);
        QCOMPARE(tool->vsfgGridFlash->textMatrix(cell / 16 + 1, cell % 16 + 1),
                 QStringLiteral("%1").arg(before[cell], 2, 16, QChar('0')).toUpper());

        alignmentRead();
        QCOMPARE(radiolink::linkState().ComFail, std::int16_t(-1));
        QVERIFY(model::IicDat() == before);

        radio->clearFaults();
        press(tool->cmdReadFlash);
        QCOMPARE(radiolink::linkState().ComFail, std::int16_t(0));
        for (int p : {50, 51, 52}) QCOMPARE(imagePage(p), pageOf(flash, p));
        QCOMPARE(tool->vsfgGridFlash->textMatrix(cell / 16 + 1, cell % 16 + 1),
                 QStringLiteral("%1").arg(flash[cell], 2, 16, QChar('0')).toUpper());
    }

    // Another program holds port 1: the write's port dialog is where the
    // technician chooses COM2, which the write then uses, and status panel 2
    // names it from then on, as after the toolbar's port dialog.
    void thePortChosenAfterARefusalShowsInPanel2() {
        start(3);
        QCOMPARE(panel("statusCom").text(), QStringLiteral("COM1"));
        HeldPort held(radio->devicePath());
        QVERIFY(held.held());
        QTimer user;
        connect(&user, &QTimer::timeout, [&] {
            radiolink::ui::frmToolCom* d = radiolink::ui::frmToolCom::existing();
            if (!d || !d->isVisible()) return;
            QTest::mouseClick(d->COM[1], Qt::LeftButton);
            QTest::mouseClick(d->cmdOk, Qt::LeftButton);
        });
        user.start(0);
        roadSaying("mnuWriteFre");
        user.stop();
        QCOMPARE(radiolink::linkState().ComPortNo, std::int16_t(2));
        QVERIFY(secondRadio->countOf(0x39) > 0);
        QCOMPARE(panel("statusCom").text(), QStringLiteral("COM2"));
        roadSaying("mnuReadFre");
        QCOMPARE(radiolink::linkState().ComFail, std::int16_t(0));
        QCOMPARE(panel("statusCom").text(), QStringLiteral("COM2"));
    }

    // Program > Write with update asked for a model without a built-in
    // version says so in panel 1, as the alignment window's write does.
    void aWriteWithoutBuiltInFirmwareSaysSoInPanel1() {
        start(3);
        radio->setIdentity({0x09, 0x2C, 0x14, 0x68, 0x65}, 100);
        QVERIFY(openFactoryWindows(false));
        pressWithCode(adjMode->cmdSoft, std::string(align::codes::kAlignment) + align::codes::kSoftWord);
        flashtool::ui::frmFlashSoft* firmwareWindow = flashtool::ui::frmFlashSoft::existing();
        QVERIFY(firmwareWindow);
        press(firmwareWindow->chkWrSelectSoftVer);
        const QString notice = QStringLiteral("No built-in firmware for model 100, firmware not updated");
        QCOMPARE(roadSaying("mnuWriteFre", true), QStringLiteral("Write Successful - ") + notice);
        QCOMPARE(noticePanel().text(), notice);
        QCOMPARE(noticePanel().toolTip(), QStringLiteral("Write Successful - ") + notice);
    }

    // The update box ticked and a radio of model 50, for which the program
    // has no firmware: every write stops, saying the update is ticked and
    // how it is unticked; unticked so, the write goes through.
    void anUnknownModelSaysHowTheUpdateIsUnticked_data() {
        QTest::addColumn<int>("lang");
        QTest::addColumn<QString>("said");
        QTest::addColumn<QString>("panel");
        QTest::newRow("eng")
            << 3
            << QStringLiteral(
                   "Write Fail: unknown model 50\nThe firmware update is ticked, and the program has "
                   "no firmware for this model. To write the data, untick \"Update Firmware\": in "
                   "Program > Write, double-click the \"Communication\" frame to show it.")
            << QStringLiteral("Write Fail: unknown model 50 - untick Update Firmware");
        QTest::newRow("cht") << 2
                             << QString::fromUtf8(
                                    "寫入失敗：未知機型 50\n已勾選「自動升級軟體」，而本程式沒有該機"
                                    "型的軟體。要寫入資料，請取消勾選：在「編程 > 寫頻」中雙擊「通信"
                                    "進程」框即可顯示該選項。")
                             << QString::fromUtf8("寫入失敗：未知機型 50，請取消勾選自動升級軟體");
    }
    void anUnknownModelSaysHowTheUpdateIsUnticked() {
        QFETCH(int, lang);
        QFETCH(QString, said);
        QFETCH(QString, panel);
        start(lang);
        radio->setIdentity({0x09, 0x2C, 0x14, 0x68, 0x65}, 50);
        for (int time = 1; time <= 2; ++time) {
            QCOMPARE(roadSaying("mnuWriteFre", true), said);
            QCOMPARE(noticePanel().text(), panel);
            QCOMPARE(panelCut(), QString());
        }
        QCOMPARE(radio->countOf(0x39), 0);
        roadSaying("mnuWriteFre", false);
        QCOMPARE(radiolink::linkState().ComFail, std::int16_t(0));
        QVERIFY(radioHoldsTheImage({50, 51, 52, 53, 54, 55, 56, 57, 59}));
        QVERIFY(noticePanel().toolTip().isEmpty());
    }

    // What panel 1 keeps of a cut radio shows whole at the main window's
    // start size in each language, beside the longest reasons.
    void thePanelHoldsWhatACutRadioKeeps_data() { testsupport::languageRows(); }
    void thePanelHoldsWhatACutRadioKeeps() {
        QFETCH(int, lang);
        start(lang);
        auto link = std::make_unique<radiolink::LinkState>();
        link->ComPortNo = 16;
        std::vector<std::string> bases;
        using radiolink::FailWhy;
        for (FailWhy why : {FailWhy::NoAnswer, FailWhy::WrongAnswer, FailWhy::LineClosed, FailWhy::Stopped,
                            FailWhy::PortNotOpened}) {
            link->ComFailWhy = why;
            for (const radiolink::LinkTask& task : {radiolink::ReadTask(), radiolink::RamWriteTask()})
                bases.push_back(radiolink::DescribeFailure(*link, task).panel);
        }
        link->ComFailWhy = FailWhy::Stopped;
        link->ComStop = -1;
        link->ComStopByExitTry = true;
        bases.push_back(radiolink::DescribeFailure(*link, radiolink::RamWriteTask()).panel);
        const QSize size = main().size();
        for (app::TextKey warning :
             {app::TextKey::LinkPartWrittenShort, app::TextKey::LinkProgramIncompleteShort,
              app::TextKey::LinkImageHalfWrittenShort})
            for (const std::string& base : bases) {
                const std::string text = base + app::text(warning);
                main().LinkFailureShown(text, text);
                QCoreApplication::processEvents(); // the status bar lays its panels out again
                const QString cut = testsupport::cutShort(noticePanel());
                QVERIFY2(cut.isEmpty(), qPrintable(cut));
                QCOMPARE(main().size(), size);
            }
    }
};

QTEST_MAIN(RadioHoldsTest)
#include "RadioHoldsTest.moc"
