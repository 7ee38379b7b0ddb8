/*
 * Sets up tests of the channel editor that need no display: ChannelsTest gives each test its own
 * model, channel state and FakeGrid, prepares the shell's settings file and colours, and reads the
 * model from the shipped settings before any channel is set. FakeGrid stands in for both the
 * channel grid and the channel window. It keeps cells, overlay texts, tone box items and band
 * boxes in plain containers the tests read back, and it registers itself as the window host while
 * it lives. Byte helpers let tests compare stored records directly.
 */
#pragma once
// The channel editor's logic without a display: a fresh model, shell and
// program folder with the shipped settings file, band 2 at 400-470 MHz and a
// grid kept as a table of cells.
#include "channels/ChMem.h"
#include "model/Bands.h"
#include "model/ChGridLayout.h"
#include "model/ChannelWindow.h"
#include "model/ImageMap.h"
#include "model/Model.h"
#include "model/NameFields.h"
#include "model/Tones.h"

#include "app/ErrorReporter.h"
#include "app/Shell.h"
#include "platform/Failure.h"
#include "tests/support/ErrorLog.h"
#include "tests/support/FreshStart.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace channelstest {

// Colour numbers of the shell's three cell colours in these tests.
inline constexpr std::int32_t EmptyColour = 16777215;
// These are the same numbers the window test reads from the shell's Band1Color and OtherBandColor.
inline constexpr std::int32_t Band1Colour = 16711680;
inline constexpr std::int32_t OtherColour = 16576;

class FakeGrid : public model::ChannelWindow, public channels::ChGridView {
  public:
    // colour starts at -1 so a cell that was never coloured differs from any colour the code sets.
    struct Cell {
        std::string text;
        std::int32_t colour = -1;
    };
    explicit FakeGrid(model::ModelState& m) : m_(m) {}

    // Cells are created on first access through cell(), so an untouched cell reads as empty text.
    std::map<std::pair<int, int>, Cell> cells;
    // Text laid over a cell by SetChGridShown; shown() prefers it to the cell's own text until
    // ClearChGridShown removes it.
    std::map<std::pair<int, int>, std::string> shownTexts; // laid over the cells' own
    std::pair<int, int> current{0, 0};
    std::string ctdcsText;
    std::vector<std::string> ctdcsItems;
    // Counts HideCtdcs calls; it does not track visibility.
    int hidden = 0;
    // Start texts of the four band edit boxes as FreBandText and SetFreBandText index them; preset
    // 7 is the list position the window test finds for 400 - 470 MHz.
    std::string boxes[4] = {"004.60000", "004.70000", "400.00000", "470.00000"};
    int preset = 7;
    std::string caption;

    Cell& cell(int row, int col) {
        // Row and column 0 are headers and are never stored; anything outside 1..ChCount and
        // 1..ChColCount throws platform::Failure, so a test sees an out-of-range access instead of
        // a silently created cell.
        if (row < 1 || row > m_.ChCount || col < 1 || col > m_.ChColCount)
            throw platform::Failure("Invalid row value");
        return cells[{row, col}];
    }
    std::string text(int row, int col) { return cell(row, col).text; }
    std::int32_t colour(int row, int col) { return cell(row, col).colour; }
    // What the user sees in a cell.
    std::string shown(int row, int col) {
        const auto over = shownTexts.find({row, col});
        return over != shownTexts.end() ? over->second : cell(row, col).text;
    }

    // ChGridView and model::ChannelWindow
    std::string ChGridText(int row, int col) override { return cell(row, col).text; }
    void SetChGridText(int row, int col, const std::string& t) override { cell(row, col).text = t; }
    void SetChGridTextColor(int row, int col, std::int32_t c) override { cell(row, col).colour = c; }
    // These setters call cell() only for its range check, before they touch other state.
    void SetChGridCurrent(int row, int col) override {
        cell(row, col);
        current = {row, col};
    }
    void SetChGridShown(int row, int col, const std::string& t) override {
        cell(row, col);
        shownTexts[{row, col}] = t;
    }
    void ClearChGridShown(int row, int col) override {
        cell(row, col);
        shownTexts.erase({row, col});
    }
    void SetCtdcsText(const std::string& t) override { ctdcsText = t; }
    void HideCtdcs() override { ++hidden; }

