// The serial-number list: reading the list file, choosing and stepping, and
// the step after each good write until the list is used up.
#include "tests/channels/SideFixture.h"

#include "channels/SerialList.h"

#include "app/FaceText.h"
#include "model/CodeFields.h"
#include "tests/support/ScriptedDialogs.h"

namespace sidetest {
namespace {

using namespace channels;
namespace map = model::map;

// Fixture for the serial-list functions: each test drives them with the program state p and the
// model m, writes its list files under home, and reads the results back from the image, from
// p.txtPc[2] and from the dialogs that were asked.
class SerialListTest : public SideTest {
  protected:
    // Every call overwrites the same list.ini and returns its full path, so each import reads the
    // content most recently written.
    std::string listFile(const std::string& content) {
        home.write("list.ini", content);
        return home.file("list.ini");
    }
    // Message line 1 as the radio shows it.
    std::string line1() const {
        // The 32 bytes at MessageLine1 are decoded as 16 characters through the HanZi table, so
        // tests compare what the radio would show rather than raw codes.
        return charcode::HanZiToText(charcode::HanZiTbl(), bytes(map::MessageLine1, 32), 16);
    }
    Bytes line2() const { return bytes(map::MessageLine2, 32); }
    std::vector<std::string> texts() const {
        std::vector<std::string> t;
        // Each entry is rendered the way the list box shows it, for example "0001 -- SN First".
        for (const SerialEntry& e : list.Entries) t.push_back(SerialEntryText(e));
        return t;
    }
    // This is a reference into p.serial, so assigning to list, such as SerialListState{} in later
    // tests, resets the program's own state.
    SerialListState& list = p.serial;
    testsupport::ScriptedDialogs dialogs;
};

TEST_F(SerialListTest, ReadsKeysInOrderUpToTheFirstMissingOne) {
    // Key 2 comes before key 1 and has spaces around its value, key 3 is empty and key 4 follows
    // it. Reading goes by number from 1: SN First, then SN Second trimmed, then it stops at the
    // empty key 3, so key 4 is never read. The [Other] section's key 1 is ignored, and the
    // lowercase section name still matches.
    const std::string path = listFile("[Other]\n1=not this\n[serialno]\n2 = SN Second \n1=SN First\n"
                                      "4=SN Fourth\n3=\n");
    EXPECT_EQ(ReadSerialList(path).size(), 2u);
    ASSERT_EQ(ImportSerialList(p, m, path), SerialImport::Imported);
    EXPECT_EQ(texts(), (std::vector<std::string>{"0001 -- SN First", "0002 -- SN Second"}));
    EXPECT_EQ(list.ListIndex, 0);
    EXPECT_EQ(line1(), "SN First");
    EXPECT_EQ(p.txtPc[2].Text, "SN First");
    EXPECT_TRUE(list.SwitchVisible);
    EXPECT_TRUE(list.AutoVisible);
    EXPECT_FALSE(list.ExampleVisible);
}

TEST_F(SerialListTest, AValueKeepsAtMost99Characters) {
    // A character outside ASCII counts two, as in the code page such lists were made in.
    std::string wide;
    for (int i = 0; i < 60; ++i) wide += "中";
    const auto entries =
        ReadSerialList(listFile("[SerialNo]\n1=" + std::string(120, 'x') + "\n2=" + wide + "\n"));
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].value, std::string(99, 'x'));
    // The limit is 99 units, and each of these characters takes two, so 49 of them fit (98 units)
    // while a 50th would make 100. Each is three bytes in UTF-8, hence 49 * 3 bytes.
    EXPECT_EQ(entries[1].value, wide.substr(0, 49 * 3));
}

TEST_F(SerialListTest, ReadsAtMostTenThousandKeys) {
    std::string content = "[SerialNo]\n";
    // 10001 keys are written but the last is never read. Key 10000 has five digits and prints in
    // full, where shorter keys are padded to four.
    for (int key = 1; key <= 10001; ++key)
        content += std::to_string(key) + "=SERIAL-NO-" + std::to_string(key) + "\n";
    ASSERT_EQ(ImportSerialList(p, m, listFile(content)), SerialImport::Imported);
    ASSERT_EQ(list.Entries.size(), 10000u);
    EXPECT_EQ(SerialEntryText(list.Entries.back()), "10000 -- SERIAL-NO-10000");
    ASSERT_TRUE(ChooseSerialEntry(p, m, 9999));
    EXPECT_EQ(line1(), "SERIAL-NO-10000");
    // Choosing the last of 10000 entries raises no dialog.
    EXPECT_TRUE(dialogs.asked.empty());
}

