// The factory windows on the offscreen platform, driven through their own
// controls: the access codes at every coded button, the register window's
// panels, what the alignment and register controls write, the display that
// fills both windows, the loop's interval box, the height toggle, the data
// files and the windows' lives.
#include "align/AlignMap.h"
#include "align/ui/FieldWidgets.h"
#include "app/DataFile.h"
#include "app/FaceText.h"
#include "app/ImageViews.h"
#include "app/Settings.h"
#include "channels/ui/ChannelPage.h"
#include "channels/ui/frmChMem.h"
#include "link/LinkState.h"
#include "platform/ui/QtDialogs.h"
#include "tests/align/WindowFixture.h"
#include "tests/support/QuickClicks.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include <map>

using namespace align;
using namespace align::ui;
using C = align::Control;
using B = align::CodeButton;

using aligntest::choose;

namespace {

// The model's own image, which both windows read and write.
model::Image& image() {
    return model::IicDat();
}

// Clicks a coded button and answers the dialog with `typed`.
void ask(QPushButton* button, const std::string& typed) {
    // The answer is queued before the click, because the click opens the code dialog and waits in
    // it.
    aligntest::WindowFixture::answerNextCode(QString::fromStdString(typed));
    button->click();
}

// The program's display over an image whose alignment area holds `value`.
void showArea(std::uint8_t value) {
    // TmFlag is -1 only for the length of the display call and is put back to 0 afterwards, so
    // later steps see it cleared.
    std::fill(image().begin() + 0xE800, image().begin() + 0xEC00, value);
    std::fill(image().begin() + 0xF800, image().begin() + 0xFC00, value);
    image()[0xECA2] = value;
    radiolink::linkState().TmFlag = -1;
    platform::host<app::AlignmentDisplayHost>().AdjParaShow();
    radiolink::linkState().TmFlag = 0;
}

} // namespace

class AlignWindowsTest : public QObject {
    Q_OBJECT
    std::unique_ptr<aligntest::WindowFixture> f;

    // Shows the window's single instance and returns it.
    frmAdjMode& opened() {
        frmAdjMode& w = frmAdjMode::instance();
        w.show();
        return w;
    }

  private slots:
    // A fresh fixture for each test; cleanup destroys it before the next one starts.
    void init() { f = std::make_unique<aligntest::WindowFixture>(); }
    void cleanup() { f.reset(); }

    void accessCodeDialogMasksWhatIsTypedAndClosesByItsTimer() {
        bool ranOut = false;
        // A zero-length timer runs inside the dialog's own event loop, which AskAccessCode starts
        // and which holds the call until the dialog closes.
        QTimer::singleShot(0, [&ranOut] {
            frmInputCode* d = frmInputCode::existing();
            QVERIFY(d);
            QCOMPARE(d->windowTitle(), QStringLiteral("输入密码"));
            QCOMPARE(d->lblInputCode->text(), QStringLiteral("请输入密码"));
            QVERIFY(d->tmrAutoExit.isActive());
            QCOMPARE(d->tmrAutoExit.interval(), 2500);
            QCOMPARE(d->txtInputCode->maxLength(), 100);
            QTest::keyClicks(d->txtInputCode, QStringLiteral("12ab"));
            // The typed text is masked with one # per key, while the stored code is upper-cased.
            // Each key cuts the timer from 2500 to 1000.
            QCOMPARE(d->txtInputCode->displayText(), QStringLiteral("####"));
            QCOMPARE(QString::fromStdString(state().InputCode), QStringLiteral("12AB"));
            QCOMPARE(d->tmrAutoExit.interval(), 1000);
            QVERIFY(d->tmrAutoExit.isActive());
            // Nothing more is typed: the dialog stays until its timer, a
            // second after the last key, runs out (here at once).
            QCoreApplication::processEvents();
            QVERIFY(d->isVisible());
            d->tmrAutoExit.stop();
            // The timer is stopped and its timeout fired by hand, which stands for the second
            // running out.
            ranOut = QMetaObject::invokeMethod(&d->tmrAutoExit, "timeout");
        });
        // cmdAutoTest's code action is None: the dialog closes and nothing opens.
        QCOMPARE(AskAccessCode(nullptr, B::cmdAutoTest), CodeAction::None);
        QVERIFY(ranOut);
        QCOMPARE(frmInputCode::existing(), nullptr);
        QCOMPARE(QString::fromStdString(state().InputCode), QStringLiteral("12AB"));
    }

