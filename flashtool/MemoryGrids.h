#pragma once
// The operations on the tool window's grids: what a cell shows, the edits,
// the colour marking of transferred ranges, the change scan of the flash
// image, the cell tips, and the HEX loader's display step.
#include "app/ImageViews.h"
#include "flashtool/ToolState.h"
#include "link/LinkHosts.h"

#include <optional>
#include <string>
#include <string_view>

namespace flashtool {

// The window's status line shows text, with the mark beside it.
void ShowStatus(ToolState& t, const std::string& text, radiolink::StatusMark mark);
// The status says why what the user asked was not done.
void Refuse(ToolState& t, const std::string& why);
// What the user asked next was done: a refusal in the status is over.
void ClearRefusal(ToolState& t);

// The text of the cell of address a: flash always the image byte, a RAM
// grid its byte once shown, else "".
std::string CellText(const ToolState& t, radiolink::Grid grid, std::uint32_t address);

// Range refresh of the flash grid after image bytes first..last changed.
// Here, and after the RAM bytes below, the tip box shows the current value
// of its cell when that cell is among them.
void RefreshFlashRange(ToolState& t, std::uint32_t first, std::uint32_t last);
// The RAM bytes first..last into their cells.
void ShowInRamGrid(ToolState& t, std::uint32_t first, std::uint32_t last);
void ShowExtRamGrid(ToolState& t, std::uint32_t first, std::uint32_t last);
// Either of the above for the bytes first..last of a grid.
void RefreshGridRange(ToolState& t, radiolink::Grid grid, std::uint32_t first, std::uint32_t last);

// Mode 2: every data cell of the grid black. Mode 1: the cells of
// first..first+count-1 in their column-group colour, the last of them made
// current and brought into view. Any other mode (an unticked colour box
// passes 0) does nothing.
void MarkGridCells(ToolState& t, int mode, radiolink::Grid grid, int first, int count);

struct CellEdit {
    bool stored = false;
    std::string text; // what the cell shows afterwards
};
// A text typed into a cell: its byte goes into the memory and the cell shows
// it in two digits ("5" shows "05", an emptied cell stores 0 and shows
// "00"). A value above 0xFF, or a cell outside the grid's edit range (the
// internal RAM grid takes 0x30-0xFF), is refused: nothing is stored, the
// cell keeps its text and the tool window's status says why. A byte
// stored takes a refusal out of the status, and the tip box shows the
// cell. A flash edit then runs the alignment display.
CellEdit EditCell(ToolState& t, radiolink::Grid grid, int row, int col, std::string_view text);

// RefreshGridFlash: compares the image with FlashShadow, takes the changed
// bytes into the shadow and, when any changed, paints every cell black and
// the changed ones red, makes the last changed cell current and puts its tip
// into the tip box. So after each scan exactly the bytes changed since the
// previous one are red.
struct FlashScan {
    int changed = 0;
    std::uint32_t first = 0, last = 0; // lowest and highest changed address
};
FlashScan RefreshGridFlash(ToolState& t);

// GridFlashCellTipHint and its RAM twins: for a data cell, makes it current
// and, unless it is empty, builds its tip into the tip box and returns it
// (for the grid's tool tip); the view hears of the tip only when its text
// changed. The tip box then follows that cell's value. Header cells do
// nothing.
std::optional<std::string> CellTipHint(ToolState& t, radiolink::Grid grid, int row, int col);

// The HEX loader's display step after a load that filled 0..count: only
// while the show-in-grid box is ticked, the cells 0..count are marked by
// the flash colour box and the alignment display runs. The grid shows the
// loaded bytes (0..changedLast, at least 0..count) in any case, so that it
// never shows stale bytes that a later edit would take back in.
void ShowLoadedImage(ToolState& t, std::uint32_t count, std::uint32_t changedLast = 0);

// What the link and the data-file reader ask of the tool window's grids,
// answered over a ToolState: the program registers one over tool() at
// start-up, tests one over their own. An edit takes in only the cell typed
// into, so there is no snapshot of the RAM grids' texts to keep.
class ToolHosts : public radiolink::ToolWindowHost, public app::FlashGridHost {
  public:
    explicit ToolHosts(ToolState& t) : t_(t) {}
    // radiolink::ToolWindowHost
    void ToolWindowChanged() override;
    void MarkGridCells(int mode, radiolink::Grid grid, int start, int count) override;
    void ShowFlashCell(int row, int col) override;
    void ShowInRamGrid(int first, int last) override;
    void ShowExtRamGrid(int first, int last) override;
    void AutoWriteRestarted() override;
    // app::FlashGridHost
    void RefreshFlashRange(int first, int last) override;

  private:
    ToolState& t_;
};

} // namespace flashtool
