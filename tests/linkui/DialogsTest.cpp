// The port dialog and the read/write dialog's own behaviour, on the
// offscreen platform, with pseudo-terminals for the ports that open.
#include "app/FaceText.h"
#include "app/Settings.h"
#include "app/Shell.h"
#include "link/LinkState.h"
#include "link/LinkTexts.h"
#include "link/Outcome.h"
#include "link/PortChoice.h"
#include "link/ui/LinkWindows.h"
#include "link/ui/frmCommun.h"
#include "link/ui/frmToolCom.h"
#include "platform/IniFile.h"
#include "platform/PseudoTerminal.h"
#include "platform/SerialPort.h"
#include "platform/ui/Twips.h"
#include "tests/linkui/LinkUiSupport.h"
#include "tests/support/Capabilities.h"
#include "tests/support/FreshStart.h"
#include "tests/support/LanguageRows.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/TempHome.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QtTest>

#include <sys/stat.h>

#include <functional>
#include <memory>

using namespace radiolink;
using radiolink::ui::frmCommun;
using radiolink::ui::frmToolCom;

namespace {

// Runs `act` on the dialog once the modal show below has started.
void whenShown(std::function<void()> act) {
    // A zero-delay timer fires only when an event loop runs, so it waits for the show call that
    // follows, whose modal loop runs it; act must close or hide the dialog, or that show never
    // returns.
    QTimer::singleShot(0, std::move(act));
}

// The interface language with its texts and the font the shipped settings
// give it.
void useLanguage(int lang) {
    app::ShellState& s = app::shell();
    s.LangIndex = static_cast<std::int16_t>(lang);
    // Per the data rows below, index 1 is Simplified Chinese, and only it gets a CJK font; every
    // other index gets DejaVu Sans.
    s.FaceFontName = lang == 1 ? "WenQuanYi Micro Hei" : "DejaVu Sans";
    // Called after both fields are set, as every language change in these tests is, so the texts
    // are rebuilt for the new index.
    app::InitFaceText(s);
}

// The label's text laid out as the label lays it out.
std::unique_ptr<QTextDocument> laidOut(const QLabel& label) {
    auto doc = std::make_unique<QTextDocument>();
    // Zero margin and word wrap at the label's contents width give the same font, width and
    // wrapping the label uses.
    doc->setDocumentMargin(0);
    doc->setDefaultFont(label.font());
    QTextOption wrap;
    wrap.setWrapMode(QTextOption::WordWrap);
    doc->setDefaultTextOption(wrap);
    doc->setPlainText(label.text());
    doc->setTextWidth(label.contentsRect().width());
    return doc;
}

// What keeps the label's text from showing whole in its room; empty when
// it fits.
QString unshown(const QLabel& label) {
    // Two checks: the height the label needs at its current width against its real height, then
    // whether one unbreakable run is wider than the room. Example: a label 40 px high whose text
    // needs 60 px gives "60 px high in 40: " followed by the text.
    const QRect room = label.contentsRect();
    const int needed = label.heightForWidth(label.width());
    if (needed > label.height())
        return QString("%1 px high in %2: %3").arg(needed).arg(label.height()).arg(label.text());
    // idealWidth passes the text width only when wrapping could not break a run, such as a path or
    // command with no space in it.
    if (laidOut(label)->idealWidth() > room.width()) return "a word wider than the room: " + label.text();
    return {};
}

// Whether `part` of the label's text stands on one line of it.
bool onOneLine(const QLabel& label, const QString& part) {
    const auto doc = laidOut(label);
    // Only the first occurrence of part is checked; a part that is absent counts as not on one
    // line.
    const int at = label.text().indexOf(part);
    if (at < 0) return false;
    const QTextBlock block = doc->findBlock(at);
    const QTextLayout* layout = block.layout();
    // Layout positions count from the block's start, so it is subtracted: part "ab" found at 10 in
    // a block starting at 4 gives first 6 and last 7.
    const int first = at - block.position(), last = first + static_cast<int>(part.size()) - 1;
    // The same line number for the first and the last character means the wrap did not split part.
    return layout->lineForTextPosition(first).lineNumber() == layout->lineForTextPosition(last).lineNumber();
}

// Every text the read/write dialog's status line shows.
std::vector<std::string> communStatusTexts() {
    using app::text;
    // The progress and retry texts get sample numbers appended, so their widths include one: "100
    // %" after reading or writing, " 25" after the try texts.
    std::vector<std::string> texts = {text(app::kTextCommunicating)};
    for (int n : {kTextComSuccess, kTextComFailed, kTextReadSuccessful, kTextReadFailed, kTextWriteSuccessful,
                  kTextWriteFailed})
        texts.push_back(text(n));
    for (int n : {kTextReading, kTextWriting}) texts.push_back(text(n) + "100 %");
    for (int n : {kTextTryToRead, kTextTryToWrite, kTextTryTimes}) texts.push_back(text(n) + " 25");
    // The write-success notices are added alone and joined; the joined pair is the longest of the
    // three.
    const std::string noFirmware = " - " + text(app::TextKey::NoBuiltInFirmware, "125");
    const std::string usedUp = " - " + text(app::TextKey::SerialListUsedUp);
    for (const std::string& notice : {noFirmware, usedUp, noFirmware + usedUp})
        texts.push_back(text(kTextWriteSuccessful) + notice);
    // A write the user would not send with a serial number given out before.
    const std::string notWritten = text(app::TextKey::SerialNumberNotWritten, "SN-2026-00012345");
    texts.push_back(notWritten);
    texts.push_back(notWritten + "\n" + text(app::TextKey::LinkProgramIncomplete));
    // A failed road's account, the longest port reason among them.
    auto link = std::make_unique<LinkState>();
    // The reason is stored under the same number as ComPortNo, 16.
    link->ComPortNo = 16;
    link->ComPortWhy[16] = text(app::TextKey::PortNoPermission, "/dev/ttyS3");
    using radiolink::FailWhy;
    // Six reasons, each for a read and for a write, give twelve notices.
    for (FailWhy why : {FailWhy::NoAnswer, FailWhy::WrongAnswer, FailWhy::LineClosed, FailWhy::Stopped,
                        FailWhy::PortNotOpened, FailWhy::None})
        for (bool write : {false, true}) {
            link->ComFailWhy = why;
            // WritePagesSent is false for every read and for an unopened port.
            link->WritePagesSent = write && why != FailWhy::PortNotOpened;
            texts.push_back(DescribeFailure(*link, write ? PageWriteTask() : ReadTask()).notice);
        }
    // One more notice, from a write whose caught exception is an UnknownModel built with 255 and
    // handed over through app::Caught.
    const radiolink::UnknownModel unknown(255);
    const app::Caught unknownThrown{&unknown};
    texts.push_back(DescribeFailure(*link, PageWriteTask(), &unknownThrown).notice);
    return texts;
}

} // namespace

