// What the read/write dialog and status panel 1 tell of the roads a user
// runs against the simulated radio: the serial numbers a production line
// writes, a write cut short or that sent nothing, and every account whole in
// the panel in each language.
#include "tests/linkui/EndToEndFixture.h"

using namespace endtoend;

class ReadWriteAccountsTest : public QObject, public EndToEnd {
    Q_OBJECT

  private slots:
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    // A production line's serial numbers: a list of three imported on the
    // settings page, Auto ticked, then four radios written one after another.
    void threeSerialNumbersThroughFourWrites() {
        channels::SettingsControls& c = channelWindow().settings();
        home->write("numbers.ini", "[SerialNo]\n1=SN-A0001\n2=SN-A0002\n3=SN-A0003\n");
        dialogs->files.push_back(home->file("numbers.ini"));
        clickSetting(c.cmdImportSeq);
        QCOMPARE(c.cboImportSeq->count(), 3);
        clickSetting(c.chkAutoNextSn);
        QVERIFY(c.chkAutoNextSn->isChecked());
        std::vector<std::string> radios; // message line 1 as each radio holds it
        std::vector<QString> said;       // what the dialog said when each write had ended
        for (int n = 0; n < 4; ++n) {
            road("mnuWriteFre", [&](frmCommun& d) {
                press(d);
                said.push_back(d.lblComStatus->text());
                d.close(); // a notice need not be waited out
            });
            QCOMPARE(linkState().ComFail, std::int16_t(0));
            radios.push_back(charcode::HanZiToText(charcode::HanZiTbl(), radio->flash(0xE610, 32), 16));
        }
        QCOMPARE(radios, (std::vector<std::string>{"SN-A0001", "SN-A0002", "SN-A0003", ""}));
        // The write that used the last number says so, once.
        QCOMPARE(said,
                 (std::vector<QString>{{},
                                       {},
                                       "Write Successful - Serial number list used up: the next radio gets "
                                       "no serial number. Import a new list.",
                                       {}}));
        // Nothing of the list reached the fourth radio: its line is blank.
        QCOMPARE(radio->flash(0xE610, 32), Bytes(32, 0x00));
        QVERIFY(!c.chkAutoNextSn->isChecked());
        QCOMPARE(c.txtPc[2]->text(), QString());
    }

    // The write that gave the list's last serial number says so, and the
    // main window's status panel keeps it in sight once the dialog has gone.
    void aListUsedUpStaysInTheStatusPanel() {
        channels::SettingsControls& c = channelWindow().settings();
        home->write("numbers.ini", "[SerialNo]\n1=SN-A0001\n");
        dialogs->files.push_back(home->file("numbers.ini"));
        clickSetting(c.cmdImportSeq);
        clickSetting(c.chkAutoNextSn);
        const QString said = roadSaying("mnuWriteFre");
        QCOMPARE(said, QStringLiteral("Write Successful - Serial number list used up: the next radio gets no "
                                      "serial number. Import a new list."));
        QCOMPARE(noticePanel().text(), QStringLiteral("Serial number list used up"));
        QCOMPARE(noticePanel().toolTip(), said);
    }

    // The cable pulled during a write: the radio holds part of the new data,
    // and the user reads so, in the dialog and, after it has closed, in the
    // main window's status panel with the whole account as its tip. Writing
    // again completes the radio and clears the account.
    void aLineThatHangsUpDuringAWriteLeavesTheWarning() {
        prepareRadio();
        radio->injectFault(Fault::HangUp, 0x39, 2); // at the third page
        const QString said = roadSaying("mnuWriteFre");
        const QString account = QStringLiteral("Write Fail: line closed\nThe radio may now hold part of the "
                                               "new data: writing again completes it.");
        QCOMPARE(said, account);
        QCOMPARE(noticePanel().text(), QStringLiteral("Write Fail: line closed - write again to complete"));
        QCOMPARE(noticePanel().toolTip(), account);
        QCOMPARE(linkState().ComFail, std::int16_t(-1));

        radio->clearFaults();
        radio->replug();
        platform::IniFile::write(home->file("tavorin.def"), "Ports", "1", radio->devicePath());
        QCOMPARE(roadSaying("mnuWriteFre"), QString()); // a plain good write says nothing more
        QCOMPARE(linkState().ComFail, std::int16_t(0));
        for (int p : kFrequencySet) QCOMPARE(pageOf(radio->flash(0, 65536), p), pageOf(model::IicDat(), p));
        QCOMPARE(noticePanel().text(), QStringLiteral("Ready"));
        QVERIFY(noticePanel().toolTip().isEmpty());
    }

