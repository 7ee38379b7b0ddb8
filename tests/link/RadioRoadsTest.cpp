// The radio read and write against the simulated radio: page sets, the
// image after a failed read, the firmware decision and the pages it adds,
// and the read/write dialog's part of the write.
#include "link/RadioRoads.h"
#include "app/FaceText.h"
#include "link/Commun.h"
#include "link/LinkHosts.h"
#include "link/LinkTexts.h"
#include "model/ImageMap.h"
#include "platform/Clock.h"
#include "platform/Failure.h"
#include "tests/link/TransferFixture.h"
#include "tests/support/ScriptedDialogs.h"

#include <algorithm>
#include <set>
#include <utility>

using namespace radiolink;
using linktest::Bytes;
using radiosim::Fault;

namespace {

namespace map = model::map;

// Pages a read or write moves when FreMode is -1; page 58 is left out.
const std::vector<int> kFrequencySet{50, 51, 52, 53, 54, 55, 56, 57, 59};
// Pages moved when FreMode is 0: the frequency set plus 58 and 62, the pages at 0xE800 and 0xF800.
const std::vector<int> kAlignmentSet{50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 62};
// The 43 pages 7 to 49, starting at 0x1C00, that an update sends before the data set.
std::vector<int> programPages() {
    std::vector<int> pages;
    for (int p = 7; p <= 49; ++p) pages.push_back(p);
    return pages;
}

// The firmware window as the write drives it: a model with one version,
// whose load fills the program area and some data bytes, as a built-in
// image does.
class FakeFirmwareWindow : public FirmwareWindow {
  public:
    // Keeps a reference to the fixture's image, which therefore has to outlive the window.
    explicit FakeFirmwareWindow(model::Image& image) : image_(image) {}
    // Records every model it is asked for, even when it then fails. With hasImage false it returns
    // false and leaves the image untouched.
    bool LoadNewestVersion(int model) override {
        loads.push_back(model);
        if (!hasImage) return false;
        // Sets the program area to the fill byte, then sets every seventh address from 0x1C00 to
        // its own low byte (0x1C07 gets 0x07), so the loaded program is patterned rather than
        // flat.
        std::fill(image_.begin(), image_.begin() + map::SoftLastAddr + 1, map::HexFillByte);
        for (map::Addr a = 0x1C00; a <= 0xC7FF; a += 7) image_[a] = static_cast<std::uint8_t>(a);
        std::fill(image_.begin() + 0xC800, image_.begin() + 0xE78E, 0x11); // channels and more
        std::fill(image_.begin() + 0xE800, image_.begin() + 0xE850, 0x22); // alignment values
        // Set after the area fills, so BatteryPara holds this value even if one of the fills
        // covers it.
        image_[map::BatteryPara] = batteryByte;
        std::fill(image_.begin() + 0xF000, image_.begin() + 0xF880, 0x33); // pages 60-62
        return true;
    }
    // Answers whatever selectedBox holds, which is false unless a test sets it.
    bool WriteSelectedVersion() override { return selectedBox; }

    std::vector<int> loads;
    bool hasImage = true;
    bool selectedBox = false;
    std::uint8_t batteryByte = 0x21;

