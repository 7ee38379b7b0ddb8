/*
 * Parses typed tone texts into either a decimal frequency or a DCS code, and runs the pending-tone
 * cycle of the channel grid. OpenToneBox records the cell and text in ChMemState, SetToneText
 * updates that text, and PendingToneCells works out what the row should show meanwhile. CommitTone
 * writes into ChCtdcs and the image, while CancelTone or DropToneNoLongerTaken drop the tone.
 * Every exit goes through forget(), which empties the state and clears the overlays shown in the
 * row.
 */
#include "channels/ToneBox.h"

#include "channels/ChGridEdit.h"
#include "model/ChTable.h"

#include "app/ErrorReporter.h"
#include "platform/Failure.h"
#include "platform/Numbers.h"

namespace channels {
namespace {

bool octal(char c) {
    return c >= '0' && c <= '7';
}

// Returns '\0' past the end, which is not octal, so short texts fail dcs() without going out of
// bounds.
char at(std::string_view text, std::size_t i) {
    return i < text.size() ? text[i] : '\0';
}

std::optional<std::string> dcs(char d1, char d2, char d3, char suffix) {
    if (!octal(d1) || !octal(d2) || !octal(d3)) return std::nullopt;
    char kind = suffix == 'I' || suffix == 'i' ? 'I' : 'N';
    return std::string{'D', d1, d2, d3, kind};
}

} // namespace

std::optional<std::string> NormalizeTone(std::string_view text) {
    if (std::optional<double> number = platform::parseNumber(text)) {
        const double d = platform::roundHalfEven(*number * 10);
        // 60.0-265.0 Hz in tenths. "123" gives 1230, so it is 123.0 Hz, not a DCS code.
        if (d >= 600 && d <= 2650) {
            const int tenths = static_cast<int>(d);
            return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
        }
        // A number outside the band falls back to its first three characters: "023" gives 23.0 Hz,
        // which is too low, so the result is "D023N". "23.5" fails because '.' is not octal.
        return dcs(at(text, 0), at(text, 1), at(text, 2), 'N');
    }
    // Only an upper-case "D" leads a DCS code.
    const std::size_t first = at(text, 0) == 'D' ? 1 : 0;
    return dcs(at(text, first), at(text, first + 1), at(text, first + 2), at(text, first + 3));
}

std::string StoredTone(const model::ModelState& m, std::string_view text) {
    return NormalizeTone(text).value_or(m.CtdcsNoneText);
}

namespace {

bool pending(const ChMemState& s) {
    // forget() sets the column to 0, so no tone is pending after it runs.
    return s.CtdcsEditCol == ColRxTone || s.CtdcsEditCol == ColTxTone;
}

// Whether the grid has the tone cells of row, and the frequency cells the
// commit reads.
bool toneRow(const model::ModelState& m, int row) {
    // Demands only ColRxTone; ColTxTone is checked separately by each caller against ChColCount.
    return row >= 1 && row <= m.ChCount && m.ChColCount >= ColRxTone;
}

void showPending(const model::ModelState& m, const ChMemState& s, ChGridView& view) {
    for (const ToneCellShown& cell : PendingToneCells(m, s, view))
        view.SetChGridShown(s.CtdcsEditRow, cell.col, cell.text);
}

// No tone pending any more; its row shows its own tones again.
void forget(const model::ModelState& m, ChMemState& s, ChGridView& view) {
    const int row = s.CtdcsEditRow;
    // The row is cached first, because the overlays are cleared after the state is reset.
    s.CtdcsEditRow = 0;
    s.CtdcsEditCol = 0;
    s.CtdcsEditText.clear();
    if (!toneRow(m, row)) return;
    for (int col : {ColRxTone, ColTxTone})
        if (col <= m.ChColCount) view.ClearChGridShown(row, col);
}

} // namespace

void OpenToneBox(model::ModelState& m, ChMemState& s, ChGridView& view, int row, int col) {
    if (row < 1 || row > m.ChCount || (col != ColRxTone && col != ColTxTone))
        throw platform::Failure("No tone cell at row " + std::to_string(row) + ", column " +
                                std::to_string(col));
    view.SetChGridCurrent(row, col);
    // A tone pending elsewhere is dropped, not committed, and its row shows its own tones again.
    if (pending(s)) forget(m, s, view);
    s.CtdcsEditRow = row;
    s.CtdcsEditCol = col;
    // Index 0 holds the receive tone and index 1 the transmit tone.
    s.CtdcsEditText = m.ChCtdcs[row][col == ColRxTone ? 0 : 1];
    view.SetCtdcsText(s.CtdcsEditText);
    showPending(m, s, view);
}

void SetToneText(const model::ModelState& m, ChMemState& s, ChGridView& view, const std::string& text) {
    if (!pending(s)) return;
    s.CtdcsEditText = text;
    app::Guarded("frmChMem->cboGridChCtdcs_Change", [&] { showPending(m, s, view); });
}

std::vector<ToneCellShown> PendingToneCells(const model::ModelState& m, const ChMemState& s,
                                            ChGridView& view) {
    const int row = s.CtdcsEditRow, col = s.CtdcsEditCol;
    // Returns nothing when the pending row or column is no longer in the grid.
    if (!pending(s) || !toneRow(m, row) || col > m.ChColCount) return {};
    const std::string stored = StoredTone(m, s.CtdcsEditText);
    // As the commit: a tone alone makes no channel, and no transmit side either.
    const bool receives = !view.ChGridText(row, ColRxFre).empty();
    const bool transmits = receives && !view.ChGridText(row, ColTxFre).empty();
    std::vector<ToneCellShown> cells;
    // Editing the transmit tone on a receiving channel leaves the receive cell alone. Without a
    // receive frequency, both cells show empty whichever one is being edited.
    if (col == ColRxTone || !receives)
        cells.push_back({ColRxTone, col == ColRxTone && receives ? stored : ""});
    if (m.ChColCount >= ColTxTone) cells.push_back({ColTxTone, transmits ? stored : ""});
    return cells;
}

bool CommitTone(model::ModelState& m, ChMemState& s, const app::ShellState& shell, ChGridView& view) {
    // Row and column are captured before forget() clears them inside the guarded block.
    const int row = s.CtdcsEditRow, col = s.CtdcsEditCol;
    if (!pending(s)) return false;
    const std::string text = s.CtdcsEditText;
    return app::Guarded("frmChMem->cboGridChCtdcs_LostFocus", [&] {
        // Forgotten first: a later commit (Save, Write, the next focus
        // change) must not carry this text into other data.
        forget(m, s, view);
        if (FaceLocked(shell)) {
            view.HideCtdcs();
            return;
        }
        if (row < 1 || row > m.ChCount) throw platform::Failure("No channel row " + std::to_string(row));
        const std::string stored = StoredTone(m, text);
        // A text that is no tone stays in the drop-down as typed.
        if (stored != m.CtdcsNoneText) view.SetCtdcsText(stored);
        if (col == ColRxTone) {
            m.ChCtdcs[row][0] = stored;
            view.SetChGridText(row, ColRxTone, stored);
            // A receive tone is always copied to the transmit side, overwriting any transmit tone.
            m.ChCtdcs[row][1] = m.ChCtdcs[row][0];
            view.SetChGridText(row, ColTxTone, view.ChGridText(row, ColRxTone));
        } else {
            m.ChCtdcs[row][1] = stored;
            view.SetChGridText(row, ColTxTone, stored);
        }
        // A tone alone makes no channel, and no transmit side either.
        if (view.ChGridText(row, ColRxFre).empty())
            ClearChannelRow(m, shell, view, row);
        else if (view.ChGridText(row, ColTxFre).empty())
            TransmitOff(m, shell, view, row);
        view.HideCtdcs();
        // Runs last, so the image gets the table after any row clearing or transmit-off step.
        model::ChInfoToIicDat(m);
    });
}

void EnterTone(model::ModelState& m, ChMemState& s, const app::ShellState& shell, ChGridView& view) {
    // Captured before CommitTone, which forgets them.
    const int row = s.CtdcsEditRow, col = s.CtdcsEditCol;
    if (!CommitTone(m, s, shell, view)) {
        // Nothing was pending, or storing it failed: the drop-down goes all
        // the same, and the cell stays current.
        view.HideCtdcs();
        return;
    }
    if (col != ColRxTone || FaceLocked(shell)) return;
    // Moves to the transmit tone only when a click there would open its tone box.
    if (ClickAction(m, row, ColTxTone) == ClickTarget::OpenTxTone) view.SetChGridCurrent(row, ColTxTone);
}

void CancelTone(const model::ModelState& m, ChMemState& s, ChGridView& view) {
    forget(m, s, view);
    view.HideCtdcs();
}

void DropToneNoLongerTaken(const model::ModelState& m, ChMemState& s, ChGridView& view) {
    const int row = s.CtdcsEditRow, col = s.CtdcsEditCol;
    // The row is checked against ChTableLast rather than ChCount, so a row past the current
    // channels can still reach ClickAction.
    if (!pending(s) || row < 1 || row > model::ChTableLast) return;
    if (ClickAction(m, row, col) != (col == ColRxTone ? ClickTarget::OpenRxTone : ClickTarget::OpenTxTone))
        CancelTone(m, s, view);
    else
        showPending(m, s, view);
}

} // namespace channels
