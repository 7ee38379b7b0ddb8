/*
 * Shows and edits the channel grid for the channel memory page. Each edit handler takes a cell
 * (row, col) from the grid view, updates the channel table (ChInfo, 10 Hz counts or option values)
 * and the tone texts (ChCtdcs), redraws the cells it touched, then encodes the whole table into
 * the image with ChInfoToIicDat. ShowChTblGrid runs the other way, decoding the image into the
 * table before filling every row. Handlers run inside app::Guarded, so a Failure thrown by
 * checkRow or optionText ends that handler or show step only.
 */
#include "channels/ChGridEdit.h"

#include "channels/ToneBox.h"
#include "model/Bands.h"
#include "model/ChTable.h"
#include "model/ImageMap.h"
#include "model/NameFields.h"

#include "app/ErrorReporter.h"
#include "platform/Failure.h"
#include "platform/Numbers.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace channels {
namespace {

using model::NoFre;

constexpr std::int32_t LowestFre = 10000000;  // 100.00000 MHz
constexpr std::int32_t HighestFre = 99900000; // 999.00000 MHz

// A layout asking for more columns than the table has fields is cut to ChFieldLast, and a negative
// count gives 0, so the column loops below run not at all.
int columnCount(const model::ModelState& m) {
    return std::clamp<int>(m.ChColCount, 0, model::ChFieldLast);
}

// Rows run 1..ChCount; row 0 and any row past the count throw, which the caller's Guarded reports.
void checkRow(const model::ModelState& m, int row) {
    if (row < 1 || row > m.ChCount) throw platform::Failure("No channel row " + std::to_string(row));
}

// A frequency outside band 1's valid range, in another band or in none, takes OtherBandColor.
std::int32_t bandColour(const model::ModelState& m, const app::ShellState& shell, std::int32_t f) {
    return ColourNumber(model::InBand1ValidRange(m, f) ? shell.Band1Color : shell.OtherBandColor);
}

// The text of option value v of column c; an item outside the list fails.
const std::string& optionText(const model::ModelState& m, int c, std::int32_t v) {
    // Value v sits at item v + 3, after the list text, the item count and the default at items
    // 0-2: value 0 is item 3, value 2 is item 5.
    if (v + 3 < 0 || v + 3 >= model::ChColListItems)
        throw platform::Failure("Column " + std::to_string(c) + " has no text for value " +
                                std::to_string(v));
    return m.ChColList[c][static_cast<std::size_t>(v + 3)];
}

// %03d pads to at least three digits: row 7 gives "CH-007", row 1234 gives "CH-1234".
std::string defaultName(int row) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "CH-%03d", row);
    return buf;
}

// The position of text among the items of a drop-down list, -1 for none. A
// leading "|" only lets the user type a text of his own.
std::int32_t listPosition(const std::string& list, const std::string& text) {
    // Items are the texts between bars, empty ones counted. For list "|A|B" and text "B": start 1,
    // "A" fails, start 3 at position 1, no bar is left and "B" matches, giving 1.
    std::int32_t position = 0;
    std::size_t start = list.starts_with('|') ? 1 : 0;
    while (true) {
        std::size_t bar = list.find('|', start);
        if (list.compare(start, bar == std::string::npos ? std::string::npos : bar - start, text) == 0)
            return position;
        if (bar == std::string::npos) return -1;
        start = bar + 1;
        ++position;
    }
}

// The name column is drawn from the row's name codes instead of an option text.
void ChParaShow(model::ModelState& m, ChGridView& view, int ch) {
    for (int c = FirstOptionCol; c <= columnCount(m); ++c) {
        if (c == ColName)
            model::ChNameCharShow(m, ch);
        else
            view.SetChGridText(ch, c, optionText(m, c, m.ChInfo[ch][c]));
    }
}