  private:
    model::Image& image_;
};

class RadioRoadsTest : public linktest::TransferFixture {
  protected:
    // Each test starts in frequency mode with a model 101 radio. The radio reports the stamp 10 2C
    // 14 68 65 and holds 0x00 at external RAM address 0xF1, and the firmware tables are filled by
    // InitFlashSoftModel.
    RadioRoadsTest() {
        s.FreMode = -1;
        radio.setIdentity({0x10, 0x2C, 0x14, 0x68, 0x65}, 101);
        radio.setExtRam(0xF1, Bytes{0x00});
        InitFlashSoftModel(fw);
    }
    // Model 101 with one version of this identity.
    void listVersion(const std::string& identity) {
        // Column 2 of model 101 holds a version text and the identity as the hex of the five stamp
        // bytes. Against "102C146865", the tests below treat a stamp starting 0x09 as older and
        // stamps starting 0x10 or 0x11 as not older.
        fw.SoftModelTbl[101][2] = "10";
        fw.SoftSpecialTbl[101][2] = identity;
    }
    // Inclusive at both ends, so imageRange(0xE700, 0xE70F) is 16 bytes.
    Bytes imageRange(map::Addr first, map::Addr last) const {
        return Bytes(image.begin() + first, image.begin() + last + 1);
    }
    // Page p spans 1024 bytes from p*1024: page 50 starts at 0xC800, 58 at 0xE800, 59 at 0xEC00
    // and 62 at 0xF800.
    Bytes radioPage(int p) const { return radio.flash(p * 1024, 1024); }
    Bytes imagePage(int p) const { return imageRange(p * 1024, p * 1024 + 1023); }
    // Pages seen under selector 0x33 come first, then those under 0x39, so an update's program
    // pages lead the expected list.
    std::vector<int> written() const {
        std::vector<int> pages = pagesOf(0x33);
        for (int p : pagesOf(0x39)) pages.push_back(p);
        return pages;
    }
    // True once any control exchange with selector 0x22 carried three 0xA6 bytes; the read tests
    // use it to tell whether the session was closed.
    bool closingSent() const {
        for (const auto& c : radio.controls())
            if (c.selector == 0x22 && c.payload == std::array<std::uint8_t, 3>{0xA6, 0xA6, 0xA6}) return true;
        return false;
    }
    // Pages whose check box holds 1, in ascending order, for comparison with the page sets.
    std::vector<int> ticked() const {
        std::vector<int> pages;
        for (int p = 0; p < 64; ++p)
            if (s.frmMain.chkFlashPage[p].Value == 1) pages.push_back(p);
        return pages;
    }

