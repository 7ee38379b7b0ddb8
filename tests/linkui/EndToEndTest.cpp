// The program as a user runs it against the simulated radio: start, Read,
// edit, Write, the firmware update, failures and the stop box.
#include "tests/linkui/EndToEndFixture.h"
#include "tests/linkui/NoticeRunOut.h"

using namespace endtoend;

// Each test runs one user road through the EndToEnd fixture against the simulated radio, and init
// and cleanup run setUp and tearDown around every test function so that each one starts from the
// same program and radio.
class EndToEndTest : public QObject, public EndToEnd {
    Q_OBJECT

  private slots:
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    // A read followed by a write. The read must fill the grid and copy only the frequency-set
    // pages of the radio's flash into the image. The write must then change, in flash, only
    // channel 2's record and name ranges plus a fixed handful of bytes.
    void readShowsTheRadioAndWriteSendsExactlyTheEdit() {
        QCOMPARE(shell::mdifrmMain::instance().panelText(2), QStringLiteral("COM1"));
        // The bytes prepareRadio returns are the flash the read is checked against.
        const Bytes flash = prepareRadio();
        // The image is copied before the read so that pages outside the frequency set can be shown
        // to keep their old contents.
        const model::Image before = model::IicDat();
        road("mnuReadFre", press);
        QVERIFY(!frmCommun::existing()->isVisible());
        const model::ModelState& m = model::state();
        QCOMPARE(linkState().ComFail, std::int16_t(0));
        // The grid shows the radio's channels.
        QCOMPARE(cell(1, 1), QStringLiteral("430.125"));
        QCOMPARE(cell(1, 2), QStringLiteral("435.125"));
        QCOMPARE(cell(1, 4), QStringLiteral("D023N"));
        QCOMPARE(cell(2, 1), QString());
        QCOMPARE(cell(3, 1), QStringLiteral("462"));
        // Channel 3's second field holds the NoFre marker, which is why cell (3,2) is not checked
        // as text.
        QCOMPARE(m.ChInfo[3][2], model::NoFre);
        // For each of the 64 pages, a frequency-set page must equal the radio's flash, and any
        // other page must equal the image from before the read.
        for (int p = 0; p < 64; ++p)
            QCOMPARE(pageOf(m.IicDat, p), inFrequencySet(p) ? pageOf(flash, p) : pageOf(before, p));
        // The status texts and the bar followed the transfer.
        int last = 0;
        // shown pairs each status text with the bar value at that moment. Each "Reading..." text
        // must name its own bar value, the values must never fall, and the last one must be 100.
        for (const auto& [text, bar] : shown) {
            if (!text.startsWith("Reading...")) continue;
            QCOMPARE(text, QStringLiteral("Reading...%1 %").arg(bar));
            QVERIFY(bar >= last);
            last = bar;
        }
        QCOMPARE(last, 100);
        QCOMPARE(shown.back().first, QStringLiteral("Communication success"));
        // Cleared as the dialog hid, with the bar at the last percentage.
        QVERIFY(frmCommun::existing()->lblComStatus->text().isEmpty());
        QCOMPARE(frmCommun::existing()->prgCommunicate->value(), 100);

        // Edit channel 2 in the grid, write it back.
        channelWindow().channelPage().vsfgGridCh->setTextMatrix(2, 1, QStringLiteral("440.00000"));
        channelWindow().channelPage().vsfgGridCh_AfterEdit(2, 1);
        QCOMPARE(model::state().ChInfo[2][1], 44000000);
        // shown is emptied so that the check below sees only the texts of the write.
        shown.clear();
        road("mnuWriteFre", press);
        QCOMPARE(linkState().ComFail, std::int16_t(0));
        QVERIFY(std::any_of(shown.begin(), shown.end(),
                            [](const auto& e) { return e.first == "Write Successful" && e.second == 100; }));
        const Bytes after = radio->flash(0, 65536);
        // Besides channel 2's record and name ranges, only these addresses may differ in flash
        // after the write.
        const std::set<map::Addr> fixed = {0xEC58, 0xEC99, 0xEC08, 0xEC09, 0xEC0A, 0xECA0};
        // Every address is compared, and any difference outside channel 2's ranges and the fixed
        // set fails with the address in hex.
        for (map::Addr a = 0; a < 0x10000; ++a) {
            if (after[a] == flash[a]) continue;
            const bool channel2 = (a >= map::ChRecordAddr(2) && a < map::ChRecordAddr(3)) ||
                                  (a >= map::ChNameAddr(2) && a < map::ChNameAddr(3));
            if (!channel2 && !fixed.count(a)) QFAIL(qPrintable(QString("byte %1 changed").arg(a, 4, 16)));
        }
        QCOMPARE(after[map::ChRecordAddr(2) + 3], std::uint8_t(0x44)); // 440.00000 MHz
        QCOMPARE(after[0xEC58], std::uint8_t(0x0A));
        // The byte at 0xECA0 must be the old value with bit 1 cleared (mask 0xFD), and every other
        // bit kept.
        QCOMPARE(after[0xECA0], std::uint8_t(flash[0xECA0] & 0xFD));
        // Page 58 carries the write marks in the image only.
        QCOMPARE(model::IicDat()[0xE951], std::uint8_t(0x8F));
        QCOMPARE(pageOf(after, 58), pageOf(flash, 58));
    }