    void wrongCodesOpenNothingAndEachRightCodeItsWindow() {
        frmAdjMode& w = opened();
        const std::string alignment = codes::kAlignment;
        const std::pair<QPushButton*, B> coded[] = {{w.cmdAdjDevSql, B::cmdAdjDevSql},
                                                    {w.cmdKey, B::cmdKey},
                                                    {w.cmdSoft, B::cmdSoft},
                                                    {w.cmdFlash, B::cmdFlash}};
        for (auto [button, b] : coded) {
            const std::string right = f->code(b);
            // The wrong variants are empty, a trailing space, the first or last character dropped,
            // and one character too many; none of them may open a window.
            for (const std::string& wrong : {std::string(), right + " ", right.substr(1), right + "1",
                                             right.substr(0, right.size() - 1)})
                ask(button, wrong);
        }
        QCOMPARE(frmAdjMore::existing(), nullptr);
        QCOMPARE(frmVitualKey::existing(), nullptr);
        QVERIFY(f->flashTools.calls.empty());

        // The alignment code alone at cmdAutoTest opens nothing; at cmdAdjDevSql it opens the
        // register window.
        ask(w.cmdAutoTest, alignment); // the right code: still nothing
        QCOMPARE(frmAdjMore::existing(), nullptr);
        ask(w.cmdAdjDevSql, alignment);
        QVERIFY(frmAdjMore::existing() && frmAdjMore::existing()->isVisible());
        // A suffix in any letter case opens its window: key for the virtual key window, soft and
        // flash for the two tool calls, in that order.
        ask(w.cmdKey, alignment + "key"); // letters in either case
        QVERIFY(frmVitualKey::existing() && frmVitualKey::existing()->isVisible());
        ask(w.cmdSoft, alignment + "Soft");
        ask(w.cmdFlash, alignment + "FLASH");
        QCOMPARE(f->flashTools.calls, (std::vector<std::string>{"ShowFirmwareWindow", "ShowToolWindow"}));
        // Each code opens only its own window.
        ask(w.cmdSoft, alignment + "FLASH");
        ask(w.cmdFlash, alignment + "SOFT");
        QCOMPARE(f->flashTools.calls.size(), std::size_t(2));
    }

    void channelPageButtonOpensTheAlignmentWindowOnlyWithItsCode() {
        channels::frmChMem chMem;
        chMem.show();
        QPushButton* cmdPc4 = chMem.channelPage().cmdPc[4];
        // A wrong code, and the key window's code, both leave the alignment window closed.
        ask(cmdPc4, "12345678");
        ask(cmdPc4, std::string(codes::kAlignment) + "KEY");
        QCOMPARE(frmAdjMode::existing(), nullptr);
        ask(cmdPc4, codes::kAlignment);
        QVERIFY(frmAdjMode::existing() && frmAdjMode::existing()->isVisible());
        // Opened from the channel page, it starts with both read and write disabled.
        QVERIFY(!frmAdjMode::existing()->cmdRead->isEnabled());
        QVERIFY(!frmAdjMode::existing()->cmdWrite->isEnabled());
    }

    void registerWindowPanelsFollowTheLastCode() {
        frmAdjMore& w = frmAdjMore::instance();
        w.show();
        auto shown = [&w] {
            // In order: squelch parameters, response deviation, register 34H, register 65H, the
            // adjust menu and the sixth battery panel.
            return std::vector<bool>{!w.fraSqlPara->isHidden(), !w.fraRxRespDev->isHidden(),
                                     !w.fraReg34H->isHidden(),  !w.fraReg65H->isHidden(),
                                     !w.fraAdjMenu->isHidden(), !w.fraBatPara[5]->isHidden()};
        };
        // Only the adjust menu shows at first.
        QCOMPARE(shown(), (std::vector<bool>{false, false, false, false, true, false}));
        ask(w.cmdRespDevSql, "84302716");
        QCOMPARE(shown(), (std::vector<bool>{false, true, true, true, true, false}));
        // One wrong code at this button hides its three panels and the menu as well.
        ask(w.cmdRespDevSql, "84302717"); // wrong: all four hide
        QCOMPARE(shown(), (std::vector<bool>{false, false, false, false, false, false}));
        ask(w.cmdSqlPara, "517460328");
        QCOMPARE(shown(), (std::vector<bool>{true, false, false, false, false, false}));
        ask(w.cmdMenuAdjust, std::string(codes::kAlignment) + "menu");
        QCOMPARE(shown(), (std::vector<bool>{true, false, false, false, true, false}));
        // An empty code at the squelch button and a truncated menu code hide everything that is
        // left.
        ask(w.cmdSqlPara, "");
        ask(w.cmdMenuAdjust, std::string(codes::kAlignment) + "MEN");
        QCOMPARE(shown(), (std::vector<bool>{false, false, false, false, false, false}));
    }

