/*
 * Reads Intel HEX text into a flash image. ReadHexFile reads the file under a size limit, and
 * SplitHexLines cuts it into lines. ParseHexLines checks each line with readLine and gathers the
 * data records up to the End record. ApplyHexImage fills the image range with the fill byte and
 * then writes each record byte below keepFrom. HexLineToFlash runs the parse and the apply in that
 * order and returns the parse error when there is one.
 */
#include "flashtool/IntelHex.h"

#include "app/FaceText.h"

#include "app/Reasons.h"
#include "model/ImageMap.h"
#include "platform/FileIo.h"
#include "platform/Numbers.h"

#include <algorithm>
#include <cstdio>

namespace flashtool {
namespace {

enum Type : std::uint8_t { Data = 0, End = 1, Segment = 2, StartSegment = 3, Linear = 4, StartLinear = 5 };

struct Line {
    std::uint8_t type = 0;
    std::uint16_t address = 0;
    std::vector<std::uint8_t> data;
};

// The record of one line, or the reason it is none.
std::optional<std::string> readLine(std::string_view text, Line& out) {
    if (text.empty() || text[0] != ':') return app::text(app::TextKey::ToolHexNoColon);
    const std::string_view digits = text.substr(1);
    if (std::any_of(digits.begin(), digits.end(), [](char c) { return platform::hexDigit(c) < 0; }))
        return app::text(app::TextKey::ToolHexNotHex);
    // The shortest record has 10 digits, which is 5 bytes: count, two address bytes, type and
    // checksum.
    if (digits.size() < 10 || digits.size() % 2 != 0) return app::text(app::TextKey::ToolHexWrongLength);
    std::vector<std::uint8_t> bytes;
    for (std::size_t i = 0; i < digits.size(); i += 2)
        bytes.push_back(static_cast<std::uint8_t>(platform::hexDigit(digits[i]) * 16 +
                                                  platform::hexDigit(digits[i + 1])));
    const std::size_t count = bytes[0];
    // The count byte must match the line; for example, count 2 needs 2 + 5 = 7 bytes, which is 14
    // digits.
    if (bytes.size() != count + 5) return app::text(app::TextKey::ToolHexWrongLength);
    unsigned sum = 0;
    for (std::uint8_t b : bytes) sum += b;
    // Every byte, the checksum included, must add up to 0 modulo 256.
    if (sum % 256 != 0) return app::text(app::TextKey::ToolHexBadChecksum);
    out.address = static_cast<std::uint16_t>(bytes[1] << 8 | bytes[2]);
    out.type = bytes[3];
    // Data takes the bytes between the type and the trailing checksum.
    out.data.assign(bytes.begin() + 4, bytes.end() - 1);
    switch (out.type) {
    case Data:
        // A data record must end within 64K: address 0xFFF0 with count 16 reaches exactly 0x10000
        // and is accepted, while count 17 is refused.
        if (out.address + count > 0x10000) return app::text(app::TextKey::ToolHexPastEnd);
        return std::nullopt;
    case End:
        if (count != 0) return app::text(app::TextKey::ToolHexEndWithData);
        return std::nullopt;
    case Segment:
    case Linear:
        if (count != 2) return app::text(app::TextKey::ToolHexBadAddressRecord);
        // Only a zero upper address is accepted, so every data address stays within 16 bits.
        if (out.data[0] != 0 || out.data[1] != 0) return app::text(app::TextKey::ToolHexUpperNotZero);
        return std::nullopt;
    case StartSegment:
    case StartLinear:
        return std::nullopt;
    default: {
        char buf[8];
        std::snprintf(buf, sizeof buf, "%02X", out.type);
        // The unknown type is appended in two hex digits; for example, type 6 gives "06".
        return app::text(app::TextKey::ToolHexUnknownType) + buf;
    }
    }
}

} // namespace

std::string HexError::text() const {
    if (line == 0) return app::text(app::TextKey::ToolHexFilePrefix) + reason;
    return app::text(app::TextKey::ToolHexLinePrefix) + std::to_string(line) +
           app::text(app::TextKey::ToolHexLineSuffix) + reason;
}

std::vector<std::string> SplitHexLines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t lf = text.find('\n', pos);
        std::string_view line =
            text.substr(pos, lf == std::string_view::npos ? std::string_view::npos : lf - pos);
        // A CRLF line loses its CR. A final newline adds no empty line, because the loop stops
        // once pos reaches the end.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.emplace_back(line);
        if (lf == std::string_view::npos) break;
        pos = lf + 1;
    }
    return lines;
}

HexFile ReadHexFile(const std::string& path) {
    HexFile file;
    platform::Bytes bytes;
    // Reading one byte past the limit lets an oversized file be told apart from one that is
    // exactly at the limit.
    if (platform::IoResult r = platform::readFile(path, bytes, HexFileLimit + 1); !r) {
        file.error = app::IoText(r);
    } else if (bytes.size() > HexFileLimit) {
        file.error = HexError{0, app::text(app::TextKey::ToolHexFileTooLarge)}.text();
    } else {
        file.lines = SplitHexLines({reinterpret_cast<const char*>(bytes.data()), bytes.size()});
    }
    return file;
}

HexImage ParseHexLines(std::span<const std::string> lines) {
    HexImage hex;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int number = static_cast<int>(i) + 1;
        // Once the line limit is passed, the whole file is refused.
        if (number > HexLineLimit) {
            hex.error = HexError{0, app::text(app::TextKey::ToolHexTooManyLines)};
            break;
        }
        Line line;
        if (std::optional<std::string> wrong = readLine(lines[i], line)) {
            hex.error = HexError{number, *wrong};
            break;
        }
        // Lines after the End record are never read, and lines records the End record's number.
        if (line.type == End) {
            hex.lines = number;
            return hex;
        }
        // Data records with no bytes are dropped.
        if (line.type == Data && !line.data.empty())
            hex.records.push_back({line.address, std::move(line.data)});
    }
    // Reaching here means either a line failed or no End record came, so the records gathered so
    // far are discarded and never applied.
    if (!hex.error) hex.error = HexError{0, app::text(app::TextKey::ToolHexNoEndRecord)};
    hex.records.clear();
    return hex;
}

void ApplyHexImage(const HexImage& hex, std::uint32_t count, model::Image& image, std::uint32_t keepFrom) {
    // count is a last address: addresses 0 through count, capped at FlashLastAddr, take the fill
    // byte.
    const std::uint32_t fillEnd = std::min<std::uint32_t>(count, model::map::FlashLastAddr);
    std::fill(image.begin(), image.begin() + fillEnd + 1, model::map::HexFillByte);
    for (const HexRecord& r : hex.records) {
        for (std::size_t k = 0; k < r.data.size(); ++k) {
            const std::uint32_t a = r.address + static_cast<std::uint32_t>(k);
            // Bytes at or above keepFrom keep their contents; for example, with keepFrom 6144 only
            // addresses 0-6143 take record data.
            if (a < keepFrom) image[a] = r.data[k];
        }
    }
}

std::optional<HexError> HexLineToFlash(std::span<const std::string> lines, std::uint32_t count,
                                       model::Image& image) {
    const HexImage hex = ParseHexLines(lines);
    if (!hex) return hex.error;
    ApplyHexImage(hex, count, image);
    return std::nullopt;
}

} // namespace flashtool
