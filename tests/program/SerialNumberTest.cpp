// A radio keeps its serial number: a technician corrects a radio that got
// a number of the imported list before and writes it back, from the
// read/write dialog or the alignment window. Message line 1 goes as the
// channel window shows it; a number an earlier write gave out goes to a
// radio again only when the user says Yes, and a No sends nothing. The
// whole program against the simulated radio, read back afterwards; the
// link's waits run on a virtual clock that drives the radio.
#include "channels/ui/SettingsControls.h"
#include "charcode/HanZi.h"
#include "link/LinkState.h"
#include "link/ui/frmCommun.h"
#include "tests/program/RadioOnPort.h"
#include "tests/support/ShownWhole.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace programtest;
using radiolink::ui::frmCommun;

namespace {

// What the user reads when a number given out would go again, and after a No.
struct Words {
    QString question, notWritten, panel;
};

Words wordsFor(int lang, const QString& number) {
    switch (lang) {
    case 1:
        return {number + QString::fromUtf8(" 已写入过一台对讲机。要再次写入吗？"),
                QString::fromUtf8("未写入：") + number +
                    QString::fromUtf8(" 没有再次写入，没有向对讲机发送任何数据。"),
                QString::fromUtf8("未写入，没有发送数据")};
    case 2:
        return {number + QString::fromUtf8(" 已寫入過一台對講機。要再次寫入嗎？"),
                QString::fromUtf8("未寫入：") + number +
                    QString::fromUtf8(" 沒有再次寫入，沒有向對講機傳送任何資料。"),
                QString::fromUtf8("未寫入，沒有傳送資料")};
    default:
        return {number + " was already written to a radio. Write it again?",
                "Not written: " + number + " was not written again, and nothing was sent to the radio.",
                "Not written, nothing sent"};
    }
}

} // namespace

class SerialNumberTest : public QObject, RadioOnPort {
    Q_OBJECT

    // The program in language `lang`, the radio holding what the program
    // would write.
    void start(int lang) {
        startProgram(lang);
        giveRadioTheImage();
    }
    channels::SettingsControls& settings() { return program->channelWindow().settings(); }

    // The list SN-0001 ... SN-000count imported, Auto ticked.
    void importList(int count) {
        std::string list = "[SerialNo]\n";
        for (int n = 1; n <= count; ++n) list += std::to_string(n) + "=SN-000" + std::to_string(n) + "\n";
        program->home.write("numbers.ini", list);
        program->dialogs.files.push_back(program->home.file("numbers.ini"));
        press(settings().cmdImportSeq);
        QCOMPARE(settings().cboImportSeq->count(), count);
        press(settings().chkAutoNextSn);
        QVERIFY(settings().chkAutoNextSn->isChecked());
    }

    void writeGood() {
        pressWrite();
        QCOMPARE(radiolink::linkState().ComFail, std::int16_t(0));
    }

    // Message line 1 (or 2) of the image, as a read brought it in.
    static std::vector<std::uint8_t> imageLine(model::map::Addr at) {
        return {model::IicDat().begin() + at, model::IicDat().begin() + at + 32};
    }
    static std::vector<std::uint8_t> codes(const char* text) {
        return charcode::TextToHanZi(charcode::HanZiTbl(), text, 16);
    }

    // The technician's correction of the radio in hand: message line 2.
    void correct() { retype(settings().txtPc[3], QStringLiteral("FIXED")); }

    // What the radio holds and has heard, to see that a No sent nothing.
    struct Heard {
        std::vector<std::uint8_t> flash;
        std::size_t requests;
        bool operator==(const Heard&) const = default;
    };
    Heard heard() const { return {radio->flash(0, 0x10000), radio->requests().size()}; }

    // The question asked last, in the program's title and with Yes and No.
    void checkAsked(std::size_t before, const QString& question) {
        QCOMPARE(program->dialogs.asked.size(), before + 1);
        const testsupport::ScriptedDialogs::Asked& a = program->dialogs.asked.back();
        QCOMPARE(QString::fromStdString(a.text), question);
        QCOMPARE(a.title, app::text(app::kTextNotice));
        QVERIFY(a.buttons == platform::Buttons::YesNo);
        QVERIFY(a.icon == platform::Icon::Question);
    }
    // Panel 1 after a No: the short word, the whole notice as its tip, shown whole.
    void checkPanelAfterNo(const Words& w) {
        QCOMPARE(noticePanel().text(), w.panel);
        QCOMPARE(noticePanel().toolTip(), w.notWritten);
        const QString cut = testsupport::cutShort(noticePanel());
        QVERIFY2(cut.isEmpty(), qPrintable(cut));
    }

  private slots:
    void cleanup() { endProgram(); }