    // Every stop of the register window's Tab order, from a tab on, shows
    // the focus it has: no tab's page takes it unseen.
    void everyTabStopOfTheRegisterWindowShowsItsFocus() {
        frmAdjMore& w = frmAdjMore::instance();
        w.show();
        // Waits until the window is active, so that focusWidget reflects the clicks below.
        QVERIFY(QTest::qWaitForWindowActive(&w));
        int seen = 0;
        for (int tab = 0; tab < w.sstabAdjMore->count(); ++tab) {
            testsupport::clickTab(*w.sstabAdjMore, tab);
            // Clicking a tab leaves the focus on the tab bar, which is where the Tab walk starts.
            QCOMPARE(QApplication::focusWidget(), w.sstabAdjMore->tabBar());
            for (QWidget* stop : testsupport::tabStops()) {
                // Every stop must be visible and draw its focus, or the message names the tab and
                // the widget's class.
                QVERIFY2(testsupport::showsFocus(stop) && stop->isVisible(),
                         qPrintable(QString("tab %1: %2").arg(tab).arg(stop->metaObject()->className())));
                ++seen;
            }
        }
        QVERIFY(seen > 0);
    }

    // A register's default button leaves its controls showing the default
    // word's fields, what a write then sends.
    void registerDefaultButtonsShowTheirDefaults() {
        frmAdjMore& w = frmAdjMore::instance();
        w.show();
        // The code shows the 34H and 65H panels, whose controls are changed and then reset.
        ask(w.cmdRespDevSql, "84302716");
        choose(w.list(C::cboReg34_Dig_Gain, 0), QStringLiteral("20"));
        choose(w.list(C::cboReg65H_Strong_Narr, 0), QStringLiteral("7"));
        QTest::mouseClick(w.box(C::chkReg34_Interval_Dr, 0), Qt::LeftButton);
        // Both default buttons must undo the choices above, including the checkbox clicked on.
        QTest::mouseClick(w.cmdReg34H_Def, Qt::LeftButton);
        QTest::mouseClick(w.cmdReg65H_Def, Qt::LeftButton);
        const std::pair<C, const char*> lists[] = {
            {C::cboReg34_Over_Th_Sel, "2"}, {C::cboReg34_Dig_Gain, "12"},    {C::cboReg34_Agc_Thd, "6"},
            {C::cboReg65H_Weak_Wide, "2"},  {C::cboReg65H_Strong_Wide, "2"}, {C::cboReg65H_Weak_Narr, "2"},
            {C::cboReg65H_Strong_Narr, "2"}};
        for (auto [c, text] : lists) QCOMPARE(w.list(c, 0)->currentText(), QString::fromLatin1(text));
        QVERIFY(!w.box(C::chkReg34_Interval_Dr, 0)->isChecked());
        QVERIFY(!w.box(C::chkReg34_Tone_Step_Dr, 0)->isChecked());
        QVERIFY(w.box(C::chkReg34_Limit_Sel, 0)->isChecked());
    }