void storeFrequency(model::ModelState& m, const app::ShellState& shell, ChGridView& view, int row, int col,
                    const std::string& text) {
    const std::int32_t f = EnteredFre(m, text);
    // Read before the store below, which would overwrite a NoFre transmit value in the transmit
    // column.
    const bool transmitWasOff = m.ChInfo[row][ColTxFre] == NoFre;
    m.ChInfo[row][col] = f;
    view.SetChGridText(row, col, FreCellText(f));
    const std::int32_t colour = bandColour(m, shell, f);
    view.SetChGridTextColor(row, col, colour);

    if (col == ColRxFre) {
        // A receive frequency in a row without tones starts a new channel.
        if (view.ChGridText(row, ColRxTone).empty()) {
            view.SetChGridText(row, ColRxTone, m.CtdcsNoneText);
            m.ChCtdcs[row][0] = m.CtdcsNoneText;
            if (view.ChGridText(row, ColTxFre).empty()) {
                view.SetChGridText(row, ColTxFre, view.ChGridText(row, ColRxFre));
                view.SetChGridTextColor(row, ColTxFre, colour);
                view.SetChGridText(row, ColTxTone, view.ChGridText(row, ColRxTone));
                m.ChCtdcs[row][1] = view.ChGridText(row, ColTxTone);
                m.ChInfo[row][ColTxFre] = m.ChInfo[row][ColRxFre];
            }
            // Each option column takes the default value held in item 2 of its list; a name typed
            // earlier stays, and only a blank name gets CH-nnn.
            for (int c = FirstOptionCol; c <= columnCount(m); ++c) {
                if (c == ColName) {
                    if (view.ChGridText(row, c).empty()) {
                        view.SetChGridText(row, c, defaultName(row));
                        ChNameEdit(m, view, row);
                    }
                } else {
                    m.ChInfo[row][c] = platform::toInt16(m.ChColList[c][2]);
                    view.SetChGridText(row, c, optionText(m, c, m.ChInfo[row][c]));
                }
            }
        }
        // After a receive edit the current cell moves on to the transmit frequency; after a
        // transmit edit, to the receive tone.
        view.SetChGridCurrent(row, ColTxFre);
    } else {
        // A transmit frequency for a channel whose transmit was off takes
        // the receive tone, whatever tone text the off side still held.
        if (transmitWasOff || m.ChCtdcs[row][1].empty())
            view.SetChGridText(row, ColTxTone, view.ChGridText(row, ColRxTone));
        // From here the model's transmit tone text matches the cell, whether the cell was refilled
        // or kept.
        m.ChCtdcs[row][1] = view.ChGridText(row, ColTxTone);
        view.SetChGridCurrent(row, ColRxTone);
    }
}

} // namespace

// Example 40012500: 12500 + 100000 gives "112500", whose last five digits "12500" lose their
// trailing zeros to "125", giving "400.125". 13600000 gives "136" with no point. The added 100000
// keeps the fraction's leading zeros, and the long long absolute value holds INT32_MIN.
std::string FreCellText(std::int32_t f) {
    const long long v = std::llabs(static_cast<long long>(f));
    std::string fraction = std::to_string(v % 100000 + 100000).substr(1);
    while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
    return (f < 0 ? "-" : "") + std::to_string(v / 100000) + (fraction.empty() ? "" : "." + fraction);
}

// Typed MHz times 100000 is rounded to 10 Hz units. The count's decimal text passes through
// ModifyTxRxFre, and the result is clamped to LowestFre..HighestFre before the pull into a valid
// range.
std::int32_t EnteredFre(const model::ModelState& m, const std::string& typed) {
    const double mhz = platform::toDouble(typed);
    // Too large for a count of 10 Hz: beyond that end of the range.
    std::int32_t f = platform::roundedNumber(mhz * 100000, INT32_MIN, INT32_MAX)
                         .value_or(mhz > 0 ? HighestFre : LowestFre);
    f = model::ModifyTxRxFre(std::to_string(f)).value_or(0);
    // A count ModifyTxRxFre rejects becomes 0 and leaves this clamp as LowestFre.
    f = std::clamp(f, LowestFre, HighestFre);
    const auto& v = m.ValidFreRange;
    if (model::InValidRange(m, f)) return f;
    // Outside the valid range, a value up to v[3] goes to v[1] when at least v[1], or to v[0] when
    // below v[0]; above v[3] it goes to v[5] when past it, or up to v[4] when below it. Any other
    // value comes back unchanged.
    if (f <= v[3]) {
        if (f >= v[1]) return v[1];
        if (f < v[0]) return v[0];
    } else {
        if (f > v[5]) return v[5];
        if (f < v[4]) return v[4];
    }
    return f;
}

void ClearChannelRow(model::ModelState& m, const app::ShellState& shell, ChGridView& view, int row) {
    const std::int32_t empty = ColourNumber(shell.EmptyCellColor);
    // Every shown column, frequencies and options alike, becomes NoFre, and ChCleared marks the
    // row.
    for (int c = 1; c <= columnCount(m); ++c) {
        m.ChInfo[row][c] = NoFre;
        view.SetChGridText(row, c, "");
        view.SetChGridTextColor(row, c, empty);
    }
    m.ChCtdcs[row][0].clear();
    m.ChCtdcs[row][1].clear();
    m.ChCleared[row] = true;
}