    FirmwareState fw;
    FakeFirmwareWindow window{image};
    // Declared after window, so it registers the fake once the fake exists and withdraws it before
    // the fake is destroyed.
    platform::Host<FirmwareWindow>::Scoped registeredWindow{window};
};

TEST_F(RadioRoadsTest, ReadBringsThePageSetAndClosesTheSession) {
    for (Flag mode : {Flag(-1), Flag(0)}) {
        s.FreMode = mode;
        // Seeds 6 and 7 give each mode different flash content, so a page copied in one round
        // cannot pass in the other.
        radio.setFlash(0, randomBytes(65536, 7 + mode));
        radio.clearLog();
        // Pages outside the set are compared with this snapshot, so the read must leave them
        // alone.
        const model::Image before = image;
        ReadRadio(s, image);
        const std::vector<int>& set = mode == -1 ? kFrequencySet : kAlignmentSet;
        EXPECT_EQ(s.ComFail, 0);
        EXPECT_EQ(ticked(), set);
        EXPECT_EQ(pagesOf(0x3A), set);
        for (int p = 0; p < 64; ++p) {
            const bool inSet = std::find(set.begin(), set.end(), p) != set.end();
            EXPECT_EQ(imagePage(p), inSet
                                        ? radioPage(p)
                                        : Bytes(before.begin() + p * 1024, before.begin() + p * 1024 + 1024))
                << p;
        }
        EXPECT_TRUE(closingSent());
        EXPECT_EQ(statuses.back(), "Communication success");
    }
}

TEST_F(RadioRoadsTest, ReadThatFailsAtThirdPageLeavesTheImageAsItWas) {
    const model::Image before = image;
    std::vector<std::pair<int, int>> refreshed;
    hooks.refreshFlashRange = [&](int first, int last) { refreshed.emplace_back(first, last); };
    // The bad sum hits page 52, the third page of kFrequencySet, after pages 50 and 51 were taken
    // in.
    radio.injectFault(Fault::WrongSum, 0x3A, 0, -1, 52);
    ReadRadio(s, image);
    EXPECT_EQ(s.ComFail, -1);
    EXPECT_EQ(image, before);
    // The grid is shown the put-back pages last, so it shows no page that came in.
    ASSERT_GE(refreshed.size(), kFrequencySet.size());
    // The last nine refresh calls cover the set's pages in order, each from p*1024 to p*1024+1023.
    for (std::size_t i = 0; i < kFrequencySet.size(); ++i)
        EXPECT_EQ(refreshed[refreshed.size() - kFrequencySet.size() + i],
                  std::make_pair(kFrequencySet[i] * 1024, kFrequencySet[i] * 1024 + 1023));
    // A failed page ends the read before the closing exchange.
    EXPECT_FALSE(closingSent());
    EXPECT_EQ(statuses.back(), "Read Failed");
    EXPECT_EQ(pagesOf(0x3A).front(), 50); // the first two pages did arrive
}

TEST_F(RadioRoadsTest, ReadWhoseClosingExchangeFailsLeavesTheImageAsItWas) {
    const model::Image before = image;
    // Only the closing exchange fails: every page arrives, yet none is kept, so pages reach the
    // image only after that exchange succeeds.
    radio.injectFault(Fault::Garbage, 0x38);
    ReadRadio(s, image);
    EXPECT_EQ(s.ComFail, -1);
    EXPECT_EQ(pagesOf(0x3A), kFrequencySet); // every page came
    EXPECT_EQ(image, before);
}

TEST_F(RadioRoadsTest, WriteWithoutUpdateSendsThePageSetAndCopiesTheBandBlock) {
    // AutoUpdate 0 skips the firmware check, so no firmware is loaded and only the data set is
    // sent.
    s.AutoUpdate = 0;
    const Bytes radioBefore = radio.flash(0, 65536);
    model::Image expected = image;
    // The write copies the 16 bytes at 0xE700 to 0xE960 in the image before sending, and no other
    // image byte changes.
    std::copy_n(image.begin() + 0xE700, 16, expected.begin() + 0xE960);
    const WriteFirmware result = WriteRadio(s, fw, image);
    EXPECT_EQ(s.ComFail, 0);
    EXPECT_EQ(result.outcome, WriteFirmware::NotUpdated);
    EXPECT_EQ(image, expected);
    EXPECT_EQ(written(), kFrequencySet);
    EXPECT_EQ(ticked(), kFrequencySet);
    EXPECT_TRUE(window.loads.empty());
    EXPECT_EQ(radio.countOf(0x36), 2); // the identification only, no flag read
    // Pages outside the set keep the radio's earlier content.
    for (int p = 0; p < 64; ++p) {
        const bool inSet = std::find(kFrequencySet.begin(), kFrequencySet.end(), p) != kFrequencySet.end();
        EXPECT_EQ(radioPage(p),
                  inSet ? imagePage(p)
                        : Bytes(radioBefore.begin() + p * 1024, radioBefore.begin() + p * 1024 + 1024))
            << p;
    }
    EXPECT_EQ(statuses.back(), "Write Successful");
}

TEST_F(RadioRoadsTest, ModelCodeOutsideTheTableStopsTheWriteBeforeAnyPage) {
    s.AutoUpdate = -1;
    // Model codes 99 and 126 are not in the firmware tables, and the write throws before any page
    // goes out.
    for (std::uint8_t model : {std::uint8_t(99), std::uint8_t(126)}) {
        radio.setIdentity({0x10, 0x2C, 0x14, 0x68, 0x65}, model);
        radio.clearLog();
        EXPECT_THROW(WriteRadio(s, fw, image), platform::Failure);
        EXPECT_TRUE(written().empty());
        // The band block at 0xE960 already matches 0xE700 after the throw, so that copy is made
        // before the model is checked.
        EXPECT_EQ(std::vector<std::uint8_t>(image.begin() + 0xE960, image.begin() + 0xE970),
                  imageRange(0xE700, 0xE70F));
    }
}

TEST_F(RadioRoadsTest, OlderFirmwareGetsTheLoadedVersionWithTheDataPagesPutBack) {
    struct Case {
        std::uint8_t battery;
        bool alignmentBack;
    };
    // Battery byte 0x21 puts the alignment pages back over the loaded firmware, while 0x20 leaves
    // the firmware's own.
    for (Case c : {Case{0x21, true}, Case{0x20, false}}) {
        s.AutoUpdate = -1;
        listVersion("102C146865");
        // A stamp starting 0x09 is older than the listed 10 2C 14 68 65, so the write updates.
        radio.setIdentity({0x09, 0x2C, 0x14, 0x68, 0x65}, 101);
        radio.clearLog();
        window.batteryByte = c.battery;
        window.loads.clear();
        const model::Image before = image;
        const WriteFirmware result = WriteRadio(s, fw, image);
        EXPECT_EQ(s.ComFail, 0);
        EXPECT_EQ(result.outcome, WriteFirmware::Updated);
        EXPECT_EQ(window.loads, std::vector<int>{101});
        std::vector<int> expected = programPages();
        expected.insert(expected.end(), kFrequencySet.begin(), kFrequencySet.end());
        // The 43 program pages come first, then the nine data pages.
        EXPECT_EQ(written(), expected);
        for (int p = 7; p <= 49; ++p) EXPECT_EQ(radioPage(p), imagePage(p)) << p;
        EXPECT_EQ(radioPage(7)[1], 0xA5);
        // The channels and settings are the user's, not the firmware's.
        EXPECT_EQ(imageRange(0xC800, 0xE6FF), Bytes(before.begin() + 0xC800, before.begin() + 0xE700));
        EXPECT_EQ(imageRange(0xEC00, 0xEFFF), Bytes(before.begin() + 0xEC00, before.begin() + 0xF000));
        // With 0x21, the bytes at 0xE800 (page 58) and 0xF800 (page 62) equal the snapshot. With
        // 0x20 they differ from it and keep the firmware's 0x22 and 0x33.
        EXPECT_EQ(image[0xE800] == before[0xE800], c.alignmentBack);
        EXPECT_EQ(image[0xF800] == before[0xF800], c.alignmentBack);
        EXPECT_EQ(radio.controls().back().selector, 0x00); // the final exchange after program pages
        // Resets the image so the second case starts from the same content as the first.
        image = before;
    }
}

// Other windows edit the image while the write connects, in the firmware's
// area and in the pages put back around it: the radio gets what the write
// sends without them, and the image keeps them over the loaded firmware.
TEST_F(RadioRoadsTest, EditsWhileAnUpdateRunsWaitForTheNextWrite) {
    s.AutoUpdate = -1;
    listVersion("102C146865");
    radio.setIdentity({0x09, 0x2C, 0x14, 0x68, 0x65}, 101);
    window.batteryByte = 0x20; // pages 58 and 62 are the firmware's
    const model::Image before = image;
    // The first write runs with no edits, and its result on the radio and in the image serves as
    // the reference.
    WriteRadio(s, fw, image);
    const Bytes sentAlone = radio.flash(0, 65536);
    const model::Image leftAlone = image;

    image = before;
    // The radio's flash is set to 0xFF, so every page the second write sends has to arrive anew.
    radio.setFlash(0, Bytes(65536, 0xFF));
    radio.clearLog();
    // One address each in the program area, the channels, page 58 and page 62.
    const std::vector<map::Addr> edited{0x2000, 0xC900, 0xE810, 0xF805};
    bool edit = true;
    platform::setEventPump([&] {
        // std::exchange makes the pump edit only on its first call.
        if (!std::exchange(edit, false)) return;
        for (map::Addr a : edited) image[a] = static_cast<std::uint8_t>(image[a] + 1);
    });
    WriteRadio(s, fw, image);
    // Proves the pump ran during the write.
    EXPECT_FALSE(edit);
    EXPECT_EQ(s.ComFail, 0);
    EXPECT_EQ(written().size(), 43u + 9u);
    for (int p : written())
        EXPECT_EQ(radioPage(p), Bytes(sentAlone.begin() + p * 1024, sentAlone.begin() + (p + 1) * 1024)) << p;
    model::Image expected = leftAlone;
    // Each edited byte ends one above its value before the write, on top of the firmware and the
    // put-back pages.
    for (map::Addr a : edited) expected[a] = static_cast<std::uint8_t>(before[a] + 1);
    EXPECT_EQ(image, expected);
}

TEST_F(RadioRoadsTest, RadiosThatAreNotOlderGetNoProgramPages) {
    s.AutoUpdate = -1;
    listVersion("102C146865");
    const std::array<std::uint8_t, 5> stamps[] = {
        {0x10, 0x2C, 0x14, 0x68, 0x65}, // the same version
        {0x11, 0x2C, 0x14, 0x68, 0x65}, // newer
    };
    for (const auto& stamp : stamps) {
        radio.setIdentity(stamp, 101);
        radio.clearLog();
        // A stamp equal to or newer than the listed one gives no update and only the data set.
        EXPECT_EQ(WriteRadio(s, fw, image).outcome, WriteFirmware::NotUpdated);
        EXPECT_EQ(written(), kFrequencySet);
        EXPECT_EQ(radio.countOf(0x36), 3); // identification and flag read
    }
    EXPECT_TRUE(window.loads.empty());
    // A model without versions: nothing is older than nothing.
    fw.SoftModelTbl[101][2].clear();
    radio.setIdentity({0x00, 0x00, 0x00, 0x00, 0x00}, 101);
    EXPECT_EQ(WriteRadio(s, fw, image).outcome, WriteFirmware::NotUpdated);
    EXPECT_TRUE(window.loads.empty());
}

TEST_F(RadioRoadsTest, ExternalRamFlagCountsAsOldest) {
    s.AutoUpdate = -1;
    listVersion("102C146865");
    // 0xFF at address 0xF1 forces the update even though the constructor's stamp equals the listed
    // one, and it sets ExtRamFlag to -1.
    radio.setExtRam(0xF1, Bytes{0xFF});
    EXPECT_EQ(WriteRadio(s, fw, image).outcome, WriteFirmware::Updated);
    EXPECT_EQ(s.ExtRamFlag, -1);
    EXPECT_EQ(written().size(), 43u + 9u);
}

TEST_F(RadioRoadsTest, FirmwareThatCannotLoadSendsNoProgramPages) {
    s.AutoUpdate = -1;
    // The write-selected-version box asks for an update of a model without
    // a version, or the version's image is missing.
    window.selectedBox = true;
    window.hasImage = false;
    const model::Image before = image;
    const WriteFirmware result = WriteRadio(s, fw, image);
    EXPECT_EQ(s.ComFail, 0);
    // The outcome names model 101, and only the data set goes out; the program area up to 0xC7FF
    // stays as it was.
    EXPECT_EQ(result.outcome, WriteFirmware::NoBuiltInVersion);
    EXPECT_EQ(result.model, 101);
    EXPECT_EQ(written(), kFrequencySet);
    EXPECT_EQ(imageRange(0, 0xC7FF), Bytes(before.begin(), before.begin() + 0xC800));
    // A listed version but no firmware window to load it: the same.
    listVersion("102C146865");
    radio.setIdentity({0x09, 0x2C, 0x14, 0x68, 0x65}, 101);
    // The expected outcome is the same with a plain FirmwareWindow registered for the rest of the
    // test.
    FirmwareWindow none;
    platform::Host<FirmwareWindow>::Scoped noWindow(none);
    EXPECT_EQ(WriteRadio(s, fw, image).outcome, WriteFirmware::NoBuiltInVersion);
}

TEST_F(RadioRoadsTest, FirmwareLoadThatBreaksOffLeavesTheDataAsItWas) {
    struct Breaking : FirmwareWindow {
        explicit Breaking(model::Image& image) : image(image) {}
        // Zeroes the data area 0xC800 to 0xFBFF and then throws, so the write has to put the data
        // back after a load that breaks off.
        bool LoadNewestVersion(int) override {
            std::fill(image.begin() + 0xC800, image.begin() + 0xFC00, 0x00);
            throw platform::Failure("no memory for the image");
        }
        bool WriteSelectedVersion() override { return true; }
        model::Image& image;
    } breaking{image};
    platform::Host<FirmwareWindow>::Scoped breakingWindow(breaking);
    s.AutoUpdate = -1;
    model::Image expected = image;
    // The only difference from the image before the write is the band-block copy.
    std::copy_n(image.begin() + 0xE700, 16, expected.begin() + 0xE960);
    EXPECT_THROW(WriteRadio(s, fw, image), platform::Failure);
    EXPECT_TRUE(written().empty());
    // 0xC800 to 0xEFFF and 0xF800 to 0xFBFF must equal the expected image; 0xF000 to 0xF7FF is not
    // compared.
    for (auto [first, last] : {std::pair{0xC800, 0xEFFF}, std::pair{0xF800, 0xFBFF}})
        EXPECT_EQ(imageRange(first, last), Bytes(expected.begin() + first, expected.begin() + last + 1));
}

TEST_F(RadioRoadsTest, FailedFlagReadWritesNothing) {
    s.AutoUpdate = -1;
    listVersion("102C146865");
    radio.injectFault(Fault::Garbage, 0x36, 1); // the identification passes, the flag read not
    WriteRadio(s, fw, image);
    // The failed read sets ComFail to -1 before any load or page.
    EXPECT_EQ(s.ComFail, -1);
    EXPECT_TRUE(written().empty());
    EXPECT_TRUE(window.loads.empty());
}

// The dialog's part: the channels encoded, the fixed bytes, the serial number.
class CommunWriteTest : public RadioRoadsTest, public SerialNumberList {
  protected:
    // The dialog writes from this model state, so it starts as a copy of the fixture's image.
    CommunWriteTest() { m->IicDat = image; }
    bool ListVisible() override { return visible; }
    int ListCount() override { return count; }
    int AutoNextValue() override { return autoNext; }
    // Counts the calls and always answers Next, so steps tells whether the write asked for the
    // next serial number.
    radiolink::SerialStep StepAfterWrite() override {
        ++steps;
        return radiolink::SerialStep::Next;
    }

