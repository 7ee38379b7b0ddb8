// The radio write of the read/write dialog as a technician at a production
// line meets it in the whole program against the simulated radio: the
// serial numbers of an imported list, one to each radio, also when a radio
// is read back or message line 1 is typed over between the writes; the
// dialog opening without what another window's transfer left, at the same
// place each time; and a firmware update that says so while the radio's
// program goes out, after it, and when it is cut. The link's waits run on a
// virtual clock that drives the radio.
#include "channels/ui/SettingsControls.h"
#include "charcode/HanZi.h"
#include "flashtool/ui/frmFlashSoft.h"
#include "flashtool/ui/frmMain.h"
#include "link/LinkState.h"
#include "link/Outcome.h"
#include "link/ui/frmCommun.h"
#include "link/ui/frmToolCom.h"
#include "tests/linkui/NoticeRunOut.h"
#include "tests/program/RadioOnPort.h"
#include "tests/support/LanguageRows.h"
#include "tests/support/ShownWhole.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <memory>
#include <optional>

using namespace programtest;
using radiolink::ui::frmCommun;
using radiosim::Fault;

namespace {

// Where the user finds the dialog and its button on the screen. Inside its
// frame: on X11, Qt may no longer know the frame of a window shown again.
struct Place {
    QRect inside;
    QPoint button;
    bool operator==(const Place&) const = default;
};

Place placeOf(const frmCommun& d) {
    const QPushButton* b = d.cmdRead->isHidden() ? d.cmdWrite : d.cmdRead;
    return {d.geometry(), b->mapToGlobal(b->rect().center())};
}

// Its place once shown, framed where the desktop frames windows.
Place shownPlaceOf(frmCommun& d) {
    if (!QTest::qWaitForWindowExposed(&d)) return {};
    if (!QTest::qWaitFor([&d] { return d.frameGeometry() != d.geometry(); }, 2000)) return placeOf(d);
    return placeOf(d);
}

char* toString(const Place& p) {
    return qstrdup(qPrintable(QString("inside %1,%2 %3x%4, button at %5,%6")
                                  .arg(p.inside.x())
                                  .arg(p.inside.y())
                                  .arg(p.inside.width())
                                  .arg(p.inside.height())
                                  .arg(p.button.x())
                                  .arg(p.button.y())));
}

} // namespace

class RadioWriteTest : public QObject, RadioOnPort {
    Q_OBJECT

    // The program in language `lang`, the radio holding what the program
    // would write.
    void start(int lang) {
        startProgram(lang);
        giveRadioTheImage();
    }

