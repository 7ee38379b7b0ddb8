// The memory tool window as a user meets it: reached through the flash
// tools' functions, the two tab strips in step, the flash grid over the
// whole image, the mouse's cell tip, typed cells, HEX files through the file
// button (the image and the grids after each), closing and loading again,
// the RAM lists and the automatic write's interval. Screenshots of the three
// windows on a real X server when TAVORIN_SCREENSHOTS is set.
#include "app/FaceText.h"
#include "app/Shell.h"
#include "flashtool/FlashSoftWindow.h"
#include "flashtool/MemoryGrids.h"
#include "flashtool/ToolState.h"
#include "flashtool/ui/FlashTools.h"
#include "flashtool/ui/MemoryGrid.h"
#include "flashtool/ui/frmFlashSoft.h"
#include "flashtool/ui/frmMain.h"
#include "flashtool/ui/frmPartFill.h"
#include "link/LinkState.h"
#include "model/Model.h"
#include "platform/ui/QtDialogs.h"
#include "tests/flashtool/GridKeys.h"
#include "tests/flashtool/HexLines.h"
#include "tests/flashtool/ToolWindowFixture.h"
#include "tests/flashtool/WindowFixture.h"
#include "tests/support/QuickClicks.h"
#include "tests/support/Screenshot.h"

#include <QDir>
#include <QFileDialog>
#include <QListView>
#include <QTableView>
#include <QtTest>

using namespace flashtool;
using namespace flashtool::ui;
using flashtest::HexRecordLine;
using flashtest::JoinLines;
using flashtest::kEnd;
using flashtest::openToolWindow;
using flashtest::painted;
using flashtest::paintedColour;
using flashtest::retype;
using flashtest::typeIntoCell;
using testsupport::clickTab;
using testsupport::pickFromList;

namespace {

// Formats a byte the way the grids do: two upper-case hex digits, zero-padded. For example, 5
// gives "05" and 0xA5 gives "A5".
QString hexText(std::uint8_t b) {
    return QStringLiteral("%1").arg(b, 2, 16, QLatin1Char('0')).toUpper();
}

} // namespace