    // Every account a failed road leaves in status panel 1 shows whole at
    // the main window's size, in each language, and the window keeps its
    // size.
    void theStatusPanelHoldsEveryAccount_data() { testsupport::languageRows(); }
    void theStatusPanelHoldsEveryAccount() {
        QFETCH(int, lang);
        shell::mdifrmMain& main = shell::mdifrmMain::instance();
        const QSize size = main.size();
        app::shell().LangIndex = static_cast<std::int16_t>(lang);
        app::InitFaceText(app::shell());
        main.SetSoftFace();
        auto link = std::make_unique<LinkState>();
        link->ComPortNo = 16;
        std::vector<LinkAccount> accounts;
        for (FailWhy why : {FailWhy::NoAnswer, FailWhy::WrongAnswer, FailWhy::LineClosed, FailWhy::Stopped,
                            FailWhy::PortNotOpened})
            for (bool write : {false, true}) {
                link->ComFailWhy = why;
                link->WritePagesSent = write && why != FailWhy::PortNotOpened;
                accounts.push_back(DescribeFailure(*link, write ? PageWriteTask() : ReadTask()));
            }
        const UnknownModel unknown(255);
        const app::Caught unknownThrown{&unknown};
        accounts.push_back(DescribeFailure(*link, PageWriteTask(), &unknownThrown));
        for (const LinkAccount& f : accounts) {
            main.LinkFailureShown(f.panel, f.notice);
            QCoreApplication::processEvents(); // the status bar lays its panels out again
            const QLabel& panel = noticePanel();
            QCOMPARE(panel.text(), QString::fromStdString(f.panel));
            const QString cut = testsupport::cutShort(panel);
            QVERIFY2(cut.isEmpty(), qPrintable(cut));
            QCOMPARE(main.size(), size);
        }
    }

    // The factory windows' accounts, and the notice a good write keeps, show
    // whole in status panel 1 at the main window's size, in each language.
    void theStatusPanelHoldsTheFactoryWindowsAccounts_data() { testsupport::languageRows(); }
    void theStatusPanelHoldsTheFactoryWindowsAccounts() {
        QFETCH(int, lang);
        shell::mdifrmMain& main = shell::mdifrmMain::instance();
        app::shell().LangIndex = static_cast<std::int16_t>(lang);
        app::InitFaceText(app::shell());
        main.SetSoftFace();
        auto link = std::make_unique<LinkState>();
        link->ComStop = -1;
        link->ComStopByExitTry = true;
        link->ComFailWhy = FailWhy::Stopped;
        link->WritePagesSent = true;
        std::vector<std::string> panels = {app::text(app::TextKey::SerialListUsedUpShort)};
        for (const LinkTask& task : {PageWriteTask(), ReadTask(), RamWriteTask(),
                                     LinkTask{app::text(app::TextKey::LinkKeyNotSent, "Menu")},
                                     LinkTask{app::text(app::TextKey::LinkPowerNotSent, "255")}})
            panels.push_back(DescribeFailure(*link, task).panel);
        for (const std::string& text : panels) {
            main.LinkFailureShown(text, text);
            QCoreApplication::processEvents(); // the status bar lays its panels out again
            const QLabel& panel = noticePanel();
            const QString cut = testsupport::cutShort(panel);
            QVERIFY2(cut.isEmpty(), qPrintable(cut));
        }
    }

    // A write whose radio never answered wrote nothing: it says why, and no
    // more. The port missing: the reason is the port's own.
    void aWriteThatSentNothingSaysOnlyWhy() {
        radio->injectFault(Fault::Silence);
        QCOMPARE(roadSaying("mnuWriteFre"), QStringLiteral("Write Fail: no answer"));
        QCOMPARE(noticePanel().text(), QStringLiteral("Write Fail: no answer"));

        platform::IniFile::write(home->file("tavorin.def"), "Ports", "1", home->file("no-port"));
        QTimer cancel; // the port dialog the failed open shows: the user cancels it
        connect(&cancel, &QTimer::timeout, [] {
            if (radiolink::ui::frmToolCom* d = radiolink::ui::frmToolCom::existing(); d && d->isVisible())
                d->cmdCancel->click();
        });
        cancel.start(0);
        const QString said = roadSaying("mnuReadFre");
        QVERIFY2(said.startsWith(QStringLiteral("Read Failed: COM1 cannot be opened: No such device: ")),
                 qPrintable(said));
        QCOMPARE(noticePanel().text(), QStringLiteral("Read Failed: COM1 cannot be opened"));
        QCOMPARE(noticePanel().toolTip(), said);
    }
};

QTEST_MAIN(ReadWriteAccountsTest)
#include "ReadWriteAccountsTest.moc"