    // A radio of model 101 whose firmware is older than the built-in
    // version 10: a write with update sends it the program's pages 7-49.
    static constexpr int kProgramPages = 43;
    void startWithOlderFirmware(int lang) {
        start(lang);
        radio->setIdentity({0x09, 0x2C, 0x14, 0x68, 0x65}, 101);
    }
    // A write with the update box shown (a double-click on the frame) and
    // ticked; what the dialog said when it had ended.
    static void tickUpdateBox(frmCommun& d) {
        QTest::mouseDClick(d.fraOne, Qt::LeftButton);
        QVERIFY(d.chkAutoUpdate->isVisible());
        // On its caption, which is shorter than the box in Chinese.
        if (!d.chkAutoUpdate->isChecked())
            QTest::mouseClick(d.chkAutoUpdate, Qt::LeftButton, {}, QPoint(8, d.chkAutoUpdate->height() / 2));
        QVERIFY(d.chkAutoUpdate->isChecked());
    }
    QString writeWithUpdate() {
        QString said;
        road("mnuWriteFre", [&](frmCommun& d) {
            tickUpdateBox(d);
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
    void cleanup() { endProgram(); }

    // A list of four imported, Auto ticked; each radio written, then read
    // back as a technician checks it (and, in one run, message line 1 typed
    // over), before the next radio is written. After the list is used up,
    // the fourth radio read back and written back keeps its number once the
    // user agrees to write it again. A write cut short gives the same radio
    // the same number when it is written again.
    void eachRadioGetsANumberOfItsOwn_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("cut");
        QTest::newRow("read back") << QString() << false;
        QTest::newRow("read back and typed over") << QStringLiteral("TYPED") << false;
        QTest::newRow("read back, a write cut and written again") << QString() << true;
    }
    void eachRadioGetsANumberOfItsOwn() {
        QFETCH(QString, typed);
        QFETCH(bool, cut);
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
            if (cut && n == 2) { // the radio falls silent at the last page: the list stays
                radio->injectFault(Fault::Silence, 0x39, 8);
                QVERIFY(pressWrite().startsWith(QStringLiteral("Write Fail: no answer")));
                radio->clearFaults();
            }
            const std::size_t asked = program->dialogs.asked.size();
            if (n == 5 && typed.isEmpty()) program->dialogs.answers.push_back(platform::AnswerYes);
            pressWrite();
            QCOMPARE(radiolink::linkState().ComFail, std::int16_t(0));
            QCOMPARE(program->dialogs.asked.size(), asked + (n == 5 && typed.isEmpty() ? 1 : 0));
            radios.push_back(radiosLine1());
            pressRead();
            QCOMPARE(c.txtPc[2]->text(), QString::fromStdString(radios.back()));
            if (!typed.isEmpty()) retype(c.txtPc[2], typed);
        }
        // What the user typed after the list was used up is the user's own.
        const std::string fifth = typed.isEmpty() ? "SN-0004" : typed.toStdString();
        QCOMPARE(radios, (std::vector<std::string>{"SN-0001", "SN-0002", "SN-0003", "SN-0004", fifth}));
        QVERIFY2(program->errors.tags.empty(), program->reported().c_str());
    }

    // After the memory tool window's read, good or cut, and while its
    // automatic write runs, Program > Write opens with nothing of their
    // outcome: no status, no stop box. An automatic write while it is open
    // leaves it so.
    void theWriteDialogOpensWithoutAnotherWindowsOutcome_data() {
        QTest::addColumn<int>("lang");
        QTest::addColumn<QString>("transfer");
        QTest::addColumn<QString>("toolSaid");
        QTest::newRow("chs, a read") << 1 << "read" << QString::fromUtf8("读取成功");
        QTest::newRow("chs, a read of a silent radio")
            << 1 << "silent read" << QString::fromUtf8("读取失败：电台无应答");
        QTest::newRow("cht, an automatic write") << 2 << "automatic write" << QString::fromUtf8("寫入成功");
    }
    void theWriteDialogOpensWithoutAnotherWindowsOutcome() {
        QFETCH(int, lang);
        QFETCH(QString, transfer);
        QFETCH(QString, toolSaid);
        start(lang);
        pressRead(); // the dialog has been used in this run
        QVERIFY(openFactoryWindows(true));
        press(tool->chkFlashPage[50]);
        if (transfer == "automatic write") {
            retype(tool->txtWrInterval, QStringLiteral("50"));
            press(tool->chkAutoWr);
        } else {
            if (transfer == "silent read") radio->injectFault(Fault::Silence);
            press(tool->cmdReadFlash);
        }
        QCOMPARE(tool->lblComStatus->text(), toolSaid);
        radio->clearFaults();
        QString opened, later;
        bool stopBox = true;
        road("mnuWriteFre", [&](frmCommun& d) {
            opened = d.lblComStatus->text();
            stopBox = d.chkStopCom->isVisible();
            if (transfer == "automatic write") {
                const QString count = tool->txtWrRightCnt->text();
                QTRY_VERIFY(tool->txtWrRightCnt->text() != count); // another write while it is open
            }
            later = d.lblComStatus->text();
        });
        QCOMPARE(opened, QString());
        QVERIFY(!stopBox);
        QCOMPARE(later, QString());
        if (transfer == "automatic write") press(tool->chkAutoWr);
        QVERIFY2(program->errors.tags.empty(), program->reported().c_str());
    }

    // A write cut after its second page, its account three lines long,
    // while the memory tool window writes automatically: the account stays
    // as long as the dialog shows it, the Write button under the pointer
    // that pressed it; the dialog then opens again where it opened before.
    void theWriteDialogStaysWhereItOpened() {
        start(3);
        QVERIFY(openFactoryWindows(true));
        press(tool->chkFlashPage[50]);
        retype(tool->txtWrInterval, QStringLiteral("50"));
        press(tool->chkAutoWr);
        const QString account = QStringLiteral("Write Fail: no answer\nThe radio may now hold part of the "
                                               "new data: writing again completes it.");
        std::vector<Place> places;
        QString said, saidLater;
        road("mnuWriteFre", [&](frmCommun& d) {
            places.push_back(shownPlaceOf(d));
            radio->injectFault(Fault::Silence, 0x39, 2);
            press(d.cmdWrite);
            said = d.lblComStatus->text();
            places.push_back(placeOf(d));
            radio->clearFaults();
            const QString count = tool->txtWrRightCnt->text();
            QTRY_VERIFY(tool->txtWrRightCnt->text() != count); // the memory tool wrote meanwhile
            saidLater = d.lblComStatus->text();
            places.push_back(placeOf(d));
            linkui::runOutNotice(d);
        });
        QCOMPARE(said, account);
        QCOMPARE(saidLater, account);
        QCOMPARE(places[1].button, places[0].button);
        QCOMPARE(places[2].button, places[0].button);
        road("mnuWriteFre", [&](frmCommun& d) { places.push_back(shownPlaceOf(d)); });
        press(tool->chkAutoWr);
        QCOMPARE(places[3], places[0]);
    }

    // An account of four lines and more, read until the dialog hides
    // itself: the dialog grew upwards meanwhile, and opens again where it
    // opened before, also where the desktop frames its windows.
    void theWriteDialogOpensWhereItDidAfterALongAccount() {
        start(3);
        radio->setIdentity({0x10, 0x2C, 0x14, 0x68, 0x65}, 99); // no built-in firmware for it
        std::vector<Place> places;
        int line = 0;
        road("mnuWriteFre", [&](frmCommun& d) {
            places.push_back(shownPlaceOf(d));
            tickUpdateBox(d);
            press(d.cmdWrite);
            QVERIFY(d.lblComStatus->text().startsWith(QStringLiteral("Write Fail: unknown model 99")));
            line = d.lblComStatus->fontMetrics().lineSpacing();
            places.push_back(placeOf(d));
            linkui::runOutNotice(d);
        });
        QVERIFY2(places[1].inside.height() >= places[0].inside.height() + 2 * line,
                 qPrintable(QString::number(places[1].inside.height())));
        QCOMPARE(places[1].button, places[0].button);
        road("mnuWriteFre", [&](frmCommun& d) { places.push_back(shownPlaceOf(d)); });
        QCOMPARE(places[2], places[0]);
    }

    // Write (or Read) pressed in the dialog while the memory tool window's
    // automatic write holds the link is refused: that write goes on with its
    // account and the image untouched, the dialog says the link is at work
    // and stays open, its button ready for when the link is free.
    void aPressWhileAnotherTransferHoldsTheLinkIsRefused_data() {
        QTest::addColumn<int>("lang");
        QTest::addColumn<bool>("write");
        QTest::addColumn<QString>("said");
        QTest::newRow("eng, Write") << 3 << true << "Communicating,wait a minute";
        QTest::newRow("chs, Write") << 1 << true << QString::fromUtf8("正在通信，请稍候");
        QTest::newRow("cht, Read") << 2 << false << QString::fromUtf8("正在通信，請稍候");
    }
    void aPressWhileAnotherTransferHoldsTheLinkIsRefused() {
        QFETCH(int, lang);
        QFETCH(bool, write);
        QFETCH(QString, said);
        start(lang);
        QVERIFY(openFactoryWindows(true));
        press(tool->chkFlashPage[50]);
        retype(tool->txtWrInterval, QStringLiteral("50"));
        press(tool->chkAutoWr);
        // What the running write has told and holds, in the windows and the link.
        struct Running {
            QString toolSaid, toolMark, panel;
            radiolink::FailWhy why;
            bool pagesSent;
            model::Image image;
            bool operator==(const Running&) const = default;
        };
        const auto running = [&] {
            const radiolink::LinkState& s = radiolink::linkState();
            return Running{tool->lblComStatus->text(), tool->imgComOk->toolTip(),
                           noticePanel().text(),       s.ComFailWhy,
                           s.WritePagesSent,           model::IicDat()};
        };
        std::optional<Running> before, after;
        QString shown;
        bool ready = false;
        road(write ? "mnuWriteFre" : "mnuReadFre", [&](frmCommun& d) {
            QPushButton* button = write ? d.cmdWrite : d.cmdRead;
            QTimer hand; // the user's press once a page of the memory tool's write has gone
            connect(&hand, &QTimer::timeout, [&] {
                if (before || tool->cmdWriteFlash->isEnabled() || !radiolink::linkState().WritePagesSent)
                    return;
                before = running();
                QTest::mouseClick(button, Qt::LeftButton);
                after = running();
            });
            hand.start(0);
            QTRY_VERIFY(before.has_value());
            hand.stop();
            shown = d.lblComStatus->text();
            ready = d.isVisible() && button->isEnabled();
            const QString cut = testsupport::cutShort(*d.lblComStatus);
            QVERIFY2(cut.isEmpty(), qPrintable(cut));
        });
        QVERIFY(before && after);
        QVERIFY(*after == *before);
        QCOMPARE(shown, said);
        QVERIFY(ready);
        const QString count = tool->txtWrRightCnt->text();
        QTRY_VERIFY(tool->txtWrRightCnt->text() != count); // the memory tool writes on
        press(tool->chkAutoWr);
        QCOMPARE(tool->imgComOk->toolTip(), QString::fromUtf8("通信成功"));
        QVERIFY2(program->errors.tags.empty(), program->reported().c_str());
    }

    // The radio's firmware is older than the program's built-in version:
    // pages 7-49 go with the write. While they go the status says the
    // radio's firmware is being written; afterwards the dialog says it was
    // updated, and status panel 1 keeps it in sight.
    void aFirmwareUpdateIsTold_data() {
        QTest::addColumn<int>("lang");
        QTest::addColumn<QString>("writing");
        QTest::addColumn<QString>("notice");
        QTest::addColumn<QString>("panel");
        QTest::newRow("eng")
            << 3 << "Writing the radio's firmware..."
            << "Write Successful - The radio's firmware was updated to the built-in version for "
               "model 101"
            << "Firmware updated";
        QTest::newRow("chs") << 1 << QString::fromUtf8("正在写电台软件...")
                             << QString::fromUtf8("写入成功 - 电台软件已升级为机型 101 的内置版本")
                             << QString::fromUtf8("软件已升级");
        QTest::newRow("cht") << 2 << QString::fromUtf8("正在寫電台軟體...")
                             << QString::fromUtf8("寫入成功 - 電台軟體已升級為機型 101 的內建版本")
                             << QString::fromUtf8("軟體已升級");
    }
    void aFirmwareUpdateIsTold() {
        QFETCH(int, lang);
        QFETCH(QString, writing);
        QFETCH(QString, notice);
        QFETCH(QString, panel);
        startWithOlderFirmware(lang);
        QStringList whileProgram; // the status while the radio's program went out
        QTimer look;              // looks at every pass of the events the link's waits let run
        connect(&look, &QTimer::timeout, [&] {
            const int sent = radio->countOf(0x33);
            if (frmCommun* d = frmCommun::existing(); d && sent >= 1 && sent < kProgramPages)
                whileProgram << d->lblComStatus->text();
        });
        look.start(0);
        const QString said = writeWithUpdate();
        look.stop();
        QCOMPARE(radio->countOf(0x33), kProgramPages);
        QVERIFY(!whileProgram.isEmpty());
        for (const QString& seen : whileProgram) QVERIFY2(seen.startsWith(writing), qPrintable(seen));
        QCOMPARE(said, notice);
        QCOMPARE(noticePanel().text(), panel);
        QCOMPARE(noticePanel().toolTip(), notice);
        QVERIFY2(program->errors.tags.empty(), program->reported().c_str());
    }

    // The alignment window's write updates the firmware the same way, with
    // the update box ticked in the read/write dialog; having no message of
    // its own, it leaves the word in status panel 1.
    void theAlignmentWriteTellsAFirmwareUpdate() {
        startWithOlderFirmware(3);
        road("mnuWriteFre", [](frmCommun& d) { tickUpdateBox(d); });
        align::ui::frmAdjMode* adjMode = openAlignmentWindow(*program);
        QVERIFY(adjMode);
        press(adjMode->optRwSort[3]);
        press(adjMode->cmdWrite);
        QCOMPARE(radiolink::linkState().ComFail, std::int16_t(0));
        QCOMPARE(radio->countOf(0x33), kProgramPages);
        QCOMPARE(noticePanel().text(), QStringLiteral("Firmware updated"));
        QCOMPARE(noticePanel().toolTip(),
                 QStringLiteral("The radio's firmware was updated to the built-in version for model 101"));
        QVERIFY2(program->errors.tags.empty(), program->reported().c_str());
    }

    // A radio of a model without a built-in version, and the firmware
    // window's 写入选择的软件版本 ticked: the alignment window's write asks
    // for an update it cannot do, and says so in status panel 1.
    void theAlignmentWriteTellsThereIsNoBuiltInVersion() {
        start(3);
        radio->setIdentity({0x09, 0x2C, 0x14, 0x68, 0x65}, 100);
        road("mnuWriteFre", [](frmCommun& d) { tickUpdateBox(d); });
        align::ui::frmAdjMode* adjMode = openAlignmentWindow(*program);
        QVERIFY(adjMode);
        pressWithCode(adjMode->cmdSoft, std::string(align::codes::kAlignment) + align::codes::kSoftWord);
        flashtool::ui::frmFlashSoft* firmwareWindow = flashtool::ui::frmFlashSoft::existing();
        QVERIFY(firmwareWindow);
        press(firmwareWindow->chkWrSelectSoftVer);
        press(adjMode->optRwSort[3]);
        press(adjMode->cmdWrite);
        QCOMPARE(radiolink::linkState().ComFail, std::int16_t(0));
        QCOMPARE(radio->countOf(0x33), 0);
        const QString said = QStringLiteral("No built-in firmware for model 100, firmware not updated");
        QCOMPARE(noticePanel().text(), said);
        QCOMPARE(noticePanel().toolTip(), said);
        QVERIFY2(program->errors.tags.empty(), program->reported().c_str());
    }

    // Every way a firmware update is broken among the radio's program pages
    // (a radio that falls silent, the stop box, a line that goes) says the
    // program is incomplete and must be written again before the radio is
    // switched off, in the dialog and in status panel 1; a port another
    // program holds sends nothing and says only why. Writing again
    // completes the radio and takes the warning away.
    void aBrokenFirmwareUpdateSaysTheProgramIsIncomplete_data() {
        QTest::addColumn<int>("lang");
        QTest::addColumn<QString>("way");
        QTest::addColumn<QString>("notice");
        QTest::addColumn<QString>("panel");
        const QString incomplete = QStringLiteral(
            "\nThe radio's program (firmware) is incomplete: it must be written again before the radio is "
            "switched off.");
        const QString incompleteShort = QStringLiteral(" - rewrite before power-off");
        QTest::newRow("eng, silent radio")
            << 3 << "silent"
            << "Write Fail: no answer" + incomplete << "Write Fail: no answer" + incompleteShort;
        QTest::newRow("eng, stop box")
            << 3 << "stop"
            << "Write Fail: stopped" + incomplete << "Write Fail: stopped" + incompleteShort;
        QTest::newRow("eng, line gone")
            << 3 << "hang up"
            << "Write Fail: line closed" + incomplete << "Write Fail: line closed" + incompleteShort;
        QTest::newRow("chs, line gone")
            << 1 << "hang up"
            << QString::fromUtf8(
                   "写入失败：线路已断开\n电台的程序（软件）不完整：必须在关闭电台电源之前重新写入。")
            << QString::fromUtf8("写入失败：线路已断开，关机前须重写软件");
        QTest::newRow("eng, port held") << 3 << "port held"
                                        << "Write Fail: COM1 cannot be opened: "
                                        << "Write Fail: COM1 cannot be opened";
    }
    void aBrokenFirmwareUpdateSaysTheProgramIsIncomplete() {
        QFETCH(int, lang);
        QFETCH(QString, way);
        QFETCH(QString, notice);
        QFETCH(QString, panel);
        startWithOlderFirmware(lang);
        std::unique_ptr<HeldPort> held;
        QTimer user; // the user's hand on the stop box and in the port dialog
        if (way == "port held") {
            held = std::make_unique<HeldPort>(radio->devicePath());
            QVERIFY(held->held());
            connect(&user, &QTimer::timeout, [] {
                if (radiolink::ui::frmToolCom* d = radiolink::ui::frmToolCom::existing(); d && d->isVisible())
                    QTest::mouseClick(d->cmdCancel, Qt::LeftButton);
            });
        } else {
            radio->injectFault(way == "hang up" ? Fault::HangUp : Fault::Silence, 0x33, 10);
            if (way == "stop")
                connect(&user, &QTimer::timeout, [] {
                    frmCommun* d = frmCommun::existing();
                    if (d && d->chkStopCom->isVisible() && !d->chkStopCom->isChecked())
                        QTest::mouseClick(d->chkStopCom, Qt::LeftButton);
                });
        }
        user.start(0);
        const QString said = writeWithUpdate();
        user.stop();
        QCOMPARE(radiolink::linkState().ComFail, std::int16_t(-1));
        QVERIFY2(said.startsWith(notice), qPrintable(said));
        if (way != "port held") QCOMPARE(said, notice);
        QCOMPARE(noticePanel().text(), panel);
        QCOMPARE(noticePanel().toolTip(), said);
        const QLabel& shown = noticePanel();
        const QString cut = testsupport::cutShort(shown);
        QVERIFY2(cut.isEmpty(), qPrintable(cut));

        // The radio switched on again, its line plugged in, the port free.
        held.reset();
        radio->clearFaults();
        if (radio->hungUp()) {
            radio->replug();
            platform::IniFile::write(program->home.file("tavorin.def"), "Ports", "1", radio->devicePath());
        }
        writeWithUpdate();
        QCOMPARE(radiolink::linkState().ComFail, std::int16_t(0));
        QVERIFY(noticePanel().text() != panel);
        QVERIFY(!noticePanel().toolTip().contains('\n'));
    }

    // What status panel 1 keeps of a write that sent the radio's program
    // shows whole at the main window's start size in each language: every
    // reason of a cut, the alignment window's stop among them, the update
    // done, also beside the serial-number list used up, and the alignment
    // window's update wanted without a built-in version.
    void theStatusPanelHoldsWhatAFirmwareWriteLeaves_data() { testsupport::languageRows(); }
    void theStatusPanelHoldsWhatAFirmwareWriteLeaves() {
        QFETCH(int, lang);
        start(lang);
        auto link = std::make_unique<radiolink::LinkState>();
        link->WritePagesSent = link->ProgramPagesSent = true;
        std::vector<std::string> panels = {app::text(app::TextKey::FirmwareUpdatedShort),
                                           app::text(app::TextKey::FirmwareUpdatedShort) + " - " +
                                               app::text(app::TextKey::SerialListUsedUpShort),
                                           app::text(app::TextKey::NoBuiltInFirmware, "125")};
        using radiolink::FailWhy;
        for (FailWhy why : {FailWhy::NoAnswer, FailWhy::WrongAnswer, FailWhy::LineClosed, FailWhy::Stopped,
                            FailWhy::None}) {
            link->ComFailWhy = why;
            panels.push_back(radiolink::DescribeFailure(*link, radiolink::PageWriteTask()).panel);
        }
        link->ComFailWhy = FailWhy::Stopped;
        link->ComStop = -1;
        link->ComStopByExitTry = true;
        panels.push_back(radiolink::DescribeFailure(*link, radiolink::PageWriteTask()).panel);
        const QSize size = main().size();
        for (const std::string& text : panels) {
            main().LinkFailureShown(text, text);
            QCoreApplication::processEvents(); // the status bar lays its panels out again
            const QLabel& panel = noticePanel();
            const QString cut = testsupport::cutShort(panel);
            QVERIFY2(cut.isEmpty(), qPrintable(cut));
            QCOMPARE(main().size(), size);
        }
    }
};

QTEST_MAIN(RadioWriteTest)
#include "RadioWriteTest.moc"
