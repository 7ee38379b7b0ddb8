#pragma once
// The radio's side of the protocol, apart from the line that carries it:
// the request frames it knows, how long a request is, and its answer to a
// whole request from its flash and RAM. Radio.cpp serves it over a line,
// with its pacing, faults and log.
#include "tools/radiosim/Radio.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <random>
#include <vector>

namespace radiosim {

using Bytes = std::vector<std::uint8_t>;

constexpr std::size_t kInRam = 256;
constexpr std::size_t kExtRam = 2816;

// The stage-1 request, which starts every exchange afresh.
Bytes stage1Request();
// Whether buf can still grow into a known request frame.
bool framePrefix(const Bytes& buf);
// Length of the whole request, 0 while it cannot be told yet.
std::size_t requestLength(const Bytes& buf);
// The flash page a request moves, -1 for the other requests.
int pageOf(const Bytes& rq);
// An answer spoilt as the fault says (garbage, a wrong sum, cut short).
void spoil(Bytes& reply, Fault f);

struct Device {
    Device();
    // The answer to a whole request; empty when the radio stays silent.
    Bytes answer(const Bytes& rq);

    std::array<std::uint8_t, 65536> flash{};
    std::array<std::uint8_t, kInRam> inRam{};
    std::array<std::uint8_t, kExtRam> extRam{};
    std::vector<Control> controls; // the control commands taken, in order
    int stage = 0;                 // 1 after stage 1, 2 after stage 2

  private:
    std::uint8_t* ramArea(std::uint8_t area, unsigned address, unsigned length);
    Bytes readRam(const Bytes& rq);
    Bytes writeRam(const Bytes& rq);
    Bytes writePage(const Bytes& rq);
    Bytes readPage(const Bytes& rq);
    Bytes control(const Bytes& rq);

    std::mt19937 random{0x5eed};
    // The radio's side of the page scrambling.
    const std::array<std::uint8_t, 256> t1;
    const std::array<std::uint8_t, 256> t3;
    const std::array<std::uint8_t, 256> t1Inverse;
    const std::array<std::uint8_t, 256> t2Inverse;
};

} // namespace radiosim
