/*
 * Serves the radio's side of each request that Radio.cpp has framed. A request is the sync byte
 * 0x5A, a command and that command's four code bytes from kFrames; framePrefix and requestLength
 * let a byte stream be cut into whole requests, and answer dispatches them by command. The shared
 * `stage` gates the commands: 0x31 sets 1, a valid 0x32 sets 2, control needs 1 and the RAM and
 * page commands need 2. A reply is the command's frame with nibble-swapped bytes, then any payload
 * and a 16-bit sum; flash pages cross the line scrambled through the wire tables.
 */
#include "tools/radiosim/Device.h"

#include "wire/WireTables.h"

#include <algorithm>
#include <string>

namespace radiosim {
namespace {

// The radio's own table of command frames (sync byte, command, four code bytes).
struct Frame {
    std::uint8_t command;
    std::array<std::uint8_t, 4> code;
};
constexpr std::array<Frame, 9> kFrames = {{
    {0x31, {0x8C, 0x31, 0xE0, 0xA4}},
    {0x32, {0xD5, 0x4B, 0x9E, 0x27}},
    {0x33, {0x4A, 0xF0, 0x62, 0x9B}},
    {0x34, {0xE1, 0xD8, 0x3C, 0x50}},
    {0x36, {0x6E, 0x24, 0xB8, 0xD3}},
    {0x37, {0x0C, 0x95, 0xF7, 0xA1}},
    {0x38, {0xF3, 0x6D, 0x18, 0xC9}},
    {0x39, {0x2B, 0x80, 0xE4, 0x5F}},
    {0x3A, {0xA7, 0xC2, 0x59, 0x7E}},
}};
// control takes a block equal in full to one of the first two arrays, or one starting with one of
// the last two three-byte prefixes.
constexpr std::array<std::uint8_t, 8> kBlock0 = {0x00, 0xF1, 0x3C, 0x8A, 0x62, 0xD4, 0xB7, 0xE9};
constexpr std::array<std::uint8_t, 8> kBlock1 = {0x11, 0xA7, 0xD2, 0x0B, 0x94, 0xE3, 0x6C, 0x58};
constexpr std::array<std::uint8_t, 3> kBlock2 = {0x22, 0xC5, 0xF1};
constexpr std::array<std::uint8_t, 3> kBlock5 = {0x55, 0xB3, 0xE1};

// Exchanges the two nibbles: 0x8C becomes 0xC8.
std::uint8_t swap(std::uint8_t b) {
    return static_cast<std::uint8_t>((b << 4) | (b >> 4));
}

const Frame* frameOf(std::uint8_t command) {
    for (const Frame& f : kFrames)
        if (f.command == command) return &f;
    return nullptr;
}

Bytes frameBytes(const Frame& f) {
    return {0x5A, f.command, f.code[0], f.code[1], f.code[2], f.code[3]};
}

// The sync byte stays 0x5A and the other five bytes are nibble-swapped, so command 0x31 is
// answered with 0x13.
Bytes replyFrame(std::uint8_t command) {
    Bytes b = frameBytes(*frameOf(command));
    for (std::size_t i = 1; i < b.size(); ++i) b[i] = swap(b[i]);
    return b;
}

// Adds the bytes to the seed and keeps the low 16 bits: {0x01, 0x02} gives 0x5AA8, and no bytes
// give 0x5AA5.
unsigned sum16(const std::uint8_t* p, std::size_t n, unsigned seed = 0x5AA5) {
    for (std::size_t i = 0; i < n; ++i) seed += p[i];
    return seed & 0xFFFF;
}

void putSum(Bytes& out, unsigned sum) {
    out.push_back(static_cast<std::uint8_t>(sum >> 8));
    out.push_back(static_cast<std::uint8_t>(sum & 0xFF));
}

// Big-endian; reads b[at] and b[at + 1].
unsigned word(const Bytes& b, std::size_t at) {
    return (unsigned(b[at]) << 8) | b[at + 1];
}

// With 1024-byte pages these are addresses 0xC800-0xFBFF; page 63 (0xFC00 on) is not one.
bool dataPage(int page) {
    return page >= 50 && page <= 62;
}

// The page's command must be that of its area: 0x39/0x3A for 50-62.
bool rightArea(std::uint8_t command, int page) {
    return page >= 0 && page < 64 && dataPage(page) == (command == 0x39 || command == 0x3A);
}

// Parses each text as hex; a text std::stoi cannot read throws.
std::array<std::uint8_t, 256> table(const std::array<const char*, 256>& texts) {
    std::array<std::uint8_t, 256> t{};
    for (int i = 0; i < 256; ++i) t[i] = static_cast<std::uint8_t>(std::stoi(texts[i], nullptr, 16));
    return t;
}

// inv[t[i]] = i, so inv undoes t when t maps each byte to a different one.
std::array<std::uint8_t, 256> inverse(const std::array<std::uint8_t, 256>& t) {
    std::array<std::uint8_t, 256> inv{};
    for (int i = 0; i < 256; ++i) inv[t[i]] = static_cast<std::uint8_t>(i);
    return inv;
}

} // namespace

Bytes stage1Request() {
    return frameBytes(kFrames[0]);
}

// Checks only the bytes present, up to the sixth: {0x5A, 0x31, 0x8C} may still grow into a frame,
// {0x5A, 0x31, 0x00} cannot.
bool framePrefix(const Bytes& buf) {
    if (buf.empty()) return true;
    if (buf[0] != 0x5A) return false;
    if (buf.size() < 2) return true;
    const Frame* f = frameOf(buf[1]);
    if (!f) return false;
    for (std::size_t i = 2; i < std::min<std::size_t>(buf.size(), 6); ++i)
        if (buf[i] != f->code[i - 2]) return false;
    return true;
}

std::size_t requestLength(const Bytes& buf) {
    if (buf.size() < 6) return 0;
    switch (buf[1]) {
    case 0x31:
        return 6;
    case 0x32:
        return 9;
    case 0x33:
    case 0x39:
        return 1034;
    case 0x34:
    case 0x3A:
        return 12;
    case 0x36:
        return 13;
    case 0x37:
        // Eleven header bytes, the payload whose length is in bytes 9-10, and a two-byte sum:
        // length 4 gives 17.
        return buf.size() < 11 ? 0 : 13 + word(buf, 9);
    case 0x38:
        return 14;
    default:
        return 0;
    }
}

int pageOf(const Bytes& rq) {
    switch (rq[1]) {
    case 0x33:
    case 0x39:
        return rq[6];
    case 0x34:
    case 0x3A:
        // Read requests carry a byte address: 0xC800 / 1024 is page 50.
        return static_cast<int>(word(rq, 6) / 1024);
    default:
        return -1;
    }
}

void spoil(Bytes& reply, Fault f) {
    switch (f) {
    case Fault::Garbage:
        for (auto& b : reply) b = static_cast<std::uint8_t>(~b);
        break;
    case Fault::WrongSum: {
        // Replies longer than a frame end with their sum; a bare frame
        // ends with a code byte.
        std::uint8_t& low = reply.back();
        // Carries into the sum's high byte, so a sum 0x12FF becomes 0x1300.
        if (reply.size() > 6 && low == 0xFF) reply[reply.size() - 2] += 1;
        low += 1;
        break;
    }
    case Fault::ShortReply:
        reply.resize(reply.size() - 2);
        break;
    default:
        break;
    }
}

// Members initialise in declaration order, so t1 is built before t1Inverse uses it; the flash
// starts at 0xFF, the RAM at zero.
Device::Device()
    : t1(table(wire::kWireTbl1Text)), t3(table(wire::kWireTbl3Text)), t1Inverse(inverse(t1)),
      t2Inverse(inverse(table(wire::kWireTbl2Text))) {
    flash.fill(0xFF);
}

Bytes Device::answer(const Bytes& rq) {
    const std::uint8_t command = rq[1];
    switch (command) {
    case 0x31:
        // A 0x31 request always drops the stage back to 1, even from 2.
        stage = 1;
        return replyFrame(command);
    case 0x32: {
        const bool mode = (rq[6] == 0x5A && rq[7] == 0x5A && rq[8] == 0x89) ||
                          (rq[6] == 0x5A && rq[7] == 0xA5 && rq[8] == 0x98);
        if (stage < 1 || !mode) return {};
        stage = 2;
        return replyFrame(command);
    }
    case 0x36:
        return readRam(rq);
    case 0x37:
        return writeRam(rq);
    case 0x38:
        return control(rq);
    case 0x33:
    case 0x39:
        return writePage(rq);
    case 0x34:
    case 0x3A:
        return readPage(rq);
    default:
        return {};
    }
}

// Area 0x37 selects inRam, 0x85 extRam; the span must fit, so inRam address 250 takes length 6 but
// not 7.
std::uint8_t* Device::ramArea(std::uint8_t area, unsigned address, unsigned length) {
    if (length == 0) return nullptr;
    if (area == 0x37 && address + length <= kInRam) return inRam.data() + address;
    if (area == 0x85 && address + length <= kExtRam) return extRam.data() + address;
    return nullptr;
}

// Request bytes: 6 area, 7-8 address, 9-10 length, 11-12 the sum of bytes 0-10; the reply echoes
// bytes 6-10 and sums only the data.
Bytes Device::readRam(const Bytes& rq) {
    if (stage < 2 || sum16(rq.data(), 11) != word(rq, 11)) return {};
    const unsigned length = word(rq, 9);
    const std::uint8_t* data = ramArea(rq[6], word(rq, 7), length);
    if (!data) return {};
    Bytes reply = replyFrame(0x36);
    reply.insert(reply.end(), rq.begin() + 6, rq.begin() + 11);
    reply.insert(reply.end(), data, data + length);
    putSum(reply, sum16(data, length));
    return reply;
}

Bytes Device::writeRam(const Bytes& rq) {
    const unsigned length = word(rq, 9);
    // Here the sum covers only the payload, not the header.
    if (stage < 2 || sum16(rq.data() + 11, length) != word(rq, 11 + length)) return {};
    std::uint8_t* data = ramArea(rq[6], word(rq, 7), length);
    if (!data) return {};
    std::copy(rq.begin() + 11, rq.begin() + 11 + length, data);
    return replyFrame(0x37);
}

// Request bytes: 6 page, 7-1030 scrambled data, 1031 key, 1032-1033 the sum of bytes 7-1031, key
// included.
Bytes Device::writePage(const Bytes& rq) {
    const int page = rq[6];
    const std::uint8_t key = rq[1031];
    if (stage < 2 || !rightArea(rq[1], page) || sum16(rq.data() + 7, 1025) != word(rq, 1032)) return {};
    std::uint8_t* plain = flash.data() + page * 1024;
    for (int i = 0; i < 1024; ++i)
        plain[i] = t2Inverse[(rq[7 + i] - t3[(i + 7) % 256] + t1[key] + 256) % 256];
    Bytes reply = replyFrame(rq[1]);
    putSum(reply, sum16(plain, 1024));
    return reply;
}

Bytes Device::readPage(const Bytes& rq) {
    const unsigned address = word(rq, 6);
    const int page = static_cast<int>(address / 1024);
    // The address must start a page and the length word must be 0x0400.
    if (stage < 2 || address % 1024 != 0 || word(rq, 8) != 0x0400 || !rightArea(rq[1], page) ||
        sum16(rq.data(), 10) != word(rq, 10))
        return {};
    // The generator has a fixed seed, so each run draws the same keys in the same order.
    const auto key = static_cast<std::uint8_t>(random() % 256);
    Bytes reply = replyFrame(rq[1]);
    reply.insert(reply.end(), rq.begin() + 6, rq.begin() + 10);
    const std::uint8_t* plain = flash.data() + address;
    for (int i = 0; i < 1024; ++i)
        reply.push_back(
            static_cast<std::uint8_t>((t1Inverse[plain[i]] + t3[(i + 10) % 256] - t1[key] + 512) % 256));
    reply.push_back(key);
    // The sum covers the 1024 data bytes and the key that follow the ten header bytes.
    putSum(reply, sum16(reply.data() + 10, 1025));
    return reply;
}

Bytes Device::control(const Bytes& rq) {
    if (stage < 1) return {};
    const std::uint8_t* block = rq.data() + 6;
    Control c{block[0], {}};
    if (std::equal(kBlock0.begin(), kBlock0.end(), block) ||
        std::equal(kBlock1.begin(), kBlock1.end(), block)) {
        // These full blocks carry no sum and leave the payload at zero.
        controls.push_back(c);
        return replyFrame(0x38);
    }
    const bool prefixed = std::equal(kBlock2.begin(), kBlock2.end(), block) ||
                          std::equal(kBlock5.begin(), kBlock5.end(), block);
    // Bytes 9-11 are the payload and bytes 12-13 the sum of bytes 0-11, which makes the 14 bytes
    // requestLength expects.
    if (!prefixed || sum16(rq.data(), 12) != word(rq, 12)) return {};
    std::copy(block + 3, block + 6, c.payload.begin());
    controls.push_back(c);
    return replyFrame(0x38);
}

} // namespace radiosim
