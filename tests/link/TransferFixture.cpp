/*
 * Prepares a transfer test: the status texts the link shows are filled in, the wire tables are
 * built into the shell state, and each grid hook appends a record to gridCalls so a test can check
 * the calls in order. The radio's flash and the local image are filled from different seeds, so
 * their pages start out different. The helpers tick page boxes on the main form, and pagesOf turns
 * the requests the radio received back into page numbers.
 */
#include "tests/link/TransferFixture.h"

namespace linktest {

TransferFixture::TransferFixture() {
    auto& t = app::shell().FaceText;
    t[125] = "Writing...";
    t[126] = "Reading...";
    t[165] = "Read Successful";
    t[166] = "Read Failed";
    t[168] = "Try To Write...";
    t[169] = "Write Successful";
    t[173] = "Write Fail";
    t[174] = "Try To Read.....";
    radiolink::InitWireTables(s);
    hooks.markGridCells = [this](int mode, radiolink::Grid grid, int start, int count) {
        gridCalls.push_back({"mark", mode, static_cast<int>(grid), start, count});
    };
    // The show hooks carry no grid or count, so their records pad the last two fields with zero.
    hooks.showInRamGrid = [this](int f, int l) { gridCalls.push_back({"showIn", f, l, 0, 0}); };
    hooks.showExtRamGrid = [this](int f, int l) { gridCalls.push_back({"showExt", f, l, 0, 0}); };
    // Pages of the radio and of the image start out different.
    radio.setFlash(0, randomBytes(65536, 1));
    const Bytes mine = randomBytes(65536, 2);
    std::copy(mine.begin(), mine.end(), image.begin());
}

void TransferFixture::tick(std::initializer_list<int> pages) {
    for (int p : pages) s.frmMain.chkFlashPage[p].Value = 1;
}

void TransferFixture::tickRange(int first, int last) {
    for (int p = first; p <= last; ++p) s.frmMain.chkFlashPage[p].Value = 1;
}

Bytes TransferFixture::randomBytes(std::size_t n, unsigned seed) {
    // A fixed seed gives the same bytes on every run.
    std::mt19937 g(seed);
    Bytes b(n);
    for (auto& x : b) x = static_cast<std::uint8_t>(g());
    return b;
}

std::vector<int> TransferFixture::pagesOf(std::uint8_t command) const {
    std::vector<int> pages;
    for (const auto& r : radio.requests()) {
        if (r.command != command) continue;
        // For 0x33 and 0x39, byte 6 is the page itself; otherwise bytes 6 and 7 form a big-endian
        // address, so 0xC8, 0x00 gives 51200 / 1024 = page 50.
        pages.push_back(command == 0x33 || command == 0x39 ? r.bytes[6]
                                                           : (r.bytes[6] << 8 | r.bytes[7]) / 1024);
    }
    return pages;
}

} // namespace linktest
