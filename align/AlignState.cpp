/*
 * Holds the one program-wide AlignState and builds the window structs in their design state. The
 * state lives in a function-static unique_ptr. ResetAlign replaces it, so a reference taken from
 * state() must not be kept across a reset. FieldControls copies, for one window, each map row's
 * elements into per-control arrays, and `at` rejects any element the window lacks. AdjMode and
 * AdjMore create their window on first use.
 */
#include "align/AlignState.h"

#include <memory>
#include <stdexcept>

namespace align {
namespace {

std::unique_ptr<AlignState>& instance() {
    static auto s = std::make_unique<AlignState>();
    return s;
}

// Lists take their count, first number and texts and keep Value -1; boxes and scroll bars start at
// 0; grid rows keep the defaults.
FieldControl designState(const FieldRow& r) {
    FieldControl c;
    switch (r.kind) {
    case Kind::List:
        c.ListCount = r.listCount;
        c.FirstNumber = r.firstNumber;
        c.Texts = r.texts;
        break;
    case Kind::Box:
    case Kind::Scroll:
        c.Value = 0;
        break;
    case Kind::GridRow:
        break;
    }
    return c;
}

} // namespace

std::string FieldControl::EntryText(int k) const {
    // An out-of-range k gives an empty text. Fixed texts win over numbering: for example,
    // FirstNumber 5 and k 2 show "7".
    if (k < 0 || k >= ListCount) return "";
    if (!Texts.empty()) return Texts[k];
    return std::to_string(FirstNumber + k);
}

void ShowFieldValue(FieldControl& c, Kind kind, int value) {
    switch (kind) {
    case Kind::List:
        // A position the list lacks shows as no choice. For example, with ListCount 4, a value of
        // 4 gives -1.
        c.Value = value >= 0 && value < c.ListCount ? value : -1;
        break;
    case Kind::Scroll:
        c.Value = value;
        c.Text = std::to_string(value);
        break;
    case Kind::Box:
    case Kind::GridRow:
        c.Value = value;
        break;
    }
}

FieldControls::FieldControls(Window window) {
    for (const FieldRow& r : FieldTable()) {
        if (WindowOf(r.control) != window) continue;
        auto& elements = controls_[static_cast<int>(r.control)];
        // The array is sized to first + count, and elements below first stay default. `at` still
        // refuses them because they come before FirstElement.
        const std::size_t needed = static_cast<std::size_t>(r.first + r.count);
        if (elements.size() < needed) elements.resize(needed);
        for (int i = r.first; i < r.first + r.count; ++i) elements[i] = designState(r);
    }
}

FieldControl& FieldControls::at(Control control, int index) {
    auto& elements = controls_[static_cast<int>(control)];
    if (index < FirstElement(control) || index >= static_cast<int>(elements.size()))
        throw std::out_of_range(std::string("no element ") + std::to_string(index) + " of " +
                                NameOf(control));
    return elements[index];
}

const FieldControl& FieldControls::at(Control control, int index) const {
    // The const overload reuses the checked lookup.
    return const_cast<FieldControls*>(this)->at(control, index);
}

const std::string& MenuItemName(const AlignState& a, std::uint8_t stored) {
    // For example, with MenuNameCnt 3 a stored 2 names MenuNameTbl[3], while 255 names entry 0.
    // The size test also keeps stored + 1 inside the table.
    const bool named = stored < a.MenuNameCnt && stored + 1u < a.MenuNameTbl.size();
    return named ? a.MenuNameTbl[stored + 1] : a.MenuNameTbl[0];
}

AlignState& state() {
    return *instance();
}

void ResetAlign() {
    // Window structs and flags go back to their defaults along with the rest of the state.
    instance() = std::make_unique<AlignState>();
}

AlignWindowsHost& windows() {
    return platform::host<AlignWindowsHost>();
}

AdjModeWindow& AdjMode(AlignState& a) {
    if (!a.frmAdjMode) a.frmAdjMode.emplace();
    return *a.frmAdjMode;
}

AdjMoreWindow& AdjMore(AlignState& a) {
    if (!a.frmAdjMore) a.frmAdjMore.emplace();
    return *a.frmAdjMore;
}

} // namespace align