    // With Update Firmware ticked and the radio's identity set against model 101's table entries,
    // one write must load the firmware window once, send pages 7 to 49 of the image, and still
    // send the user's frequency pages rather than the firmware's.
    void aWriteWithAutomaticUpdateBringsOlderFirmwareUpToDate() {
        FirmwareState& fw = firmware();
        fw.SoftModelTbl[101][2] = "10";
        fw.SoftSpecialTbl[101][2] = "102C146865";
        // The scoped host installs firmwareWindow only for this test, and its loads count must
        // come out as 1.
        const platform::Host<FirmwareWindow>::Scoped registered(firmwareWindow);
        radio->setIdentity({0x09, 0x2C, 0x14, 0x68, 0x65}, 101);
        const model::Image before = model::IicDat();
        road("mnuWriteFre", [](frmCommun& d) {
            // Double-clicking fraOne is what brings chkAutoUpdate into reach, so that it can be
            // ticked before the press.
            QTest::mouseDClick(d.fraOne, Qt::LeftButton);
            d.chkAutoUpdate->click();
            QVERIFY(d.chkAutoUpdate->isChecked());
            press(d);
            d.close(); // the notice need not be waited out
        });
        QCOMPARE(linkState().ComFail, std::int16_t(0));
        QCOMPARE(firmwareWindow.loads, 1);
        const Bytes after = radio->flash(0, 65536);
        for (int p = 7; p <= 49; ++p) QCOMPARE(pageOf(after, p), pageOf(model::IicDat(), p));
        // The expected byte is computed from the address and the model number, truncated by the
        // cast: 0x1C01 * 7 + 101 = 50284, and 50284 mod 256 = 108.
        QCOMPARE(after[0x1C01], std::uint8_t(0x1C01 * 7 + 101));
        // The user's channels went out, not the firmware's.
        for (int p : kFrequencySet) QCOMPARE(pageOf(after, p), pageOf(model::IicDat(), p));
        QCOMPARE(after[0xC800 + 1000], before[0xC800 + 1000]);
    }

    // When the firmware window has no image, the write still sends the channels. The dialog stays
    // shown with the notice, and no page outside the frequency set changes in flash.
    void anUpdateWithoutBuiltInFirmwareWritesTheChannelsAndSaysSo() {
        firmwareWindow.selectedBox = true;
        firmwareWindow.hasImage = false;
        const platform::Host<FirmwareWindow>::Scoped registered(firmwareWindow);
        const Bytes flash = radio->flash(0, 65536);
        QString notice;
        bool stillShown = false;
        road("mnuWriteFre", [&](frmCommun& d) {
            QTest::mouseDClick(d.fraOne, Qt::LeftButton);
            d.chkAutoUpdate->setChecked(true);
            press(d);
            // The text and the visibility are taken before close, because close hides the dialog.
            notice = d.lblComStatus->text();
            stillShown = d.isVisible();
            d.close(); // the notice need not be waited out
        });
        QVERIFY(stillShown);
        QCOMPARE(notice, QStringLiteral(
                             "Write Successful - No built-in firmware for model 101, firmware not updated"));
        QCOMPARE(firmwareWindow.loads, 1);
        const Bytes after = radio->flash(0, 65536);
        for (int p = 0; p < 64; ++p)
            if (!inFrequencySet(p)) QCOMPARE(pageOf(after, p), pageOf(flash, p));
    }