    // model::ChannelWindow
    void SetCaption(const std::string& t) override { caption = t; }
    std::string FreBandText(int box) override { return boxes[box]; }
    void SetFreBandText(int box, const std::string& t) override { boxes[box] = t; }
    int FrequencyListIndex() override { return preset; }
    std::string FrequencyListText() override {
        // Indexes below 14 name a preset from BandPresets; 14 or more is the Custom entry, the
        // last of the window's 15.
        return preset < 14 ? model::BandPresets[preset].text : "Custom";
    }
    void SetFrequencyListIndex(int index) override { preset = index; }
    void ClearCtdcsItems() override { ctdcsItems.clear(); }
    // position must not exceed the current item count.
    void AddCtdcsItem(const std::string& t, int position) override {
        ctdcsItems.insert(ctdcsItems.begin() + position, t);
    }
    // Phone book, file button and read/write code calls are accepted and ignored.
    void SetPhoneBookText(int, int, const std::string&) override {}
    std::string PcText(int) override { return {}; }
    void SetPcText(int, const std::string&) override {}
    void SetRdWrCodeText(const std::string&) override {}
    void SetNewRdWrCodeText(const std::string&) override {}
    void ShowChTblGrid() override {}
    void InitOpt() override {}

  private:
    model::ModelState& m_;
    // Registers the fake as the channel window host for its own lifetime; it is declared after m_,
    // so the reference is set before registration.
    platform::Host<model::ChannelWindow>::Scoped registered_{*this};
};

class ChannelsTest : public ::testing::Test, public testsupport::FreshStart {
  protected:
    ChannelsTest() {
        auto& s = app::shell();
        // The shell's settings path and colours, as decimal strings, are set and the shipped file
        // is copied before ReadChInfo runs.
        s.SettingsFile = home.file("tavorin.def");
        s.LangIndex = 3;
        s.EmptyCellColor = std::to_string(EmptyColour);
        s.Band1Color = std::to_string(Band1Colour);
        s.OtherBandColor = std::to_string(OtherColour);
        home.copyShipped("tavorin.def");
        model::ReadChInfo(m);
        // Set after ReadChInfo, so this shorter count is the one later calls and FakeGrid's range
        // check see.
        m.ChCount = 16; // a short grid is enough
        model::GetValidCharTbl(m);
        model::GenCtdcsList(m);
        // Band 1 is a small placeholder and band 2 runs from 40000000 to 46999500 in 10 Hz units;
        // the upper entries 470000 and 47000000 lie beside each band.
        m.ValidFreRange = {460000, 469500, 460000, 470000, 40000000, 46999500, 40000000, 47000000};
        // An image of all 0xFF, with frequency columns 1 and 2 of every table row set to NoFre,
        // starts each test with no channels.
        m.IicDat.fill(0xFF);
        for (int ch = 1; ch <= model::ChTableLast; ++ch) {
            m.ChInfo[ch][1] = model::NoFre;
            m.ChInfo[ch][2] = model::NoFre;
        }
    }

    // at + n must lie inside the image.
    std::vector<std::uint8_t> bytes(model::map::Addr at, std::size_t n) const {
        return {m.IicDat.begin() + static_cast<std::ptrdiff_t>(at),
                m.IicDat.begin() + static_cast<std::ptrdiff_t>(at + n)};
    }
    std::vector<std::uint8_t> record(int ch) const { return bytes(model::map::ChRecordAddr(ch), 16); }
    bool wasReported(const std::string& tag) const {
        return std::find(reported.begin(), reported.end(), tag) != reported.end();
    }

    // The model lives on the heap, and m is declared after owned so it refers to a live object;
    // grid, declared after m, gets the same model.
    std::unique_ptr<model::ModelState> owned = std::make_unique<model::ModelState>();
    model::ModelState& m = *owned;
    channels::ChMemState s;
    FakeGrid grid{m};
    testsupport::ErrorLog errors;
    std::vector<std::string>& reported = errors.tags;
};

} // namespace channelstest
