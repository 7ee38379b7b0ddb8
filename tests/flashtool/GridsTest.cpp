// The hex grids: layout, typed edits, colour marking, the change scan of the
// flash image and the cell tips.
#include "app/DataFile.h"
#include "app/FaceText.h"
#include "flashtool/CellTip.h"
#include "flashtool/GridText.h"
#include "flashtool/MemoryGrids.h"
#include "tests/flashtool/FlashFixture.h"

using namespace flashtool;
using radiolink::Grid;

namespace {

// The colours hold blue in the high byte and red in the low byte, as kRed and kBlue show.
constexpr Colour kRed = 0x0000FF, kPink = 0xD232F5, kBlue = 0xFF0000, kOrange = 0x0A73F5;

// Rows and columns are 1-based with 16 columns per row. Address 0xAFF (2815) is row 2815/16+1 =
// 176, column 2815%16+1 = 16. The ExtRam grid ends there, so row 177 has no address, and row or
// column 0 is a header.
TEST(GridTextTest, CellsAndAddressesOfTheThreeGrids) {
    EXPECT_EQ(CellOf(0x0000), (Cell{1, 1}));
    EXPECT_EQ(CellOf(0xFFFF), (Cell{4096, 16}));
    EXPECT_EQ(CellOf(0xAFF), (Cell{176, 16}));
    EXPECT_EQ(CellOf(0x30), (Cell{4, 1}));
    EXPECT_EQ(AddressOf(FlashGridShape, 4096, 16), 0xFFFFu);
    EXPECT_EQ(AddressOf(ExtRamGridShape, 176, 16), 0xAFFu);
    EXPECT_EQ(AddressOf(ExtRamGridShape, 177, 1), std::nullopt);
    EXPECT_EQ(AddressOf(InRamGridShape, 0, 3), std::nullopt); // header row
    EXPECT_EQ(AddressOf(InRamGridShape, 3, 0), std::nullopt); // header column
    EXPECT_EQ(DataRows(FlashGridShape), 4096);
    EXPECT_EQ(ByteText(0x0A), "0A");
    EXPECT_EQ(ByteText(0xFF), "FF");
}

// Only leading hex digits count: "7g" reads 7, while "x1" has none and reads 0 like the empty
// text. A value above 0xFF is refused rather than truncated, though leading zeros as in "0FF" are
// accepted.
TEST(GridTextTest, TypedTextIsReadAsLeadingHexDigits) {
    struct Case {
        const char* text;
        std::optional<std::uint8_t> value;
    };
    const Case cases[] = {{"a5", 0xA5},  {"5", 0x05},           {"", 0x00},
                          {"7g", 0x07},  {"x1", 0x00},          {"FF", 0xFF},
                          {"0FF", 0xFF}, {"1FF", std::nullopt}, {"100", std::nullopt}};
    for (const Case& c : cases) EXPECT_EQ(ParseCellText(c.text), c.value) << c.text;
    // Leading zeros however many; digits past an int's range are refused too.
    EXPECT_EQ(ParseCellText("0000000000ff"), std::uint8_t{0xFF});
    EXPECT_EQ(ParseCellText("FFFFFFFFFFF"), std::nullopt);
}

// H_To_B gives four bits per hex digit and skips other characters, as "1 -F" shows. B_To_D counts
// a character other than '1' as a 0 bit ("1x1" is 5). B_To_BitShow pads a 4-bit value with the gap
// that otherwise separates the two nibbles.
TEST(CellTipTest, Conversions) {
    EXPECT_EQ(H_To_B("A5"), "10100101");
    EXPECT_EQ(H_To_B("1ff"), "000111111111");
    EXPECT_EQ(H_To_B("1 -F"), "00011111");
    EXPECT_EQ(H_To_B(""), "");
    EXPECT_EQ(B_To_D("10100101"), 165u);
    EXPECT_EQ(B_To_D("1x1"), 5u);
    EXPECT_EQ(B_To_D(std::string(40, '1')), 0xFFFFFFFFu);
    EXPECT_EQ(B_To_BitShow("10100101"), "B7:1 B6:0 B5:1 B4:0   B3:0 B2:1 B1:0 B0:1 ");
    EXPECT_EQ(B_To_BitShow("0101"), "  B3:0 B2:1 B1:0 B0:1 ");
    EXPECT_EQ(B_To_BitShow(""), "");
    EXPECT_EQ(CellTipText(0x123, "A5"),
              "0x123 二进制:10100101  B7:1 B6:0 B5:1 B4:0   B3:0 B2:1 B1:0 B0:1   十进制165  \r\n");
}

class GridsTest : public flashtest::FlashFixture {};

// Each case resets the byte to 0x77 first, so the 0 stored from the empty text is visible.
TEST_F(GridsTest, RamEditsStoreTheByteAndShowTwoDigits) {
    struct Case {
        const char* typed;
        std::uint8_t stored;
        const char* shown;
    };
    const Case cases[] = {{"a5", 0xA5, "A5"}, {"5", 0x05, "05"}, {"", 0x00, "00"}};
    for (const Case& c : cases) {
        link->ExtRamDat[0xAFF] = 0x77;
        const CellEdit e = EditCell(*tool, Grid::ExtRam, 176, 16, c.typed);
        EXPECT_TRUE(e.stored) << c.typed;
        EXPECT_EQ(link->ExtRamDat[0xAFF], c.stored) << c.typed;
        EXPECT_EQ(e.text, c.shown);
        EXPECT_EQ(CellText(*tool, Grid::ExtRam, 0xAFF), c.shown);
    }
    // Only the typed cell was taken in.
    EXPECT_EQ(CellText(*tool, Grid::ExtRam, 0xAFE), "");
    EXPECT_EQ(link->ExtRamDat[0xAFE], 0);
}

// Row 5, column 1 of InRam is 0x40, and row 2 is 0x10. Flash row 0x124, column 5 is 0x123*16+4 =
// 0x1234. Each refusal keeps the byte and the shown text, puts its reason in lblComStatus, and
// runs no alignment display.
TEST_F(GridsTest, ARefusedEditStoresNothingKeepsTheCellTextAndSaysWhy) {
    link->InRamDat[0x40] = 0x12;
    // Showing the grid first gives the cell the text "12" that the refusal must keep.
    ShowInRamGrid(*tool, 0x40, 0x40);
    const CellEdit tooBig = EditCell(*tool, Grid::InRam, 5, 1, "1FF");
    EXPECT_FALSE(tooBig.stored);
    EXPECT_EQ(tooBig.text, "12");
    EXPECT_EQ(link->InRamDat[0x40], 0x12);
    EXPECT_EQ(link->frmMain.lblComStatus, app::text(app::TextKey::ToolCellTooBig));
    // Below the tool range of the internal RAM.
    const CellEdit low = EditCell(*tool, Grid::InRam, 2, 1, "33");
    EXPECT_FALSE(low.stored);
    EXPECT_EQ(link->InRamDat[0x10], 0);
    EXPECT_EQ(link->frmMain.lblComStatus, app::text(app::TextKey::ToolCellNotEditable));
    (*image)[0x1234] = 0x56;
    const CellEdit flash = EditCell(*tool, Grid::Flash, 0x124, 5, "abc");
    EXPECT_FALSE(flash.stored);
    EXPECT_EQ(flash.text, "56");
    EXPECT_EQ((*image)[0x1234], 0x56);
    EXPECT_EQ(link->frmMain.lblComStatus, app::text(app::TextKey::ToolCellTooBig));
    EXPECT_EQ(alignment.shows, 0);
}

TEST_F(GridsTest, AFlashEditStoresIntoTheImageAndRunsTheAlignmentDisplay) {
    // Row 4096, column 16 is 0xFFFF, and the host receives a change range of that one byte.
    const CellEdit e = EditCell(*tool, Grid::Flash, 4096, 16, "c3");
    EXPECT_TRUE(e.stored);
    EXPECT_EQ((*image)[0xFFFF], 0xC3);
    EXPECT_EQ(e.text, "C3");
    EXPECT_EQ(alignment.shows, 1);
    ASSERT_FALSE(host.changes.empty());
    EXPECT_EQ(host.changes.back().first, 0xFFFFu);
    EXPECT_EQ(host.changes.back().last, 0xFFFFu);
}

TEST_F(GridsTest, MarkGridCellsColoursByColumnGroupAndResets) {
    // Eight bytes from 0x1C span two rows, and each byte's colour follows its column. The current
    // cell is the last marked byte, 0x23: row 0x20/16+1 = 3, column 4.
    MarkGridCells(*tool, 1, Grid::Flash, 0x1C, 8);
    for (std::uint32_t a = 0x1C; a <= 0x1F; ++a) EXPECT_EQ(tool->flash.fore[a], kOrange) << a;
    for (std::uint32_t a = 0x20; a <= 0x23; ++a) EXPECT_EQ(tool->flash.fore[a], kRed) << a;
    EXPECT_EQ(tool->flash.fore[0x24], Black);
    EXPECT_EQ(tool->flash.fore[0x1B], Black);
    EXPECT_EQ(tool->flash.current, (Cell{3, 4}));
    ASSERT_FALSE(host.scrolled.empty());
    EXPECT_EQ(host.scrolled.back().second.row, 3);

    MarkGridCells(*tool, 1, Grid::ExtRam, 0x104, 8);
    EXPECT_EQ(tool->extRam.fore[0x104], kPink);
    EXPECT_EQ(tool->extRam.fore[0x108], kBlue);

    // Mode 0 (an unticked colour box), another mode, a count of 0, a range
    // past the grid's end.
    const std::vector<Colour> before = tool->flash.fore;
    for (int mode : {0, 3}) MarkGridCells(*tool, mode, Grid::Flash, 0, 100);
    MarkGridCells(*tool, 1, Grid::Flash, 0x500, 0);
    EXPECT_EQ(tool->flash.fore, before);
    // 0xF8 + 100 runs past the internal RAM grid's end; marking stops at the end instead of
    // failing, and 0xFF still gets coloured.
    MarkGridCells(*tool, 1, Grid::InRam, 0xF8, 100);
    EXPECT_EQ(tool->inRam.fore[0xFF], kOrange);

    // Mode 2 resets every flash colour to black and leaves the other grids alone.
    MarkGridCells(*tool, 2, Grid::Flash, 0, 0);
    for (Colour c : tool->flash.fore) ASSERT_EQ(c, Black);
    EXPECT_EQ(tool->extRam.fore[0x104], kPink); // other grids keep theirs
}

TEST_F(GridsTest, ChangeScanMarksExactlyTheBytesChangedSinceTheLastScan) {
    (*image)[0x0010] = 0x01;
    (*image)[0x8000] = 0x02;
    (*image)[0xFFFE] = 0xA5;
    // The shadow starts at zero: the first scan finds every non-zero byte.
    FlashScan scan = RefreshGridFlash(*tool);
    // The scan counts and colours the bytes that differ from FlashShadow, spans them from first to
    // last, moves the current cell to the last, and shows its tip.
    EXPECT_EQ(scan.changed, 3);
    EXPECT_EQ(scan.first, 0x0010u);
    EXPECT_EQ(scan.last, 0xFFFEu);
    EXPECT_EQ(tool->flash.fore[0x8000], ChangedColour);
    EXPECT_EQ(tool->flash.current, CellOf(0xFFFE));
    EXPECT_EQ(tool->txtAddrNote, CellTipText(0xFFFE, "A5"));

    // Nothing changed: the colours stay as they were.
    EXPECT_EQ(RefreshGridFlash(*tool).changed, 0);
    EXPECT_EQ(tool->flash.fore[0x0010], ChangedColour);

    (*image)[0x4000] = 0x33;
    // Only 0x4000 differs now. A scan that finds changes sets all other cells back to black, and
    // the shadow then equals the image.
    scan = RefreshGridFlash(*tool);
    EXPECT_EQ(scan.changed, 1);
    for (std::uint32_t a = 0; a < 0x10000; ++a)
        ASSERT_EQ(tool->flash.fore[a], a == 0x4000 ? ChangedColour : Black) << a;
    EXPECT_EQ(tool->FlashShadow, *image);
}

TEST_F(GridsTest, TipsOfDataCellsOnly) {
    (*image)[0x123] = 0xA5;
    // Row 0x13, column 4 is 0x12*16+3 = 0x123. The window is told about a tip only when the cell
    // under the mouse changes.
    EXPECT_EQ(CellTipHint(*tool, Grid::Flash, 0x12 + 1, 4), CellTipText(0x123, "A5"));
    EXPECT_EQ(tool->txtAddrNote, CellTipText(0x123, "A5"));
    EXPECT_EQ(tool->flash.current, (Cell{0x13, 4}));
    // The mouse moving on within the cell tells the window nothing more, and
    // a tip never shows the whole window again.
    EXPECT_EQ(host.tipChanges, 1);
    EXPECT_EQ(CellTipHint(*tool, Grid::Flash, 0x12 + 1, 4), CellTipText(0x123, "A5"));
    EXPECT_EQ(host.tipChanges, 1);
    EXPECT_EQ(CellTipHint(*tool, Grid::Flash, 0x12 + 1, 5), CellTipText(0x124, "00"));
    EXPECT_EQ(host.tipChanges, 2);
    EXPECT_EQ(host.windowChanges, 0);
    EXPECT_EQ(CellTipHint(*tool, Grid::Flash, 0x12 + 1, 4), CellTipText(0x123, "A5"));
    // A header cell does nothing; an empty RAM cell keeps the previous tip.
    EXPECT_EQ(CellTipHint(*tool, Grid::Flash, 0, 4), std::nullopt);
    EXPECT_EQ(tool->flash.current, (Cell{0x13, 4}));
    // InRam row 5, column 2 (0x41) is an empty cell: there is no tip, but the current cell still
    // moves.
    EXPECT_EQ(CellTipHint(*tool, Grid::InRam, 5, 2), std::nullopt);
    EXPECT_EQ(tool->inRam.current, (Cell{5, 2}));
    EXPECT_EQ(tool->txtAddrNote, CellTipText(0x123, "A5"));
}

TEST_F(GridsTest, TheLinksGridCallsReachTheToolWindow) {
    // ToolHosts serves both the link's tool-window calls and the grid host calls. The scoped
    // registrations make platform::host reach it until the test ends.
    ToolHosts hosts(*tool);
    platform::Host<radiolink::ToolWindowHost>::Scoped toolHost(hosts);
    platform::Host<app::FlashGridHost>::Scoped gridHost(hosts);
    radiolink::ToolWindowHost& linkCalls = platform::host<radiolink::ToolWindowHost>();
    // Marking 1024 bytes from 1024 covers rows 65 to 128, whose first and last columns differ in
    // colour.
    linkCalls.MarkGridCells(1, Grid::Flash, 1024, 1024);
    EXPECT_EQ(tool->flash.fore[1024], kRed);
    EXPECT_EQ(tool->flash.fore[2047], kOrange);
    link->InRamDat[0x30] = 0x9C;
    linkCalls.ShowInRamGrid(0x30, 0xFF);
    EXPECT_EQ(CellText(*tool, Grid::InRam, 0x30), "9C");
    EXPECT_EQ(CellText(*tool, Grid::InRam, 0x2F), "");
    linkCalls.ShowExtRamGrid(0, 0xFFFF); // clipped to the grid
    EXPECT_EQ(CellText(*tool, Grid::ExtRam, 0xAFF), "00");
    // The data-file reader's range refresh.
    app::WriteDataFile(home.file("d.def"), *image);
    host.changes.clear();
    // Reading the data file back reports exactly one flash range, 0xC800 to 0xFBFF.
    app::ReadDataFile(home.file("d.def"), *image);
    ASSERT_EQ(host.changes.size(), 1u);
    EXPECT_EQ(host.changes[0].grid, Grid::Flash);
    EXPECT_EQ(host.changes[0].first, 0xC800u);
    EXPECT_EQ(host.changes[0].last, 0xFBFFu);
}

} // namespace