    // An unknown model with the update ticked stops the write before any page goes out. ComFail
    // ends at -1, CommunBusy returns to 0, no 0x39 or 0x33 request is counted, and the flash is
    // unchanged.
    void aWriteStoppedByAnUnknownModelSaysWriteFail() {
        radio->setIdentity({0x10, 0x2C, 0x14, 0x68, 0x65}, 99);
        const Bytes flash = radio->flash(0, 65536);
        QString text;
        road("mnuWriteFre", [&](frmCommun& d) {
            QTest::mouseDClick(d.fraOne, Qt::LeftButton);
            d.chkAutoUpdate->setChecked(true);
            press(d);
            text = d.lblComStatus->text();
            d.close();
        });
        // Nothing was written: no word of a radio holding part of it, but
        // how the update that asked for the model is unticked.
        QCOMPARE(text, QStringLiteral("Write Fail: unknown model 99\nThe firmware update is ticked, and the "
                                      "program has no firmware for this model. To write the data, untick "
                                      "\"Update Firmware\": in Program > Write, double-click the "
                                      "\"Communication\" frame to show it."));
        // The status panel carries a short form of the account, while the dialog shows the full
        // text.
        QCOMPARE(noticePanel().text(),
                 QStringLiteral("Write Fail: unknown model 99 - untick Update Firmware"));
        QCOMPARE(linkState().ComFail, std::int16_t(-1));
        QCOMPARE(linkState().CommunBusy, std::int16_t(0));
        QCOMPARE(radio->countOf(0x39) + radio->countOf(0x33), 0);
        QVERIFY(radio->flash(0, 65536) == flash);
    }

    // A read that fails on a wrong checksum keeps the user's unsaved grid edit: the image, the
    // cell and ChInfo all stay as edited.
    void aReadThatFailsLeavesImageAndGridAsTheyWere() {
        prepareRadio();
        radio->injectFault(Fault::WrongSum, 0x3A, 0, -1, 52); // page 3 of 9
        channelWindow().channelPage().vsfgGridCh->setTextMatrix(1, 1, QStringLiteral("431"));
        channelWindow().channelPage().vsfgGridCh_AfterEdit(1, 1);
        const model::Image edited = model::IicDat();
        QCOMPARE(cell(1, 1), QStringLiteral("431"));
        QString text;
        road("mnuReadFre", [&](frmCommun& d) {
            press(d);
            text = d.lblComStatus->text();
            QVERIFY(d.isVisible());
            QVERIFY(d.cmdRead->isEnabled()); // usable again while the text stays
            QVERIFY(d.imgGreen->isHidden());
            // The notice timer is run out at once, so the test does not wait NoticeMs of real
            // time.
            linkui::runOutNotice(d);
        });
        QCOMPARE(text, QStringLiteral("Read Failed: wrong answer"));
        QCOMPARE(noticePanel().text(), text); // still there to read
        QCOMPARE(linkState().ComFail, std::int16_t(-1));
        QVERIFY(model::IicDat() == edited);
        QCOMPARE(cell(1, 1), QStringLiteral("431"));
        QCOMPARE(model::state().ChInfo[1][1], 43100000);
        QCOMPARE(radio->countOf(0x38), 0); // no closing exchange
    }

    // Ticking the stop box once two 0x3A requests have been counted must end the read with no
    // further 0x3A request, leave the image untouched, and finish within 9 seconds of the
    // fixture's clock.
    void theStopBoxEndsAReadWithinAPage() {
        prepareRadio();
        radio->setPacing(9600); // a page takes about a second
        const model::Image before = model::IicDat();
        int pagesWhenStopped = -1;
        // Looks at every pass of the events the link's waits let run.
        QTimer poll;
        // An interval of 0 makes the timer fire on every pass of the event loop, and those passes
        // happen inside the link's waits. It ticks the box only once, records the count at that
        // moment, and never touches the box again.
        connect(&poll, &QTimer::timeout, [&] {
            frmCommun* d = frmCommun::existing();
            if (pagesWhenStopped < 0 && radio->countOf(0x3A) >= 2 && !d->chkStopCom->isChecked()) {
                pagesWhenStopped = radio->countOf(0x3A);
                d->chkStopCom->setChecked(true);
            }
        });
        poll.start(0);
        std::int64_t took = 0;
        road("mnuReadFre", [&](frmCommun& d) {
            const std::int64_t start = clock->nowMs();
            press(d);
            took = clock->nowMs() - start;
            d.close();
        });
        // On failure, the message shows the count when stopped, the count now and the last status
        // text.
        QVERIFY2(pagesWhenStopped >= 2, qPrintable(QString("%1 %2 %3")
                                                       .arg(pagesWhenStopped)
                                                       .arg(radio->countOf(0x3A))
                                                       .arg(shown.size() ? shown.back().first : "")));
        QCOMPARE(radio->countOf(0x3A), pagesWhenStopped);
        QCOMPARE(linkState().ComFail, std::int16_t(-1));
        QVERIFY(model::IicDat() == before);
        // took is measured in milliseconds on the fixture's clock, the same clock the pacing runs
        // on.
        QVERIFY2(took < 9 * 1000, qPrintable(QString::number(took)));
    }