    std::unique_ptr<model::ModelState> m = std::make_unique<model::ModelState>();
    bool visible = true;
    int count = 3;
    int autoNext = 1;
    int steps = 0;
    // Registers the fixture as the serial number list while it lives.
    platform::Host<SerialNumberList>::Scoped registeredList{*this};
};

TEST_F(CommunWriteTest, FixedBytesGoIntoTheImageAndThePagesThatCarryThem) {
    // Preset so the fixed values are seen to replace them: 0xECA0 ends as 0xFD and 0xE955 ends as
    // 0x93.
    m->IicDat[0xECA0] = 0xFF;
    m->IicDat[0xE955] = 0x00;
    const model::Image before = m->IicDat;
    CommunWrite(s, fw, *m);
    EXPECT_EQ(s.ComFail, 0);
    const model::Image& im = m->IicDat;
    // Of the settings page, the fixed bytes alone change.
    const std::set<map::Addr> fixed = {0xEC08, 0xEC09, 0xEC0A, 0xEC58, 0xEC99, 0xECA0};
    for (map::Addr a = 0xEC00; a < 0xF000; ++a) {
        if (!fixed.count(a)) {
            EXPECT_EQ(im[a], before[a]) << std::hex << a;
        }
    }
    EXPECT_EQ(im[0xEC58], 0x0A);
    EXPECT_EQ(im[0xEC99], 0xFF);
    // The ten bytes 0xE951 to 0xE95A get 0x8F to 0x98, one step apart.
    for (int k = 0; k < 10; ++k) EXPECT_EQ(im[0xE951 + k], 0x8F + k);
    EXPECT_EQ(im[0xEC08], 0x01);
    EXPECT_EQ(im[0xEC09], 0x00);
    EXPECT_EQ(im[0xEC0A], 0x00);
    EXPECT_EQ(im[0xECA0], 0xFD);
    // The settings page on the radio, page 59 at 0xEC00, holds the image with the fixed bytes.
    EXPECT_EQ(radio.flash(0xEC00, 1024), Bytes(im.begin() + 0xEC00, im.begin() + 0xF000));
    EXPECT_EQ(steps, 1);
}

TEST_F(CommunWriteTest, SerialNumberMovesOnOnlyAfterAGoodWriteWithTheListReady) {
    struct Case {
        bool visible;
        int count, autoNext;
        bool fails;
        bool moves;
    };
    // Only the first case moves the list on; a hidden list, an empty list, autoNext 0 or a failed
    // exchange each stop it.
    const Case cases[] = {{true, 3, 1, false, true},
                          {false, 3, 1, false, false},
                          {true, 0, 1, false, false},
                          {true, 3, 0, false, false},
                          {true, 3, 1, true, false}};
    for (const Case& c : cases) {
        visible = c.visible;
        count = c.count;
        autoNext = c.autoNext;
        steps = 0;
        // Faults are cleared each round, so only the failing case has one injected.
        radio.clearFaults();
        if (c.fails) radio.injectFault(Fault::Garbage, 0x39);
        const radiolink::SerialStep step = CommunWrite(s, fw, *m).serial;
        EXPECT_EQ(s.ComFail, c.fails ? -1 : 0);
        EXPECT_EQ(step, c.moves ? radiolink::SerialStep::Next : radiolink::SerialStep::None);
        EXPECT_EQ(steps == 1, c.moves) << c.visible << c.count << c.autoNext << c.fails;
    }
}

// The question before a write that would send a serial number given out
// before, and what a No leaves in status panel 1.
class WriteAgainTest : public linktest::LinkFixture, public SerialNumberList, public PortPanelHost {
  protected:
    // Records each origin and answers with the number under test.
    std::optional<std::string> GivenNumberInWrite(WriteOrigin origin) override {
        origins.push_back(origin);
        return given;
    }
    // Keeps the last panel text and its detail for the checks.
    void LinkFailureShown(const std::string& text, const std::string& detail) override {
        panel = text;
        tip = detail;
    }

