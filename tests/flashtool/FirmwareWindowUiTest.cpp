// The firmware window as a user meets it: the remembered model when the
// window opens, the boot check, ticking and unticking the write box, the
// converter frame and closing. Nothing the window does changes the image's
// channels, settings and calibration (0xC800-0xFFFF).
#include "flashtool/FlashSoft.h"
#include "flashtool/FlashSoftWindow.h"
#include "flashtool/IntelHex.h"
#include "flashtool/ui/FlashTools.h"
#include "flashtool/ui/frmFlashSoft.h"
#include "model/Model.h"
#include "platform/FileIo.h"
#include "platform/IniFile.h"
#include "tests/flashtool/HexLines.h"
#include "tests/flashtool/WindowFixture.h"
#include "tests/support/QuickClicks.h"

#include <QtTest>

#include <algorithm>

using namespace flashtool;
using namespace flashtool::ui;

namespace {

// Casts the widget ShowFirmwareWindow returns to frmFlashSoft; qobject_cast gives null for any
// other type, and the assertion stops the test there when Q_ASSERT is active, so callers can use
// the reference.
frmFlashSoft& openFirmwareWindow() {
    auto* w = qobject_cast<frmFlashSoft*>(ShowFirmwareWindow());
    Q_ASSERT(w);
    return *w;
}

// Compares only address 0xC800 up to the image's end against the snapshot, so a load may rewrite
// the program area below and still pass.
bool dataAreaKept(const model::Image& before) {
    return std::equal(model::IicDat().begin() + 0xC800, model::IicDat().end(), before.begin() + 0xC800);
}

// The program area as loading version 10 leaves it.
bool programAreaIsVersion10() {
    // The expected image starts as a copy of the current one, so every byte the version 10 hex
    // does not write is equal by construction. Equality therefore holds only if the program area
    // already holds what that load writes, with 0xC800 as the bound that FlashSoftWindowTest's
    // helper widens to 0x10000 when the data area is included.
    model::Image expected = model::IicDat();
    ApplyHexImage(ParseHexLines(GetFlashSoftHex(101, 10)), 0xC7FF, expected, 0xC800);
    return expected == model::IicDat();
}

} // namespace

// Under Qt Test each private slot is one test, and a slot named X_data supplies the rows that slot
// X runs once each.
class FirmwareWindowUiTest : public QObject {
    Q_OBJECT

  private slots:
    // Qt Test calls initTestCase once, before the first test slot.
    void initTestCase() { testsupport::useQuickDoubleClicks(); }

    // The rows cover the stored ModelSelect text for each case. A number inside the list is
    // selected even when it loads nothing (100). 126 is one past the last index, 125, and, like a
    // non-number, gives -1, no selection. Only 101 yields a version, "10".
    void theRememberedModel_data() {
        QTest::addColumn<QString>("settings");
        QTest::addColumn<int>("selected");
        QTest::addColumn<QString>("version");
        QTest::newRow("missing") << QString() << 0 << QString();
        QTest::newRow("100, unknown") << "[Soft]\nModelSelect=100\n" << 100 << QString();
        QTest::newRow("101") << "[Soft]\nModelSelect=101\n" << 101 << "10";
        QTest::newRow("126, past the list") << "[Soft]\nModelSelect=126\n" << -1 << QString();
        QTest::newRow("not a number") << "[Soft]\nModelSelect=abc\n" << -1 << QString();
    }
    // Each row opens the window over a scribbled image and checks the fixed model list, the
    // expected selection and version, and that the boot-check caption and the write box start as
    // on a fresh window. Rows without a version must leave the whole image unchanged.
    void theRememberedModel() {
        QFETCH(QString, settings);
        QFETCH(int, selected);
        QFETCH(QString, version);
        flashtest::ProgramFlashTools program({}, settings.toStdString());
        flashtest::ScribbleImage();
        // The snapshot is taken after scribbling, so any byte the window writes differs from it
        // and the comparisons below can see it.
        const model::Image before = model::IicDat();
        frmFlashSoft& w = openFirmwareWindow();
        QCOMPARE(w.cboModelSelect->count(), 126);
        QCOMPARE(w.cboModelSelect->itemText(0), QString::fromUtf8("0--未分配"));
        QCOMPARE(w.cboModelSelect->itemText(101), QStringLiteral("QM940"));
        QCOMPARE(w.cboModelSelect->currentIndex(), selected);
        QCOMPARE(w.cboSoftVer->currentText(), version);
        QCOMPARE(w.cmdChkLeadSoftVer->text(), QString::fromUtf8("校验引导程序"));
        QVERIFY(!w.chkWrSelectSoftVer->isChecked());
        // This is checked for every row, before the branch: whatever was loaded, the data area
        // keeps the scribbled bytes.
        QVERIFY(dataAreaKept(before));
        if (version.isEmpty()) {
            QCOMPARE(w.cboSoftVer->count(), 0);
            QCOMPARE(w.txtSoftSpecial->text(), QString());
            QVERIFY(model::IicDat() == before);
        } else {
            QCOMPARE(w.txtSoftSpecial->text(), QStringLiteral("102C146865"));
            QVERIFY(programAreaIsVersion10());
            // After the load, the bytes from 37 KiB to just under 40 KiB (0x9400 to 0x9FFF) must
            // read 0xA5, whatever the scribble left there.
            for (std::uint32_t a = 37 * 1024; a < 40 * 1024; ++a) QCOMPARE(model::IicDat()[a], 0xA5);
        }
    }