    // A read stopped through the dialog's stop box: the stop ends with it,
    // so the memory tool window's write and a key of the keypad, which
    // never clear it, reach the radio afterwards.
    void aStopEndsWithTheRoadItStopped() {
        prepareRadio();
        radio->injectFault(Fault::Silence, 0x3A, 0, -1, 52); // the radio stops answering at a page
        bool ticked = false;
        QTimer poll; // looks at every pass of the events the link's waits let run
        // The box is clicked only while it is visible, and the clicking stops once a click has
        // left it ticked.
        connect(&poll, &QTimer::timeout, [&] {
            frmCommun* d = frmCommun::existing();
            if (!ticked && d->chkStopCom->isVisible()) {
                QTest::mouseClick(d->chkStopCom, Qt::LeftButton);
                ticked = d->chkStopCom->isChecked();
            }
        });
        poll.start(0);
        road("mnuReadFre", [](frmCommun& d) {
            press(d);
            // After the press returns, the box reads unticked, so the stopped road has cleared its
            // own stop.
            QVERIFY(!d.chkStopCom->isChecked());
            d.close();
        });
        poll.stop();
        QVERIFY(ticked);
        QCOMPARE(linkState().ComFail, std::int16_t(-1));
        QCOMPARE(linkState().ComStop, std::int16_t(0));
        // The fault is cleared so that the two tools below meet an answering radio.
        radio->clearFaults();

        // Counts are taken before each tool so that only that tool's requests are measured.
        const int pagesBefore = radio->countOf(0x39);
        flashtool::cmdWriteFlash_Click(flashtool::tool());
        QCOMPARE(linkState().ComFail, std::int16_t(0));
        // The flash tool's write sends one 0x39 request per frequency-set page.
        QCOMPARE(radio->countOf(0x39), pagesBefore + int(kFrequencySet.size()));
        const int controlsBefore = radio->countOf(0x38);
        // Key 5 through cmdKeyMa_Click must return true and add at least one 0x38 request.
        QVERIFY(align::cmdKeyMa_Click(align::state(), linkState(), 5));
        QCOMPARE(linkState().ComFail, std::int16_t(0));
        QVERIFY(radio->countOf(0x38) > controlsBefore);
    }

    // A silent radio fails the first press and leaves the port closed, the Read button enabled and
    // CommunBusy at 0. Once the fault is cleared, the second press reads, hides the dialog and
    // puts the panel back to Ready with no tooltip.
    void aRadioThatDoesNotAnswer() {
        radio->injectFault(Fault::Silence);
        const model::Image before = model::IicDat();
        QString text, panel;
        road("mnuReadFre", [&](frmCommun& d) {
            press(d);
            text = d.lblComStatus->text();
            // The panel text is taken inside the road, while the failure's account is still shown.
            panel = noticePanel().text();
            QVERIFY(!linkState().comCommun.PortOpen());
            QVERIFY(d.cmdRead->isEnabled());
            QCOMPARE(linkState().CommunBusy, std::int16_t(0));
            // The radio is switched on: the next press reads it.
            radio->clearFaults();
            press(d);
        });
        QCOMPARE(text, QStringLiteral("Read Failed: no answer"));
        QCOMPARE(panel, text);
        QCOMPARE(linkState().ComFail, std::int16_t(0));
        QVERIFY(!frmCommun::existing()->isVisible());
        QVERIFY(model::IicDat() != before);
        // The good read took the failure's account away.
        QCOMPARE(noticePanel().text(), QStringLiteral("Ready"));
        QVERIFY(noticePanel().toolTip().isEmpty());
    }
};

// QTEST_MAIN builds the program's main, which runs every private slot in declaration order between
// init and cleanup.
QTEST_MAIN(EndToEndTest)
#include "EndToEndTest.moc"