    std::optional<std::string> given;
    std::vector<WriteOrigin> origins;
    std::string panel, tip;
    testsupport::ScriptedDialogs dialogs;
    platform::Host<SerialNumberList>::Scoped registeredList{*this};
    platform::Host<PortPanelHost>::Scoped registeredPanel{*this};
};

// A question is asked only when a number was given out, differs from the agreed one and the link
// is not held. Yes and the unasked cases write; No and a closed question do not.
TEST_F(WriteAgainTest, OnlyANumberGivenOutIsAskedAndOnlyYesWrites) {
    struct Case {
        const char* name;
        std::optional<std::string> given;
        std::optional<int> answer; // none: nothing asked
        std::string agreed;
        bool linkHeld;
        bool write;
    };
    const Case cases[] = {
        {"no number given out", std::nullopt, std::nullopt, "", false, true},
        {"Yes", "SN-0003", platform::AnswerYes, "", false, true},
        {"No", "SN-0003", platform::AnswerNo, "", false, false},
        {"the question closed", "SN-0003", platform::AnswerCancel, "", false, false},
        {"agreed before in the same run", "SN-0003", std::nullopt, "SN-0003", false, true},
        {"another number than the one agreed", "SN-0004", platform::AnswerYes, "SN-0003", false, true},
        {"the link held by another operation", "SN-0003", std::nullopt, "", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        given = c.given;
        dialogs.asked.clear();
        // Answers are queued only for cases that expect a question.
        if (c.answer) dialogs.answers = {*c.answer};
        // Both depths at 1 stand for the link being held by another operation.
        s.holdDepth = c.linkHeld ? 1 : 0;
        s.yieldDepth = c.linkHeld ? 1 : 0;
        const WriteAgain w = AskWriteAgain(s, WriteOrigin::AlignmentWindow, c.agreed);
        EXPECT_EQ(w.write, c.write);
        // Asserted so the indexing below runs only where exactly one question was asked.
        ASSERT_EQ(dialogs.asked.size(), c.answer ? 1u : 0u);
        if (!c.answer) continue;
        EXPECT_EQ(w.number, c.given);
        EXPECT_EQ(dialogs.asked[0].text, *c.given + " was already written to a radio. Write it again?");
        EXPECT_EQ(dialogs.asked[0].title, app::text(app::kTextNotice));
        EXPECT_EQ(dialogs.asked[0].buttons, platform::Buttons::YesNo);
        EXPECT_EQ(dialogs.asked[0].icon, platform::Icon::Question);
    }
    s.holdDepth = s.yieldDepth = 0;
    // When called without an agreed number, the origin passed in is the one handed on to
    // GivenNumberInWrite.
    AskWriteAgain(s, WriteOrigin::CommunDialog);
    EXPECT_EQ(origins.back(), WriteOrigin::CommunDialog);
}

// A No claims no failure of the radio; a write cut before keeps its warning.
TEST_F(WriteAgainTest, ANoSaysNothingWasSent) {
    const std::string notice =
        "Not written: SN-0003 was not written again, and nothing was sent to the radio.";
    // With no cut write recorded, the notice and the panel say only that nothing was sent.
    EXPECT_EQ(TellNotWrittenAgain(s, "SN-0003"), notice);
    EXPECT_EQ(panel, "Not written, nothing sent");
    EXPECT_EQ(tip, notice);
    s.RadioCut.pages.set(52); // a data page a write cut short left part new, part old
    s.RadioCut.account = {"Write Fail: no answer", "Write Fail: no answer"};
    const std::string kept =
        notice + "\nThe radio may now hold part of the new data: writing again completes it.";
    EXPECT_EQ(TellNotWrittenAgain(s, "SN-0003"), kept);
    EXPECT_EQ(panel, "Not written, nothing sent - write again to complete");
    EXPECT_EQ(tip, kept);
    // The No leaves the record of the cut write in place.
    EXPECT_TRUE(s.RadioCut.pages.test(52));
}

// What a good write has to say beyond its success: the read/write dialog's
// account after "Write Successful", its panel text for status panel 1, and
// the alignment window's, which tells the same notices without the success.
class WriteAccountTest : public linktest::LinkFixture {};

// Language 3 gives the English texts here, 1 gives Simplified Chinese and 2 Traditional Chinese.
// SerialStep::Next alone adds nothing, while the firmware text and the used-up list join with " -
// " in that order.
TEST_F(WriteAccountTest, TheFirmwareAndTheListUsedUpJoinTheSuccess) {
    using F = WriteFirmware;
    struct Case {
        const char* name;
        int lang;
        WriteFirmware firmware;
        SerialStep serial;
        const char* notice; // the dialog's
        const char* panel;
    };
    const std::string usedUp =
        "Serial number list used up: the next radio gets no serial number. Import a new list.";
    const std::string updated = "The radio's firmware was updated to the built-in version for model 101";
    const std::string noVersion = "No built-in firmware for model 125, firmware not updated";
    const std::string dialogUsedUp = "Write Successful - " + usedUp;
    const std::string dialogUpdated = "Write Successful - " + updated;
    const std::string dialogNoVersion = "Write Successful - " + noVersion;
    const std::string bothUpdated = dialogUpdated + " - " + usedUp;
    const std::string bothNoVersion = dialogNoVersion + " - " + usedUp;
    const std::string panelNoVersion = noVersion + " - Serial number list used up";
    const Case cases[] = {
        {"nothing", 3, {F::NotUpdated, 101}, SerialStep::None, "", ""},
        {"the list moved on", 3, {F::NotUpdated, 101}, SerialStep::Next, "", ""},
        {"firmware updated",
         3,
         {F::Updated, 101},
         SerialStep::None,
         dialogUpdated.c_str(),
         "Firmware updated"},
        {"no built-in version",
         3,
         {F::NoBuiltInVersion, 125},
         SerialStep::None,
         dialogNoVersion.c_str(),
         noVersion.c_str()},
        {"list used up",
         3,
         {F::NotUpdated, 101},
         SerialStep::UsedUp,
         dialogUsedUp.c_str(),
         "Serial number list used up"},
        {"updated, list used up",
         3,
         {F::Updated, 101},
         SerialStep::UsedUp,
         bothUpdated.c_str(),
         "Firmware updated - Serial number list used up"},
        {"no version, list used up",
         3,
         {F::NoBuiltInVersion, 125},
         SerialStep::UsedUp,
         bothNoVersion.c_str(),
         panelNoVersion.c_str()},
        {"Simplified Chinese",
         1,
         {F::Updated, 101},
         SerialStep::UsedUp,
         "写入成功 - 电台软件已升级为机型 101 的内置版本 - "
         "序列号已用完：下一台对讲机不会得到序列号。请导入新的序列号列表。",
         "软件已升级 - 序列号已用完"},
        {"Simplified Chinese, no version",
         1,
         {F::NoBuiltInVersion, 125},
         SerialStep::None,
         "写入成功 - 机型 125 没有内置软件，软件未升级",
         "机型 125 没有内置软件，软件未升级"},
        {"Traditional Chinese",
         2,
         {F::NoBuiltInVersion, 125},
         SerialStep::UsedUp,
         "寫入成功 - 機型 125 沒有內建軟體，軟體未升級 - "
         "序號已用完：下一台對講機不會得到序號。請匯入新的序號清單。",
         "機型 125 沒有內建軟體，軟體未升級 - 序號已用完"},
        {"Traditional Chinese, updated",
         2,
         {F::Updated, 101},
         SerialStep::None,
         "寫入成功 - 電台軟體已升級為機型 101 的內建版本",
         "軟體已升級"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        app::shell().LangIndex = static_cast<std::int16_t>(c.lang);
        // Reloads the face texts so lookups follow the language just set.
        app::InitFaceText(app::shell());
        const LinkAccount dialog = CommunWriteAccount({c.firmware, c.serial});
        EXPECT_EQ(dialog.notice, c.notice);
        EXPECT_EQ(dialog.panel, c.panel);
        const LinkAccount notices = WriteNotices(c.firmware, c.serial);
        EXPECT_EQ(notices.panel, c.panel);
        // The localized success text plus " - ". WriteNotices returns the dialog's notice with
        // this prefix cut off, and an empty notice when the dialog has none.
        const std::string success = app::text(kTextWriteSuccessful) + " - ";
        EXPECT_EQ(notices.notice, dialog.notice.empty() ? "" : dialog.notice.substr(success.size()));
    }
}

} // namespace
