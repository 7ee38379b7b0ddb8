/*
 * Handles the part fill dialog: reading hex addresses and a byte value in a chosen base, keeping
 * the typed range in ToolState, and filling a checked range of the chosen grid's bytes. Address
 * boxes store their value into ToolState on each change, while the fill itself rereads the boxes
 * and checks them in a fixed order, reporting only the first failure. A successful fill writes
 * through ToolState::bytes and redraws through RefreshGridRange, which also marks RAM cells shown.
 */
#include "flashtool/PartFill.h"

#include "app/FaceText.h"
#include "app/ImageViews.h"
#include "flashtool/CellTip.h"
#include "flashtool/MemoryGrids.h"
#include "platform/Numbers.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

namespace flashtool {
namespace {

std::string trimmed(const std::string& s) {
    // Spaces and tabs are cut from both ends; an all-blank text gives "".
    const auto b = s.find_first_not_of(" \t");
    if (b == std::string::npos) return {};
    return s.substr(b, s.find_last_not_of(" \t") - b + 1);
}

bool onlyOf(const std::string& s, const char* digits) {
    // An empty text is no number, so an emptied box never counts as 0.
    return !s.empty() && s.find_first_not_of(digits) == std::string::npos;
}

// A hex text as a number, nullopt when it is none.
std::optional<std::uint32_t> hexValue(const std::string& text) {
    const std::string s = trimmed(text);
    if (!onlyOf(s, "0123456789ABCDEFabcdef")) return std::nullopt;
    return B_To_D(H_To_B(s));
}

// v in upper-case hex digits, at least `width` of them.
std::string hexText(std::uint32_t v, int width = 0) {
    char buf[16];
    // The * takes the width from the argument list, e.g. 0x30 with width 4 gives "0030"; width 0
    // adds no padding.
    std::snprintf(buf, sizeof buf, "%0*X", width, static_cast<unsigned>(v));
    return buf;
}

void showTab(ToolState& t, int tab) {
    // The data tabs and the control tabs move to the same index.
    t.sstabData = t.sstabCtl = tab;
    view().WindowChanged();
}

// The number a value text stands for in its base, before any limit.
std::optional<std::uint32_t> rawValueOf(const std::string& text, int base) {
    const std::string s = trimmed(text);
    if (base == BaseHex) return hexValue(s);
    if (base == BaseDecimal) {
        // Digits beyond INT32_MAX give 0xFFFFFFFF so the caller reports "too big" rather than
        // "bad"; a sign such as "-5" fails both tests and is bad.
        if (auto n = platform::wholeNumber(s, 0, INT32_MAX)) return static_cast<std::uint32_t>(*n);
        if (onlyOf(s, "0123456789")) return 0xFFFFFFFF; // too long for any limit
        return std::nullopt;
    }
    if (base == BaseBinary && onlyOf(s, "01")) return B_To_D(s);
    return std::nullopt;
}

} // namespace

void PartFillLoad(const ToolState& t, PartFillDialog& d) {
    d.cboFillData = BaseHex;
    d.txtStartAddr = hexText(t.FillStartAddr, 4);
    d.txtEndAddr = hexText(t.FillEndAddr, 4);
}

void txtStartAddr_Change(ToolState& t, PartFillDialog& d) {
    // A hex value above the flash's last address is ignored, keeping the stored start.
    if (auto v = hexValue(d.txtStartAddr); v && *v <= model::map::FlashLastAddr) t.FillStartAddr = *v;
}

void txtEndAddr_Change(ToolState& t, PartFillDialog& d) {
    // A hex value above the flash's last address is ignored, keeping the stored end.
    if (auto v = hexValue(d.txtEndAddr); v && *v <= model::map::FlashLastAddr) t.FillEndAddr = *v;
}

void optGridFlashRam_Click(ToolState& t, PartFillDialog& d, radiolink::Grid target) {
    d.optGridFlashRam = target;
    const GridShape& shape = KindOf(target).shape;
    // A range moved into the target is shown in as many digits as the
    // target's last address: 30 / FF, 000 / AFF.
    const int width = static_cast<int>(hexText(shape.editLast).size());
    const auto outside = [&](std::uint32_t a) { return a < shape.editFirst || a > shape.editLast; };
    // The stored values are tested, not the box text, so an unfinished box that stored nothing is
    // judged by the earlier value.
    if (outside(t.FillStartAddr)) {
        d.txtStartAddr = hexText(shape.editFirst, width);
        // Running the change handler stores the new box text into ToolState as typing would.
        txtStartAddr_Change(t, d);
    }
    if (outside(t.FillEndAddr)) {
        d.txtEndAddr = hexText(shape.editLast, width);
        txtEndAddr_Change(t, d);
    }
    // TabOf gives the target's row, so the grid tabs show the chosen target.
    showTab(t, TabOf(target));
}

std::optional<std::uint8_t> FillValueOf(const std::string& text, int base) {
    const std::optional<std::uint32_t> v = rawValueOf(text, base);
    if (!v || *v > 0xFF) return std::nullopt;
    return static_cast<std::uint8_t>(*v);
}

FillOutcome cmdFillData_Click(ToolState& t, const PartFillDialog& d) {
    // The status says why too, in place of whatever was refused before.
    const auto refused = [&t](std::string why, FillField field) {
        Refuse(t, why);
        FillOutcome out;
        out.message = std::move(why);
        out.field = field;
        return out;
    };
    const radiolink::Grid grid = d.optGridFlashRam;
    const GridShape& shape = KindOf(grid).shape;
    // Start and end are first checked against the whole grid, not only its editable part.
    const std::uint32_t top = shape.size - 1;
    const std::optional<std::uint8_t> value = FillValueOf(d.txtFillData, d.cboFillData);
    // Parsing again without the byte limit tells "a number above FF" apart from "no number at
    // all".
    if (!value)
        return refused(rawValueOf(d.txtFillData, d.cboFillData) ? app::text(app::TextKey::ToolFillValueTooBig)
                                                                : app::text(app::TextKey::ToolFillBadValue),
                       FillField::Value);
    const std::optional<std::uint32_t> start = hexValue(d.txtStartAddr), end = hexValue(d.txtEndAddr);
    // Appended to the start and end messages, e.g. a top of 0xFF gives "FF".
    const std::string range = hexText(top);
    if (!start || *start > top)
        return refused(app::text(app::TextKey::ToolFillBadStart) + range, FillField::Start);
    if (!end || *end > top) return refused(app::text(app::TextKey::ToolFillBadEnd) + range, FillField::End);
    if (*start > *end) return refused(app::text(app::TextKey::ToolFillStartAboveEnd), FillField::Range);
    // The editable range is checked last, after the order check, so a reversed range is reported
    // as such.
    if (*start < shape.editFirst || *end > shape.editLast)
        return refused(app::text(app::TextKey::ToolCellNotEditable), FillField::Range);
    FillOutcome out;
    out.filled = true;
    out.first = *start;
    out.last = *end;
    std::uint8_t* bytes = t.bytes(grid);
    // end + 1 because the range is inclusive; a single cell has start equal to end.
    std::fill(bytes + *start, bytes + *end + 1, *value);
    ClearRefusal(t);
    RefreshGridRange(t, grid, *start, *end);
    if (grid == radiolink::Grid::Flash) platform::host<app::AlignmentDisplayHost>().AdjParaShow();
    return out;
}

} // namespace flashtool