    // Representative controls of both windows, chosen as a user chooses:
    // the bytes and bits each writes, every other byte kept; the power
    // table's sum after each change.
    void controlsWriteTheirBitsAndKeepTheRest() {
        frmAdjMode& mode = opened();
        frmAdjMore& more = frmAdjMore::instance();
        more.show();
        // A known start: the power table is zeroed and a few bytes are preset, so each expected
        // change can be told from what was there before.
        std::fill(image().begin() + 0xF800, image().begin() + 0xF835, 0x00);
        image()[0xECA2] = 0x15;
        image()[0xE801] = 0x5F;
        image()[0xE822] = 0x05;
        image()[0xE823] = 0xC0;
        image()[0xE81E] = 0x5C;
        const model::Image start = image();

        // Expected changes pile up, so each check also holds every earlier write in place.
        std::map<int, int> expected; // address -> byte, of every change so far
        auto check = [&](const char* what, const std::map<int, int>& changed) {
            for (auto [at, b] : changed) expected[at] = b;
            // Scans the whole 64 KiB image. Any byte outside the expected changes must equal the
            // snapshot.
            for (int at = 0; at < 0x10000; ++at) {
                auto it = expected.find(at);
                const int want = it != expected.end() ? it->second : start[at];
                if (image()[at] != want)
                    QFAIL(qPrintable(QStringLiteral("%1: byte %2 is %3, expected %4")
                                         .arg(what)
                                         .arg(at, 4, 16)
                                         .arg(image()[at], 2, 16)
                                         .arg(want, 2, 16)));
            }
        };
        choose(mode.cboPwrAdj(0), QStringLiteral("123"));
        // The change to the fine-tune value also rewrites the two sum bytes; the next choice
        // changes them again.
        check("fine-tune 123", {{0xF800, 123}, {0xF833, 0xD5}, {0xF834, 0x5A}});
        choose(mode.cboPwrAdj(50), QStringLiteral("255"));
        check("high power 260 MHz", {{0xF832, 255}, {0xF833, 0xD4}, {0xF834, 0x5B}});
        choose(mode.cboCryFre(), QStringLiteral("26.0MHz"));
        // Choosing 26.0 and then 12.8 must put the preset byte back to exactly 0x15; the FM box
        // then sets one more bit, giving 0x17.
        check("crystal 26.0", {{0xECA2, 0xD5}});
        choose(mode.cboCryFre(), QStringLiteral("12.8MHz"));
        check("crystal 12.8", {{0xECA2, 0x15}});
        mode.chkRadioFre()->click();
        check("FM crystal", {{0xECA2, 0x17}});
        choose(mode.cboFreBand(0), QStringLiteral("UHF段"));
        choose(mode.cboFreBand(2), QStringLiteral("UHF段"));
        check("band groups", {{0xE95D, 150}, {0xE95F, 255}});
        mode.chkBpsHlPara()->click();
        check("high-speed parameter", {{0xE890, 0}});
        choose(mode.cboCompanName(), QStringLiteral("英文"));
        check("company", {{0xEA0A, 2}});

        more.fields->scroll(C::hscWideDev134174, 1)->setValue(20);
        QCOMPARE(more.fields->scrollText(C::hscWideDev134174, 1)->text(), QStringLiteral("20"));
        // From 0x5F, the value 20 replaces the low five bits and keeps the top three (010), giving
        // 0x54. The difference 5 then goes into the top three bits: 101 followed by 10100 is 0xB4.
        check("CD/VOI 134-174 wide", {{0xE801, 0x54}});
        choose(more.list(C::cboCdVoiSub, 0), QStringLiteral("5"));
        check("difference 134-174 wide", {{0xE801, 0xB4}});
        // Before any display the threshold lists offer "1"-"8": "8" stores 7.
        choose(more.list(C::cboSqlThreshold, 2), QStringLiteral("8"));
        // The list index is stored, not the text: the eighth entry stores 7 in place of the preset
        // 5.
        check("threshold 2", {{0xE822, 0x07}});
        more.box(C::chkEnableSqlCacl, 1)->click();
        more.box(C::chkEnableSqlCacl, 7)->click();
        check("enables 1 and 7", {{0xE81E, 0x82}});
        choose(more.list(C::cboRda1846SPwrOutput, 0), QStringLiteral("-11.9dBm"));
        choose(more.list(C::cboRda1846SPwrOutput, 2), QStringLiteral("1"));
        check("power output", {{0xE900, 1}, {0xE902, 0}});
        more.cmdReg34H_Def->click();
        check("register 34H default", {{0xE841, 0x86}, {0xE842, 0x29}});
        more.box(C::chkOffAfcFunc, 0)->click();
        check("AFC off", {{0xE845, 0x20}, {0xE846, 0x73}});
    }