TEST_F(SerialListTest, MessageLineTakesTheValuesFirst16Characters) {
    struct Case {
        SerialEntry entry;
        const char* text;
        const char* line;
    } cases[] = {
        {{1, "SN-0001"}, "0001 -- SN-0001", "SN-0001"},
        {{12, "ABCDEFGHIJKLMNOPQRST"}, "0012 -- ABCDEFGHIJKLMNOPQRST", "ABCDEFGHIJKLMNOP"},
        {{10000, "ABCDEFGHIJKLMNOPQR"}, "10000 -- ABCDEFGHIJKLMNOPQR", "ABCDEFGHIJKLMNOP"},
        {{3, "序列号一二三四五六七八九十甲乙丙丁戊"},
         "0003 -- 序列号一二三四五六七八九十甲乙丙丁戊",
         "序列号一二三四五六七八九十甲乙丙"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        list.Entries = {c.entry};
        EXPECT_EQ(SerialEntryText(c.entry), c.text);
        ASSERT_TRUE(ChooseSerialEntry(p, m, 0));
        EXPECT_EQ(line1(), c.line);
        EXPECT_EQ(SerialLineText(c.entry), c.line);
        EXPECT_EQ(bytes(map::MessageLine1, 32), charcode::TextToHanZi(charcode::HanZiTbl(), c.line, 16));
    }
    EXPECT_EQ(line2(), Bytes(32, 0xFF));
}

TEST_F(SerialListTest, ACancelledImportChangesNothing) {
    // An empty path is what a cancelled file dialog gives. Before any list exists, cancelling does
    // not bring up the example either.
    EXPECT_EQ(ImportSerialList(p, m, ""), SerialImport::Cancelled);
    EXPECT_FALSE(list.ExampleVisible);
    ASSERT_EQ(ImportSerialList(p, m, listFile("[SerialNo]\n1=A1\n2=A2\n")), SerialImport::Imported);
    ASSERT_TRUE(SeqSwitch(p, m, 1));
    const model::Image chosen = m.IicDat;
    // Cancelling with a list in use keeps its entries, its choice of index 1 and the image byte
    // for byte, and asks nothing.
    EXPECT_EQ(ImportSerialList(p, m, ""), SerialImport::Cancelled);
    EXPECT_EQ(list.Entries.size(), 2u);
    EXPECT_EQ(list.ListIndex, 1);
    EXPECT_TRUE(m.IicDat == chosen);
    EXPECT_TRUE(dialogs.asked.empty());
}

// A file message line 1 could not take number by number is refused whole:
// the list in use, its choice, Auto and message line 1 stay, and a message
// in the interface language says why, naming the entries.
TEST_F(SerialListTest, AListLine1CannotKeepApartIsRefusedAndTheListInUseStays) {
    // This is the English length notice that ends each message about entries longer than 16
    // characters. Its count and its first entry follow it.
    const std::string cut = "Message1 holds 16 characters, and a longer serial number would be cut. Entries "
                            "longer than 16 characters: ";
    // This file is never written, so importing it fails to open.
    const std::string missing = home.file("missing.ini");
    struct Case {
        const char* what;
        const char* content; // nullptr: no such file
        std::string said;    // between the first line and the last
        std::vector<std::string> named;
    } cases[] = {
        {"longer than 16, apart once cut",
         "[SerialNo]\n1=SN-1\n2=ABCDEFGHIJKLMNOP-1\n3=ABCDEFGHIJKLMNOQ-2\n",
         cut + "2. The first of them:\n0002 -- ABCDEFGHIJKLMNOP-1",
         {"0002 -- ABCDEFGHIJKLMNOP-1"}},
        {"alike once cut",
         "[SerialNo]\n1=SN-2026-BATCH-A-0001\n2=SN-2026-BATCH-A-0002\n",
         "These two entries would give two radios the same Message1, \"SN-2026-BATCH-A-\":\n"
         "0001 -- SN-2026-BATCH-A-0001\n0002 -- SN-2026-BATCH-A-0002\n" +
             cut + "2. The first of them:\n0001 -- SN-2026-BATCH-A-0001",
         {"0001 -- SN-2026-BATCH-A-0001", "0002 -- SN-2026-BATCH-A-0002"}},
        {"Chinese numbers of 18 characters",
         "[SerialNo]\n1=SN\n2=序列号一二三四五六七八九十甲乙丙丁戊\n3=序列号一二三四五六七八九十甲乙丙丁己\n",
         "These two entries would give two radios the same Message1, \"序列号一二三四五六七八九十甲乙丙\":\n"
         "0002 -- 序列号一二三四五六七八九十甲乙丙丁戊\n0003 -- 序列号一二三四五六七八九十甲乙丙丁己\n" +
             cut + "2. The first of them:\n0002 -- 序列号一二三四五六七八九十甲乙丙丁戊",
         {"0002 -- 序列号一二三四五六七八九十甲乙丙丁戊", "0003 -- 序列号一二三四五六七八九十甲乙丙丁己"}},
        {"the same number twice",
         "[SerialNo]\n1=SN-1\n2=SN-2\n3=SN-1\n",
         "These two entries would give two radios the same Message1, \"SN-1\":\n0001 -- SN-1\n0003 -- SN-1",
         {"0001 -- SN-1", "0003 -- SN-1"}},
        {"alike but for characters the radio lacks",
         "[SerialNo]\n1=SN-1\xF0\x9F\x98\x80\n2=SN-1\xF0\x9F\x98\x83\n",
         "These two entries would give two radios the same Message1, \"SN-1\":\n0001 -- "
         "SN-1\xF0\x9F\x98\x80\n"
         "0002 -- SN-1\xF0\x9F\x98\x83",
         {"0001 -- SN-1\xF0\x9F\x98\x80", "0002 -- SN-1\xF0\x9F\x98\x83"}},
        {"no entries",
         "[SerialNo]\n2=SN-2\n",
         home.file("list.ini") +
             " holds no serial numbers: a list has them in section [SerialNo] as keys 1, 2, 3 and so on, "
             "from key 1.",
         {home.file("list.ini")}},
        {"no such file", nullptr, "Cannot open " + missing + ": no such file", {missing}},
    };
    // English (3) is checked word for word. Languages 1 and 2 are only checked to be free of the
    // English word, which shows the message was translated.
    for (int lang : {3, 1, 2}) {
        app::shell().LangIndex = lang;
        app::InitFaceText();
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + " in language " + std::to_string(lang));
            // Every case starts from the same list in use: A1 to A3 with A2 chosen and Auto
            // ticked. A refused import must leave each of these unchanged.
            ASSERT_EQ(ImportSerialList(p, m, listFile("[SerialNo]\n1=A1\n2=A2\n3=A3\n")),
                      SerialImport::Imported);
            ASSERT_TRUE(SeqSwitch(p, m, 1));
            list.AutoNextSn = 1;
            // This copy keeps the visibility flags so they can be compared after the refusal.
            const SerialListState before = list;
            const model::Image image = m.IicDat;
            dialogs.asked.clear();

            EXPECT_EQ(ImportSerialList(p, m, c.content ? listFile(c.content) : missing),
                      SerialImport::Refused);
            EXPECT_EQ(texts(), (std::vector<std::string>{"0001 -- A1", "0002 -- A2", "0003 -- A3"}));
            EXPECT_EQ(list.ListIndex, 1);
            EXPECT_EQ(list.AutoNextSn, 1);
            EXPECT_EQ(list.SwitchVisible, before.SwitchVisible);
            EXPECT_EQ(list.ExampleVisible, before.ExampleVisible);
            EXPECT_EQ(p.txtPc[2].Text, "A2");
            EXPECT_TRUE(m.IicDat == image);

            ASSERT_EQ(dialogs.asked.size(), 1u);
            const auto& asked = dialogs.asked[0];
            EXPECT_EQ(asked.title, app::text(app::kTextNotice));
            EXPECT_EQ(asked.icon, platform::Icon::Critical);
            // The message is the not-imported line, the case's explanation, then the kept line,
            // all in the current language. The part between them is cut out below by their sizes.
            const std::string first = app::text(app::TextKey::SerialListNotImported) + "\n",
                              last = "\n" + app::text(app::TextKey::SerialListKept);
            EXPECT_EQ(asked.text.substr(0, first.size()), first);
            // This guards the substr calls below against a message shorter than its fixed first
            // and last lines.
            ASSERT_GE(asked.text.size(), first.size() + last.size());
            EXPECT_EQ(asked.text.substr(asked.text.size() - last.size()), last);
            for (const std::string& named : c.named)
                EXPECT_NE(asked.text.find(named), std::string::npos) << named;
            const std::string said =
                asked.text.substr(first.size(), asked.text.size() - first.size() - last.size());
            if (lang == 3) {
                // For the missing file only the start of the explanation is compared, so whatever
                // the message adds after "no such file" is not checked.
                EXPECT_EQ(c.content ? said : said.substr(0, c.said.size()), c.said);
            } else {
                EXPECT_EQ(said.find("serial"), std::string::npos) << said;
            }
        }
    }
}

