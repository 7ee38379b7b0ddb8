// Intel HEX files into the image: checked whole, applied whole or not at all.
#include "flashtool/IntelHex.h"
#include "app/FaceText.h"
#include "app/Shell.h"
#include "flashtool/FlashTexts.h"
#include "flashtool/SoftConvert.h"
#include "flashtool/ToolWindowLogic.h"
#include "tests/flashtool/FlashFixture.h"
#include "tests/flashtool/HexLines.h"

using namespace flashtool;
using flashtest::HexRecordLine;
using flashtest::JoinLines;

namespace {

// The Intel HEX end-of-file record: no data bytes, type 01, checksum FF. A file must hold it, and
// nothing after it is read.
const std::string kEnd = ":00000001FF";

TEST(IntelHexTest, LinesSplitAtLineFeedsWithoutTheirCarriageReturns) {
    using V = std::vector<std::string>;
    // Each line is cut at a line feed and loses the carriage return before it, so CRLF and LF
    // files split alike.
    EXPECT_EQ(SplitHexLines("a\r\nb\nc"), (V{"a", "b", "c"}));
    EXPECT_EQ(SplitHexLines("a\n"), (V{"a"}));
    // A final line feed closes its line without starting an empty one, yet a blank line before it
    // still counts: "a\r\n\r\n" gives "a" and "".
    EXPECT_EQ(SplitHexLines("a\r\n\r\n"), (V{"a", ""}));
    EXPECT_EQ(SplitHexLines(""), V{});
}

// Records of types 4, 2, 3 and 5 with zero values are read and checked but stored nowhere; only
// the type 00 record becomes an entry in records.
TEST(IntelHexTest, RecordsThatCarryNoDataArePassedOver) {
    const std::vector<std::string> lines = {
        HexRecordLine(0x0000, 4, {0x00, 0x00}), HexRecordLine(0x0000, 2, {0x00, 0x00}),
        HexRecordLine(0x0000, 3, {0x00, 0x00, 0x12, 0x34}),
        HexRecordLine(0x0000, 5, {0x00, 0x00, 0x12, 0x34}),
        // Lower-case digits, and the end record with another address.
        ":02001000abcd76", ":00123401B9", "lines after the end are not read"};
    const HexImage hex = ParseHexLines(lines);
    ASSERT_TRUE(hex) << hex.error->text();
    // lines counts up to and including the end record, six here, so the seventh, unparseable text
    // is never reached.
    EXPECT_EQ(hex.lines, 6);
    ASSERT_EQ(hex.records.size(), 1u);
    // ":02001000abcd76" gives two bytes at 0x0010 from lower-case digits, and its checksum holds:
    // 0x02+0x10+0xAB+0xCD = 0x18A, and 0x100 - 0x8A = 0x76.
    EXPECT_EQ(hex.records[0].address, 0x0010);
    EXPECT_EQ(hex.records[0].data, (std::vector<std::uint8_t>{0xAB, 0xCD}));
}

TEST(IntelHexTest, ApplyFillsTheRangeThenStoresRecordsInOrder) {
    // The first record spans 0xC7FE to 0xC801 and overlaps the second, a single byte at 0xC800, so
    // the order of storing decides that cell.
    const std::vector<std::string> lines = {HexRecordLine(0xC7FE, 0, {1, 2, 3, 4}),
                                            HexRecordLine(0xC800, 0, {9}), kEnd};
    model::Image image;
    // 0x11 marks the cells the fill leaves alone.
    image.fill(0x11);
    const HexImage hex = ParseHexLines(lines);
    // With 0xC7FF as the second argument and 0xC800 as the fourth, cells through 0xC7FD come back
    // as 0xA5 and no byte at or above 0xC800 is stored, so the first record keeps only 1 and 2.
    ApplyHexImage(hex, 0xC7FF, image, 0xC800);
    EXPECT_EQ(image[0x0000], 0xA5);
    EXPECT_EQ(image[0xC7FD], 0xA5);
    EXPECT_EQ(image[0xC7FE], 1);
    EXPECT_EQ(image[0xC7FF], 2);
    EXPECT_EQ(image[0xC800], 0x11); // kept
    EXPECT_EQ(image[0xC801], 0x11);
    // Without the fourth argument the whole first record lands, then the one-byte record stored
    // after it overwrites 3 at 0xC800 while 4 stays at 0xC801.
    ApplyHexImage(hex, 0xC7FF, image);
    EXPECT_EQ(image[0xC800], 9); // the later record wins
    EXPECT_EQ(image[0xC801], 4);
}

class HexFileTest : public flashtest::FlashFixture {
  protected:
    // The write button starts disabled so a good load is seen turning it on and a failing one
    // leaving it off.
    HexFileTest() {
        scribble();
        link->frmMain.cmdWriteFlash.Enabled = false;
    }
    // Each call writes a new file (f1.hex, f2.hex and so on) with the given line end and returns
    // its full path, so no case reads a file that an earlier one wrote.
    std::string write(const std::vector<std::string>& lines, const std::string& eol = "\r\n") {
        const std::string name = "f" + std::to_string(++files) + ".hex";
        home.write(name, JoinLines(lines, eol));
        return home.file(name);
    }
    int files = 0;
};

TEST_F(HexFileTest, AGoodFileLoadsWholeWithEitherLineEnd) {
    // The same records, once with CRLF and once with bare LF endings, must load identically.
    for (const char* eol : {"\r\n", "\n"}) {
        scribble();
        // Both grid boxes are ticked so that the load runs its display step.
        link->frmMain.chkSoftShowGrid.Value = 1;
        link->frmMain.chkGridFlashColor.Value = 1;
        // A zero extended linear address, then five bytes at 0x1C20 through 0x1C24 and four at
        // 0xF000 through 0xF003.
        const std::vector<std::string> lines = {HexRecordLine(0x0000, 4, {0x00, 0x00}),
                                                HexRecordLine(0x1C20, 0, {0x10, 0x2C, 0x14, 0x68, 0x65}),
                                                HexRecordLine(0xF000, 0, {0xDE, 0xAD, 0xBE, 0xEF}), kEnd};
        const std::string path = write(lines, eol);
        // The count is reset so that the check below proves exactly one alignment display for this
        // load.
        alignment.shows = 0;
        ASSERT_TRUE(LoadHexFile(*tool, path)) << link->frmMain.lblComStatus;
        // Each of the 65,536 cells other than the nine data bytes must hold 0xA5, so a load
        // replaces the whole image rather than patching it.
        for (std::uint32_t a = 0; a < 0x10000; ++a) {
            const bool data = (a >= 0x1C20 && a < 0x1C25) || (a >= 0xF000 && a < 0xF004);
            if (!data) {
                ASSERT_EQ((*image)[a], 0xA5) << eol << a;
            }
        }
        EXPECT_EQ((*image)[0x1C24], 0x65);
        EXPECT_EQ((*image)[0xF003], 0xEF);
        EXPECT_TRUE(link->frmMain.cmdWriteFlash.Enabled);
        EXPECT_EQ(tool->lblFileName, texts::FileNameLabel + path);
        EXPECT_EQ(link->frmMain.lblComStatus, app::text(app::TextKey::ToolHexLoaded));
        // The display step: every cell marked, the alignment display run.
        EXPECT_EQ(tool->flash.fore[0x0000], 0x0000FFu);
        EXPECT_EQ(tool->flash.fore[0xFFFF], 0x0A73F5u);
        EXPECT_EQ(alignment.shows, 1);
        // A good load asks the user nothing.
        EXPECT_TRUE(dialogs.asked.empty());
    }
}

// The grid boxes keep the fixture's settings, so the cell stays Black and no alignment display
// runs.
TEST_F(HexFileTest, WithoutTheShowInGridBoxNoDisplayStep) {
    ASSERT_TRUE(LoadHexFile(*tool, write({HexRecordLine(0x10, 0, {1}), kEnd})));
    EXPECT_EQ(tool->flash.fore[0x10], Black);
    EXPECT_EQ(alignment.shows, 0);
}

TEST_F(HexFileTest, EveryLoadStartsFromAFreshBuffer) {
    // Sixty-four records of sixteen 0x42 bytes cover 0x0000 to 0x03FF.
    std::vector<std::string> longer;
    for (std::uint16_t a = 0; a < 0x400; a += 16)
        longer.push_back(HexRecordLine(a, 0, std::vector<std::uint8_t>(16, 0x42)));
    longer.push_back(kEnd);
    ASSERT_TRUE(LoadHexFile(*tool, write(longer)));
    // The second file writes one byte. Cells the first file wrote and the second does not must
    // read 0xA5 again, not 0x42.
    ASSERT_TRUE(LoadHexFile(*tool, write({HexRecordLine(0x0000, 0, {7}), kEnd})));
    EXPECT_EQ((*image)[0x0000], 7);
    EXPECT_EQ((*image)[0x0010], 0xA5);
    EXPECT_EQ((*image)[0x03FF], 0xA5);
}

// One refused file: a name for failure output, its lines, and the text that both the status line
// and the dialog must show.
struct BadFile {
    const char* name;
    std::vector<std::string> lines;
    std::string expected; // the error as the user sees it
};

// Writes the given number of one-byte data records plus the end record, so the file has one line
// more than that number. Addresses step by 16 modulo 0xFFF0 and wrap before running past 0xFFFF;
// for example, i = 4095 gives 65520 % 65520 = 0.
std::vector<std::string> manyLines(int data) {
    std::vector<std::string> lines;
    for (int i = 0; i < data; ++i)
        lines.push_back(HexRecordLine(static_cast<std::uint16_t>(i * 16 % 0xFFF0), 0, {1}));
    lines.push_back(kEnd);
    return lines;
}

// Line numbers count from 1. Errors about the file as a whole use 0 instead, as the no-end-record,
// line-count and size cases do.
std::string atLine(int n, const std::string& reason) {
    return HexError{n, reason}.text();
}

TEST_F(HexFileTest, AFailingFileNamesItsLineAndChangesNothing) {
    std::string badSum = HexRecordLine(0xF000, 0, {0xDE, 0xAD, 0xBE, 0xEF});
    // Flipping the last digit between '0' and '1' always changes the checksum byte, whatever digit
    // it held.
    badSum.back() = badSum.back() == '0' ? '1' : '0';
    std::string truncated = HexRecordLine(0x0100, 0, {1, 2, 3, 4});
    // Dropping the last two characters removes the checksum byte, so the line is shorter than its
    // length field promises.
    truncated.resize(truncated.size() - 2);
    // Type 4 and type 2 records both report the upper-not-zero text. Three bytes at 0xFFFE would
    // reach 0x10000. The unknown-type text ends with the type in hex. 4,001 data records plus the
    // end record make 4,002 lines.
    const BadFile cases[] = {
        {"bad checksum",
         {HexRecordLine(0x10, 0, {1}), badSum, kEnd},
         atLine(2, app::text(app::TextKey::ToolHexBadChecksum))},
        {"upper address not 0",
         {HexRecordLine(0, 4, {0x00, 0x01}), kEnd},
         atLine(1, app::text(app::TextKey::ToolHexUpperNotZero))},
        {"segment not 0",
         {HexRecordLine(0, 2, {0x10, 0x00}), kEnd},
         atLine(1, app::text(app::TextKey::ToolHexUpperNotZero))},
        {"past 0xFFFF",
         {HexRecordLine(0x10, 0, {1}), HexRecordLine(0xFFFE, 0, {1, 2, 3}), kEnd},
         atLine(2, app::text(app::TextKey::ToolHexPastEnd))},
        {"truncated line",
         {HexRecordLine(0x10, 0, {1}), truncated, kEnd},
         atLine(2, app::text(app::TextKey::ToolHexWrongLength))},
        {"not hex", {":0100100001G0", kEnd}, atLine(1, app::text(app::TextKey::ToolHexNotHex))},
        {"empty line",
         {HexRecordLine(0x10, 0, {1}), "", kEnd},
         atLine(2, app::text(app::TextKey::ToolHexNoColon))},
        {"unknown type",
         {HexRecordLine(0x10, 6, {1}), kEnd},
         atLine(1, app::text(app::TextKey::ToolHexUnknownType) + "06")},
        {"no end record",
         {HexRecordLine(0x10, 0, {1}), HexRecordLine(0x20, 0, {2})},
         HexError{0, app::text(app::TextKey::ToolHexNoEndRecord)}.text()},
        {"end record with a blank after it",
         {HexRecordLine(0x10, 0, {1}), kEnd + " "},
         atLine(2, app::text(app::TextKey::ToolHexNotHex))},
        {"4,002 lines", manyLines(4001), HexError{0, app::text(app::TextKey::ToolHexTooManyLines)}.text()},
    };
    // Each refused file must leave the image exactly as it was before the loop.
    const model::Image before = *image;
    for (const BadFile& c : cases) {
        // The dialogs, label and host changes are reset for each case, so each check sees only
        // this load's effects.
        dialogs.asked.clear();
        tool->lblFileName = "kept";
        host.changes.clear();
        EXPECT_FALSE(LoadHexFile(*tool, write(c.lines))) << c.name;
        EXPECT_EQ(*image, before) << c.name;
        EXPECT_FALSE(link->frmMain.cmdWriteFlash.Enabled) << c.name;
        EXPECT_EQ(tool->lblFileName, "kept") << c.name;
        EXPECT_TRUE(host.changes.empty()) << c.name;
        EXPECT_EQ(link->frmMain.lblComStatus, c.expected) << c.name;
        // Exactly one dialog is shown, with the same text as the status line.
        ASSERT_EQ(dialogs.asked.size(), 1u) << c.name;
        EXPECT_EQ(dialogs.asked[0].text, c.expected) << c.name;
    }
    // The same number of lines with the end record as the last of 4,001 loads.
    EXPECT_TRUE(LoadHexFile(*tool, write(manyLines(4000))));
}

TEST_F(HexFileTest, TheFileCommandOpensInTheTestModeFolder) {
    // A nullopt in the queue answers the file dialog as cancelled, so the command returns false
    // without loading.
    dialogs.files.push_back(std::nullopt);
    EXPECT_FALSE(cmdReadDat_Click(*tool));
    ASSERT_EQ(dialogs.fileRequests.size(), 1u);
    EXPECT_EQ(dialogs.fileRequests[0].initialDir, home.path() + "/生产文件/测试模式");
    EXPECT_EQ(dialogs.fileRequests[0].filter, "HEX File(*.hex)|*.hex");
    // The folder exists afterwards even though the dialog was cancelled.
    EXPECT_TRUE(platform::isDirectory(home.path() + "/生产文件/测试模式"));
    dialogs.files.push_back(write({HexRecordLine(0x10, 0, {1}), kEnd}));
    EXPECT_TRUE(cmdReadDat_Click(*tool));
    EXPECT_EQ((*image)[0x10], 1);
    // A file that cannot be read.
    dialogs.files.push_back(home.file("missing.hex"));
    EXPECT_FALSE(cmdReadDat_Click(*tool));
    EXPECT_EQ((*image)[0x10], 1);
    EXPECT_EQ(dialogs.asked.size(), 1u);
}

// A file larger than any image is refused for its size, by the file command
// and by the converter alike, however few lines it has; up to the limit both
// read it.
TEST_F(HexFileTest, AFileLargerThan4MiBIsRefusedForItsSizeByLoaderAndConverter) {
    // A 16-byte data record and the end record, joined with CRLF; its fifth byte, 0x65, lands at
    // 0x1C24.
    const std::string head = JoinLines(
        {HexRecordLine(0x1C20, 0, {0x10, 0x2C, 0x14, 0x68, 0x65, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}), kEnd},
        "\r\n");
    const std::string output = home.file("SoftConvert.txt");
    const std::string tooLarge = HexError{0, app::text(app::TextKey::ToolHexFileTooLarge)}.text();
    const model::Image before = *image;
    // Lines after the end record are never read: here one long line.
    home.write("big.hex", head + std::string(HexFileLimit - head.size() + 1, ';'));
    EXPECT_FALSE(LoadHexFile(*tool, home.file("big.hex")));
    EXPECT_EQ(link->frmMain.lblComStatus, tooLarge);
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(dialogs.asked[0].text, tooLarge);
    EXPECT_EQ(*image, before);
    const ConvertOutcome converted = SoftConvert(home.file("big.hex"), output, fw);
    EXPECT_FALSE(converted.ok);
    EXPECT_EQ(converted.message, tooLarge);
    // A refused conversion writes no output file.
    EXPECT_FALSE(platform::fileExists(output));

    // A file of exactly HexFileLimit bytes is accepted by both the loader and the converter.
    home.write("big.hex", head + std::string(HexFileLimit - head.size(), ';'));
    EXPECT_TRUE(LoadHexFile(*tool, home.file("big.hex")));
    EXPECT_EQ((*image)[0x1C24], 0x65);
    const ConvertOutcome read = SoftConvert(home.file("big.hex"), output, fw);
    EXPECT_TRUE(read.ok) << read.message;
}

// The factory windows say why a file cannot be used in the interface
// language (here Simplified Chinese), never in the error report's English.
TEST_F(HexFileTest, AFileThatCannotBeUsedIsToldInTheInterfaceLanguage) {
    // Index 1 selects the Simplified Chinese texts that the expectations below are written in.
    app::shell().LangIndex = 1;
    const std::string missing = home.file("missing.hex");
    // The first case names a path that does not exist, the second the home folder itself, which is
    // not a regular file.
    const struct {
        std::string path;
        std::string said;
    } cases[] = {
        {missing, "无法打开 " + missing + "：没有这个文件或文件夹"},
        {home.path(), "不是普通文件：" + home.path()},
    };
    for (const auto& c : cases) {
        dialogs.asked.clear();
        EXPECT_FALSE(LoadHexFile(*tool, c.path));
        EXPECT_EQ(link->frmMain.lblComStatus, c.said);
        ASSERT_EQ(dialogs.asked.size(), 1u);
        EXPECT_EQ(dialogs.asked[0].text, c.said);
        // The converter returns the same text as the loader for each path.
        EXPECT_EQ(SoftConvert(c.path, home.file("out.txt"), fw).message, c.said);
    }
    // Failing loads leave the language setting as it was.
    EXPECT_EQ(app::shell().LangIndex, 1);

    // The test-mode folder that cannot be made: the dialog opens all the same.
    home.write("生产文件", "a file where the folder belongs");
    dialogs.files.push_back(std::nullopt);
    EXPECT_FALSE(cmdReadDat_Click(*tool));
    EXPECT_EQ(dialogs.fileRequests.size(), 1u);
    // rfind from position 0 returns 0 only when the status line starts with the create-folder text
    // and path, whatever follows.
    EXPECT_EQ(link->frmMain.lblComStatus.rfind("无法创建文件夹 " + home.path() + "/生产文件", 0), 0u)
        << link->frmMain.lblComStatus;
}

} // namespace