    void batteryValueRefreshesTheFlashGrid() {
        struct Grid : app::FlashGridHost {
            void RefreshFlashRange(int first, int last) override { ranges.push_back({first, last}); }
            std::vector<std::pair<int, int>> ranges;
        } grid;
        // The recording grid is registered only for this test; the scoped object removes it on
        // exit.
        platform::Host<app::FlashGridHost>::Scoped registered(grid);
        frmAdjMore& more = frmAdjMore::instance();
        more.show();
        choose(more.list(C::cboBatVoltPara, 16), QStringLiteral("33"));
        QCOMPARE(image()[0xE917], std::uint8_t(33));
        // The value is written, and the grid is asked once to refresh the range that ends at the
        // byte written.
        QCOMPARE(grid.ranges, (std::vector<std::pair<int, int>>{{0xE907, 0xE917}}));
    }

    void menuGridEditStores255WhileNoMenuNamesExist() {
        frmAdjMore& more = frmAdjMore::instance();
        more.show();
        // The third tab holds the menu grid.
        more.sstabAdjMore->setCurrentIndex(2);
        image()[0xEA81] = 3;
        platform::Grid& g = *more.vsfgGridMenu;
        g.setCurrentCell(2, 1);
        g.editCell();
        QVERIFY(g.editor());
        QTest::keyClicks(g.editor(), QStringLiteral("Squelch"));
        QTest::keyClick(g.editor(), Qt::Key_Return);
        // Waits for the edit to end, since Return commits it through the event loop.
        QVERIFY(QTest::qWaitFor([&g] { return !g.isEditing(); }));
        QCOMPARE(image()[0xEA81], std::uint8_t(255));
        // With no menu names loaded, the typed name matches no item, so 255 is stored and the cell
        // shows nothing.
        QCOMPARE(g.textMatrix(2, 1), QString()); // no item, as stored
    }

    void displayFillsBothWindowsHiddenAndTheyStoreAfterwards() {
        for (std::uint8_t value : {std::uint8_t(0xFF), std::uint8_t(0x00)}) {
            // Deleting both windows lets the display create them itself, hidden.
            delete frmAdjMode::existing();
            delete frmAdjMore::existing();
            showArea(value);
            frmAdjMode* mode = frmAdjMode::existing();
            frmAdjMore* more = frmAdjMore::existing();
            QVERIFY(mode && more);
            QVERIFY(!mode->isVisible() && !more->isVisible());
            // The display flag must be cleared again once the display has run.
            QCOMPARE(state().AdjParaShowing, std::int16_t(0));
            const QString top = value ? QStringLiteral("255") : QStringLiteral("0");
            QCOMPARE(mode->cboPwrAdj(17)->currentText(), top);
            // This byte must be 150 after either fill.
            QCOMPARE(image()[0xE890], std::uint8_t(150));
            // After a display the threshold list holds 128 entries, where it held eight before.
            QCOMPARE(more->list(C::cboSqlThreshold, 5)->count(), 128);
            QCOMPARE(more->list(C::cboSqlThreshold, 5)->currentText(),
                     value ? QStringLiteral("127") : QStringLiteral("0"));
            QCOMPARE(more->list(C::cboVoiceGainRx41H, 0)->currentText(),
                     value ? QStringLiteral("127") : QStringLiteral("14"));
            QCOMPARE(more->list(C::cboRda1846SPwrOutput, 1)->currentIndex(),
                     value ? -1 : 0); // 15 fits no entry
            QCOMPARE(more->fields->scrollText(C::hscNarrowDev400520, 0)->text(), top);
            // The register window stores again.
            more->show();
            choose(more->list(C::cboSqlThreshold, 4), QStringLiteral("100"));
            // Only the low seven bits are compared.
            QCOMPARE(image()[0xE824] & 0x7F, 100);
            choose(more->list(C::cboTimeTone, 3), QStringLiteral("77"));
            QCOMPARE(image()[0xE92E], std::uint8_t(77));
        }
    }