TEST_F(SerialListTest, WithNoListInUseARefusalShowsTheExampleForAFileWithoutEntries) {
    app::InitFaceText();
    SetPcText(p, m, 2, "EARLIER");
    const model::Image image = m.IicDat;
    // Two entries with the same number are refused, but the file had the right form, so no example
    // is shown.
    EXPECT_EQ(ImportSerialList(p, m, listFile("[SerialNo]\n1=SN-1\n2=SN-1\n")), SerialImport::Refused);
    EXPECT_FALSE(list.ExampleVisible) << "the form of the file was right";
    // A file without a [SerialNo] section has no entries. Only this kind of refusal shows the
    // example.
    EXPECT_EQ(ImportSerialList(p, m, listFile("[Serial]\n1=SN-1\n")), SerialImport::Refused);
    EXPECT_TRUE(list.ExampleVisible);
    EXPECT_TRUE(list.Entries.empty());
    EXPECT_FALSE(list.SwitchVisible || list.AutoVisible);
    EXPECT_EQ(p.txtPc[2].Text, "EARLIER");
    EXPECT_TRUE(m.IicDat == image);
    ASSERT_EQ(dialogs.asked.size(), 2u);
    // Nothing was in use, so nothing is said to stay.
    for (const auto& asked : dialogs.asked)
        EXPECT_EQ(asked.text.find(app::text(app::TextKey::SerialListKept)), std::string::npos);

    // A list that passes replaces nothing but the example.
    EXPECT_EQ(ImportSerialList(p, m, listFile("[SerialNo]\n1=SN-1\n2=SN-2\n")), SerialImport::Imported);
    EXPECT_FALSE(list.ExampleVisible);
    EXPECT_EQ(line1(), "SN-1");
    // The import that passes adds no dialog; the count is still the two refusals.
    EXPECT_EQ(dialogs.asked.size(), 2u);
}

