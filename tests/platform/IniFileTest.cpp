/*
 * Checks the settings-file layer against real files in a temporary home. Reads find a key by
 * section and name regardless of case, trim it and cut it to a size. Writes change one key,
 * replace a whole section or add missing keys, while every other byte, line ends included, stays
 * as it was. IniEdits gathers several changes and makes them in one rewrite that gives the same
 * bytes as making them one by one; a file is rewritten only when its bytes change, and a file that
 * refuses writes stays as it was and reports failure. A lock held elsewhere is waited on through a
 * replaceable clock, so the wait costs no real time.
 */
#include "platform/IniFile.h"
#include "platform/Clock.h"
#include "platform/FileIo.h"
#include "tests/support/TempHome.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

using platform::IniFile;
using testsupport::TempHome;

namespace {

// One read case: the file's text, the section and key asked for, the size and the value expected
// back.
struct ReadCase {
    const char* name;
    const char* content;
    const char* section;
    const char* key;
    // Read capacity in units, with one kept back: size 3 gives at most 2, so "100" reads as "10";
    // the multibyte cases count each of their characters as two units, so size 5 holds two and
    // size 4 only one, never half a character.
    int size;
    const char* expected;
};

class IniRead : public ::testing::TestWithParam<ReadCase> {};

// Every row expects "DEF" when the key is not found, that being the default passed in.
TEST_P(IniRead, GivesTheStoredValueOrTheDefault) {
    TempHome home;
    const ReadCase& c = GetParam();
    home.write("t.ini", c.content);
    EXPECT_EQ(IniFile::read(home.file("t.ini"), c.section, c.key, "DEF", c.size), c.expected) << c.name;
}

// An IniSection reads the section once and must answer each key as a single-key read does, row by
// row.
TEST_P(IniRead, ASectionReadAtOnceGivesTheSame) {
    TempHome home;
    const ReadCase& c = GetParam();
    home.write("t.ini", c.content);
    const platform::IniSection section(home.file("t.ini"), c.section);
    EXPECT_EQ(section.read(c.key, "DEF", c.size), c.expected) << c.name;
}

// Section and key names match regardless of case; a value keeps an '=' inside it and loses the
// spaces and quotes around it; ';' lines are skipped; an empty value reads as empty, not as the
// default; within one section the first of two equal keys wins, yet a key in a later section of
// the same name is found when the earlier one lacks it.
INSTANTIATE_TEST_SUITE_P(
    Cases, IniRead,
    ::testing::Values(
        ReadCase{"plain", "[Setting]\nLanguage=3\n", "Setting", "Language", 10, "3"},
        ReadCase{"section case", "[setting]\nLanguage=3\n", "SETTING", "Language", 10, "3"},
        ReadCase{"key case", "[Setting]\nlanguage=3\n", "Setting", "LANGUAGE", 10, "3"},
        ReadCase{"trimmed", "[Setting]\n  Language  =   3   \n", "Setting", "Language", 10, "3"},
        ReadCase{"cut to size - 1", "[Setting]\nFirRun=100\n", "Setting", "FirRun", 3, "10"},
        ReadCase{"cut never splits a character", "[S]\nF=宋体宋\n", "S", "F", 4, "宋"},
        ReadCase{"two-unit characters", "[S]\nF=宋体\n", "S", "F", 5, "宋体"},
        ReadCase{"present but empty", "[Setting]\nLanguage=\n", "Setting", "Language", 10, ""},
        ReadCase{"missing key", "[Setting]\nOther=1\n", "Setting", "Language", 10, "DEF"},
        ReadCase{"missing section", "[Config]\nLanguage=1\n", "Setting", "Language", 10, "DEF"},
        ReadCase{"key of another section", "[Config]\nCOM=4\n[Setting]\nX=1\n", "Setting", "COM", 10, "DEF"},
        ReadCase{"comment skipped", "[Setting]\n;Language=1\nLanguage=2\n", "Setting", "Language", 10, "2"},
        ReadCase{"CRLF", "[Setting]\r\nLanguage=1\r\nFirRun=0\r\n", "Setting", "Language", 10, "1"},
        ReadCase{"last line without end", "[Setting]\nLanguage=1", "Setting", "Language", 10, "1"},
        ReadCase{"equals in value", "[S]\nF=a=b\n", "S", "F", 10, "a=b"},
        ReadCase{"quotes dropped", "[S]\nF=\"x y\"\n", "S", "F", 10, "x y"},
        ReadCase{"first of two", "[S]\nF=1\nF=2\n", "S", "F", 10, "1"},
        ReadCase{"section given twice", "[S]\nA=1\n[T]\nF=0\n[s]\nF=2\n", "S", "F", 10, "2"}),
    [](const auto& info) {
        // Test names may hold only letters, digits and underscores, so every other character of
        // the case name becomes '_'.
        std::string n = info.param.name;
        for (char& ch : n)
            if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

TEST(IniRead, MissingFileGivesTheDefault) {
    TempHome home;
    // Reading a missing file falls back to the default and creates no file.
    EXPECT_EQ(IniFile::read(home.file("none.ini"), "S", "K", "DEF", 10), "DEF");
    EXPECT_FALSE(platform::fileExists(home.file("none.ini")));
}

TEST(IniRead, DefaultIsCutLikeAValue) {
    TempHome home;
    // Size 6 keeps 5 units, so the default is cut to "Times" just as a stored value would be.
    EXPECT_EQ(IniFile::read(home.file("none.ini"), "S", "K", "Times New Roman", 6), "Times");
}

// One write case: the file before (or none), the key and value written, and the whole file
// expected after.
struct WriteCase {
    const char* name;
    const char* before; // nullptr: no file
    const char* section;
    const char* key;
    const char* value;
    const char* after;
};

class IniWrite : public ::testing::TestWithParam<WriteCase> {};

TEST_P(IniWrite, ChangesOnlyItsKey) {
    TempHome home;
    const WriteCase& c = GetParam();
    if (c.before) home.write("t.ini", c.before);
    // write returns a result that converts to true on success; the whole file is then compared, so
    // any byte changed outside the key fails the row.
    ASSERT_TRUE(IniFile::write(home.file("t.ini"), c.section, c.key, c.value)) << c.name;
    EXPECT_EQ(home.read("t.ini"), c.after) << c.name;
}

// A replaced entry keeps its key's spelling and leading spaces, with '=' and the new value right
// after. A new key goes right after its section's last entry, before blank lines, and takes the
// end of the line before it, so "[A]\nx=1\r\n\n[B]\n" gets "y=2\r\n" after "x=1\r\n". A last line
// without an end gets one when a key follows it, and stays without one when only its own value
// changes.
INSTANTIATE_TEST_SUITE_P(
    Cases, IniWrite,
    ::testing::Values(WriteCase{"new file", nullptr, "Setting", "FirRun", "1", "[Setting]\nFirRun=1\n"},
                      WriteCase{"new section at end", "[A]\nx=1\n", "Setting", "FirRun", "1",
                                "[A]\nx=1\n[Setting]\nFirRun=1\n"},
                      WriteCase{"replace keeps spelling", "[setting]\n ; note\n firrun = 2\nLanguage=3\n",
                                "Setting", "FirRun", "0", "[setting]\n ; note\n firrun=0\nLanguage=3\n"},
                      WriteCase{"new key after last entry", "[A]\nx=1\n\n[B]\ny=2\n", "A", "z", "3",
                                "[A]\nx=1\nz=3\n\n[B]\ny=2\n"},
                      WriteCase{"CRLF kept", "[A]\r\nx=1\r\n", "A", "x", "2", "[A]\r\nx=2\r\n"},
                      WriteCase{"no final line end kept", "[A]\nx=1", "A", "x", "2", "[A]\nx=2"},
                      WriteCase{"new key after a last line without end", "[A]\r\nx=1", "A", "y", "2",
                                "[A]\r\nx=1\r\ny=2\r\n"},
                      WriteCase{"mixed line ends kept", "[A]\r\nx=1\ny=2\r\n[B]\nz=3\n", "B", "z", "4",
                                "[A]\r\nx=1\ny=2\r\n[B]\nz=4\n"},
                      WriteCase{"a new key takes the end of the line before it", "[A]\nx=1\r\n\n[B]\n", "A",
                                "y", "2", "[A]\nx=1\r\ny=2\r\n\n[B]\n"},
                      WriteCase{"a new section takes the end of the last line", "[A]\r\nx=1\r\n", "B", "y",
                                "2", "[A]\r\nx=1\r\n[B]\r\ny=2\r\n"},
                      WriteCase{"every line keeps its own end", "[A]\nx=1\r\n[B]\ny=2\r\r\nz=3\r", "A", "x",
                                "5", "[A]\nx=5\r\n[B]\ny=2\r\r\nz=3\r"},
                      WriteCase{"new key after a last line ending in a lone CR", "[A]\r\nx=1\r", "A", "y",
                                "2", "[A]\r\nx=1\r\ny=2\r\n"},
                      WriteCase{"value with equals", "[A]\nx=1\n", "A", "x", "a=b", "[A]\nx=a=b\n"},
                      WriteCase{"comments and order kept", ";top\n[B]\nb=1\n[A]\n;c\nx=1\ny=2\n", "A", "y",
                                "9", ";top\n[B]\nb=1\n[A]\n;c\nx=1\ny=9\n"}),
    [](const auto& info) {
        std::string n = info.param.name;
        for (char& ch : n)
            if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

TEST(IniWrite, ReadOnlyFileAndFolderRefuseAndStayAsTheyWere) {
    TempHome home;
    home.write("ro.ini", "[A]\nx=1\n");
    ::chmod(home.file("ro.ini").c_str(), 0444);
    platform::IoResult r = IniFile::write(home.file("ro.ini"), "A", "x", "2");
    EXPECT_FALSE(r);
    EXPECT_FALSE(r.error.empty());
    EXPECT_EQ(home.read("ro.ini"), "[A]\nx=1\n");

    ::mkdir(home.file("locked").c_str(), 0555);
    EXPECT_FALSE(IniFile::write(home.file("locked/t.ini"), "A", "x", "1"));
    EXPECT_FALSE(platform::fileExists(home.file("locked/t.ini")));
}

// A value ending in CR in a file of LF lines keeps its CR through a write
// of another key.
TEST(IniWrite, AValueEndingInCarriageReturnSurvivesAnotherWrite) {
    TempHome home;
    // The entry line ends in CR LF and the CR before that belongs to the value, so k1 reads as
    // "a\r"; the new key takes the CR LF end.
    home.write("t.ini", "[S]\nk1=a\r\r\n");
    const std::string f = home.file("t.ini");
    EXPECT_EQ(IniFile::read(f, "S", "k1", "", 10), "a\r");
    ASSERT_TRUE(IniFile::write(f, "S", "k2", "b"));
    EXPECT_EQ(IniFile::read(f, "S", "k1", "", 10), "a\r");
    EXPECT_EQ(IniFile::read(f, "S", "k2", "", 10), "b");
    EXPECT_EQ(home.read("t.ini"), "[S]\nk1=a\r\r\nk2=b\r\n");
}

// Start-up stores values that are mostly stored already: such a write
// leaves the file as it is, not rewritten (nor synced to disk).
TEST(IniWrite, StoredValueLeavesTheFileAlone) {
    TempHome home;
    home.write("t.ini", "[A]\r\nx=1\n");
    struct stat before {};
    ::stat(home.file("t.ini").c_str(), &before);
    // The section and key match regardless of case and the value is the one already there, so no
    // new file replaces this one and the inode stays.
    ASSERT_TRUE(IniFile::write(home.file("t.ini"), "a", "X", "1"));
    struct stat after {};
    ::stat(home.file("t.ini").c_str(), &after);
    EXPECT_EQ(after.st_ino, before.st_ino);
    // A real change rewrites only the value, keeping "\r\n" after the header and "\n" after the
    // entry.
    ASSERT_TRUE(IniFile::write(home.file("t.ini"), "A", "x", "2"));
    EXPECT_EQ(home.read("t.ini"), "[A]\r\nx=2\n");
}

TEST(IniWrite, ReadBackAfterWrite) {
    TempHome home;
    const std::string f = home.file("t.ini");
    // The file does not exist yet; the first write makes it, the second adds a section to it.
    ASSERT_TRUE(IniFile::write(f, "Soft", "Update", "0"));
    ASSERT_TRUE(IniFile::write(f, "Setting", "ChsFont", "宋体"));
    // Names in another case still find the key, and size 5 holds the one-character value.
    EXPECT_EQ(IniFile::read(f, "soft", "update", "1", 5), "0");
    EXPECT_EQ(IniFile::read(f, "Setting", "ChsFont", "", 30), "宋体");
}

TEST(IniWriteSection, ReplacesTheWholeSectionAndNothingElse) {
    struct Case {
        const char* name;
        const char* before; // nullptr: no file
        const char* after;
    };
    // Key and value are joined by '=' as given, spaces and quotes kept, so "k(1) " and " \"v\""
    // give "k(1) = \"v\"".
    const std::vector<std::pair<std::string, std::string>> entries = {{"k(1) ", " \"v\""}, {"End", "###"}};
    // The section "S" in any case loses every old line, comments too, and gets just the two
    // entries; its header keeps the file's spelling, and the text around it and the file's line
    // ends stay.
    const Case cases[] = {
        {"new file", nullptr, "[S]\nk(1) = \"v\"\nEnd=###\n"},
        {"appended", "[A]\nx=1\n", "[A]\nx=1\n[S]\nk(1) = \"v\"\nEnd=###\n"},
        {"stale lines go", "[s]\nk(1)=old\nk(2)=stale\n;note\n", "[s]\nk(1) = \"v\"\nEnd=###\n"},
        {"neighbours stay", "[A]\nx=1\n[S]\nold=1\n\n[B]\ny=2\n",
         "[A]\nx=1\n[S]\nk(1) = \"v\"\nEnd=###\n\n[B]\ny=2\n"},
        {"CRLF kept", "[S]\r\nold=1\r\n", "[S]\r\nk(1) = \"v\"\r\nEnd=###\r\n"},
    };
    for (const Case& c : cases) {
        TempHome home;
        if (c.before) home.write("t.ini", c.before);
        ASSERT_TRUE(IniFile::writeSection(home.file("t.ini"), "S", entries)) << c.name;
        EXPECT_EQ(home.read("t.ini"), c.after) << c.name;
    }
}

// The keys of another file that this one lacks join it; what it holds stays
// byte for byte, its own line ends included.
TEST(IniAddMissing, AddsWhatLacksAndKeepsEveryLine) {
    using Added = std::vector<std::pair<std::string, std::vector<std::string>>>;
    struct Case {
        const char* name;
        std::string before; // "<none>": no file
        std::string after;
        Added added;
    };
    // from holds [A] twice (the later as "[a]") and x in both A and B; on an empty file the later
    // block joins [A], its y dropped as already present and its w added after y, which gives
    // whole.
    const std::string from = ";shipped\n[A]\nx=1\ny = two \n\n[B]\nz=3\nx=4\n[a]\nw=5\ny=6\n";
    const std::string whole = "[A]\nx=1\ny = two \nw=5\n\n[B]\nz=3\nx=4\n";
    const Added all = {{"A", {"x", "y", "w"}}, {"B", {"z", "x"}}};
    // Ten bytes with an explicit length, so the embedded zero byte stays in the string.
    const std::string garbage("\x00\xff[\xfe\r\r=\x01\n\xc3", 10);
    // Bytes that hold no settings stay ahead of the additions; the file's own [a] counts as A and
    // its " X " as x, so only y and w join it, before its blank line and with CR LF ends, and B
    // comes last after a blank line.
    const Case cases[] = {
        {"no file", "<none>", whole, all},
        {"empty file", "", whole, all},
        {"bytes that are no settings", garbage, garbage + "\n\n" + whole, all},
        {"the file's own sections, keys, spelling and line ends",
         "[mine]\r\nk=v\r\n[a]\r\n X = 9\r\n;note\r\n\r\n[Other]\r\nq=1",
         "[mine]\r\nk=v\r\n[a]\r\n X = 9\r\n;note\r\ny = two \r\nw=5\r\n\r\n[Other]\r\nq=1\r\n\r\n"
         "[B]\r\nz=3\r\nx=4\r\n",
         {{"A", {"y", "w"}}, {"B", {"z", "x"}}}},
        {"a key in a later section of the name counts",
         "[A]\nx=0\n[C]\n[A]\ny=0\nw=0\n[b]\nZ=0\n",
         "[A]\nx=0\n[C]\n[A]\ny=0\nw=0\n[b]\nZ=0\nx=4\n",
         {{"B", {"x"}}}},
        {"nothing lacks", "[A]\nx=\ny=\nw=\n[B]\nz=\nx=\n", "[A]\nx=\ny=\nw=\n[B]\nz=\nx=\n", {}},
    };
    for (const Case& c : cases) {
        TempHome home;
        if (c.before != "<none>") home.write("t.ini", c.before);
        // Starts with an entry no case expects, so a pass shows addMissing replaces the list
        // rather than appending to it.
        std::vector<platform::IniAddition> added{{"stale", {"k"}}};
        ASSERT_TRUE(IniFile::addMissing(home.file("t.ini"), from, added)) << c.name;
        EXPECT_EQ(home.read("t.ini"), c.after) << c.name;
        Added got;
        for (const auto& a : added) got.emplace_back(a.section, a.keys);
        EXPECT_EQ(got, c.added) << c.name;
    }
}

TEST(IniAddMissing, AFileThatRefusesStaysAndGetsNothing) {
    TempHome home;
    home.write("ro.ini", "[A]\n");
    ::chmod(home.file("ro.ini").c_str(), 0444);
    std::vector<platform::IniAddition> added;
    // Refused: false comes back, no additions are reported and the file keeps its bytes.
    EXPECT_FALSE(IniFile::addMissing(home.file("ro.ini"), "[A]\nx=1\n", added));
    EXPECT_TRUE(added.empty());
    EXPECT_EQ(home.read("ro.ini"), "[A]\n");
}

// A last line without a line end that is an entry of the section with
// another value than `from` gives it was cut there: it becomes `from`'s line,
// ahead of the keys added after it. Anything else stays as it is.
TEST(IniEdits, ACutLastEntryOfTheSectionTakesTheLineItWasCutFrom) {
    struct Case {
        const char* name;
        std::string before;
        std::string after;
        std::vector<std::string> keys, cut; // of section B
    };
    // Section B of from holds z=300, v=two words and u=5; each before ends in B, most with a last
    // line that has no end.
    const std::string from = "[B]\nz=300\nv=two words\nu=5\n";
    const Case cases[] = {
        {"cut inside a value",
         "[A]\nx=1\n[B]\nz=300\nv=two",
         "[A]\nx=1\n[B]\nz=300\nv=two words\nu=5\n",
         {"u"},
         {"v"}},
        {"cut right after the equals sign, line ends of its own",
         "[A]\r\nx=1\r\n[b]\r\n Z=",
         "[A]\r\nx=1\r\n[b]\r\nz=300\r\nv=two words\r\nu=5\r\n",
         {"v", "u"},
         {"Z"}},
        {"the last key cut, nothing else lacking",
         "[B]\nz=300\nv=two words\nu=",
         "[B]\nz=300\nv=two words\nu=5\n",
         {},
         {"u"}},
        {"a whole value without a line end", "[B]\nz=300", "[B]\nz=300\nv=two words\nu=5\n", {"v", "u"}, {}},
        {"a carriage return ends the line",
         "[B]\nz=3\r",
         "[B]\nz=3\r\nv=two words\r\nu=5\r\n",
         {"v", "u"},
         {}},
        {"a key that is not from's",
         "[B]\nz=300\nv=two words\nu=5\nw=1",
         "[B]\nz=300\nv=two words\nu=5\nw=1",
         {},
         {}},
        {"cut inside the key", "[B]\nz=300\nv", "[B]\nz=300\nv\nv=two words\nu=5\n", {"v", "u"}, {}},
    };
    for (const Case& c : cases) {
        // cutEntry gives the key of a cut last line, or nothing when that line is whole, holds no
        // '=', or holds a key that from's section lacks.
        EXPECT_EQ(platform::cutEntry(c.before, from, "B"),
                  c.cut.empty() ? std::nullopt : std::optional<std::string>(c.cut[0]))
            << c.name;
        platform::IniEdits edits;
        // takeCut is given before addMissing, so the restored line comes ahead of the keys added
        // after it, as "v=two words" before "u=5".
        edits.takeCut(from, "B");
        edits.addMissing(from);
        std::vector<platform::IniAddition> added;
        // madeOn makes the edits on text in memory and fills added with each section's added keys
        // and cut keys.
        const std::string after = edits.madeOn(c.before, added);
        EXPECT_EQ(after, c.after) << c.name;
        std::vector<std::string> keys, cut;
        for (const platform::IniAddition& a : added) {
            EXPECT_EQ(a.section, "B") << c.name;
            keys.insert(keys.end(), a.keys.begin(), a.keys.end());
            cut.insert(cut.end(), a.cut.begin(), a.cut.end());
        }
        EXPECT_EQ(keys, c.keys) << c.name;
        EXPECT_EQ(cut, c.cut) << c.name;
        // After the edits no cut entry is left, whatever the case.
        EXPECT_EQ(platform::cutEntry(after, from, "B"), std::nullopt) << c.name;
    }
    // A cut value of another section stays.
    const std::string both = "[A]\nx=1\n" + from;
    // A cut "x=" of section A is ignored when only B's cuts are taken: neither cutEntry nor madeOn
    // touches it.
    EXPECT_EQ(platform::cutEntry("[A]\nx=", both, "B"), std::nullopt);
    platform::IniEdits other;
    other.takeCut(both, "B");
    std::vector<platform::IniAddition> none;
    EXPECT_EQ(other.madeOn("[B]\nz=300\n[A]\nx=", none), "[B]\nz=300\n[A]\nx=");
    EXPECT_TRUE(none.empty());
}

// Changes made together in one rewrite give the bytes the same changes give
// made one by one, the additions first, whatever the file holds.
TEST(IniEdits, ChangesMadeTogetherGiveWhatTheyGiveOneByOne) {
    // from gives two sections; Soft is not in from, so only the direct write brings it in.
    const std::string from = "[Setting]\nFirRun=1\nLanguage=3\n[ChInfo]\n1000=256\n1001=240\n";
    for (const std::string& before :
         {std::string("<none>"),
          std::string("[Setting]\r\nFirRun=1\r\nEngFont=x\r\n;mine\r\n[ChInfo]\r\n1000=9"),
          std::string("[chinfo]\n1001=1\n\n[Soft]\nUpdate=1\n")}) {
        TempHome home;
        if (before != "<none>") {
            home.write("together.ini", before);
            home.write("apart.ini", before);
        }
        platform::IniEdits edits;
        edits.addMissing(from);
        // The edits are only gathered here; makeOn makes all of them on the file in one pass.
        edits.write("Setting", "FirRun", "0");
        edits.write("Setting", "Language", "2");
        edits.write("Soft", "Update", "0");
        std::vector<platform::IniAddition> added, apart;
        ASSERT_TRUE(edits.makeOn(home.file("together.ini"), added)) << before;
        // The same changes made apart: addMissing first, then each write in the order they were
        // gathered.
        ASSERT_TRUE(IniFile::addMissing(home.file("apart.ini"), from, apart)) << before;
        for (auto [key, value] : {std::pair{"FirRun", "0"}, {"Language", "2"}})
            ASSERT_TRUE(IniFile::write(home.file("apart.ini"), "Setting", key, value)) << before;
        ASSERT_TRUE(IniFile::write(home.file("apart.ini"), "Soft", "Update", "0")) << before;
        EXPECT_EQ(home.read("together.ini"), home.read("apart.ini")) << before;
        ASSERT_EQ(added.size(), apart.size()) << before;
        for (std::size_t i = 0; i < added.size(); ++i) {
            EXPECT_EQ(added[i].section, apart[i].section) << before;
            EXPECT_EQ(added[i].keys, apart[i].keys) << before;
        }
        std::vector<platform::IniAddition> inMemory;
        // madeOn on the bare text, empty when there is no file, gives the same bytes without
        // touching the disk.
        EXPECT_EQ(edits.madeOn(before == "<none>" ? "" : before, inMemory), home.read("apart.ini")) << before;
    }
}

// Changes that come out as the bytes the file holds do not rewrite it, also
// a file that refuses writes; a file that refuses real changes stays as it
// was and is given nothing.
TEST(IniEdits, TheFileIsRewrittenOnlyForBytesThatChange) {
    TempHome home;
    home.write("t.ini", "[Setting]\nFreBandFre0=004.60000\n");
    const std::string f = home.file("t.ini");
    ::chmod(f.c_str(), 0444);
    struct stat before {};
    ::stat(f.c_str(), &before);
    platform::IniEdits back;
    back.write("Setting", "FreBandFre0", "069.00000");
    // The second write names the key in another case and puts back the value on disk, so the two
    // cancel and the bytes do not change.
    back.write("setting", "frebandfre0", "004.60000");
    std::vector<platform::IniAddition> added;
    EXPECT_TRUE(back.makeOn(f, added));
    struct stat after {};
    ::stat(f.c_str(), &after);
    // Same inode and the same modification time down to the nanosecond: the file was neither
    // replaced nor touched.
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);

    platform::IniEdits real;
    real.addMissing("[Soft]\nUpdate=0\n");
    real.write("Setting", "FreBandFre1", "070.00000");
    // A real change on the read-only file fails; added stays empty and the file keeps its bytes.
    EXPECT_FALSE(real.makeOn(f, added));
    EXPECT_TRUE(added.empty());
    EXPECT_EQ(home.read("t.ini"), "[Setting]\nFreBandFre0=004.60000\n");
}

// Time that passes only as the program sleeps.
struct SleptClock : platform::Clock {
    std::int64_t now = 0;
    std::int64_t nowMs() override { return now; }
    void sleepMs(int ms) override { now += ms; }
};

// Another instance that keeps the lock (here another open folder of this
// process, which flock tells apart as it tells processes) delays a write by
// the bound at most, and the write still lands.
TEST(IniWrite, ALockThatCannotBeHadDelaysTheWriteByItsBoundOnly) {
    TempHome home;
    // flock locks belong to open file descriptions, so this descriptor's exclusive lock blocks
    // another open of the same folder even within this process.
    const int folder = ::open(home.path().c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_EQ(::flock(folder, LOCK_EX), 0);
    SleptClock slept;
    // The fake clock is in place only for the write and is taken out before any ASSERT, which
    // could return early and leave it installed.
    platform::setClock(&slept);
    const bool written = static_cast<bool>(IniFile::write(home.file("t.ini"), "S", "k", "v"));
    platform::setClock(nullptr);
    ::close(folder);
    ASSERT_TRUE(written);
    // The write waited at least the bound and gave up less than 100 ms after it, then wrote
    // anyway.
    EXPECT_GE(slept.now, platform::RewriteLock::kWaitMs);
    EXPECT_LT(slept.now, platform::RewriteLock::kWaitMs + 100);
    EXPECT_EQ(IniFile::read(home.file("t.ini"), "S", "k", "", 10), "v");
}

} // namespace