void TransmitOff(model::ModelState& m, const app::ShellState& shell, ChGridView& view, int row) {
    const std::int32_t empty = ColourNumber(shell.EmptyCellColor);
    // The receive side, options and name stay. With transmit at NoFre, BeforeEdit refuses the
    // transmit tone cell, and a later transmit frequency takes the receive tone.
    m.ChInfo[row][ColTxFre] = NoFre;
    for (int c : {ColTxFre, ColTxTone}) {
        view.SetChGridText(row, c, "");
        view.SetChGridTextColor(row, c, empty);
    }
    m.ChCtdcs[row][1].clear();
}

bool IsFixedColumnKey(const std::string& key) {
    for (const char* fixed : {"RxFre", "TxFre", "OFFSET", "CHNAME", "CtcssDcsDec", "CtcssDcsEnc"})
        if (key == fixed) return true;
    return false;
}

void ShowChTblGrid(model::ModelState& m, ChMemState& s, const app::ShellState& shell, ChGridView& view) {
    app::Guarded("modChMem->ShowChTblGrid", [&] {
        CancelTone(m, s, view);
        model::IicDatToChInfo(m);
        // The count is cut to the image's ChannelCount so decoding never reads past the channels
        // the image holds.
        const int count = std::clamp<int>(m.ChCount, 0, model::map::ChannelCount);
        // A layout of fewer columns shows the fields it has; the channel
        // table and the image keep the others.
        const int cols = columnCount(m);
        for (int ch = 1; ch <= count; ++ch) {
            const auto& f = m.ChInfo[ch];
            // An empty channel blanks every shown cell and skips its shows.
            if (f[ColRxFre] == NoFre) {
                for (int c = 1; c <= cols; ++c) view.SetChGridText(ch, c, "");
                continue;
            }
            // Each show procedure's failure ends only that procedure.
            app::Guarded("modChMem->ChParaShow", [&] { ChParaShow(m, view, ch); });
            if (cols >= ColRxFre)
                app::Guarded("modChMem->RxFreShow", [&] {
                    view.SetChGridText(ch, ColRxFre, FreCellText(f[ColRxFre]));
                    view.SetChGridTextColor(ch, ColRxFre, bandColour(m, shell, f[ColRxFre]));
                });
            if (cols >= ColTxFre)
                app::Guarded("modChMem->TxFreShow", [&] {
                    const bool off = f[ColTxFre] == NoFre;
                    view.SetChGridText(ch, ColTxFre, off ? "" : FreCellText(f[ColTxFre]));
                    if (!off) view.SetChGridTextColor(ch, ColTxFre, bandColour(m, shell, f[ColTxFre]));
                });
            if (cols >= ColRxTone)
                app::Guarded("modChMem->CtdcsDecShow",
                             [&] { view.SetChGridText(ch, ColRxTone, m.ChCtdcs[ch][0]); });
            if (cols >= ColTxTone)
                app::Guarded("modChMem->CtdcsEncShow", [&] {
                    // While transmit is off the tone cell stays blank, whatever ChCtdcs[ch][1]
                    // still holds.
                    view.SetChGridText(ch, ColTxTone, f[ColTxFre] == NoFre ? "" : m.ChCtdcs[ch][1]);
                });
        }
    });
}

BeforeEditResult BeforeEdit(const model::ModelState& m, const app::ShellState& shell, int row, int col) {
    BeforeEditResult r;
    // A locked grid opens no cell: nothing typed could be stored.
    r.cancel = FaceLocked(shell);
    // Cells outside the rows and shown columns return with setMode false and nothing cancelled.
    if (r.cancel || row < 1 || col < 1 || row > m.ChCount || col > columnCount(m)) return r;
    r.setMode = true;
    r.mode = EditModeFor(GridEvent::BeforeEdit, col);
    const auto& f = m.ChInfo[row];
    // An empty channel takes only a receive frequency.
    if (f[ColRxFre] == NoFre) {
        r.cancel = col != ColRxFre;
    } else if (col == ColTxTone && f[ColTxFre] == NoFre) {
        r.cancel = true;
    } else if (!IsFixedColumnKey(m.ChColList[col][0])) {
        r.hasComboList = true;
        r.comboList = m.ChColList[col][0];
    }
    return r;
}

void AfterEdit(model::ModelState& m, const app::ShellState& shell, ChGridView& view, int row, int col,
               const std::string& text) {
    if (FaceLocked(shell)) return;
    app::Guarded("frmChMem->vsfgGridCh_AfterEdit:", [&] {
        checkRow(m, row);
        // The tone cells are set through the tone drop-down only.
        if (col < 1 || col > columnCount(m) || col == ColRxTone || col == ColTxTone) return;
        // Field 0 of the row is set to 1 for every edit that reaches this point; DblClick does the
        // same.
        m.ChInfo[row][0] = 1;
        const bool number = platform::isNumeric(text);
        if (col == ColName) {
            ChNameEdit(m, view, row);
            return;
        }
        // Text that is no number clears the whole row in the receive column and turns transmit off
        // in the transmit column.
        if ((col == ColRxFre || col == ColTxFre) && number) {
            storeFrequency(m, shell, view, row, col, text);
        } else if (col == ColRxFre) {
            ClearChannelRow(m, shell, view, row);
            view.SetChGridCurrent(row, ColRxFre);
        } else if (col == ColTxFre) {
            TransmitOff(m, shell, view, row);
        } else {
            // Text found in no item of the list stores -1.
            m.ChInfo[row][col] = listPosition(m.ChColList[col][0], text);
        }
        model::ChInfoToIicDat(m);
    });
}