TEST_F(SerialListTest, StepsStopAtBothEnds) {
    // With no entries there is nowhere to step, so the call returns false.
    EXPECT_FALSE(SeqSwitch(p, m, 1)); // an empty list
    ASSERT_EQ(ImportSerialList(p, m, listFile("[SerialNo]\n1=A1\n2=A2\n3=A3\n")), SerialImport::Imported);
    // Stepping back from the first entry fails and leaves A1 chosen.
    EXPECT_FALSE(SeqSwitch(p, m, 0));
    EXPECT_EQ(line1(), "A1");
    EXPECT_TRUE(SeqSwitch(p, m, 1));
    // Stepping with 5 from A2 still only reaches A3, the last entry.
    EXPECT_TRUE(SeqSwitch(p, m, 5));
    EXPECT_EQ(line1(), "A3");
    EXPECT_FALSE(SeqSwitch(p, m, 1));
    EXPECT_EQ(list.ListIndex, 2);
    EXPECT_TRUE(SeqSwitch(p, m, 0));
    EXPECT_EQ(line1(), "A2");
    // With nothing chosen (-1), a step back lands on the first entry instead of failing.
    list.ListIndex = -1;
    EXPECT_TRUE(SeqSwitch(p, m, 0));
    EXPECT_EQ(line1(), "A1");
}

