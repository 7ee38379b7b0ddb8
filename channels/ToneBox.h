#pragma once
// The tone drop-down of the channel grid: the receive and transmit tone
// cells are set by choosing or typing a tone in a drop-down laid over the
// cell, never in place. The pending tone, the cell under it and the text
// typed there, is held here (ChMemState), not in the drop-down: the
// drop-down losing the focus, Enter, Tab, a click, Save, Save As, Write and
// the lock commit it with CommitTone, and only CancelTone drops it. Until
// then every tone cell of its row shows what the commit will store, also
// once the drop-down is gone.
#include "channels/ChMem.h"
#include "model/Model.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace channels {

// A typed or chosen tone in the program's notation: a number of 60.0-265.0
// Hz gives "88.5"; three octal digits, optionally led by "D" and followed
// by "N"/"n" or "I"/"i", give "D023N" or "D023I" (any other suffix counts as
// N). nullopt for anything else.
std::optional<std::string> NormalizeTone(std::string_view text);

// What a commit stores for the typed text: its tone in that notation, or
// the off text for a text that is none.
std::string StoredTone(const model::ModelState& m, std::string_view text);

// Makes (row, col) the pending cell with the stored tone as its text, shown
// in the drop-down and in the row.
void OpenToneBox(model::ModelState& m, ChMemState& s, ChGridView& view, int row, int col);

// The drop-down's text changed (typed, chosen or stepped to): it is the
// pending tone's text, and the row shows what its commit stores. Nothing
// when no cell is pending.
void SetToneText(const model::ModelState& m, ChMemState& s, ChGridView& view, const std::string& text);

// A tone cell of the pending tone's row and the text it shows: what the
// commit leaves there. The pending cell shows its tone, the transmit tone a
// receive tone's copy; a side the channel lacks (no receive frequency,
// transmit off) shows empty. None when no cell is pending.
struct ToneCellShown {
    int col;
    std::string text;
};
std::vector<ToneCellShown> PendingToneCells(const model::ModelState& m, const ChMemState& s,
                                            ChGridView& view);

// Stores the pending tone's text for its cell (an invalid text stores the
// off text), copies a receive tone to the transmit tone, hides the
// drop-down, encodes the table into the image and forgets the pending tone.
// Does nothing when no cell is pending; while the interface is locked it
// only forgets the tone and hides the drop-down. True when a pending tone's
// commit ran through; false when none was pending or the commit failed.
bool CommitTone(model::ModelState& m, ChMemState& s, const app::ShellState& shell, ChGridView& view);

// Enter in the drop-down: the tone is stored as CommitTone stores it, and a
// receive tone leads on to the channel's transmit tone, which it was copied
// into and which the user may want otherwise, as a typed frequency leads on
// to the next cell. A channel that does not transmit stays on its receive
// tone, as does one whose commit failed. The drop-down hides in every case.
void EnterTone(model::ModelState& m, ChMemState& s, const app::ShellState& shell, ChGridView& view);

// The user gave up the tone being typed (Escape, in the drop-down or on the
// grid once it is gone): the drop-down hides, the row shows its own tones
// and no tone is pending, so nothing of it is stored, not by a click nor by
// a Save. The one way a pending tone is dropped.
void CancelTone(const model::ModelState& m, ChMemState& s, ChGridView& view);

// After an edit of the table: a tone pending on a cell that takes none any
// more (its channel deleted or cleared, a transmit tone whose transmit went
// off) is dropped with CancelTone, so no later commit carries it into a
// channel typed there anew; one still taken shows again in its row, whose
// transmit side may have changed.
void DropToneNoLongerTaken(const model::ModelState& m, ChMemState& s, ChGridView& view);

} // namespace channels
