// A transfer of one factory window holds the link, and its waits let the
// other windows' clicks through. Their Read and Write start no second
// transfer and say in status panel 1 why; what they change in the image
// meanwhile (a band preset, a power value, a firmware) waits there for the
// next write: the radio gets the image the write began with. The link's
// waits run on a virtual clock that drives the radio.
#include "align/ui/frmAdjMode.h"
#include "flashtool/ui/frmFlashSoft.h"
#include "flashtool/ui/frmMain.h"
#include "link/LinkState.h"
#include "model/ImageMap.h"
#include "tests/program/RadioOnPort.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

using namespace programtest;
using align::ui::frmAdjMode;
using flashtool::ui::frmMain;

class LinkHeldTest : public QObject, RadioOnPort {
    Q_OBJECT

    // The program in language `lang`, the alignment window and the memory
    // tool window open.
    void start(int lang) {
        startProgram(lang);
        QVERIFY(openFactoryWindows(true));
    }

    // The alignment window's write, or the memory tool window's write of
    // its ticked pages; `commands` once it has sent a page.
    QStringList write(bool alignment, std::vector<std::function<void()>> commands = {}) {
        Hand hand(*radio, std::move(commands));
        if (alignment) {
            press(adjMode->optRwSort[3]);
            press(adjMode->cmdWrite);
        } else {
            press(tool->cmdWriteFlash);
        }
        [&] {
            QVERIFY(hand.done);
            QCOMPARE(radiolink::linkState().ComFail, std::int16_t(0));
        }();
        return hand.panelSaid;
    }
    std::vector<int> pagesOf(bool alignment) const {
        if (alignment) return {50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 62};
        std::vector<int> all;
        for (int p = 0; p < 64; ++p) all.push_back(p);
        return all;
    }

  private slots:
    void cleanup() { endProgram(); }

    // While the memory tool window writes, the alignment window's Read and
    // Write; while the alignment window writes, the memory tool window's
    // Read and internal-RAM write. None reaches the radio, each says why,
    // and the running write goes on to its end, which then takes their
    // place.
    void readAndWriteOfAnotherWindowSaySo_data() {
        QTest::addColumn<int>("lang");
        QTest::addColumn<bool>("alignment");
        QTest::addColumn<QStringList>("said");
        QTest::addColumn<QString>("ready");
        QTest::newRow("eng, the memory tool writes")
            << 3 << false
            << QStringList{QStringLiteral("Read Failed: another transfer runs"),
                           QStringLiteral("Write Fail: another transfer runs")}
            << QStringLiteral("Ready");
        QTest::newRow("chs, the memory tool writes")
            << 1 << false
            << QStringList{QString::fromUtf8("读取失败：另一项通信正在进行"),
                           QString::fromUtf8("写入失败：另一项通信正在进行")}
            << QString::fromUtf8("就绪");
        QTest::newRow("cht, the alignment window writes")
            << 2 << true
            << QStringList{QString::fromUtf8("讀取失敗：另一項通信正在進行"),
                           QString::fromUtf8("寫入失敗：另一項通信正在進行")}
            << QString::fromUtf8("就緒");
    }
    void readAndWriteOfAnotherWindowSaySo() {
        QFETCH(int, lang);
        QFETCH(bool, alignment);
        QFETCH(QStringList, said);
        QFETCH(QString, ready);
        start(lang);
        std::vector<std::function<void()>> commands;
        if (alignment) {
            press(tool->chkInitInExtRamAddr[0]);
            commands = {[&] { press(tool->cmdReadFlash); }, [&] { press(tool->cmdWrInRam); }};
        } else {
            for (int p : {50, 51, 52, 53}) press(tool->chkFlashPage[p]);
            commands = {[&] {
                            press(adjMode->optRwSort[2]);
                            press(adjMode->cmdRead);
                        },
                        [&] {
                            press(adjMode->optRwSort[3]);
                            press(adjMode->cmdWrite);
                        }};
        }
        QCOMPARE(write(alignment, commands), said);
        QCOMPARE(radio->countOf(0x34) + radio->countOf(0x3A) + radio->countOf(0x37), 0);
        QCOMPARE(pagesWritten(*radio), alignment ? 11 : 4);
        QCOMPARE(noticePanel().text(), ready);
        QVERIFY2(program->errors.tags.empty(), program->reported().c_str());
    }

    // While a write runs, a band preset on the channel page, a power value
    // and a firmware chosen for the radio's model: the radio gets the image
    // the write began with, and the next write what they changed.
    void editsReachTheNextWriteNotTheRunningOne_data() {
        QTest::addColumn<bool>("alignment");
        QTest::newRow("the memory tool's write of every page") << false;
        QTest::newRow("an alignment write") << true;
    }
    void editsReachTheNextWriteNotTheRunningOne() {
        QFETCH(bool, alignment);
        start(1);
        pressWithCode(adjMode->cmdSoft, std::string(align::codes::kAlignment) + align::codes::kSoftWord);
        flashtool::ui::frmFlashSoft* soft = flashtool::ui::frmFlashSoft::existing();
        QVERIFY(soft);
        press(adjMode->cmdAdjPwr);
        if (!alignment) press(tool->cmdFlashPageAll);
        QComboBox* bands = program->channelWindow().channelPage().cboFrequency;
        const int otherBand = bands->currentIndex() == 0 ? 1 : 0;

        model::Image found = model::IicDat();
        if (alignment) // the write's own: the band block's copy
            std::copy_n(found.begin() + 0xE700, 16, found.begin() + 0xE960);
        write(alignment, {[&] { chooseEntry(bands, otherBand); },
                          [&] { chooseEntry(adjMode->cboPwrAdj(5), QStringLiteral("77")); },
                          [&] { chooseEntry(soft->cboModelSelect, 101); }});
        const model::Image& image = model::IicDat();
        for (int p : pagesOf(alignment))
            QVERIFY2(radio->flash(p * 1024u, 1024) == pageOf(found, p), qPrintable(QString::number(p)));
        // Each of them changed the image.
        QCOMPARE(image[0xF805], std::uint8_t(77));
        QVERIFY(pageOf(image, 57) != pageOf(found, 57));
        QVERIFY(pageOf(image, 20) != pageOf(found, 20));

        write(alignment);
        for (int p : pagesOf(alignment))
            QVERIFY2(radio->flash(p * 1024u, 1024) == pageOf(image, p), qPrintable(QString::number(p)));
        QVERIFY2(program->errors.tags.empty(), program->reported().c_str());
    }
};

QTEST_MAIN(LinkHeldTest)
#include "LinkHeldTest.moc"
