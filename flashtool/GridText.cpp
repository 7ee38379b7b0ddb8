/*
 * Maps grid cells to addresses and back, formats and parses a byte's cell text, and picks a cell's
 * colour from its column group.
 */
#include "flashtool/GridText.h"

#include "platform/Numbers.h"

#include <array>

namespace flashtool {
namespace {

// By column group of four: columns 0-3, 4-7, 8-11, 12-15.
constexpr std::array<Colour, 4> kGroupColours = {
    0x0000FF, // RGB(255, 0, 0)
    0xD232F5, // RGB(245, 50, 210)
    0xFF0000, // RGB(0, 0, 255)
    0x0A73F5, // RGB(245, 115, 10)
};

} // namespace

std::optional<std::uint32_t> AddressOf(const GridShape& g, int row, int col) {
    // Row and column 0 are the fixed headers, so data cells start at 1; for example, row 2, column
    // 3 gives (2 - 1) * 16 + 3 - 1 = 18.
    if (row < 1 || row > DataRows(g) || col < 1 || col > BytesPerRow) return std::nullopt;
    return static_cast<std::uint32_t>((row - 1) * BytesPerRow + col - 1);
}

std::string ByteText(std::uint8_t b) {
    static constexpr char digits[] = "0123456789ABCDEF";
    // The high nibble comes first: 0xA5 gives "A5".
    return {digits[b >> 4], digits[b & 0x0F]};
}

Colour GroupColour(std::uint32_t address) {
    // Address 0x25 is 37, its column is 37 % 16 = 5, and 5 / 4 = 1 picks the second colour.
    return kGroupColours[(address % BytesPerRow) / 4];
}

std::optional<std::uint8_t> ParseCellText(std::string_view text) {
    const int v = platform::hexPrefixValue(text);
    // A value such as "100" (256) does not fit a byte and is refused rather than cut to its low
    // byte.
    if (v > 0xFF) return std::nullopt;
    return static_cast<std::uint8_t>(v);
}

} // namespace flashtool