void ChNameEdit(model::ModelState& m, ChGridView& view, int row) {
    app::Guarded("frmChMem->ChNameEdit", [&] {
        checkRow(m, row);
        // ChNameCharSol turns the uppercased name into NameLength codes. Each code goes into the
        // image at ChNameAddr(row) + i and into ChNameDat, and the cell is redrawn from those
        // codes, so it shows only what was kept.
        std::string name = view.ChGridText(row, ColName);
        // The alphabet is ASCII; other characters are dropped whatever their case.
        for (char& ch : name)
            if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
        model::ChNameCharSol(m, name, model::map::NameLength);
        for (int i = 0; i < model::map::NameLength; ++i) {
            const auto code = static_cast<std::uint8_t>(m.ChNameCode[static_cast<std::size_t>(i)]);
            m.IicDat[model::map::ChNameAddr(row) + static_cast<std::size_t>(i)] = code;
            m.ChNameDat[row][static_cast<std::size_t>(i)] = code;
        }
        model::ChNameCharShow(m, row);
    });
}

ClickTarget ClickAction(const model::ModelState& m, int row, int col) {
    // The row is clamped to 0..ChTableLast, so a row outside the table reads row 0 or the last
    // row. Any click on an empty channel edits its receive frequency.
    const auto& f = m.ChInfo[static_cast<std::size_t>(std::clamp(row, 0, model::ChTableLast))];
    if (f[ColRxFre] == NoFre) return ClickTarget::EditRxFre;
    if (col == ColRxTone) return ClickTarget::OpenRxTone;
    if (col == ColTxTone) return f[ColTxFre] == NoFre ? ClickTarget::MoveToTxFre : ClickTarget::OpenTxTone;
    return ClickTarget::EditCell;
}

void DblClick(model::ModelState& m, const app::ShellState& shell, ChGridView& view, int row, int col) {
    if (FaceLocked(shell) || row < 1 || col < 1) return;
    app::Guarded("frmChMem->vsfgGridCh_DblClick:", [&] {
        checkRow(m, row);
        auto& f = m.ChInfo[row];
        if (f[ColRxFre] == NoFre || col == ColRxFre || col > columnCount(m)) return;
        f[0] = 1;
        // Transmit counts as off here for any stored value below 100.
        const bool txOff = f[ColTxFre] < 100;
        // On the transmit cell with transmit off, the receive frequency, its colour and the
        // receive tone are copied over; with transmit on, nothing changes.
        if (col == ColTxFre) {
            if (!txOff) return;
            f[ColTxFre] = f[ColRxFre];
            view.SetChGridText(row, ColTxFre, view.ChGridText(row, ColRxFre));
            view.SetChGridCurrent(row, ColTxFre);
            view.SetChGridTextColor(row, ColTxFre, bandColour(m, shell, f[ColTxFre]));
            view.SetChGridText(row, ColTxTone, view.ChGridText(row, ColRxTone));
            m.ChCtdcs[row][1] = view.ChGridText(row, ColTxTone);
        } else if (col == ColRxTone) {
            if (txOff) return;
            view.SetChGridText(row, ColRxTone, view.ChGridText(row, ColTxTone));
            m.ChCtdcs[row][0] = view.ChGridText(row, ColRxTone);
        } else if (col == ColTxTone) {
            if (txOff) return;
            view.SetChGridText(row, ColTxTone, view.ChGridText(row, ColRxTone));
            m.ChCtdcs[row][1] = view.ChGridText(row, ColTxTone);
        } else if (col == ColName) {
            if (view.ChGridText(row, ColName).empty()) {
                view.SetChGridText(row, ColName, defaultName(row));
                ChNameEdit(m, view, row);
            }
        } else if (f[col] != -1) {
            const std::int32_t n = platform::toInt16(m.ChColList[col][1]);
            f[col] = f[col] >= n - 1 ? 0 : f[col] + 1;
            view.SetChGridText(row, col, optionText(m, col, f[col]));
        }
        // As every other edit: the image holds the row at once, for whoever
        // sends or saves the image as it stands.
        model::ChInfoToIicDat(m);
    });
}

} // namespace channels