TEST_F(SerialListTest, ThreeNumbersThroughFourWritesThenUsedUp) {
    ASSERT_EQ(ImportSerialList(p, m, listFile("[SerialNo]\n1=SN-A\n2=SN-B\n3=SN-C\n")),
              SerialImport::Imported);
    list.AutoNextSn = 1;
    std::vector<std::string> written;
    std::vector<radiolink::SerialStep> steps;
    for (int radio = 0; radio < 4; ++radio) {
        written.push_back(line1()); // what this radio receives
        steps.push_back(AdvanceAfterWrite(p, m));
    }
    EXPECT_EQ(written, (std::vector<std::string>{"SN-A", "SN-B", "SN-C", ""}));
    EXPECT_EQ(steps, (std::vector<radiolink::SerialStep>{
                         radiolink::SerialStep::Next, radiolink::SerialStep::Next,
                         radiolink::SerialStep::UsedUp, radiolink::SerialStep::None}));
    EXPECT_EQ(list.AutoNextSn, 0);
    EXPECT_TRUE(list.UsedUp);
    EXPECT_EQ(p.txtPc[2].Text, "");
    // As an emptied message box stores it: sixteen space codes.
    EXPECT_EQ(bytes(map::MessageLine1, 32), Bytes(32, 0x00));
    // Using the list up leaves the choice on the last entry rather than moving past it.
    EXPECT_EQ(list.ListIndex, 2);
    EXPECT_FALSE(SeqSwitch(p, m, 1)) << "the list must not start again";

    // Going back to an entry gives its number again, on purpose.
    EXPECT_TRUE(SeqSwitch(p, m, 0));
    // Stepping back from a used-up list clears UsedUp and chooses SN-B again.
    EXPECT_FALSE(list.UsedUp);
    EXPECT_EQ(line1(), "SN-B");
}

TEST_F(SerialListTest, NoStepWithoutAutoOrEntries) {
    // With no list there is no step. After an import Auto is not ticked, so a write does not step
    // either, and A1 stays.
    EXPECT_EQ(AdvanceAfterWrite(p, m), radiolink::SerialStep::None);
    ASSERT_EQ(ImportSerialList(p, m, listFile("[SerialNo]\n1=A1\n2=A2\n")), SerialImport::Imported);
    EXPECT_EQ(AdvanceAfterWrite(p, m), radiolink::SerialStep::None);
    EXPECT_EQ(line1(), "A1");
}

