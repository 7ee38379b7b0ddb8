#include "flashtool/ToolState.h"

#include "link/LinkState.h"

namespace flashtool {

constexpr std::array<GridKind, 3> GridKinds = {{
    {FlashGridShape, &ToolState::flash, [](ToolState& t) { return t.image.data(); }, "vsfgGridFlash",
     "Flash"},
    {InRamGridShape, &ToolState::inRam, [](ToolState& t) { return t.link.InRamDat.data(); }, "vsfgGridInRam",
     "In Ram"},
    {ExtRamGridShape, &ToolState::extRam, [](ToolState& t) { return t.link.ExtRamDat.data(); },
     "vsfgGridExtRam", "Ext Ram"},
}};

int GridIndex(int number) {
    for (std::size_t i = 0; i < GridKinds.size(); ++i)
        if (radiolink::GridNumber(GridKinds[i].shape.grid) == number) return static_cast<int>(i);
    return -1;
}

const GridKind* KindOf(int number) {
    const int index = GridIndex(number);
    return index < 0 ? nullptr : &GridKinds[static_cast<std::size_t>(index)];
}

GridState* ToolState::grid(int number) {
    const GridKind* kind = KindOf(number);
    return kind ? &(this->*kind->state) : nullptr;
}

const GridState* ToolState::grid(int number) const {
    return const_cast<ToolState*>(this)->grid(number);
}

std::uint8_t* ToolState::bytes(int number) {
    const GridKind* kind = KindOf(number);
    return kind ? kind->bytes(*this) : nullptr;
}

const std::uint8_t* ToolState::bytes(int number) const {
    return const_cast<ToolState*>(this)->bytes(number);
}

ToolState& tool() {
    static ToolState t(model::IicDat(), radiolink::linkState());
    return t;
}

} // namespace flashtool