    // Index 110 is an item without a name. Picking it must neither replace the remembered 100 in
    // tavorin.def nor fill the version list.
    void choosingAModelWithoutNameChangesNothing() {
        flashtest::ProgramFlashTools program({}, "[Soft]\nModelSelect=100\n");
        frmFlashSoft& w = openFirmwareWindow();
        testsupport::pickFromList(*w.cboModelSelect, 110);
        QCOMPARE(
            platform::IniFile::lookup(program.home.file("tavorin.def"), "Soft", "ModelSelect").value_or(""),
            std::string("100"));
        QCOMPARE(w.cboSoftVer->count(), 0);
    }

    void theBootCheckAndTheWriteBoxKeepTheDataArea() {
        flashtest::ProgramFlashTools program({}, "[Soft]\nModelSelect=101\n");
        flashtest::ScribbleImage();
        const model::Image before = model::IicDat();
        frmFlashSoft& w = openFirmwareWindow();
        // With only version 10 listed the check has nothing to compare against, and the caption
        // takes the text the next line expects.
        QTest::mouseClick(w.cmdChkLeadSoftVer, Qt::LeftButton);
        QCOMPARE(w.cmdChkLeadSoftVer->text(), QString::fromUtf8("版本唯一,无法校验"));
        QVERIFY(dataAreaKept(before));

        // Restoring the snapshot before each step means every later comparison sees only what that
        // step wrote.
        model::IicDat() = before;
        QTest::mouseClick(w.chkWrSelectSoftVer, Qt::LeftButton);
        QVERIFY(w.chkWrSelectSoftVer->isChecked());
        // flashSoft() must see the tick made through the widget, so the UI and the logic object
        // share the box's state.
        QVERIFY(flashSoft().WriteSelectedVersion());
        QCOMPARE(w.cboSoftVer->currentText(), QStringLiteral("10")); // nothing dropped, 10 loaded again
        // The restored snapshot has scribbled program bytes, so passing here shows that ticking
        // itself reloaded version 10.
        QVERIFY(programAreaIsVersion10());
        QVERIFY(dataAreaKept(before));

        model::IicDat() = before;
        QTest::mouseClick(w.chkWrSelectSoftVer, Qt::LeftButton);
        // Unticking reloads as well: the program area is version 10 again although the snapshot
        // was restored just before.
        QVERIFY(!flashSoft().WriteSelectedVersion());
        QVERIFY(programAreaIsVersion10());
        QVERIFY(dataAreaKept(before));
    }

    // Closing must destroy the window and its state. Afterwards no instance exists and the write
    // flag reads false. A new window starts unticked with the check caption reset, while model 101
    // comes back from the settings written at the start.
    void closingDiscardsTheWindow() {
        flashtest::ProgramFlashTools program({}, "[Soft]\nModelSelect=101\n");
        frmFlashSoft* w = &openFirmwareWindow();
        QTest::mouseClick(w->chkWrSelectSoftVer, Qt::LeftButton);
        QTest::mouseClick(w->cmdChkLeadSoftVer, Qt::LeftButton);
        QVERIFY(flashSoft().WriteSelectedVersion());
        QVERIFY(w->close());
        QCOMPARE(frmFlashSoft::existing(), nullptr);
        QVERIFY(!flashSoft().WriteSelectedVersion());
        w = &openFirmwareWindow();
        QVERIFY(!w->chkWrSelectSoftVer->isChecked());
        QCOMPARE(w->cmdChkLeadSoftVer->text(), QString::fromUtf8("校验引导程序"));
        QCOMPARE(w->cboModelSelect->currentIndex(), 101);
    }

