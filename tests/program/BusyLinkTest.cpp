// A transfer of the factory windows runs, and its waits let the windows'
// events through. A command that would open a modal window (which would
// hold the transfer, mid-page, until it was closed) opens none: status
// panel 1 says that the link is at work, and the transfer goes on and ends
// in its normal time with the radio written. Message boxes and file
// dialogs are Qt's own, so that every modal window opened is one the test
// sees; a user who meets one leaves it open for 70 seconds before closing
// it. The link's waits run on a virtual clock that drives the radio.
#include "align/ui/frmAdjMode.h"
#include "channels/ui/ChannelPage.h"
#include "channels/ui/SettingsControls.h"
#include "flashtool/ui/frmFlashSoft.h"
#include "flashtool/ui/frmMain.h"
#include "link/LinkState.h"
#include "platform/ui/QtDialogs.h"
#include "tests/program/RadioOnPort.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include <cstdlib>
#include <map>
#include <optional>

using namespace programtest;
using align::ui::frmAdjMode;
using flashtool::ui::frmMain;

namespace {

bool linkHeld() {
    return radiolink::linkState().holdDepth > 0;
}

// What the user sees while a transfer runs, looked at in every pass of the
// events its waits let run: when it began and ended (virtual ms), and each
// modal window that opened, which the user leaves open for 70 s.
class Eyes : public QObject {
  public:
    explicit Eyes(testsupport::VirtualClock& clock) : clock_(clock) {
        connect(&timer_, &QTimer::timeout, this, [this] { look(); });
        timer_.start(0);
    }
    std::optional<std::int64_t> began, ended;
    QStringList modals;
    std::int64_t took() const { return began && ended ? *ended - *began : -1; }

  private:
    void look() {
        if (linkHeld() && !began) began = clock_.nowMs();
        if (!linkHeld() && began && !ended) ended = clock_.nowMs();
        if (QWidget* w = QApplication::activeModalWidget()) {
            modals << QString::fromLatin1(w->metaObject()->className());
            clock_.sleepMs(70000);
            w->close();
        }
    }
    testsupport::VirtualClock& clock_;
    QTimer timer_;
};

} // namespace

class BusyLinkTest : public QObject, RadioOnPort {
    Q_OBJECT

    platform::QtDialogs qtDialogs;
    std::optional<platform::Host<platform::Dialogs>::Scoped> realDialogs;

    // The program in language `lang`, the alignment window and the memory
    // tool window open; then Qt's own message boxes and file dialogs.
    void start(int lang) {
        startProgram(lang);
        QVERIFY(openFactoryWindows(true));
        realDialogs.emplace(qtDialogs);
    }

    // The transfer: an alignment write (pages 50-59 and 62), or the memory
    // tool window's automatic write of page 50, its first write; `commands`
    // while it runs. How long it took, in virtual ms.
    std::int64_t transfer(bool automatic, std::vector<std::function<void()>> commands = {},
                          QStringList* modals = nullptr, QStringList* panelSaid = nullptr) {
        Eyes eyes(*clock);
        Hand hand(*radio, std::move(commands));
        if (automatic) {
            press(tool->chkAutoWr);
            [&] { QTRY_VERIFY(eyes.ended.has_value()); }();
            press(tool->chkAutoWr);
        } else {
            press(adjMode->optRwSort[3]);
            press(adjMode->cmdWrite);
            QTest::qWait(0);
        }
        if (modals) *modals = eyes.modals;
        if (panelSaid) *panelSaid = hand.panelSaid;
        [&] { QVERIFY(hand.done); }();
        return eyes.took();
    }
    std::vector<int> pagesOf(bool automatic) const {
        if (automatic) return {50};
        return {50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 62};
    }
    void blankRadio(const std::vector<int>& pages) {
        for (int p : pages) radio->setFlash(p * 1024u, std::vector<std::uint8_t>(1024, 0xFF));
    }
    // The transfer once as it runs alone, then with `commands` while it
    // runs: no modal window, panel 1 saying `busy` after each command, the
    // same length, the radio written and panel 1 free again.
    void runsOnThrough(bool automatic, const std::vector<std::function<void()>>& commands,
                       const QString& busy, const QString& ready) {
        if (automatic) {
            press(tool->chkFlashPage[50]);
            retype(tool->txtWrInterval, QStringLiteral("50"));
        }
        const std::int64_t alone = transfer(automatic);
        QVERIFY(alone > 0);
        const std::vector<int> pages = pagesOf(automatic);
        blankRadio(pages);
        QStringList modals, panelSaid;
        const std::int64_t took = transfer(automatic, commands, &modals, &panelSaid);
        QCOMPARE(modals, QStringList());
        QStringList saidBusy;
        for (std::size_t i = 0; i < commands.size(); ++i) saidBusy << busy;
        QCOMPARE(panelSaid, saidBusy);
        QCOMPARE(radiolink::linkState().ComFail, std::int16_t(0));
        // A few virtual ms either way would be the pumps' rhythm, not a wait.
        QVERIFY2(took >= 0 && std::abs(took - alone) <= 10,
                 qPrintable(QStringLiteral("%1 ms, alone %2 ms").arg(took).arg(alone)));
        QVERIFY(radioHoldsTheImage(pages));
        QCOMPARE(noticePanel().text(), ready);
        QVERIFY(main().isVisible());
        QVERIFY2(program->errors.tags.empty(), program->reported().c_str());
    }

