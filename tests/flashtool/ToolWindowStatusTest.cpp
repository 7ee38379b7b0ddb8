// The memory tool window's part fill and its status as a user meets them:
// the part fill over each memory and what it refuses, the status and the
// cell tip after each action, a refusal standing until the next action is
// done, and the refusals in each interface language.
#include "app/FaceText.h"
#include "app/Shell.h"
#include "flashtool/IntelHex.h"
#include "flashtool/ui/MemoryGrid.h"
#include "flashtool/ui/frmMain.h"
#include "flashtool/ui/frmPartFill.h"
#include "link/LinkState.h"
#include "model/Model.h"
#include "tests/flashtool/GridKeys.h"
#include "tests/flashtool/HexLines.h"
#include "tests/flashtool/ToolWindowFixture.h"
#include "tests/flashtool/WindowFixture.h"
#include "tests/support/LanguageRows.h"
#include "tests/support/QuickClicks.h"

#include <QTableView>
#include <QtTest>

using namespace flashtool;
using namespace flashtool::ui;
using flashtest::HexRecordLine;
using flashtest::JoinLines;
using flashtest::kEnd;
using flashtest::openToolWindow;
using flashtest::painted;
using flashtest::retype;
using flashtest::typeIntoCell;
using testsupport::clickTab;
using testsupport::pickFromList;

// Each slot builds its own flashtest::ProgramFlashTools and opens the window again through
// openToolWindow. The message boxes it records in program.dialogs.asked are read as if nothing was
// asked before that slot began.
class ToolWindowStatusTest : public QObject {
    Q_OBJECT

  private slots:
    // Qt Test calls initTestCase once, before the first test slot, so the quick double-click
    // setting holds for every slot below.
    void initTestCase() { testsupport::useQuickDoubleClicks(); }

    // Fills the internal RAM, then makes a refused attempt, then fills the flash. The second fill
    // checks that the refusal left no trace and that the flash fill wrote only its own range.
    void thePartFillFillsTheChosenMemoryAndRefusesWhatIsNoRange() {
        flashtest::ProgramFlashTools program;
        app::shell().LangIndex = 1; // the refusals in the interface language, here Simplified Chinese
        flashtest::ScribbleImage();
        frmMain& w = openToolWindow();
        QTest::mouseClick(w.cmdPartFill, Qt::LeftButton);
        frmPartFill& d = *frmPartFill::existing();

        // Option 1 picks the internal RAM. The address boxes take that memory's range, 30 to FF,
        // and both tab strips move to index 1.
        QTest::mouseClick(d.optGridFlashRam[1], Qt::LeftButton);
        QCOMPARE(d.txtStartAddr->text(), QStringLiteral("30"));
        QCOMPARE(d.txtEndAddr->text(), QStringLiteral("FF"));
        QCOMPARE(w.sstabData->currentIndex(), 1);
        QCOMPARE(w.sstabCtl->currentIndex(), 1);
        // "255" read in the decimal base picked next is 0xFF. So each of the 208 bytes from 0x30
        // to 0xFF should read FF afterwards.
        retype(d.txtFillData, QStringLiteral("255"));
        pickFromList(*d.cboFillData, BaseDecimal);
        QTest::mouseClick(d.cmdFillData, Qt::LeftButton);
        QVERIFY(program.dialogs.asked.empty());
        // Reads the link state's RAM copy itself, not only the grid, so a grid that only shows FF
        // without storing it fails here.
        for (std::uint32_t a = 0x30; a <= 0xFF; ++a) QCOMPARE(radiolink::linkState().InRamDat[a], 0xFF);
        QCOMPARE(painted(*w.vsfgGridInRam, 0x30).toString(), QStringLiteral("FF"));
        // 0x2F lies below the fill and nothing has been read into the RAM grid, so its cell stays
        // blank.
        QCOMPARE(painted(*w.vsfgGridInRam, 0x2F).toString(), QString());

        // An end outside the internal RAM: refused, nothing changes.
        retype(d.txtEndAddr, QStringLiteral("100"));
        // The fill value also changes, to 1. Had the refused fill written anything, 0x30 would no
        // longer read FF below.
        retype(d.txtFillData, QStringLiteral("1"));
        QTest::mouseClick(d.cmdFillData, Qt::LeftButton);
        // The refusal is recorded as exactly one message box, and its text begins with the
        // end-address wording in the chosen language.
        QCOMPARE(program.dialogs.asked.size(), std::size_t{1});
        QVERIFY(
            QString::fromStdString(program.dialogs.asked[0].text).startsWith(QString::fromUtf8("终止地址")));
        QCOMPARE(radiolink::linkState().InRamDat[0x30], 0xFF);

        // Copies the whole flash image before the fill so that each byte outside C800..C80F can be
        // compared with its old value.
        const model::Image before = model::IicDat();
        // Option 0 picks the flash, and the data tab strip returns to index 0.
        QTest::mouseClick(d.optGridFlashRam[0], Qt::LeftButton);
        QCOMPARE(w.sstabData->currentIndex(), 0);
        retype(d.txtStartAddr, QStringLiteral("C800"));
        retype(d.txtEndAddr, QStringLiteral("C80F"));
        retype(d.txtFillData, QStringLiteral("12"));
        // The hex base is picked so that "12" becomes 0x12. The decimal base picked above would
        // make it twelve, 0x0C.
        pickFromList(*d.cboFillData, BaseHex);
        QTest::mouseClick(d.cmdFillData, Qt::LeftButton);
        // Still one message box: it is the earlier refusal's, and the flash fill added none.
        QCOMPARE(program.dialogs.asked.size(), std::size_t{1});
        // Walks all 65536 addresses. QFAIL stops at the first mismatch and names its address in
        // hex, instead of running one QCOMPARE per byte.
        for (std::uint32_t a = 0; a < 0x10000; ++a) {
            const std::uint8_t expected = a >= 0xC800 && a <= 0xC80F ? 0x12 : before[a];
            if (model::IicDat()[a] != expected) QFAIL(qPrintable(QString("byte %1").arg(a, 0, 16)));
        }
        QCOMPARE(painted(*w.vsfgGridFlash, 0xC80F).toString(), QStringLiteral("12"));
        // One show of the alignment view across both fills and the refusal.
        QCOMPARE(program.alignment.shows, 1);
    }