    // Without settings, the input list has three entries and index 0 is selected; item 1 is a
    // fixed path under program.home.
    void theConverterFrame() {
        flashtest::ProgramFlashTools program;
        frmFlashSoft& w = openFirmwareWindow();
        QCOMPARE(w.cboSoftFileAddr->count(), 3);
        QCOMPARE(w.cboSoftFileAddr->currentIndex(), 0);
        const QString input = w.cboSoftFileAddr->itemText(1);
        QCOMPARE(input, QString::fromStdString(program.home.path()) +
                            QString::fromUtf8("/生产文件/1846S系列/PK4T_QM940/PK4T_QM940.hex"));
        // The pick is stored at once as SoftFileAddr=1 in tavorin.def.
        testsupport::pickFromList(*w.cboSoftFileAddr, 1);
        QCOMPARE(
            platform::IniFile::lookup(program.home.file("tavorin.def"), "Soft", "SoftFileAddr").value_or(""),
            std::string("1"));

        // No file there yet: said, nothing opened.
        QTest::mouseClick(w.cmdSoftConvert, Qt::LeftButton);
        QCOMPARE(program.dialogs.asked.size(), std::size_t{1});
        QVERIFY(program.desktop.opened.empty());

        std::string text;
        // The input is the built-in hex for model 101, version 10, one record per line ended by
        // CRLF, written where item 1 points.
        for (const std::string& line : GetFlashSoftHex(101, 10)) text += line + "\r\n";
        QVERIFY(platform::makeFolder(program.home.path() + "/生产文件/1846S系列/PK4T_QM940"));
        QVERIFY(platform::writeFileAtomic(input.toStdString(), text));
        const QString output = QString::fromStdString(program.home.file("out/SoftConvert.txt"));
        // Ctrl+A selects the whole editable text, so the typed path replaces the default save path
        // instead of being appended to it.
        w.cboSaveAddr->setFocus();
        QTest::keyClick(w.cboSaveAddr->lineEdit(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(w.cboSaveAddr->lineEdit(), output);
        QTest::mouseClick(w.cmdSoftConvert, Qt::LeftButton);
        // The count is still one: this second, successful conversion raises no dialog.
        QCOMPARE(program.dialogs.asked.size(), std::size_t{1});
        QCOMPARE(w.txtSoftCode->text(), QStringLiteral("101"));
        QCOMPARE(w.txtSoftVersion->text(), QStringLiteral("10"));
        QCOMPARE(w.txtSoftDay->text(), QStringLiteral("20"));
        QCOMPARE(w.txtSoftSpe->text(), QStringLiteral("102C146865"));
        // The output is handed to the desktop double exactly once, by the typed path.
        QCOMPARE(program.desktop.opened, std::vector<std::string>{output.toStdString()});
        std::string written;
        QVERIFY(platform::readTextFile(output.toStdString(), written));
        QVERIFY(written.find("[SoftConvert]") != std::string::npos);
        // Only two markers are checked, not the whole output: the section header, and the line for
        // model 101, version 10 whose value is the end-of-file record.
        QVERIFY(written.find("gstrFlashSoft(101, 10, 3585) = \":00000001FF\"") != std::string::npos);
    }

    // Choosing another input empties the fields at once: they told the file
    // converted before, not the one chosen now. Choosing the same input
    // again keeps them, and going back to it later shows nothing until it
    // is converted again.
    void choosingAnotherInputEmptiesTheFields() {
        flashtest::ProgramFlashTools program;
        frmFlashSoft& w = openFirmwareWindow();
        // The input path is read from item 1, and its folder is everything before the last '/'.
        const std::string path = w.cboSoftFileAddr->itemText(1).toStdString();
        QVERIFY(platform::makeFolder(path.substr(0, path.find_last_of('/'))));
        QVERIFY(platform::writeFileAtomic(path, flashtest::JoinLines(GetFlashSoftHex(101, 10), "\r\n")));
        testsupport::pickFromList(*w.cboSoftFileAddr, 1);
        QTest::mouseClick(w.cmdSoftConvert, Qt::LeftButton);
        // No dialog means the conversion succeeded, so the fields now hold the file's identity.
        QVERIFY(program.dialogs.asked.empty());
        const QStringList converted = {"101", "10", "20", "102C146865"};
        // The lambda reads the four fields in a fixed order so they compare as one list against
        // converted.
        const auto fields = [&w] {
            return QStringList{w.txtSoftCode->text(), w.txtSoftVersion->text(), w.txtSoftDay->text(),
                               w.txtSoftSpe->text()};
        };
        QCOMPARE(fields(), converted);

        // Picking the item already selected does not count as choosing another input.
        testsupport::pickFromList(*w.cboSoftFileAddr, 1);
        QCOMPARE(fields(), converted);
        testsupport::pickFromList(*w.cboSoftFileAddr, 0);
        QCOMPARE(fields(), QStringList(4, QString()));
        testsupport::pickFromList(*w.cboSoftFileAddr, 1);
        QCOMPARE(fields(), QStringList(4, QString()));
        QTest::mouseClick(w.cmdSoftConvert, Qt::LeftButton);
        QCOMPARE(fields(), converted);
    }

    // A conversion refused after a good one shows no identity, not the
    // first file's beside the second file's path, and says where the
    // identity record is looked for: a file of 32-byte records has none.
    void aRefusedConversionClearsTheIdentity() {
        flashtest::ProgramFlashTools program;
        frmFlashSoft& w = openFirmwareWindow();
        // The lambda writes CRLF-joined lines to the path of the given list item, making its
        // folder first. A QVERIFY failing inside it returns only from the lambda, so the test body
        // goes on.
        const auto writeInput = [&](int index, const std::vector<std::string>& lines) {
            const std::string path = w.cboSoftFileAddr->itemText(index).toStdString();
            QVERIFY(platform::makeFolder(path.substr(0, path.find_last_of('/'))));
            QVERIFY(platform::writeFileAtomic(path, flashtest::JoinLines(lines, "\r\n")));
        };
        writeInput(1, GetFlashSoftHex(101, 10));
        testsupport::pickFromList(*w.cboSoftFileAddr, 1);
        QTest::mouseClick(w.cmdSoftConvert, Qt::LeftButton);
        QVERIFY(program.dialogs.asked.empty());
        QCOMPARE(w.txtSoftSpe->text(), QStringLiteral("102C146865"));

        // The record is 32 bytes long, and its first five bytes are the same identity bytes the
        // good file shows as 102C146865.
        std::vector<std::uint8_t> identity(32, 0x00);
        const std::uint8_t stamp[] = {0x10, 0x2C, 0x14, 0x68, 0x65};
        std::copy(std::begin(stamp), std::end(stamp), identity.begin());
        // The second input uses only 32-byte records: 0x1C00 filled with 0x11, then the identity
        // at 0x1C20, then the end record. The reader looks for a 16-byte record at 1C20, so it
        // refuses this file even though the identity bytes are there.
        writeInput(2, {flashtest::HexRecordLine(0x1C00, 0, std::vector<std::uint8_t>(32, 0x11)),
                       flashtest::HexRecordLine(0x1C20, 0, identity), ":00000001FF"});
        testsupport::pickFromList(*w.cboSoftFileAddr, 2);
        QTest::mouseClick(w.cmdSoftConvert, Qt::LeftButton);
        // All four fields must be empty rather than keep the first file's values.
        for (QLineEdit* field : {w.txtSoftCode, w.txtSoftVersion, w.txtSoftDay, w.txtSoftSpe})
            QCOMPARE(field->text(), QString());
        // Exactly one dialog was raised, and it carries the refusal text compared below.
        QCOMPARE(program.dialogs.asked.size(), std::size_t{1});
        QCOMPARE(
            program.dialogs.asked[0].text,
            std::string("HEX file: no identity record: it is looked for as a 16-byte record at 1C20 (a line "
                        "starting :101C2000); a file written with 32-byte records has none"));
    }
};

// QTEST_MAIN supplies main(). The .moc include is needed because the Q_OBJECT class is declared in
// this .cpp.
QTEST_MAIN(FirmwareWindowUiTest)
#include "FirmwareWindowUiTest.moc"
