// The part fill: its value bases, its range checks against the target, the
// target options and the boxes' texts.
#include "flashtool/PartFill.h"
#include "app/FaceText.h"
#include "flashtool/MemoryGrids.h"
#include "tests/flashtool/FlashFixture.h"

using namespace flashtool;
using radiolink::Grid;

namespace {

// FillValueOf reads the text in one base and returns a byte or nothing. A value above 0xFF, a
// digit outside the base, a sign, an empty string or an overflowing number gives nullopt. Spaces
// around the digits and lower-case hex are accepted.
TEST(PartFillValueTest, EachBaseAndItsLimits) {
    struct Case {
        const char* text;
        int base;
        std::optional<std::uint8_t> value;
    };
    const Case cases[] = {
        {"FF", BaseHex, 0xFF},
        {"1FF", BaseHex, std::nullopt},
        {"7FFF", BaseHex, std::nullopt},
        {"8000", BaseHex, std::nullopt},
        {"a", BaseHex, 0x0A},
        {" 3C ", BaseHex, 0x3C},
        {"G1", BaseHex, std::nullopt},
        {"", BaseHex, std::nullopt},
        {"300", BaseDecimal, std::nullopt},
        {"12", BaseDecimal, 12},
        {"255", BaseDecimal, 0xFF},
        {"32767", BaseDecimal, std::nullopt},
        {"32768", BaseDecimal, std::nullopt},
        {"-1", BaseDecimal, std::nullopt},
        {"1F", BaseDecimal, std::nullopt},
        {"99999999999999999999", BaseDecimal, std::nullopt},
        {"1010", BaseBinary, 0x0A},
        {"11111111", BaseBinary, 0xFF},
        {"100000000", BaseBinary, std::nullopt},
        {"12", BaseBinary, std::nullopt},
        {"1111111111111111", BaseBinary, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FillValueOf(c.text, c.base), c.value) << c.text << " base " << c.base;
}

class PartFillTest : public flashtest::FlashFixture {
  protected:
    // Each case starts from a scribbled image and a dialog loaded from the tool's stored fill
    // settings, as opening the window does.
    PartFillTest() {
        scribble();
        PartFillLoad(*tool, d);
    }
    PartFillDialog d;
};

TEST_F(PartFillTest, OpensOnFlashC800ToFFFFWithFF) {
    EXPECT_EQ(d.optGridFlashRam, Grid::Flash);
    EXPECT_EQ(d.txtFillData, "FF");
    EXPECT_EQ(FillBases[d.cboFillData], std::string("H"));
    EXPECT_EQ(d.txtStartAddr, "C800");
    EXPECT_EQ(d.txtEndAddr, "FFFF");
    // The default fill writes 0xFF from 0xC800 through 0xFFFF inclusive and stops there: 0xC7FF
    // keeps its scribbled value.
    const FillOutcome out = cmdFillData_Click(*tool, d);
    EXPECT_TRUE(out.filled);
    for (std::uint32_t a = 0xC800; a <= 0xFFFF; ++a) ASSERT_EQ((*image)[a], 0xFF) << a;
    EXPECT_NE((*image)[0xC7FF], 0xFF);
    // A flash fill runs the alignment display once and reports its change to the host starting at
    // the fill's start address.
    EXPECT_EQ(alignment.shows, 1);
    ASSERT_FALSE(host.changes.empty());
    EXPECT_EQ(host.changes.back().first, 0xC800u);
    // Reopened after the stored start became 0x1E2.
    d.txtStartAddr = "1e2";
    txtStartAddr_Change(*tool, d);
    PartFillDialog again;
    PartFillLoad(*tool, again);
    EXPECT_EQ(again.txtStartAddr, "01E2");
}

TEST_F(PartFillTest, RamFillsStayInsideTheirImage) {
    // Fills internal RAM from 0x30 through 0x40 with binary 1010, which is 0x0A; every other one
    // of the 256 cells must stay zero.
    d.optGridFlashRam = Grid::InRam;
    d.txtStartAddr = "30";
    d.txtEndAddr = "40";
    d.txtFillData = "1010";
    d.cboFillData = BaseBinary;
    EXPECT_TRUE(cmdFillData_Click(*tool, d).filled);
    for (std::uint32_t a = 0; a < 0x100; ++a)
        ASSERT_EQ(link->InRamDat[a], a >= 0x30 && a <= 0x40 ? 0x0A : 0) << a;
    // The grid cell text is two upper-case hex digits.
    EXPECT_EQ(CellText(*tool, Grid::InRam, 0x30), "0A");

    // External RAM ends at 0xAFF, so AFE and AFF are its last two cells; decimal 255 is 0xFF.
    d.optGridFlashRam = Grid::ExtRam;
    d.txtStartAddr = "AFE";
    d.txtEndAddr = "AFF";
    d.txtFillData = "255";
    d.cboFillData = BaseDecimal;
    EXPECT_TRUE(cmdFillData_Click(*tool, d).filled);
    EXPECT_EQ(link->ExtRamDat[0xAFF], 0xFF);
    EXPECT_EQ(CellText(*tool, Grid::ExtRam, 0xAFE), "FF");
    // Neither RAM fill runs the alignment display.
    EXPECT_EQ(alignment.shows, 0);
}

TEST_F(PartFillTest, RefusedInputChangesNothing) {
    struct Case {
        Grid target;
        const char* value;
        int base;
        const char* start;
        const char* end;
        std::string message;
    };
    // Range errors end with the target's last address: FF for internal RAM, AFF for external RAM
    // and FFFF for flash. A start with a space inside its digits is refused. A value too large and
    // a malformed value get different messages, though FillValueOf returns nullopt for both.
    const Case cases[] = {
        {Grid::InRam, "FF", BaseHex, "30", "100", app::text(app::TextKey::ToolFillBadEnd) + "FF"},
        {Grid::InRam, "FF", BaseHex, "100", "100", app::text(app::TextKey::ToolFillBadStart) + "FF"},
        {Grid::ExtRam, "FF", BaseHex, "0", "B00", app::text(app::TextKey::ToolFillBadEnd) + "AFF"},
        {Grid::Flash, "FF", BaseHex, "C800", "10000", app::text(app::TextKey::ToolFillBadEnd) + "FFFF"},
        {Grid::Flash, "FF", BaseHex, "", "FFFF", app::text(app::TextKey::ToolFillBadStart) + "FFFF"},
        {Grid::Flash, "FF", BaseHex, "C8 00", "FFFF", app::text(app::TextKey::ToolFillBadStart) + "FFFF"},
        {Grid::Flash, "40000", BaseDecimal, "C800", "FFFF", app::text(app::TextKey::ToolFillValueTooBig)},
        {Grid::Flash, "8000", BaseHex, "C800", "FFFF", app::text(app::TextKey::ToolFillValueTooBig)},
        {Grid::Flash, "-3", BaseDecimal, "C800", "FFFF", app::text(app::TextKey::ToolFillBadValue)},
        {Grid::Flash, "12", BaseBinary, "C800", "FFFF", app::text(app::TextKey::ToolFillBadValue)},
        {Grid::Flash, "", BaseHex, "C800", "FFFF", app::text(app::TextKey::ToolFillBadValue)},
        // What a fill would not do as typed: a value cut to FF, a range that
        // fills nothing, internal-RAM cells no edit may change.
        {Grid::Flash, "1FF", BaseHex, "C800", "FFFF", app::text(app::TextKey::ToolFillValueTooBig)},
        {Grid::Flash, "300", BaseDecimal, "C800", "FFFF", app::text(app::TextKey::ToolFillValueTooBig)},
        {Grid::Flash, "100000000", BaseBinary, "C800", "FFFF", app::text(app::TextKey::ToolFillValueTooBig)},
        {Grid::Flash, "00", BaseHex, "FFFF", "C800", app::text(app::TextKey::ToolFillStartAboveEnd)},
        {Grid::InRam, "FF", BaseHex, "10", "20", app::text(app::TextKey::ToolCellNotEditable)},
        {Grid::InRam, "FF", BaseHex, "2F", "FF", app::text(app::TextKey::ToolCellNotEditable)},
    };
    const model::Image before = *image;
    for (const Case& c : cases) {
        // The dialog is built directly from the case as target, value, base, start and end.
        // Internal-RAM ranges reaching below 0x30, such as 10-20 or 2F-FF, are refused, while
        // 30-40 is accepted elsewhere.
        PartFillDialog x{c.target, c.value, c.base, c.start, c.end};
        const FillOutcome out = cmdFillData_Click(*tool, x);
        EXPECT_FALSE(out.filled) << c.value << " " << c.start << "-" << c.end;
        EXPECT_EQ(out.message, c.message) << c.value << " " << c.start << "-" << c.end;
    }
    // After all seventeen refusals, the image, both RAM arrays and the host's change list are
    // untouched.
    EXPECT_EQ(*image, before);
    for (std::uint8_t b : link->InRamDat) ASSERT_EQ(b, 0);
    for (std::uint8_t b : link->ExtRamDat) ASSERT_EQ(b, 0);
    EXPECT_TRUE(host.changes.empty());
}

TEST_F(PartFillTest, TargetOptionsBringTheRangeIntoTheirMemory) {
    // Choosing internal RAM turns the flash default C800-FFFF into 30-FF, stores both ends and
    // moves to the data tab at index 1.
    optGridFlashRam_Click(*tool, d, Grid::InRam);
    EXPECT_EQ(d.txtStartAddr, "30");
    EXPECT_EQ(d.txtEndAddr, "FF");
    EXPECT_EQ(tool->FillStartAddr, 0x30u);
    EXPECT_EQ(tool->FillEndAddr, 0xFFu);
    EXPECT_EQ(tool->sstabData, 1);
    // 30-FF already fits external RAM, so the range is kept and only the tab moves, to 2.
    optGridFlashRam_Click(*tool, d, Grid::ExtRam);
    EXPECT_EQ(d.txtStartAddr, "30");
    EXPECT_EQ(d.txtEndAddr, "FF");
    EXPECT_EQ(tool->sstabData, 2);
    d.txtEndAddr = "";
    // An empty end text is not stored.
    txtEndAddr_Change(*tool, d); // emptied while typing: the stored end stays
    EXPECT_EQ(tool->FillEndAddr, 0xFFu);
    d.txtStartAddr = "C000";
    txtStartAddr_Change(*tool, d);
    d.txtEndAddr = "FFFF";
    txtEndAddr_Change(*tool, d);
    // A start of C000 lies past external RAM's last cell, AFF, so the range becomes 000 to AFF,
    // shown with three digits.
    optGridFlashRam_Click(*tool, d, Grid::ExtRam);
    EXPECT_EQ(d.txtStartAddr, "000");
    EXPECT_EQ(d.txtEndAddr, "AFF");
    EXPECT_EQ(tool->FillEndAddr, 0xAFFu);
    // 000 fits flash as it is, so the start text is kept; the tab returns to 0.
    optGridFlashRam_Click(*tool, d, Grid::Flash);
    EXPECT_EQ(d.txtStartAddr, "000");
    EXPECT_EQ(tool->sstabData, 0);
}

} // namespace
