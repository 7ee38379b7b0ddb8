/*
 * Holds the table that tells the three grids apart and the accessors built on it. Each row is
 * indexed by the Grid value minus one, a rule checked at compile time, and ToolState reaches a
 * grid's look through a member pointer and its bytes through a function in the row. tool() owns
 * the program's single state.
 */
#include "flashtool/ToolState.h"

#include "link/LinkState.h"

namespace flashtool {

// The rows must follow the Grid values from 1 on; the static_assert below fails the build
// otherwise.
constexpr std::array<GridKind, 3> GridKinds = {{
    {FlashGridShape, &ToolState::flash, [](ToolState& t) { return t.image.data(); }, "vsfgGridFlash",
     "Flash"},
    {InRamGridShape, &ToolState::inRam, [](ToolState& t) { return t.link.InRamDat.data(); }, "vsfgGridInRam",
     "In Ram"},
    {ExtRamGridShape, &ToolState::extRam, [](ToolState& t) { return t.link.ExtRamDat.data(); },
     "vsfgGridExtRam", "Ext Ram"},
}};

namespace {

constexpr std::size_t rowOf(radiolink::Grid grid) {
    // A Grid value of 0 wraps around to a huge index, which at() then rejects.
    return static_cast<std::size_t>(grid) - 1;
}
// A grid's value picks its row.
static_assert([] {
    for (std::size_t i = 0; i < GridKinds.size(); ++i)
        if (rowOf(GridKinds[i].shape.grid) != i) return false;
    return true;
}());

} // namespace

const GridKind& KindOf(radiolink::Grid grid) {
    // at() throws std::out_of_range for a row past the table.
    return GridKinds.at(rowOf(grid));
}

int TabOf(radiolink::Grid grid) {
    return static_cast<int>(rowOf(grid));
}

GridState& ToolState::grid(radiolink::Grid which) {
    return this->*KindOf(which).state;
}

const GridState& ToolState::grid(radiolink::Grid which) const {
    // Both const overloads reuse the non-const lookup, which changes nothing.
    return const_cast<ToolState*>(this)->grid(which);
}

std::uint8_t* ToolState::bytes(radiolink::Grid which) {
    return KindOf(which).bytes(*this);
}

const std::uint8_t* ToolState::bytes(radiolink::Grid which) const {
    return const_cast<ToolState*>(this)->bytes(which);
}

ToolState& tool() {
    // Built on first call, over the program's image and link.
    static ToolState t(model::IicDat(), radiolink::linkState());
    return t;
}

} // namespace flashtool