    // The status and the tip box follow the last action: a refused value
    // stands in the status with a warning's mark until a byte is stored;
    // the tip box shows the value its cell holds now, after an edit and
    // after a HEX load.
    void theStatusAndTheTipFollowTheLastAction() {
        // Hovers over one flash cell first, so that tipShows can be checked after each later
        // action at that same address.
        flashtest::ProgramFlashTools program;
        flashtest::ScribbleImage();
        frmMain& w = openToolWindow();
        MemoryGrid& g = *w.vsfgGridFlash;
        QWidget* viewport = g.view()->viewport();
        // The view model has no header row or address column. So row 2, column 5 is 0x20 + 5.
        const QPoint at = g.view()->visualRect(g.view()->model()->index(2, 5)).center(); // 0x25
        // The move event goes straight to the viewport, so the tip is computed without moving the
        // real pointer.
        QMouseEvent move(QEvent::MouseMove, at, viewport->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(viewport, &move);
        // The tip must begin with the address and carry the value formatted as decimal by arg.
        // Example: 0x3C appears as 60.
        const auto tipShows = [&](int value) {
            return w.txtAddrNote->text().startsWith(QString::fromUtf8("0x25 ")) &&
                   w.txtAddrNote->text().contains(QString::fromUtf8("十进制%1 ").arg(value));
        };
        QVERIFY2(tipShows(model::IicDat()[0x25]), qPrintable(w.txtAddrNote->text()));
        QVERIFY(w.imgComOk->pixmap().isNull()); // nothing happened yet

        // "1FF" is 511, more than one byte can hold, so the cell keeps its old byte.
        typeIntoCell(g, 0x25, QStringLiteral("1FF"));
        QCOMPARE(w.lblComStatus->text(),
                 QStringLiteral("The value is above FF: a cell holds one byte. Nothing was written"));
        QVERIFY(!w.imgComOk->pixmap().isNull());
        QCOMPARE(w.imgComOk->toolTip(), QStringLiteral("Not done: the status beside says why"));

        // A stored byte empties the status and takes away the warning mark left by the refusal
        // above.
        typeIntoCell(g, 0x25, QStringLiteral("3C"));
        QCOMPARE(model::IicDat()[0x25], 0x3C);
        QCOMPARE(w.lblComStatus->text(), QString());
        QVERIFY(w.imgComOk->pixmap().isNull());
        QVERIFY2(tipShows(0x3C), qPrintable(w.txtAddrNote->text()));

        // Writes a HEX file with one data record that puts 0x7E at 0x0025, then the end record.
        // The queued file answers the file button's request.
        program.home.write("image.hex", JoinLines({HexRecordLine(0x0025, 0, {0x7E}), kEnd}, "\r\n"));
        program.dialogs.files.push_back(program.home.file("image.hex"));
        QTest::mouseClick(w.cmdReadDat, Qt::LeftButton);
        QCOMPARE(model::IicDat()[0x25], 0x7E);
        QCOMPARE(w.lblComStatus->text(), QStringLiteral("HEX file loaded"));
        QVERIFY(w.imgComOk->pixmap().isNull()); // a file loaded: no word of the radio
        QVERIFY2(tipShows(0x7E), qPrintable(w.txtAddrNote->text()));
    }

    // A refusal stands in the status, beside a warning's mark, until what
    // the user asks next is done: a part fill after a refused cell, the
    // lists filled after a RAM button refused for want of them.
    void aRefusalStandsUntilTheNextActionIsDone_data() { testsupport::languageRows(); }
    // Runs once for each row from testsupport::languageRows. The lang column sets the interface
    // language and picks the expected texts.
    void aRefusalStandsUntilTheNextActionIsDone() {
        QFETCH(int, lang);
        flashtest::ProgramFlashTools program;
        app::shell().LangIndex = lang;
        flashtest::ScribbleImage();
        frmMain& w = openToolWindow();
        // A refusal shows the reason's text in the status and the warning mark, whose tooltip is
        // the refused-mark text in that language.
        const auto refused = [&](app::TextKey why) {
            QCOMPARE(w.lblComStatus->text(), QString::fromStdString(app::text(why, lang)));
            QVERIFY(!w.imgComOk->pixmap().isNull());
            QCOMPARE(w.imgComOk->toolTip(),
                     QString::fromStdString(app::text(app::TextKey::ToolMarkRefused, lang)));
        };
        const auto cleared = [&] {
            QCOMPARE(w.lblComStatus->text(), QString());
            QVERIFY(w.imgComOk->pixmap().isNull());
        };

        // Refuses a cell at C800, the first address of the part fill's default range.
        typeIntoCell(*w.vsfgGridFlash, 0xC800, QStringLiteral("1FF"));
        refused(app::TextKey::ToolCellTooBig);
        // The dialog opens with its default start C800 and value box, so only the end and the
        // value are typed. The fill covers C800 to C80F with 0x12.
        QTest::mouseClick(w.cmdPartFill, Qt::LeftButton);
        frmPartFill& d = *frmPartFill::existing();
        retype(d.txtEndAddr, QStringLiteral("C80F"));
        retype(d.txtFillData, QStringLiteral("12"));
        QTest::mouseClick(d.cmdFillData, Qt::LeftButton);
        QVERIFY(program.dialogs.asked.empty());
        QCOMPARE(model::IicDat()[0xC80F], 0x12);
        cleared();

        // Tab 1 of the control strip holds the internal RAM buttons. Reading before the lists are
        // filled is refused.
        clickTab(*w.sstabCtl, 1);
        QTest::mouseClick(w.cmdRdInRam, Qt::LeftButton);
        refused(app::TextKey::ToolRamListsEmpty);
        // Ticking the box fills the lists. The first internal RAM item, "48 0x30", gives 0x30 in
        // decimal and then in hex.
        QTest::mouseClick(w.chkInitInExtRamAddr[0], Qt::LeftButton);
        QCOMPARE(w.cboRdInRamFir->currentText(), QStringLiteral("48 0x30"));
        cleared();
    }

    // A refused part fill says why in the status too, in place of an
    // earlier refusal of something else: refused twice it says the same,
    // and the fill once done takes the refusal away.
    void aRefusedPartFillTakesTheStatus_data() { testsupport::languageRows(); }
    // Checks that the part fill's refusal takes over a status set by a different refusal, and that
    // repeating it keeps the same text.
    void aRefusedPartFillTakesTheStatus() {
        QFETCH(int, lang);
        flashtest::ProgramFlashTools program;
        app::shell().LangIndex = lang;
        flashtest::ScribbleImage();
        const model::Image before = model::IicDat();
        frmMain& w = openToolWindow();
        // Leaves a RAM-list refusal in the status first, so the part fill's refusal has to replace
        // it.
        clickTab(*w.sstabCtl, 1);
        QTest::mouseClick(w.cmdRdInRam, Qt::LeftButton);
        QCOMPARE(w.lblComStatus->text(),
                 QString::fromStdString(app::text(app::TextKey::ToolRamListsEmpty, lang)));

        // Returns the control strip to tab 3 before the part fill dialog opens.
        clickTab(*w.sstabCtl, 3);
        QTest::mouseClick(w.cmdPartFill, Qt::LeftButton);
        frmPartFill& d = *frmPartFill::existing();
        // A start of C810 above an end of C800 is refused.
        retype(d.txtStartAddr, QStringLiteral("C810"));
        retype(d.txtEndAddr, QStringLiteral("C800"));
        const QString why = QString::fromStdString(app::text(app::TextKey::ToolFillStartAboveEnd, lang));
        // Clicks twice. Each click adds one message box, and the status shows the single reason,
        // not two copies of it.
        for (std::size_t times = 1; times <= 2; ++times) {
            QTest::mouseClick(d.cmdFillData, Qt::LeftButton);
            QCOMPARE(program.dialogs.asked.size(), times);
            QCOMPARE(QString::fromStdString(program.dialogs.asked.back().text), why);
            QCOMPARE(w.lblComStatus->text(), why);
            QCOMPARE(w.imgComOk->toolTip(),
                     QString::fromStdString(app::text(app::TextKey::ToolMarkRefused, lang)));
        }
        // The image is compared whole, so no byte changed through either refusal.
        QVERIFY(model::IicDat() == before);

        // With start equal to end, the range is the one byte C800. The value box was never
        // retyped, so its default FF is written there.
        retype(d.txtStartAddr, QStringLiteral("C800"));
        QTest::mouseClick(d.cmdFillData, Qt::LeftButton);
        // Still two message boxes: a fill that is done asks nothing.
        QCOMPARE(program.dialogs.asked.size(), std::size_t{2});
        QCOMPARE(model::IicDat()[0xC800], 0xFF);
        QCOMPARE(w.lblComStatus->text(), QString());
        QVERIFY(w.imgComOk->pixmap().isNull());
    }

    // The memory tool's own refusals in each interface language: the status
    // and the message box (its title the window's fixed caption).
    void theRefusalsSpeakTheInterfaceLanguage_data() { testsupport::languageRows(); }
    // Runs once for each language row. It covers a cell refusal, two HEX file refusals and a bad
    // part fill start, each in that language.
    void theRefusalsSpeakTheInterfaceLanguage() {
        QFETCH(int, lang);
        flashtest::ProgramFlashTools program;
        app::shell().LangIndex = lang;
        const auto said = [lang](app::TextKey key) { return app::text(key, lang); };
        flashtest::ScribbleImage();
        const model::Image before = model::IicDat();
        frmMain& w = openToolWindow();
        // The cell refusal comes first, so each HEX refusal below must replace it in the status.
        typeIntoCell(*w.vsfgGridFlash, 0x0021, QStringLiteral("1FF"));
        QCOMPARE(w.lblComStatus->text(), QString::fromStdString(said(app::TextKey::ToolCellTooBig)));

        // 4001 data records at 16-byte steps plus the end record make 4002 lines. The last data
        // address, 4000 × 16 = 64000, still fits in 16 bits.
        std::vector<std::string> many;
        for (int i = 0; i < 4001; ++i)
            many.push_back(HexRecordLine(static_cast<std::uint16_t>(i * 16), 0, {1}));
        many.push_back(kEnd);
        const struct {
            const char* file;
            std::string content;
            app::TextKey why;
        } files[] = {
            {"many.hex", JoinLines(many, "\r\n"), app::TextKey::ToolHexTooManyLines},
            {"big.hex", std::string(HexFileLimit + 1, ':'), app::TextKey::ToolHexFileTooLarge},
        };
        for (const auto& f : files) {
            // Cleared for each file, so asked[0] is that file's only message box.
            program.dialogs.asked.clear();
            program.home.write(f.file, f.content);
            program.dialogs.files.push_back(program.home.file(f.file));
            QTest::mouseClick(w.cmdReadDat, Qt::LeftButton);
            // Each HEX refusal reads as the HEX-file prefix followed by the reason, in the message
            // box and in the status.
            const std::string told = said(app::TextKey::ToolHexFilePrefix) + said(f.why);
            QCOMPARE(program.dialogs.asked.size(), std::size_t{1});
            QCOMPARE(program.dialogs.asked[0].text, told);
            QCOMPARE(program.dialogs.asked[0].title, std::string("提示"));
            QCOMPARE(w.lblComStatus->text(), QString::fromStdString(told));
        }

        program.dialogs.asked.clear();
        QTest::mouseClick(w.cmdPartFill, Qt::LeftButton);
        frmPartFill& d = *frmPartFill::existing();
        // "G" is not a hex digit, so the start address cannot be read.
        retype(d.txtStartAddr, QStringLiteral("C8G0"));
        QTest::mouseClick(d.cmdFillData, Qt::LeftButton);
        QCOMPARE(program.dialogs.asked.size(), std::size_t{1});
        QCOMPARE(program.dialogs.asked[0].text, said(app::TextKey::ToolFillBadStart) + "FFFF");
        // The image is compared whole: neither HEX refusal nor the bad start changed any byte.
        QVERIFY(model::IicDat() == before);
    }
};

// QTEST_MAIN supplies main, which builds the application object and runs the slots. The moc
// include is needed because the Q_OBJECT class lives in this .cpp.
QTEST_MAIN(ToolWindowStatusTest)
#include "ToolWindowStatusTest.moc"