// What message line 1 holds when a write starts, after a read or an edit
// put something there: while Auto is ticked the selected number; once the
// list is used up (also with Auto ticked again) what it shows.
TEST_F(SerialListTest, AWriteSendsTheNumberTheListGives) {
    struct Case {
        const char* name;
        bool import;
        int writesBefore; // good writes with Auto before this one
        int autoNext;     // the Auto box at this write
        const char* line; // what a read or an edit left in message line 1
        const char* sent;
    };
    const Case cases[] = {
        {"Auto: a number read back", true, 1, 1, "SN-A", "SN-B"},
        {"Auto: a text typed", true, 0, 1, "OWN", "SN-A"},
        {"no Auto", true, 0, 0, "OWN", "OWN"},
        {"used up: the last number read back", true, 3, 0, "SN-C", "SN-C"},
        {"used up: an earlier number read back", true, 3, 0, "SN-A", "SN-A"},
        {"used up, Auto ticked again: the last number read back", true, 3, 1, "SN-C", "SN-C"},
        {"used up: a text typed", true, 3, 0, "OWN", "OWN"},
        {"no list", false, 0, 1, "SN-A", "SN-A"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from an empty state, without the list or any writes from the previous
        // case.
        list = SerialListState{};
        if (c.import) {
            ASSERT_EQ(ImportSerialList(p, m, listFile("[SerialNo]\n1=SN-A\n2=SN-B\n3=SN-C\n")),
                      SerialImport::Imported);
        }
        // Auto is ticked for the writes before this one so that they step through the list. Then
        // it is set to the case's own value for the write being tested.
        list.AutoNextSn = 1;
        for (int n = 0; n < c.writesBefore; ++n) AdvanceAfterWrite(p, m);
        list.AutoNextSn = c.autoNext;
        const auto codes = charcode::TextToHanZi(charcode::HanZiTbl(), c.line, 16);
        // The case's text is written straight into the image and shown, as a read or an edit would
        // leave it, bypassing any choice the list made.
        std::copy(codes.begin(), codes.end(), m.IicDat.begin() + map::MessageLine1);
        model::ShowTextLines(m); // as a read shows the image
        // Trace for the first case: one earlier write has moved the choice to SN-B. Auto is
        // ticked, so the SN-A read back is replaced by SN-B. Once the list is used up, or with no
        // Auto or no list, the line goes out as it stands.
        SerialNumbers(p, m).NumberBeforeWrite();
        EXPECT_EQ(line1(), c.sent);
        EXPECT_EQ(p.txtPc[2].Text, c.sent); // the channel window shows what goes out
    }
}

// Which number a write would send that an earlier write gave out, through
// the list's life: the entries the step after a good write passed, none
// other (a number skipped with ">>" was never written). The dialog's write
// sends what Auto puts in message line 1; the alignment window's the line
// as it stands.
TEST_F(SerialListTest, AWriteOfANumberGivenOutIsFound) {
    using radiolink::WriteOrigin;
    struct Case {
        const char* name;
        std::function<void()> life; // after the import of SN-A, SN-B, SN-C with Auto ticked
        WriteOrigin origin;
        std::optional<int> given;
    };
    // This is one good write: its step after the write, with nothing actually sent.
    const auto write = [&] { AdvanceAfterWrite(p, m); };
    const auto readBack = [&](const char* line) {
        const auto codes = charcode::TextToHanZi(charcode::HanZiTbl(), line, 16);
        std::copy(codes.begin(), codes.end(), m.IicDat.begin() + map::MessageLine1);
        model::ShowTextLines(m);
    };
    const Case cases[] = {
        {"a fresh list", [] {}, WriteOrigin::CommunDialog, std::nullopt},
        {"Auto: a number read back", [&] { write(), readBack("SN-A"); }, WriteOrigin::CommunDialog,
         std::nullopt},
        {"Auto: back to a number written", [&] { write(), SeqSwitch(p, m, 0); }, WriteOrigin::CommunDialog,
         0},
        {"Auto: a number skipped, then chosen",
         [&] { SeqSwitch(p, m, 1), write(), ChooseSerialEntry(p, m, 0); }, WriteOrigin::CommunDialog,
         std::nullopt},
        {"used up: the last number read back", [&] { write(), write(), write(), readBack("SN-C"); },
         WriteOrigin::CommunDialog, 2},
        {"used up: an earlier number typed", [&] { write(), write(), write(), SetPcText(p, m, 2, "SN-A"); },
         WriteOrigin::CommunDialog, 0},
        {"used up: a text of the user's own", [&] { write(), write(), write(), readBack("OWN"); },
         WriteOrigin::CommunDialog, std::nullopt},
        {"used up, then <<", [&] { write(), write(), write(), SeqSwitch(p, m, 0); },
         WriteOrigin::CommunDialog, 1},
        {"Auto unticked by the user: nothing given", [&] { list.AutoNextSn = 0, write(), write(); },
         WriteOrigin::CommunDialog, std::nullopt},
        {"alignment window: a number read back", [&] { write(), readBack("SN-A"); },
         WriteOrigin::AlignmentWindow, 0},
        {"alignment window: the list's next number", [&] { write(); }, WriteOrigin::AlignmentWindow,
         std::nullopt},
        {"a new list after one used up",
         [&] {
             // Used up with SN-A read back, then the same list imported again: the new import
             // forgets what the old list gave out, so nothing is found.
             write(), write(), write(), readBack("SN-A");
             ImportSerialList(p, m, listFile("[SerialNo]\n1=SN-A\n2=SN-B\n3=SN-C\n"));
             readBack("SN-A");
         },
         WriteOrigin::AlignmentWindow, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        list = SerialListState{};
        ASSERT_EQ(ImportSerialList(p, m, listFile("[SerialNo]\n1=SN-A\n2=SN-B\n3=SN-C\n")),
                  SerialImport::Imported);
        list.AutoNextSn = 1;
        c.life();
        // GivenEntryInWrite returns the index of the entry the coming write would send again.
        // GivenNumberInWrite must report that entry's value, or nothing when no index is found.
        EXPECT_EQ(GivenEntryInWrite(p, m, c.origin), c.given);
        const std::optional<std::string> number = SerialNumbers(p, m).GivenNumberInWrite(c.origin);
        EXPECT_EQ(number, c.given ? std::optional(list.Entries[static_cast<std::size_t>(*c.given)].value)
                                  : std::nullopt);
    }
}

TEST(SerialListTexts, UsedUpIsToldInTheLanguage) {
    using app::TextKey;
    // Language indexes 1, 2 and 3 each have their own used-up text.
    const std::string chs = app::text(TextKey::SerialListUsedUp, 1),
                      cht = app::text(TextKey::SerialListUsedUp, 2),
                      eng = app::text(TextKey::SerialListUsedUp, 3);
    EXPECT_NE(chs.find("序列号"), std::string::npos);
    EXPECT_NE(cht.find("序號"), std::string::npos);
    EXPECT_NE(eng.find("used up"), std::string::npos);
    // An index with no text of its own, such as 7, falls back to the English text.
    EXPECT_EQ(app::text(TextKey::SerialListUsedUp, 7), eng);
    EXPECT_EQ(SerialExampleText(), "SN Example:\n[SerialNo]\n1=SN First\n2=SN Second\n3=SN Third");
}

} // namespace
} // namespace sidetest