// Each test starts from a FreshStart with two pseudo-terminals whose device paths open as ports;
// each test writes settings that map port numbers to device paths.
class DialogsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<testsupport::FreshStart> fresh;
    // Points into fresh, so it is valid only between init and cleanup.
    const testsupport::TempHome* home = nullptr;
    // Two terminals, so a test has a second port that opens while the first is held or missing.
    std::unique_ptr<platform::PseudoTerminal> pty1, pty2;

    std::string stored(const char* section, const char* key) {
        return platform::IniFile::lookup(app::SettingsFile(), section, key).value_or("<none>");
    }

  private slots:
    void init() {
        // The fresh start comes first, since home and the link started below both use it.
        fresh = std::make_unique<testsupport::FreshStart>();
        home = &fresh->home;
        pty1 = std::make_unique<platform::PseudoTerminal>();
        pty2 = std::make_unique<platform::PseudoTerminal>();
        linkui::StartProgramLink(*home);
        radiolink::ui::InstallLinkWindows();
    }
    void cleanup() {
        // The read/write dialog is deleted before the fresh start goes, so no loaded dialog
        // carries into the next test; deleting a null pointer, when none is loaded, does nothing.
        delete frmCommun::existing();
        fresh.reset();
    }

    void cancelGoesBackToThePortInUseWhenShown() {
        // Start-up: the stored port 5 fails, so the dialog was loaded hidden
        // by that probe, and port 1 was chosen.
        linkui::WriteSettings(*home, {{1, pty1->devicePath()}}, "[Config]\nCOM=5\n");
        InitSerialHost(linkState());
        QCOMPARE(int(linkState().ComPortNo), 1);
        int shownWith = 0;
        // shownWith records whether port 1's button was checked while the dialog was up, since the
        // dialog is closed by the time ShowPortDialog returns; COM counts from zero, so COM[0] is
        // port 1 and COM[4] is port 5.
        whenShown([&] {
            frmToolCom* d = frmToolCom::existing();
            QVERIFY(d && d->isVisible());
            shownWith = d->COM[0]->isChecked() ? 1 : 0;
            QVERIFY(!d->COM[4]->isEnabled());
            QVERIFY(d->COM[4]->toolTip().contains("No such device"));
            d->cmdCancel->click();
        });
        // Cancel makes the show return false.
        QVERIFY(!ui::ShowPortDialog(nullptr));
        QCOMPARE(shownWith, 1);
        QCOMPARE(int(linkState().ComPortNo), 1);
        // After cancel, port 1 stays in use and the stored key reads 1.
        QCOMPARE(stored("Config", "COM"), std::string("1"));
    }

    // The port in use that would not open: the dialog says why, in the
    // interface language; a port that opens leaves the line empty.
    void thePortDialogTellsWhyThePortInUseWouldNotOpen_data() {
        // lead is the label's first line; why is a piece the reason must contain after it.
        QTest::addColumn<int>("lang");
        QTest::addColumn<bool>("inUse");
        QTest::addColumn<QString>("lead");
        QTest::addColumn<QString>("why");
        QTest::newRow("chs, no device") << 1 << false << "COM1 无法打开："
                                        << "没有这个设备：";
        QTest::newRow("cht, no device") << 2 << false << "COM1 無法開啟："
                                        << "沒有這個裝置：";
        QTest::newRow("eng, no device") << 3 << false << "COM1 cannot be opened:"
                                        << "No such device: ";
        QTest::newRow("chs, in use") << 1 << true << "COM1 无法打开："
                                     << "正被另一个程序使用";
    }
    void thePortDialogTellsWhyThePortInUseWouldNotOpen() {
        QFETCH(int, lang);
        QFETCH(bool, inUse);
        QFETCH(QString, lead);
        QFETCH(QString, why);
        app::shell().LangIndex = static_cast<std::int16_t>(lang);
        app::InitFaceText(app::shell());
        // Another program holds port 1, or it names no device at all.
        platform::SerialPort holder;
        // The holder keeps port 1 open for this test, so the dialog finds it in use; without
        // inUse, port 1 is left out of the settings and names no device.
        if (inUse) holder.open(pty1->devicePath(), 9600);
        linkui::WriteSettings(
            *home, inUse ? std::map<int, std::string>{{1, pty1->devicePath()}, {2, pty2->devicePath()}}
                         : std::map<int, std::string>{{2, pty2->devicePath()}});
        QString shown;
        whenShown([&] {
            frmToolCom* d = frmToolCom::existing();
            shown = d->lblComWhy->text();
            d->cmdCancel->click();
        });
        ui::ShowPortDialog(nullptr);
        // The reason starts with the lead line and names the device: the held terminal's path, or
        // the missing file under home.
        QVERIFY2(shown.startsWith(lead + '\n'), qPrintable(shown));
        QVERIFY2(shown.contains(why), qPrintable(shown));
        QVERIFY2(
            shown.contains(QString::fromStdString(inUse ? pty1->devicePath() : home->file("no-such-tty"))),
            qPrintable(shown));

        // Port 2 opens: nothing to tell.
        linkState().ComPortNo = 2;
        whenShown([&] {
            shown = frmToolCom::existing()->lblComWhy->text();
            frmToolCom::existing()->cmdCancel->click();
        });
        ui::ShowPortDialog(nullptr);
        QVERIFY(shown.isEmpty());
    }

    void eachShowingProbesThePortsAfresh() {
        linkui::WriteSettings(*home, {{1, pty1->devicePath()}});
        // A scan with only port 1 listed marks port 2 with -1.
        ScanComPorts(linkState());
        QCOMPARE(linkState().ComPortState[2], std::int16_t(-1));
        // The cable is plugged in now.
        linkui::WriteSettings(*home, {{1, pty1->devicePath()}, {2, pty2->devicePath()}});
        whenShown([] {
            frmToolCom* d = frmToolCom::existing();
            // Port 2's button is enabled although the earlier scan marked it -1, so this showing
            // scanned again; port 3 stays disabled and port 1 stays chosen.
            QVERIFY(d->COM[1]->isEnabled());
            QVERIFY(!d->COM[2]->isEnabled());
            QVERIFY(d->COM[0]->isChecked());
            d->COM[1]->click();
            d->cmdOk->click();
        });
        QVERIFY(ui::ShowPortDialog(nullptr));
        // OK after choosing port 2 switches the port, stores it and updates the main form's port
        // caption.
        QCOMPARE(int(linkState().ComPortNo), 2);
        QCOMPARE(stored("Config", "COM"), std::string("2"));
        QCOMPARE(linkState().frmMain.cmdPortCaption, std::string("端口 2"));
    }

    void okStoresThePortAlsoWhenUnchangedAndCloseBoxCancels() {
        linkui::WriteSettings(*home, {{1, pty1->devicePath()}, {2, pty2->devicePath()}});
        QString title;
        // The captions are read while the dialog is up, since it is closed when the show returns.
        whenShown([&] {
            frmToolCom* d = frmToolCom::existing();
            title = d->windowTitle();
            QCOMPARE(d->fraToolCom->title(), QStringLiteral("Set"));
            QCOMPARE(d->cmdOk->text(), QStringLiteral("OK"));
            QCOMPARE(d->cmdCancel->text(), QStringLiteral("Cancel"));
            d->cmdOk->click();
        });
        QVERIFY(ui::ShowPortDialog(nullptr));
        QCOMPARE(title, QStringLiteral("Communication Port"));
        // OK with port 1 unchanged still writes the key.
        QCOMPARE(stored("Config", "COM"), std::string("1"));

        whenShown([] {
            frmToolCom* d = frmToolCom::existing();
            d->COM[1]->click();
            // Closing the window after picking port 2 counts as cancel: the show returns false and
            // port 1 is kept.
            d->close();
        });
        QVERIFY(!ui::ShowPortDialog(nullptr));
        QCOMPARE(int(linkState().ComPortNo), 1);
    }

    // The settings file refuses the choice: the port is in use for this run
    // and the user is told, once, in the interface language, as of every
    // other refused setting.
    void aPortChoiceTheSettingsRefuseIsTold_data() { testsupport::languageRows(); }
    void aPortChoiceTheSettingsRefuseIsTold() {
        QFETCH(int, lang);
        app::shell().LangIndex = static_cast<std::int16_t>(lang);
        app::InitFaceText(app::shell());
        testsupport::ScriptedDialogs dialogs;
        linkui::WriteSettings(*home, {{1, pty1->devicePath()}, {2, pty2->devicePath()}}, "[Config]\nCOM=1\n");
        // Read-only from here on, so every save of a choice fails.
        const std::string before = home->read("tavorin.def");
        ::chmod(home->file("tavorin.def").c_str(), 0444);
        // Two choices, 2 then 1, give two refused saves; each still takes effect for this run.
        for (int port : {2, 1}) {
            whenShown([port] {
                frmToolCom* d = frmToolCom::existing();
                // Real mouse clicks, so the buttons go through their event handling rather than
                // click().
                QTest::mouseClick(d->COM[port - 1], Qt::LeftButton);
                QTest::mouseClick(d->cmdOk, Qt::LeftButton);
            });
            QVERIFY(ui::ShowPortDialog(nullptr));
            QCOMPARE(int(linkState().ComPortNo), port);
        }
        // The file keeps its bytes, and only the first refusal is told.
        QCOMPARE(home->read("tavorin.def"), before);
        QCOMPARE(dialogs.asked.size(), std::size_t(1)); // once a run
        const testsupport::ScriptedDialogs::Asked& told = dialogs.asked[0];
        // The notice starts with the refused-settings text in the test's language and a newline,
        // and names the file.
        QVERIFY2(told.text.rfind(app::text(app::TextKey::SettingsRefused, lang) + "\n", 0) == 0,
                 told.text.c_str());
        QVERIFY2(told.text.find(home->file("tavorin.def")) != std::string::npos, told.text.c_str());
        QCOMPARE(told.title, app::text(app::kTextNotice));
        QCOMPARE(told.icon, platform::Icon::Exclamation);
    }

    // Why the port in use would not open, at the dialog's size, in each
    // language: all of it shows, and a command stands whole on its line,
    // to be copied.
    void thePortDialogsReasonFits_data() {
        QTest::addColumn<int>("lang");
        QTest::addColumn<int>("problem");
        // Three languages by four problems give twelve rows.
        for (int lang : {1, 2, 3})
            for (int problem : {int(platform::PortProblem::NoPermission), int(platform::PortProblem::InUse),
                                int(platform::PortProblem::NoDevice), int(platform::PortProblem::NotSerial)})
                QTest::addRow("lang %d, problem %d", lang, problem) << lang << problem;
    }
    void thePortDialogsReasonFits() {
        QFETCH(int, lang);
        QFETCH(int, problem);
        useLanguage(lang);
        using platform::PortProblem;
        const auto why = static_cast<PortProblem>(problem);
        // An empty file under home: mode 0 makes it unreadable for the permission case; otherwise
        // it is an ordinary readable file, not a serial device.
        home->write("locked", "");
        ::chmod(home->file("locked").c_str(), why == PortProblem::NoPermission ? 0 : 0644);
        platform::SerialPort holder;
        if (why == PortProblem::InUse) holder.open(pty1->devicePath(), 9600);
        // InUse uses the held terminal, NoDevice a path with no file, and NoPermission and
        // NotSerial the file above.
        const std::string device = why == PortProblem::InUse      ? pty1->devicePath()
                                   : why == PortProblem::NoDevice ? home->file("no-such-tty")
                                                                  : home->file("locked");
        linkui::WriteSettings(*home, {{1, device}, {2, pty2->devicePath()}});
        // The superuser, too, meets the refusal a user meets.
        testsupport::WithoutCapabilities user({CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH});
        // Looked at while shown, judged once it has closed.
        QString text, missing;
        bool placed = false, selectable = false, commandWhole = false;
        whenShown([&] {
            frmToolCom* d = frmToolCom::existing();
            const QLabel& reason = *d->lblComWhy;
            text = reason.text();
            missing = unshown(reason);
            // The reason must end above the OK button, and the button must lie inside the dialog's
            // height.
            placed = reason.geometry().bottom() < d->cmdOk->geometry().top() &&
                     d->cmdOk->geometry().bottom() < d->height();
            selectable = reason.textInteractionFlags() & Qt::TextSelectableByMouse;
            // Measured on every row, but required only in the NoPermission row below.
            commandWhole = onOneLine(reason, QStringLiteral("sudo usermod -a -G dialout $USER"));
            d->cmdCancel->click();
        });
        ui::ShowPortDialog(nullptr);
        QVERIFY(!text.isEmpty());
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        QVERIFY(placed);
        QVERIFY(selectable);
        if (why == PortProblem::NoPermission) QVERIFY2(commandWhole, qPrintable(text));
    }

    void everyStatusTextOfTheReadWriteDialogFits_data() { testsupport::languageRows(); }
    // Each status text in turn must fit the label, with the progress bar below it, the write
    // button inside the frame and the frame inside the dialog.
    void everyStatusTextOfTheReadWriteDialogFits() {
        QFETCH(int, lang);
        useLanguage(lang);
        frmCommun& d = frmCommun::instance();
        for (const std::string& text : communStatusTexts()) {
            d.SetStatus(text);
            const QString missing = unshown(*d.lblComStatus);
            QVERIFY2(missing.isEmpty(), qPrintable(missing));
            // What lies below the text moved down with it, and the dialog grew.
            QVERIFY(d.lblComStatus->geometry().bottom() < d.prgCommunicate->geometry().top());
            QVERIFY(d.cmdWrite->geometry().bottom() < d.fraOne->height());
            QVERIFY(d.fraOne->geometry().bottom() < d.height());
        }
        // An empty status must bring the dialog back to its design size, given in twips.
        d.SetStatus(std::string());
        QCOMPARE(d.size(),
                 QSize(platform::twips(5400), platform::twips(2520))); // and is its design size again
    }

    void updateKeyDecidesTheAutoUpdateBox_data() {
        QTest::addColumn<QString>("settings");
        QTest::addColumn<bool>("ticked");
        QTest::addColumn<QString>("storedAfter");
        // A missing, empty or "1" key ticks the box and stores 1; any other value, numeric or not,
        // leaves the box clear and the key as it was.
        QTest::newRow("missing") << "" << true << "1";
        QTest::newRow("empty") << "[Soft]\nUpdate=\n" << true << "1";
        QTest::newRow("1") << "[Soft]\nUpdate=1\n" << true << "1";
        QTest::newRow("0") << "[Soft]\nUpdate=0\n" << false << "0";
        QTest::newRow("2") << "[Soft]\nUpdate=2\n" << false << "2";
        QTest::newRow("no number") << "[Soft]\nUpdate=x\n" << false << "x";
    }
    void updateKeyDecidesTheAutoUpdateBox() {
        QFETCH(QString, settings);
        QFETCH(bool, ticked);
        QFETCH(QString, storedAfter);
        linkui::WriteSettings(*home, {}, settings.toStdString());
        // Preset to -1, so a load that did not set AutoUpdate would fail the rows with the box
        // clear.
        linkState().AutoUpdate = -1; // left from an earlier load
        frmCommun& d = frmCommun::instance();
        QCOMPARE(d.chkAutoUpdate->isChecked(), ticked);
        // The box maps to AutoUpdate as ticked -1 and clear 0, and a fresh load keeps it hidden.
        QCOMPARE(linkState().AutoUpdate, std::int16_t(ticked ? -1 : 0));
        QVERIFY(d.chkAutoUpdate->isHidden());
        QCOMPARE(QString::fromStdString(stored("Soft", "Update")),
                 storedAfter == "" ? QStringLiteral("<none>") : storedAfter);
    }

    void doubleClickOnTheFrameShowsAndHidesTheUpdateBox() {
        linkui::WriteSettings(*home, {}, "[Soft]\nUpdate=0\n");
        frmCommun& d = frmCommun::instance();
        // A double-click on the frame shows the hidden box; a second one hides it again and keeps
        // its tick.
        QTest::mouseDClick(d.fraOne, Qt::LeftButton);
        QVERIFY(!d.chkAutoUpdate->isHidden());
        // Ticking sets AutoUpdate to -1 and stores 1 at once.
        d.chkAutoUpdate->click();
        QCOMPARE(linkState().AutoUpdate, std::int16_t(-1));
        QCOMPARE(stored("Soft", "Update"), std::string("1"));
        QTest::mouseDClick(d.fraOne, Qt::LeftButton);
        QVERIFY(d.chkAutoUpdate->isHidden());
        QVERIFY(d.chkAutoUpdate->isChecked());
        // setChecked without a click also stores, so the save follows the box's state change, not
        // the mouse.
        d.chkAutoUpdate->setChecked(false);
        QCOMPARE(stored("Soft", "Update"), std::string("0"));
        QCOMPARE(linkState().AutoUpdate, std::int16_t(0));
    }

    // A click on the update box that the settings file refuses is told, as
    // every other refused setting, and the box still decides this run.
    void anUpdateChoiceTheSettingsRefuseIsTold() {
        testsupport::ScriptedDialogs dialogs;
        linkui::WriteSettings(*home, {}, "[Soft]\nUpdate=0\n");
        frmCommun& d = frmCommun::instance();
        ::chmod(home->file("tavorin.def").c_str(), 0444);
        QTest::mouseDClick(d.fraOne, Qt::LeftButton);
        QTest::mouseClick(d.chkAutoUpdate, Qt::LeftButton);
        // The click still sets AutoUpdate for this run, while the file keeps 0 and one notice is
        // shown.
        QCOMPARE(linkState().AutoUpdate, std::int16_t(-1));
        QCOMPARE(stored("Soft", "Update"), std::string("0"));
        QCOMPARE(dialogs.asked.size(), std::size_t(1));
        QVERIFY2(dialogs.asked[0].text.rfind(app::text(app::TextKey::SettingsRefused) + "\n", 0) == 0,
                 dialogs.asked[0].text.c_str());
    }

    void captionsAndTheStopBox_data() {
        QTest::addColumn<int>("lang");
        QTest::addColumn<QString>("stop");
        // Both Chinese rows expect the same stop caption.
        QTest::newRow("Simplified Chinese") << 1 << "停止通信";
        QTest::newRow("Traditional Chinese") << 2 << "停止通信";
        QTest::newRow("English") << 3 << "Stop Communication";
    }
    void captionsAndTheStopBox() {
        QFETCH(int, lang);
        QFETCH(QString, stop);
        app::shell().LangIndex = static_cast<std::int16_t>(lang);
        app::InitFaceText(app::shell());
        frmCommun& d = frmCommun::instance();
        QCOMPARE(d.windowTitle(), QString::fromStdString(app::text(radiolink::kTextCommunTitle)));
        QCOMPARE(d.fraOne->title(), QString::fromStdString(app::text(radiolink::kTextCommunFrame)));
        QCOMPARE(d.cmdRead->text(), QString::fromStdString(app::text(radiolink::kTextReadButton)));
        QCOMPARE(d.cmdWrite->text(), QString::fromStdString(app::text(radiolink::kTextWriteButton)));
        QCOMPARE(d.chkStopCom->text(), stop);
        // Freshly loaded, the status is empty and the green image and the stop box are hidden.
        QVERIFY(d.lblComStatus->text().isEmpty());
        QVERIFY(d.imgGreen->isHidden());
        QVERIFY(d.chkStopCom->isHidden());
        // ComStop is preset to -1; the box then writes -1 when ticked and 0 when cleared.
        linkState().ComStop = -1;
        d.chkStopCom->setChecked(true);
        QCOMPARE(linkState().ComStop, std::int16_t(-1));
        d.chkStopCom->setChecked(false);
        QCOMPARE(linkState().ComStop, std::int16_t(0));
    }

    void eachRoadOpensTheDialogForItsDirection() {
        linkui::WriteSettings(*home, {});
        // A read first, then a write, on the loaded instance.
        for (bool write : {false, true}) {
            frmCommun& d = frmCommun::instance();
            // The dialog is left changed before each show (stop box ticked, update box visible,
            // bar at 40); the show must undo all of it.
            d.chkStopCom->setChecked(true);
            d.chkAutoUpdate->show();
            d.prgCommunicate->setValue(40);
            bool seen = false;
            whenShown([&] {
                QVERIFY(d.isVisible() && d.isModal());
                // Only the button for the chosen direction is shown.
                QCOMPARE(d.cmdWrite->isHidden(), !write);
                QCOMPARE(d.cmdRead->isHidden(), write);
                QVERIFY(d.chkAutoUpdate->isHidden());
                QCOMPARE(d.prgCommunicate->value(), 0);
                QVERIFY(!d.chkStopCom->isChecked());
                QCOMPARE(linkState().ComStop, std::int16_t(0));
                seen = true;
                // hide ends the modal show.
                d.hide();
            });
            ui::ShowCommunDialog(nullptr, write);
            QVERIFY(seen);
            QCOMPARE(frmCommun::existing(), &d); // hiding keeps it loaded
        }
    }

    void closingIsRefusedWhileARoadRunsAndUnloadsOtherwise() {
        linkui::WriteSettings(*home, {}, "[Soft]\nUpdate=0\n");
        bool refused = false;
        whenShown([&] {
            frmCommun* d = frmCommun::existing();
            // CommunBusy at -1 marks a road as running: both the close and Escape are refused, so
            // the dialog stays visible.
            linkState().CommunBusy = -1;
            d->close();
            QTest::keyClick(d, Qt::Key_Escape);
            refused = d->isVisible();
            linkState().CommunBusy = 0;
            // With CommunBusy at 0 the close goes through, which unloads the dialog and ends the
            // show.
            d->close();
        });
        ui::ShowCommunDialog(nullptr, false);
        QVERIFY(refused);
        QVERIFY(!frmCommun::existing());
        // The next use loads it again, with the key as it stands now.
        linkui::WriteSettings(*home, {}, "[Soft]\nUpdate=1\n");
        QVERIFY(frmCommun::instance().chkAutoUpdate->isChecked());
    }

    void aNewStatusTextMovesTheProgressBar() {
        frmCommun& d = frmCommun::instance();
        // Setting ComPercent alone does not move the bar; it is applied when CommunChanged brings
        // a new status text.
        linkState().ComPercent = 44;
        QCOMPARE(d.prgCommunicate->value(), 0);
        linkState().frmCommun.lblComStatus = "Reading...44 %";
        linkState().frmCommun.chkStopComVisible = true;
        // CommunChanged carries the status text, the percent and the stop box's visibility from
        // the link state to the dialog.
        CommunChanged(linkState());
        QCOMPARE(d.lblComStatus->text(), QStringLiteral("Reading...44 %"));
        QCOMPARE(d.prgCommunicate->value(), 44);
        QVERIFY(!d.chkStopCom->isHidden());
        linkState().ComPercent = 50;
        CommunChanged(linkState()); // the same text: the bar stays
        QCOMPARE(d.prgCommunicate->value(), 44);
    }
};

// QTEST_MAIN runs each private slot as a test, with init before and cleanup after each one, and a
// slot's _data twin supplies its rows.
QTEST_MAIN(DialogsTest)
#include "DialogsTest.moc"