    // How message line 1 comes to hold a number given out before the write
    // of the read/write dialog: the list used up (Auto unticked by the
    // program), then the radio read back or the number typed; or "<<" back
    // to a number written while Auto stays ticked. Yes writes it with the
    // correction; No sends nothing, and the dialog and status panel 1 say so
    // without a failure of the radio.
    void aNumberGivenOutIsAskedAbout_data() {
        QTest::addColumn<int>("lang");
        QTest::addColumn<QString>("way");
        QTest::addColumn<bool>("yes");
        QTest::newRow("eng, used up, read back, Yes") << 3 << "read back" << true;
        QTest::newRow("eng, used up, read back, No") << 3 << "read back" << false;
        QTest::newRow("chs, used up, read back, No") << 1 << "read back" << false;
        QTest::newRow("chs, used up, typed, Yes") << 1 << "typed" << true;
        QTest::newRow("cht, back with Auto, No") << 2 << "back" << false;
        QTest::newRow("eng, back with Auto, Yes") << 3 << "back" << true;
    }
    void aNumberGivenOutIsAskedAbout() {
        QFETCH(int, lang);
        QFETCH(QString, way);
        QFETCH(bool, yes);
        start(lang);
        channels::SettingsControls& c = settings();
        importList(2);
        writeGood(); // a radio took SN-0001
        if (way == "back") {
            press(c.cmdSeqSwitch[0]);
            QCOMPARE(c.txtPc[2]->text(), QStringLiteral("SN-0001"));
            QVERIFY(c.chkAutoNextSn->isChecked());
        } else {
            writeGood(); // the radio in hand took SN-0002, the last one
            QVERIFY(!c.chkAutoNextSn->isChecked());
            pressRead();
            QCOMPARE(c.txtPc[2]->text(), QStringLiteral("SN-0002"));
            if (way == "typed") retype(c.txtPc[2], QStringLiteral("SN-0001"));
        }
        const char* number = way == "read back" ? "SN-0002" : "SN-0001";
        correct();
        const Words w = wordsFor(lang, QString::fromLatin1(number));
        const Heard before = heard();
        const std::size_t asked = program->dialogs.asked.size();
        program->dialogs.answers.push_back(yes ? platform::AnswerYes : platform::AnswerNo);
        const QString said = pressWrite();
        checkAsked(asked, w.question);
        if (yes) {
            QCOMPARE(radiolink::linkState().ComFail, std::int16_t(0));
            pressRead();
            QCOMPARE(imageLine(model::map::MessageLine1), codes(number));
            QCOMPARE(imageLine(model::map::MessageLine2), codes("FIXED"));
            // Written again, the number is not given to a further radio.
            if (way == "back") QCOMPARE(c.cboImportSeq->currentIndex(), 1);
        } else {
            QVERIFY(heard() == before);
            QCOMPARE(said, w.notWritten);
            checkPanelAfterNo(w);
            QCOMPARE(c.txtPc[2]->text(), QString::fromLatin1(number));
        }
        QCOMPARE(program->dialogs.asked.size(), asked + 1);
        QVERIFY2(program->errors.tags.empty(), program->reported().c_str());
    }

    // The alignment window's write sends the image as it stands: a radio
    // read back with its number given out is asked about there too, by the
    // Write button and by the automatic write, whose Yes holds for the rest
    // of its run and whose No stops it. A No says so in status panel 1.
    void theAlignmentWriteAsksToo_data() {
        QTest::addColumn<int>("lang");
        QTest::addColumn<bool>("loop");
        QTest::addColumn<bool>("yes");
        QTest::newRow("eng, Write, Yes") << 3 << false << true;
        QTest::newRow("cht, Write, No") << 2 << false << false;
        QTest::newRow("eng, automatic write, Yes") << 3 << true << true;
        QTest::newRow("chs, automatic write, No") << 1 << true << false;
    }
    void theAlignmentWriteAsksToo() {
        QFETCH(int, lang);
        QFETCH(bool, loop);
        QFETCH(bool, yes);
        start(lang);
        importList(3);
        writeGood(); // the radio took SN-0001; the list offers SN-0002
        pressRead();
        QCOMPARE(settings().txtPc[2]->text(), QStringLiteral("SN-0001"));
        correct();
        align::ui::frmAdjMode* adjMode = openAlignmentWindow(*program);
        QVERIFY(adjMode);
        press(adjMode->optRwSort[3]);
        const Words w = wordsFor(lang, QStringLiteral("SN-0001"));
        const Heard before = heard();
        const std::size_t asked = program->dialogs.asked.size();
        program->dialogs.answers.push_back(yes ? platform::AnswerYes : platform::AnswerNo);
        const int writes = radio->countOf(0x39);
        if (loop) {
            retype(adjMode->txtWrInterval, QStringLiteral("50"));
            press(adjMode->chkAutoWr);
            if (yes) {
                // Pages of three writes: the first asked, the others not.
                QTRY_VERIFY(radio->countOf(0x39) >= writes + 3 * 11);
                press(adjMode->chkAutoWr);
            } else {
                QTRY_VERIFY(!adjMode->chkAutoWr->isChecked());
            }
        } else {
            press(adjMode->cmdWrite);
        }
        checkAsked(asked, w.question);
        if (yes) {
            QCOMPARE(radiolink::linkState().ComFail, std::int16_t(0));
            pressRead();
            QCOMPARE(imageLine(model::map::MessageLine1), codes("SN-0001"));
            QCOMPARE(imageLine(model::map::MessageLine2), codes("FIXED"));
        } else {
            QVERIFY(heard() == before);
            checkPanelAfterNo(w);
        }
        // The list still offers its next number.
        QCOMPARE(settings().cboImportSeq->currentIndex(), 1);
        QVERIFY2(program->errors.tags.empty(), program->reported().c_str());
    }
};

QTEST_MAIN(SerialNumberTest)
#include "SerialNumberTest.moc"