    void intervalBoxRefusesWhatIsNoWholeNumberUpTo32767() {
        frmAdjMode& w = opened();
        auto typeInterval = [&w](const QString& text) {
            // Ctrl+A selects the old text, so the keys replace it.
            QTest::keyClick(w.txtWrInterval, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(w.txtWrInterval, text);
        };
        QCOMPARE(w.txtWrInterval->text(), QStringLiteral("3000"));
        typeInterval(QStringLiteral("1500"));
        w.chkAutoWr->click();
        QVERIFY(w.tmrAutoWr.isActive());
        QCOMPARE(w.tmrAutoWr.interval(), 1500);
        for (const QString& bad : {QStringLiteral("abc"), QStringLiteral("32768"), QStringLiteral("-1"),
                                   QStringLiteral("2.5"), QString()}) {
            typeInterval(bad);
            // Typing an empty string types nothing, so the box is cleared and its change handler
            // called by hand.
            if (bad.isEmpty()) w.txtWrInterval->clear(), w.txtWrInterval_Change();
            w.chkAutoWr->click();
            // After any refused text the loop is off, its box unchecked, and the box shows the
            // last good value, 1500.
            QVERIFY2(!w.tmrAutoWr.isActive(), qPrintable(bad));
            QVERIFY(!w.chkAutoWr->isChecked());
            QCOMPARE(w.txtWrInterval->text(), QStringLiteral("1500"));
        }
        typeInterval(QStringLiteral("0"));
        w.chkAutoWr->click();
        QVERIFY(w.chkAutoWr->isChecked());
        // 0 is accepted and the box is checked, but no timer runs.
        QVERIFY(!w.tmrAutoWr.isActive()); // 0 leaves the loop silent
        w.chkAutoWr->click();

        typeInterval(QStringLiteral("5"));
        QTest::mouseDClick(w.txtWrInterval, Qt::LeftButton);
        QCOMPARE(w.txtWrInterval->text(), QStringLiteral("2500"));
        // The double-click sets 2500 and writes it to the settings file under Config,
        // AutoWrInterval.
        QCOMPARE(app::ReadIniText("Config", "AutoWrInterval", "", 30, 30, app::shell().SettingsFile), "2500");
    }

    void boxesOfTheAlignmentWindow() {
        frmAdjMode& w = opened();
        // The read/write choice enables read only, or write only.
        w.optRwSort[2]->click();
        QVERIFY(w.cmdRead->isEnabled() && !w.cmdWrite->isEnabled());
        w.optRwSort[3]->click();
        QVERIFY(!w.cmdRead->isEnabled() && w.cmdWrite->isEnabled());
        w.chkBps->click();
        // The speed box switches the port between 19200 and 9600 and sets the speed list's index
        // to 8.
        QCOMPARE(radiolink::linkState().comCommun.Settings(), std::string("19200,n,8,2"));
        QCOMPARE(radiolink::linkState().frmMain.cboComBps, 8);
        w.chkBps->click();
        QCOMPARE(radiolink::linkState().comCommun.Settings(), std::string("9600,n,8,2"));
        w.chkExitTryCom->click();
        // The exit box sets ComStop to -1 while checked and back to 0.
        QCOMPARE(radiolink::linkState().ComStop, std::int16_t(-1));
        w.chkExitTryCom->click();
        QCOMPARE(radiolink::linkState().ComStop, std::int16_t(0));

        w.chkAutoShowFlash->click();
        QVERIFY(w.tmrAutoShowFlash.isActive());
        QCOMPARE(w.tmrAutoShowFlash.interval(), 1000);
        QVERIFY(f->flashTools.calls.empty());
        // Firing the timeout once stands for one tick and must make one refresh call.
        QVERIFY(QMetaObject::invokeMethod(&w.tmrAutoShowFlash, "timeout")); // a second's tick, at once
        QCOMPARE(f->flashTools.calls, std::vector<std::string>{"RefreshGridFlash"});
        w.chkAutoShowFlash->click();
        QVERIFY(!w.tmrAutoShowFlash.isActive());
    }

    void heightToggleCollapsesAndExpands() {
        frmAdjMode& w = opened();
        // The height is checked within 30 twips of each constant, and toggles between them.
        QVERIFY(std::abs(w.HeightTwips() - frmAdjMode::kCollapsedTwips) < 30);
        w.cmdAdjPwr->click();
        QVERIFY(std::abs(w.HeightTwips() - frmAdjMode::kExpandedTwips) < 30);
        w.cmdAdjPwr->click();
        QVERIFY(std::abs(w.HeightTwips() - frmAdjMode::kCollapsedTwips) < 30);
    }

    void dataFileButtonsShowThePathOrTheReason() {
        frmAdjMode& w = opened();
        // The extension is in lower case, but the filter asked for still names Dat5i0.
        const std::string path = f->home.file("生产文件/1845系列/a.dat5i0");
        f->dialogs.files.push_back(path);
        image()[0xF801] = 0x44;
        w.cmdSaveDat->click();
        QCOMPARE(w.lblFileName->text(), QString::fromStdString(path));
        QCOMPARE(f->dialogs.fileRequests.back().filter, std::string("Dat5i0(*.Dat5i0)|*.Dat5i0"));
        // Cleared before the read, so 0x44 can only come back from the saved file.
        image()[0xF801] = 0x00;
        f->dialogs.files.push_back(path);
        w.lblFileName->clear();
        w.cmdReadDat->click();
        QCOMPARE(image()[0xF801], std::uint8_t(0x44));
        QCOMPARE(w.lblFileName->text(), QString::fromStdString(path));

        f->home.write("bad.Dat5i0", "no data file");
        f->dialogs.files.push_back(f->home.file("bad.Dat5i0"));
        w.lblFileName->clear();
        w.cmdReadDat->click();
        // A refused file leaves the label empty and shows one message, which starts with text 83.
        QCOMPARE(w.lblFileName->text(), QString());
        QCOMPARE(f->dialogs.asked.size(), std::size_t(1));
        QVERIFY(f->dialogs.asked[0].text.rfind(app::text(83), 0) == 0);
    }

    // The program's own file dialog lists the folder's data files whatever
    // the case of their extension.
    void dataFileDialogFindsFilesWhateverTheirCase() {
        platform::QtDialogs qt;
        // The real Qt dialogs replace the scripted ones for this test, and the scoped object
        // restores them afterwards.
        platform::Host<platform::Dialogs>::Scoped real(qt);
        frmAdjMode& w = opened();
        const QString folder = QString::fromStdString(f->home.file("生产文件/1845系列"));
        QVERIFY(QDir().mkpath(folder));
        for (const char* name : {"a.Dat5i0", "b.dat5i0", "c.DAT5I0", "d.Dat5i1", "e.txt"})
            f->home.write(std::string("生产文件/1845系列/") + name, "x");
        QStringList listed;
        QTimer::singleShot(0, [&listed] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            auto* view = dialog->findChild<QListView*>(QStringLiteral("listView"));
            QVERIFY(view);
            // The folder is read in the background, so the test waits for the three data files
            // before counting the rows.
            QVERIFY(QTest::qWaitFor([view] { return view->model()->rowCount(view->rootIndex()) >= 3; }));
            QCoreApplication::processEvents(); // the rest of what the folder's reading handed over
            for (int r = 0; r < view->model()->rowCount(view->rootIndex()); ++r)
                listed << view->model()->index(r, 0, view->rootIndex()).data().toString();
            // Rejecting the dialog lets the click below return.
            dialog->reject();
        });
        w.cmdReadDat->click();
        listed.sort();
        // Only the three data files are listed, in any letter case; Dat5i1 and the text file are
        // not.
        QCOMPARE(listed, (QStringList{"a.Dat5i0", "b.dat5i0", "c.DAT5I0"}));
    }

    void closingDiscardsTheWindowAndItsState() {
        frmAdjMode& w = opened();
        w.optRwSort[3]->click();
        QTest::keyClick(w.txtWrInterval, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(w.txtWrInterval, QStringLiteral("800"));
        choose(w.cboPwrAdj(3), QStringLiteral("9"));
        w.close();
        // The window is deleted after close returns, so the test waits for that, and the model's
        // record of it is gone too.
        QVERIFY(QTest::qWaitFor([] { return frmAdjMode::existing() == nullptr; }));
        QVERIFY(!state().frmAdjMode.has_value());
        frmAdjMode& again = opened();
        // Reopened, the window shows its defaults again, while the byte chosen before closing
        // stays in the image.
        QCOMPARE(again.txtWrInterval->text(), QStringLiteral("3000"));
        QVERIFY(!again.cmdWrite->isEnabled());
        QCOMPARE(again.cboPwrAdj(3)->currentIndex(), -1);
        QCOMPARE(image()[0xF803], std::uint8_t(9)); // the image keeps what was chosen
    }
};

// Provides main for the test. The moc include is needed because the Q_OBJECT class is declared in
// this .cpp file.
QTEST_MAIN(AlignWindowsTest)
#include "AlignWindowsTest.moc"