// Drives the real widgets with QTest clicks and keys, then checks the widgets, the link state and
// the image.
class ToolWindowUiTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { testsupport::useQuickDoubleClicks(); }

    // Each show function returns the same window on a second call. A second click on the part fill
    // button also reuses the open dialog.
    void eachWindowIsReachedThroughItsFunction() {
        flashtest::ProgramFlashTools program;
        frmMain& tool = openToolWindow();
        QVERIFY(QTest::qWaitForWindowExposed(&tool));
        QCOMPARE(tool.windowTitle(), QString::fromUtf8("GU53烧写文件读写    2012.07.28  V1.0"));
        QCOMPARE(ShowToolWindow(), &tool); // one window
        QCOMPARE(tool.cboComBps->currentText(), QStringLiteral("9600"));
        QCOMPARE(tool.cboFlashPage->currentText(), QStringLiteral("63"));
        QCOMPARE(tool.cmdPort->text(), QString::fromUtf8("端口 1"));

        // The dialog's defaults: the flash option, value FF, and the range C800 to FFFF.
        QTest::mouseClick(tool.cmdPartFill, Qt::LeftButton);
        frmPartFill* fill = frmPartFill::existing();
        QVERIFY(fill && fill->isVisible());
        QCOMPARE(fill->windowTitle(), QString::fromUtf8("部分填充"));
        QVERIFY(fill->optGridFlashRam[0]->isChecked());
        QCOMPARE(fill->txtFillData->text(), QStringLiteral("FF"));
        QCOMPARE(fill->txtStartAddr->text(), QStringLiteral("C800"));
        QCOMPARE(fill->txtEndAddr->text(), QStringLiteral("FFFF"));
        QTest::mouseClick(tool.cmdPartFill, Qt::LeftButton);
        QCOMPARE(frmPartFill::existing(), fill); // one dialog

        QWidget* firmware = ShowFirmwareWindow();
        QVERIFY(firmware && firmware->isVisible());
        QCOMPARE(firmware->objectName(), QStringLiteral("frmFlashSoft"));
        QCOMPARE(firmware->windowTitle(), QString::fromUtf8("软件"));
        QCOMPARE(ShowFirmwareWindow(), firmware);
    }

    // The same step rule as in the logic tests, checked through clicks on the real tab strips.
    void theTwoTabStripsStayInStep() {
        flashtest::ProgramFlashTools program;
        frmMain& w = openToolWindow();
        clickTab(*w.sstabData, 2);
        QCOMPARE(w.sstabCtl->currentIndex(), 2);
        clickTab(*w.sstabCtl, 3); // the Control tab leaves the grid tab
        QCOMPARE(w.sstabData->currentIndex(), 2);
        clickTab(*w.sstabCtl, 1);
        QCOMPARE(w.sstabData->currentIndex(), 1);
        // Control tab 0 brings the data strip back to the flash grid.
        clickTab(*w.sstabCtl, 0);
        QCOMPARE(w.sstabData->currentWidget(), w.vsfgGridFlash);
    }

    // 4097 rows are one header row plus 4096 rows of 16 bytes, covering 0x10000 bytes. The 17
    // columns are the address column plus 16 bytes.
    void theFlashGridShowsScrollsAndScansTheWholeImage() {
        flashtest::ProgramFlashTools program;
        flashtest::ScribbleImage();
        const model::Image& image = model::IicDat();
        frmMain& w = openToolWindow();
        MemoryGrid& g = *w.vsfgGridFlash;
        QCOMPARE(g.rows(), 4097);
        QCOMPARE(g.cols(), 17);
        QCOMPARE(g.textMatrix(0, 0), QStringLiteral("Addr"));
        QCOMPARE(g.textMatrix(0, 16), QStringLiteral("F"));
        QCOMPARE(g.textMatrix(4096, 0), QStringLiteral("FFF0"));
        for (std::uint32_t a : {0x0000u, 0x1C20u, 0xC800u, 0xFFFFu}) {
            // CellOf maps an address to its grid cell with the header row and the address column
            // counted. The grid's text and its painted text are checked at both ends and in the
            // middle of the image.
            QCOMPARE(g.textMatrix(CellOf(a).row, CellOf(a).col), hexText(image[a]));
            QCOMPARE(painted(g, a).toString(), hexText(image[a]));
        }
        // Row 4 of the internal RAM grid is address 0x30, after the header and the rows 00, 10 and
        // 20. It is blank until something is read.
        QCOMPARE(w.vsfgGridInRam->textMatrix(4, 1), QString()); // nothing read yet
        // The external RAM grid has 176 data rows plus a header, because 0xB00 / 16 is 176. Its
        // last row starts at AF0.
        QCOMPARE(w.vsfgGridExtRam->rows(), 177);
        QCOMPARE(w.vsfgGridExtRam->textMatrix(176, 0), QStringLiteral("AF0"));
        QCOMPARE(w.vsfgGridInRam->textMatrix(1, 0), QStringLiteral("00"));

        // Going to the last cell must scroll it into view. View index (4095, 15) is 0xFFFF.
        g.GoTo(CellOf(0xFFFF));
        const QRect last = g.view()->visualRect(g.view()->model()->index(4095, 15));
        QVERIFY(g.view()->viewport()->rect().intersects(last));

        // The first scan marks every byte that differs from the zero shadow;
        // the next one only the byte changed since.
        const int nonZero =
            static_cast<int>(std::count_if(image.begin(), image.end(), [](auto b) { return b != 0; }));
        // The shadow starts as all zeros, so the first scan counts every non-zero byte of the
        // image as changed.
        QCOMPARE(RefreshGridFlash(tool()).changed, nonZero);
        // XOR with 0xFF flips every bit, so the byte differs from the shadow whatever it held.
        model::IicDat()[0x1234] ^= 0xFF;
        const FlashScan scan = RefreshGridFlash(tool());
        QCOMPARE(scan.changed, 1);
        // A changed cell is painted red and its neighbour stays black.
        QCOMPARE(paintedColour(g, 0x1234), QColor(255, 0, 0));
        QCOMPARE(paintedColour(g, 0x1235), QColor(0, 0, 0));
        // The scan moves the grid cursor to the changed cell. Example: 0x1234 >> 4 is 0x123, plus
        // the header gives row 0x124. The low nibble 4, plus the address column, gives column 5.
        QCOMPARE(g.row(), 0x124);
        QCOMPARE(g.col(), 5);
        QVERIFY(w.txtAddrNote->text().startsWith(QString::fromUtf8("0x1234 二进制:")));
    }

    void theMouseOverACellShowsItsTipAndNothingElse() {
        flashtest::ProgramFlashTools program;
        flashtest::ScribbleImage();
        frmMain& w = openToolWindow();
        MemoryGrid& g = *w.vsfgGridFlash;
        // A label set apart from the state: showing the window again would
        // put the state's status text back into it.
        w.lblComStatus->setText(QStringLiteral("set apart"));
        QWidget* viewport = g.view()->viewport();
        const QRect cell = g.view()->visualRect(g.view()->model()->index(2, 5)); // 0x25
        // Three points inside the one cell, so repeated moves over the same cell are covered as
        // well.
        for (const QPoint at : {cell.center(), cell.center() + QPoint(1, 0), cell.topLeft() + QPoint(1, 1)}) {
            QMouseEvent move(QEvent::MouseMove, at, viewport->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                             Qt::NoModifier);
            QCoreApplication::sendEvent(viewport, &move);
        }
        QVERIFY(w.txtAddrNote->text().startsWith(QString::fromUtf8("0x25 二进制:")));
        // The viewport's tooltip is the state's address note without its surrounding whitespace.
        QCOMPARE(viewport->toolTip(), QString::fromStdString(tool().txtAddrNote).trimmed());
        // Grid coordinates count the header and the address column, so 0x25 is row 3, column 6.
        QCOMPARE(g.row(), 3);
        QCOMPARE(g.col(), 6);
        QCOMPARE(w.lblComStatus->text(), QStringLiteral("set apart"));
    }

    // Types into both grids. Only stored flash edits show the alignment view.
    void typedCellsGoIntoTheirMemory() {
        flashtest::ProgramFlashTools program;
        flashtest::ScribbleImage();
        frmMain& w = openToolWindow();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        typeIntoCell(*w.vsfgGridFlash, 0x0021, QStringLiteral("5"));
        QCOMPARE(model::IicDat()[0x21], 0x05);
        // Grid row 3 is 0x20 and column 2 is offset 1, so the cell is 0x21. It shows "05" padded.
        QCOMPARE(w.vsfgGridFlash->textMatrix(3, 2), QStringLiteral("05"));
        QCOMPARE(program.alignment.shows, 1);
        // A value above a byte is refused: the cell shows its byte again,
        // and the status says why.
        typeIntoCell(*w.vsfgGridFlash, 0x0021, QStringLiteral("1FF"));
        QCOMPARE(model::IicDat()[0x21], 0x05);
        QCOMPARE(w.vsfgGridFlash->textMatrix(3, 2), QStringLiteral("05"));
        QCOMPARE(w.lblComStatus->text(), QString::fromStdString(app::text(app::TextKey::ToolCellTooBig)));
        QCOMPARE(program.alignment.shows, 1);

        clickTab(*w.sstabData, 1);
        // Lower-case hex is accepted. Grid row 5 of the internal RAM is 0x40.
        typeIntoCell(*w.vsfgGridInRam, 0x40, QStringLiteral("a5"));
        QCOMPARE(radiolink::linkState().InRamDat[0x40], 0xA5);
        QCOMPARE(w.vsfgGridInRam->textMatrix(5, 1), QStringLiteral("A5"));
        // The keys stay in the grid: the next cell is typed without a click.
        testsupport::press(Qt::Key_Right);
        testsupport::typeKeys("b6");
        testsupport::press(Qt::Key_Return);
        // QTRY waits until the editor closes and the Return has committed the value.
        QTRY_VERIFY(!w.vsfgGridInRam->isEditing());
        QCOMPARE(radiolink::linkState().InRamDat[0x41], 0xB6);
        // Below the tool range of the internal RAM nothing is taken.
        typeIntoCell(*w.vsfgGridInRam, 0x10, QStringLiteral("7"));
        QCOMPARE(radiolink::linkState().InRamDat[0x10], 0x00);
        QCOMPARE(w.vsfgGridInRam->textMatrix(2, 1), QString());
        QCOMPARE(program.alignment.shows, 1);
    }

    void hexFiles_data() {
        QTest::addColumn<QString>("content");
        QTest::addColumn<QString>("error"); // empty: the file loads
        // A type-04 record with upper part 0000 is accepted. The data records fill 1C20..1C24 and
        // F000..F003.
        const std::vector<std::string> good = {HexRecordLine(0x0000, 4, {0x00, 0x00}),
                                               HexRecordLine(0x1C20, 0, {0x10, 0x2C, 0x14, 0x68, 0x65}),
                                               HexRecordLine(0xF000, 0, {0xDE, 0xAD, 0xBE, 0xEF}), kEnd};
        auto text = [](const std::vector<std::string>& lines, const char* eol = "\r\n") {
            return QString::fromStdString(JoinLines(lines, eol));
        };
        QTest::newRow("good, CR LF") << text(good) << QString();
        QTest::newRow("good, LF") << text(good, "\n") << QString();
        std::vector<std::string> badSum = good;
        badSum[1].back() = badSum[1].back() == '0' ? '1' : '0';
        QTest::newRow("bad checksum") << text(badSum) << QString::fromUtf8("HEX文件第2行: 校验和错误");
        QTest::newRow("type 04, upper part not 0") << text({HexRecordLine(0, 4, {0x00, 0x01}), kEnd})
                                                   << QString::fromUtf8("HEX文件第1行: 扩展地址不为0");
        // 16 bytes from 0xFFF8 would end at 0x10007, past 0xFFFF.
        QTest::newRow("record past 0xFFFF")
            << text({good[1], HexRecordLine(0xFFF8, 0, std::vector<std::uint8_t>(16, 0x11)), kEnd})
            << QString::fromUtf8("HEX文件第2行: 数据超出地址0xFFFF");
        std::vector<std::string> truncated = good;
        truncated[2].resize(truncated[2].size() - 4);
        QTest::newRow("truncated line")
            << text(truncated) << QString::fromUtf8("HEX文件第3行: 长度与字节数不符");
        QTest::newRow("no end record") << text({good[1], good[2]}) << QString::fromUtf8("没有结束记录");
        std::vector<std::string> many;
        // 4001 data records plus the end record make the 4002 lines of this row.
        for (int i = 0; i < 4001; ++i)
            many.push_back(HexRecordLine(static_cast<std::uint16_t>(i * 16), 0, {1}));
        many.push_back(kEnd);
        QTest::newRow("4,002 lines") << text(many) << QString::fromUtf8("超过4001行");
    }
    void hexFiles() {
        QFETCH(QString, content);
        QFETCH(QString, error);
        flashtest::ProgramFlashTools program;
        app::shell().LangIndex = 1; // the refusals in the interface language, here Simplified Chinese
        flashtest::ScribbleImage();
        const model::Image before = model::IicDat();
        frmMain& w = openToolWindow();
        // The write button is disabled first, so it being enabled afterwards shows that a good
        // load turned it on.
        radiolink::linkState().frmMain.cmdWriteFlash.Enabled = false;
        clickTab(*w.sstabCtl, 3);
        // On the Control tab, ticks the grid display and its colouring, so the load's display step
        // paints colours that can be checked.
        QTest::mouseClick(w.chkSoftShowGrid, Qt::LeftButton);
        QTest::mouseClick(w.chkGridFlashColor, Qt::LeftButton);
        clickTab(*w.sstabCtl, 0);
        // Brings the widgets up to the state set directly above, including the disabled write
        // button.
        w.ShowState();
        QVERIFY(!w.cmdWriteFlash->isEnabled());
        program.home.write("image.hex", content.toStdString());
        program.dialogs.files.push_back(program.home.file("image.hex"));
        QTest::mouseClick(w.cmdReadDat, Qt::LeftButton);

        const model::Image& image = model::IicDat();
        const MemoryGrid& g = *w.vsfgGridFlash;
        QCOMPARE(program.dialogs.fileRequests.size(), std::size_t{1});
        if (error.isEmpty()) {
            QVERIFY(program.dialogs.asked.empty());
            // After a good load, every byte that no record names must read A5, whatever the
            // scribbled image held there.
            for (std::uint32_t a = 0; a < 0x10000; ++a) {
                const bool data = (a >= 0x1C20 && a < 0x1C25) || (a >= 0xF000 && a < 0xF004);
                if (!data && image[a] != 0xA5) QFAIL(qPrintable(QString("byte %1 is not A5").arg(a, 0, 16)));
            }
            QCOMPARE(image[0x1C24], 0x65);
            QCOMPARE(image[0xF003], 0xEF);
            for (std::uint32_t a : {0x0000u, 0x1C24u, 0xC800u, 0xF003u, 0xFFFFu})
                QCOMPARE(painted(g, a).toString(), hexText(image[a]));
            // The display step marked the cells by column group.
            QCOMPARE(paintedColour(g, 0x0000), QColor(255, 0, 0));
            QCOMPARE(paintedColour(g, 0xFFFF), QColor(245, 115, 10));
            QCOMPARE(program.alignment.shows, 1);
            QVERIFY(w.cmdWriteFlash->isEnabled());
            QCOMPARE(w.lblFileName->text(),
                     QString::fromUtf8("文件名: ") + QString::fromStdString(program.home.file("image.hex")));
        } else {
            // A refused file asks once and puts the same text in the status. It leaves the image,
            // the cells' text and their black colour, the write button and the file name as they
            // were.
            QCOMPARE(program.dialogs.asked.size(), std::size_t{1});
            QVERIFY(QString::fromStdString(program.dialogs.asked[0].text).contains(error));
            QCOMPARE(w.lblComStatus->text(), QString::fromStdString(program.dialogs.asked[0].text));
            QVERIFY(image == before);
            for (std::uint32_t a : {0x0000u, 0x1C24u, 0xC800u, 0xF003u, 0xFFFFu}) {
                QCOMPARE(painted(g, a).toString(), hexText(before[a]));
                QCOMPARE(paintedColour(g, a), QColor(0, 0, 0));
            }
            QCOMPARE(program.alignment.shows, 0);
            QVERIFY(!w.cmdWriteFlash->isEnabled());
            QCOMPARE(w.lblFileName->text(), QString());
        }
        // Whatever the outcome, a flash HEX file leaves the internal RAM grid blank.
        QCOMPARE(painted(*w.vsfgGridInRam, 0x30).toString(), QString());
    }

    // The file button's filter as Qt's own file dialog shows it: the pattern
    // *.hex, which lists files ending in either case.
    void theHexFilterShowsItsPatternAndListsEitherCase() {
        flashtest::ProgramFlashTools program;
        frmMain& w = openToolWindow();
        QTest::mouseClick(w.cmdReadDat, Qt::LeftButton);
        QCOMPARE(program.dialogs.fileRequests.size(), std::size_t{1});
        const platform::FileRequest& request = program.dialogs.fileRequests[0];
        // The files are written where the file request starts, in the test-mode folder, with the
        // extension in three cases and one file that does not match.
        for (const char* name : {"LOWER.hex", "UPPER.HEX", "Mixed.Hex", "other.txt"})
            program.home.write("生产文件/测试模式/" + std::string(name), "");

        QFileDialog dialog(nullptr, QString(), QString::fromStdString(request.initialDir),
                           platform::qtFilter(request.filter));
        // The non-native dialog has a "listView" child whose rows can be read.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.show();
        QCOMPARE(dialog.nameFilters(), QStringList{QStringLiteral("HEX File (*.hex)")});
        auto* files = dialog.findChild<QListView*>(QStringLiteral("listView"));
        QVERIFY(files);
        auto listed = [files] {
            QStringList names;
            const QModelIndex root = files->rootIndex();
            for (int r = 0; r < files->model()->rowCount(root); ++r)
                names << files->model()->index(r, 0, root).data().toString();
            names.sort();
            return names;
        };
        // QTRY retries because the dialog's file model fills in the directory after the dialog is
        // shown.
        QTRY_COMPARE(listed(), (QStringList{"LOWER.hex", "Mixed.Hex", "UPPER.HEX"}));
    }

    // Closing is refused while the link works. A close that succeeds drops the window, and the
    // next open runs its start-up again.
    void closingIsRefusedWhileTheLinkWorksAndTheNextUseLoadsItAgain() {
        flashtest::ProgramFlashTools program;
        frmMain* w = &openToolWindow();
        QTest::mouseClick(w->chkFlashPage[5], Qt::LeftButton);
        QCOMPARE(radiolink::linkState().frmMain.chkFlashPage[5].Value, 1);
        retype(w->txtWrRightCnt, QStringLiteral("7"));
        radiolink::linkState().ComBusy = -1;
        QVERIFY(!w->close());
        QCOMPARE(frmMain::existing(), w);
        QVERIFY(w->isVisible());
        radiolink::linkState().ComBusy = 0;
        QVERIFY(w->close());
        QCOMPARE(frmMain::existing(), nullptr);
        // Delivers the deferred delete so the closed window is gone before the next open.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        // Appends a Tm=1 section and sets combo index 8, so the reopened window's reset values can
        // be told apart.
        program.home.write("tavorin.def", program.home.read("tavorin.def") + "[Config]\nTm=1\n");
        radiolink::linkState().frmMain.cboComBps = 8;
        w = &openToolWindow();
        QCOMPARE(radiolink::linkState().TmFlag, -1); // the window's start-up ran again
        QVERIFY(!w->chkFlashPage[5]->isChecked());
        QCOMPARE(w->txtWrRightCnt->text(), QStringLiteral("0"));
        QCOMPARE(w->cboComBps->currentText(), QStringLiteral("9600"));
        QCOMPARE(QString::fromStdString(radiolink::linkState().comCommun.Settings()),
                 QStringLiteral("9600,n,8,2"));
    }

    // Checks the RAM lists through the real combos: the refusal before they are filled, the
    // defaults, and the first/last clamp.
    void ramListsKeepEachPairInOrder() {
        flashtest::ProgramFlashTools program;
        frmMain& w = openToolWindow();
        clickTab(*w.sstabCtl, 1);
        // Before the lists are filled the buttons say why nothing is sent.
        QTest::mouseClick(w.cmdRdInRam, Qt::LeftButton);
        QCOMPARE(w.lblComStatus->text(), QString::fromStdString(app::text(app::TextKey::ToolRamListsEmpty)));
        QVERIFY(!radiolink::linkState().comCommun.PortOpen());

        QTest::mouseClick(w.chkInitInExtRamAddr[0], Qt::LeftButton);
        QCOMPARE(w.cboWrInRamFir->count(), 208);
        QCOMPARE(w.cboWrInRamFir->currentText(), QStringLiteral("48 0x30"));
        QCOMPARE(w.cboWrInRamLast->currentText(), QStringLiteral("255 0xFF"));
        QCOMPARE(w.cboRdExtRamFir->count(), 2816);
        QCOMPARE(w.cboRdExtRamFir->currentText(), QStringLiteral("0 0x0"));
        QCOMPARE(w.cboRdExtRamLast->currentText(), QStringLiteral("255 0xFF"));
        clickTab(*w.sstabCtl, 2);
        // Item 2815 is past the last item, 255, so the first item clamps to "255 0xFF".
        pickFromList(*w.cboWrExtRamFir, 2815);
        QCOMPARE(w.cboWrExtRamFir->currentText(), QStringLiteral("255 0xFF"));
        clickTab(*w.sstabCtl, 1);
        // A last of 10 pulls a later first of 20 down to 10, in the combo and in the link state
        // both.
        pickFromList(*w.cboRdInRamLast, 10);
        pickFromList(*w.cboRdInRamFir, 20);
        QCOMPARE(w.cboRdInRamFir->currentIndex(), 10);
        QCOMPARE(radiolink::linkState().frmMain.cboRdInRamFir, 10);
    }

    // "1.5" is not whole, so the click is undone: the box stays unticked and the timer stays
    // stopped.
    void anIntervalThatIsNoWholeNumberLeavesTheTimerStopped() {
        flashtest::ProgramFlashTools program;
        frmMain& w = openToolWindow();
        retype(w.txtWrInterval, QStringLiteral("1.5"));
        QTest::mouseClick(w.chkAutoWr, Qt::LeftButton);
        QVERIFY(!w.chkAutoWr->isChecked());
        QVERIFY(!w.tmrAutoWr.isActive());
        QCOMPARE(w.lblComStatus->text(), QString::fromStdString(app::text(app::TextKey::ToolBadInterval)));
    }

    // Run under xvfb-run with TAVORIN_SCREENSHOTS set (ctest does).
    void screenshots() {
        const QString dir = testsupport::askedScreenshotFolder();
        // Without the folder setting there is nowhere to save the screenshots, so the slot is
        // skipped.
        if (dir.isEmpty()) QSKIP("TAVORIN_SCREENSHOTS is not set");
        auto save = [&](QWidget* w, const char* name) {
            QVERIFY(testsupport::shownOnScreen(*w));
            const QString path = dir + "/" + name + ".png";
            QVERIFY(w->grab().save(path));
            qInfo("saved %s", qPrintable(path));
        };
        // The second argument gives the program a [Soft] section, so the firmware window opens
        // with a model already selected.
        flashtest::ProgramFlashTools program({}, "[Soft]\nModelSelect=101\n");
        flashtest::ScribbleImage();
        frmMain& w = openToolWindow();
        // Ticks a few pages, marks one flash cell and sets a tip and a status, so the screenshot
        // shows each of them.
        for (int n : {7, 8, 50, 51, 59}) QTest::mouseClick(w.chkFlashPage[n], Qt::LeftButton);
        MarkGridCells(tool(), 1, radiolink::Grid::Flash, 0x40, 0x40);
        CellTipHint(tool(), radiolink::Grid::Flash, 5, 3);
        radiolink::linkState().frmMain.lblComStatus = "Write Successful";
        w.ShowState();
        save(&w, "frmMain");
        clickTab(*w.sstabCtl, 3);
        save(&w, "frmMain-Control");
        clickTab(*w.sstabCtl, 1);
        QTest::mouseClick(w.chkInitInExtRamAddr[0], Qt::LeftButton);
        save(&w, "frmMain-InRam");
        QTest::mouseClick(w.cmdPartFill, Qt::LeftButton);
        save(frmPartFill::existing(), "frmPartFill");
        save(ShowFirmwareWindow(), "frmFlashSoft");
    }
};

// Builds the application object, runs the slots in order, and needs the moc include for the
// Q_OBJECT class in this .cpp.
QTEST_MAIN(ToolWindowUiTest)
#include "ToolWindowUiTest.moc"
