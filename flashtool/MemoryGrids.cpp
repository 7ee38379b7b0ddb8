/*
 * Keeps the tool window's three grids in step with the bytes they show: RAM ranges become shown,
 * flash ranges are refreshed, transferred ranges are coloured, typed cells are stored, and the
 * flash image is scanned for changes against a shadow copy. All of it works on one ToolState and
 * tells the registered view through view() what to draw again. The tip box follows one cell
 * (tipCell), and every range refresh rebuilds its text when that cell falls inside the range, so
 * the tip never shows a stale byte.
 */
#include "flashtool/MemoryGrids.h"

#include "app/FaceText.h"
#include "app/ImageViews.h"
#include "flashtool/CellTip.h"

#include <algorithm>
#include <utility>

namespace flashtool {

using radiolink::Grid;

namespace {

// The tip box shows the tip of the cell of address a and follows it from
// now on; an empty cell leaves the box as it is (false).
bool showTip(ToolState& t, Grid grid, std::uint32_t a) {
    // CellText gives "" for an address past the grid or a RAM cell not yet shown, so such a cell
    // neither moves the followed cell nor touches the tip box.
    const std::string text = CellText(t, grid, a);
    if (text.empty()) return false;
    // The followed cell is set even when the text below turns out unchanged, so later refreshes of
    // this address rebuild the tip through followTip.
    t.tipCell = TipCell{grid, a};
    std::string tip = CellTipText(a, text);
    // The view hears of the tip only on a real change; hovering over many cells with equal tips
    // sends no TipChanged.
    if (tip != t.txtAddrNote) {
        t.txtAddrNote = std::move(tip);
        view().TipChanged();
    }
    return true;
}

// The tip box shows the current value of its cell: built again when the
// cell is among first..last.
void followTip(ToolState& t, Grid grid, std::uint32_t first, std::uint32_t last) {
    // With no followed cell, or one in another grid or outside first..last, the tip box is left as
    // it is.
    if (t.tipCell && t.tipCell->grid == grid && t.tipCell->address >= first && t.tipCell->address <= last)
        showTip(t, grid, t.tipCell->address);
}

void showRam(ToolState& t, GridState& g, std::uint32_t first, std::uint32_t last) {
    // Clamps to the grid's final address, e.g. size 0x100 and last 0x1FF gives 0xFF; a first
    // beyond the grid then makes first > last and nothing happens.
    last = std::min(last, g.shape.size - 1);
    if (first > last) return;
    // Once set, shown stays true, so CellText returns the byte from now on.
    std::fill(g.shown.begin() + first, g.shown.begin() + last + 1, true);
    view().GridChanged(g.shape.grid, first, last);
    followTip(t, g.shape.grid, first, last);
}

void makeCurrent(GridState& g, Cell cell) {
    g.current = cell;
    view().GridScrolled(g.shape.grid, cell);
}

} // namespace

void ShowStatus(ToolState& t, const std::string& text, radiolink::StatusMark mark) {
    t.link.frmMain.lblComStatus = text;
    t.link.frmMain.imgComOk = mark;
    view().WindowChanged();
}

void Refuse(ToolState& t, const std::string& why) {
    ShowStatus(t, why, radiolink::StatusMark::Refusal);
}

void ClearRefusal(ToolState& t) {
    if (t.link.frmMain.imgComOk == radiolink::StatusMark::Refusal)
        ShowStatus(t, {}, radiolink::StatusMark::None);
}

std::string CellText(const ToolState& t, Grid grid, std::uint32_t address) {
    const GridState& g = t.grid(grid);
    if (address >= g.shape.size) return {};
    if (grid != Grid::Flash && !g.shown[address]) return {};
    return ByteText(t.bytes(grid)[address]);
}

void RefreshFlashRange(ToolState& t, std::uint32_t first, std::uint32_t last) {
    last = std::min<std::uint32_t>(last, model::map::FlashLastAddr);
    if (first > last) return;
    view().GridChanged(Grid::Flash, first, last);
    followTip(t, Grid::Flash, first, last);
}

void ShowInRamGrid(ToolState& t, std::uint32_t first, std::uint32_t last) {
    showRam(t, t.inRam, first, last);
}

void ShowExtRamGrid(ToolState& t, std::uint32_t first, std::uint32_t last) {
    showRam(t, t.extRam, first, last);
}

void RefreshGridRange(ToolState& t, Grid grid, std::uint32_t first, std::uint32_t last) {
    if (grid == Grid::Flash) {
        RefreshFlashRange(t, first, last);
    } else {
        showRam(t, t.grid(grid), first, last);
    }
}

void MarkGridCells(ToolState& t, int mode, Grid grid, int first, int count) {
    GridState& g = t.grid(grid);
    // Mode 2 ignores first and count and paints the whole grid.
    if (mode == 2) {
        std::fill(g.fore.begin(), g.fore.end(), Black);
        view().GridChanged(grid, 0, g.shape.size - 1);
        return;
    }
    // Mode 0 from an unticked colour box, an empty count or a negative start leaves everything
    // untouched.
    if (mode != 1 || count <= 0 || first < 0) return;
    const auto from = static_cast<std::uint32_t>(first);
    if (from >= g.shape.size) return;
    // The end is clamped to the grid, e.g. from 0xF0, count 0x20, size 0x100: min(0x110, 0x100) -
    // 1 = 0xFF.
    const std::uint32_t to =
        std::min<std::uint32_t>(from + static_cast<std::uint32_t>(count), g.shape.size) - 1;
    for (std::uint32_t a = from; a <= to; ++a) g.fore[a] = GroupColour(a);
    view().GridChanged(grid, from, to);
    // The last marked cell becomes current and is scrolled into view.
    makeCurrent(g, CellOf(to));
}

CellEdit EditCell(ToolState& t, Grid grid, int row, int col, std::string_view text) {
    GridState& g = t.grid(grid);
    const std::optional<std::uint32_t> a = AddressOf(g.shape, row, col);
    // A cell with no address gives the default result: not stored, empty text.
    if (!a) return {};
    // Read before parsing so a refused edit can hand back the text the cell showed before.
    const std::string before = CellText(t, grid, *a);
    const std::optional<std::uint8_t> value = ParseCellText(text);
    const bool editable = *a >= g.shape.editFirst && *a <= g.shape.editLast;
    if (!value || !editable) {
        // The cell shows its byte again; the status says why.
        Refuse(t, editable ? app::text(app::TextKey::ToolCellTooBig)
                           : app::text(app::TextKey::ToolCellNotEditable));
        return {false, before};
    }
    t.bytes(grid)[*a] = *value;
    ClearRefusal(t);
    // Set before the refresh so followTip rebuilds the tip with the new byte.
    t.tipCell = TipCell{grid, *a};
    // For a RAM grid this also marks the cell shown.
    RefreshGridRange(t, grid, *a, *a);
    if (grid == Grid::Flash) platform::host<app::AlignmentDisplayHost>().AdjParaShow();
    return {true, CellText(t, grid, *a)};
}

FlashScan RefreshGridFlash(ToolState& t) {
    FlashScan scan;
    const std::uint8_t* image = t.image.data();
    std::uint8_t* shadow = t.FlashShadow.data();
    // Every byte of the first 0x10000 addresses is compared; each changed one is copied into the
    // shadow so the next scan sees it as unchanged.
    for (std::uint32_t i = 0; i < 0x10000; ++i) {
        if (shadow[i] == image[i]) continue;
        shadow[i] = image[i];
        // The first change found resets all colours to black, so only this scan's changes end up
        // red; a scan with no change leaves the old colours.
        if (scan.changed++ == 0) {
            std::fill(t.flash.fore.begin(), t.flash.fore.end(), Black);
            scan.first = i;
        }
        t.flash.fore[i] = ChangedColour;
        scan.last = i;
    }
    // With no change the view is not told anything and first and last stay 0.
    if (scan.changed == 0) return scan;
    view().GridChanged(Grid::Flash, 0, model::map::FlashLastAddr);
    const Cell cell = CellOf(scan.last);
    makeCurrent(t.flash, cell);
    // Makes the cell current again and updates the tip box; the returned tip is not needed here.
    CellTipHint(t, Grid::Flash, cell.row, cell.col);
    return scan;
}

std::optional<std::string> CellTipHint(ToolState& t, Grid grid, int row, int col) {
    GridState& g = t.grid(grid);
    const std::optional<std::uint32_t> a = AddressOf(g.shape, row, col);
    if (!a) return std::nullopt;
    // The cell becomes current even when it is empty and no tip is built.
    g.current = {row, col};
    if (!showTip(t, grid, *a)) return std::nullopt;
    return t.txtAddrNote;
}

void ShowLoadedImage(ToolState& t, std::uint32_t count, std::uint32_t changedLast) {
    // The count is clamped to the flash's last address before use in both steps.
    count = std::min<std::uint32_t>(count, model::map::FlashLastAddr);
    // The grid shows the image as it now stands, display step or not.
    RefreshFlashRange(t, 0, std::max(count, changedLast));
    if (t.link.frmMain.chkSoftShowGrid.Value != 1) return;
    // count + 1 cells, because 0..count is inclusive; the colour box's value is the marking mode.
    MarkGridCells(t, t.link.frmMain.chkGridFlashColor.Value, Grid::Flash, 0, static_cast<int>(count) + 1);
    platform::host<app::AlignmentDisplayHost>().AdjParaShow();
}

void ToolHosts::ToolWindowChanged() {
    view().WindowChanged();
}

void ToolHosts::MarkGridCells(int mode, Grid grid, int start, int count) {
    flashtool::MarkGridCells(t_, mode, grid, start, count);
}

void ToolHosts::ShowFlashCell(int row, int col) {
    // Only a data cell is scrolled to; the current cell is not changed.
    if (AddressOf(FlashGridShape, row, col)) view().GridScrolled(Grid::Flash, {row, col});
}

void ToolHosts::ShowInRamGrid(int first, int last) {
    // Negative or reversed ranges are dropped before the ints turn unsigned.
    if (first >= 0 && last >= first) flashtool::ShowInRamGrid(t_, first, last);
}

void ToolHosts::ShowExtRamGrid(int first, int last) {
    if (first >= 0 && last >= first) flashtool::ShowExtRamGrid(t_, first, last);
}

void ToolHosts::AutoWriteRestarted() {
    view().AutoWriteRestarted();
}

void ToolHosts::RefreshFlashRange(int first, int last) {
    // Negative or reversed ranges are dropped before the ints turn unsigned.
    if (first >= 0 && last >= first) flashtool::RefreshFlashRange(t_, first, last);
}

} // namespace flashtool