  private slots:
    void cleanup() {
        realDialogs.reset();
        endProgram();
    }

    // Program > Write, the port dialog from the toolbar and from the
    // window that runs the transfer, File > Open and Exit.
    void theReadWriteDialogThePortDialogAndAFileDialogWait_data() {
        QTest::addColumn<int>("lang");
        QTest::addColumn<bool>("automatic");
        QTest::addColumn<QString>("busy");
        QTest::addColumn<QString>("ready");
        QTest::newRow("eng, an alignment write")
            << 3 << false << QStringLiteral("Communicating,wait a minute") << QStringLiteral("Ready");
        QTest::newRow("chs, the memory tool's automatic write")
            << 1 << true << QString::fromUtf8("正在通信，请稍候") << QString::fromUtf8("就绪");
        QTest::newRow("cht, an alignment write")
            << 2 << false << QString::fromUtf8("正在通信，請稍候") << QString::fromUtf8("就緒");
    }
    void theReadWriteDialogThePortDialogAndAFileDialogWait() {
        QFETCH(int, lang);
        QFETCH(bool, automatic);
        QFETCH(QString, busy);
        QFETCH(QString, ready);
        start(lang);
        QPushButton* ownPort = automatic ? tool->cmdPort : adjMode->cmdPort;
        runsOnThrough(automatic,
                      {[&] { choose(main(), "mnuWriteFre"); }, [&] { click(main(), "Com"); },
                       [&] { press(ownPort); }, [&] { choose(main(), "mnuFileOpen"); },
                       [&] { click(main(), "Exit"); }},
                      busy, ready);
    }

    // Every other road to a modal window, each while an alignment write runs.
    void everyOtherModalWindowWaits_data() {
        QTest::addColumn<QString>("road");
        for (const char* road :
             {"File > New", "File > Save", "File > Save As", "Program > Read",
              "Settings > Communication Port", "a language", "Help > About", "the custom band",
              "the channel page's access code", "the serial-number list", "the alignment window's files",
              "the alignment window's access code", "the memory tool window's file", "the converter"})
            QTest::newRow(road) << QString::fromLatin1(road);
    }
    void everyOtherModalWindowWaits() {
        QFETCH(QString, road);
        start(3);
        channels::frmChMem& chMem = program->channelWindow();
        QComboBox* bands = chMem.channelPage().cboFrequency;
        const int band = bands->currentIndex();
        flashtool::ui::frmFlashSoft* soft = nullptr;
        if (road == "the converter") {
            pressWithCode(adjMode->cmdSoft, std::string(align::codes::kAlignment) + align::codes::kSoftWord);
            soft = flashtool::ui::frmFlashSoft::existing();
            QVERIFY(soft);
        }
        const std::map<QString, std::vector<std::function<void()>>> commands{
            {"File > New", {[&] { choose(main(), "mnuFileNew"); }}},
            {"File > Save", {[&] { click(main(), "FileSave"); }}},
            {"File > Save As", {[&] { choose(main(), "mnuFileSaveAs"); }}},
            {"Program > Read", {[&] { click(main(), "Read"); }}},
            {"Settings > Communication Port", {[&] { choose(main(), "mnuCommunicate"); }}},
            {"a language", {[&] { choose(main(), "mnuLangSel0"); }}},
            {"Help > About", {[&] { choose(main(), "mnuAboutSoft"); }}},
            {"the custom band", {[&] { chooseEntry(bands, bands->count() - 1); }}},
            {"the channel page's access code", {[&] { press(chMem.channelPage().cmdPc[4]); }}},
            {"the serial-number list", {[&] { press(chMem.settings().cmdImportSeq); }}},
            {"the alignment window's files",
             {[&] { press(adjMode->cmdReadDat); }, [&] { press(adjMode->cmdSaveDat); }}},
            {"the alignment window's access code", {[&] { press(adjMode->cmdKey); }}},
            {"the memory tool window's file", {[&] { press(tool->cmdReadDat); }}},
            {"the converter", {[&] { press(soft->cmdSoftConvert); }}},
        };
        runsOnThrough(false, commands.at(road), QStringLiteral("Communicating,wait a minute"),
                      QStringLiteral("Ready"));
        QCOMPARE(bands->currentIndex(), band);
        QCOMPARE(app::shell().LangIndex, std::int16_t(3));
    }
};

QTEST_MAIN(BusyLinkTest)
#include "BusyLinkTest.moc"
