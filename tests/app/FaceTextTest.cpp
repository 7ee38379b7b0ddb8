/*
 * Tests the interface text tables. FaceTextRows lists numbered entries with one text per language
 * column, and InitFaceText copies the column of the state's LangIndex into its FaceText array. The
 * text() overloads read an entry or a TextKey, either in a chosen language or in the running one
 * kept in shell(). The tests check row order and completeness, exact characters, and the mapping
 * of languages outside 1 to 3 onto English (3).
 */
#include "app/FaceText.h"
#include "app/Settings.h"
#include "tests/support/FreshStart.h"

#include <gtest/gtest.h>

#include <set>

using namespace app;

namespace {

// The entries a window reads although they hold no text in any language.
const std::set<int> kEmptyEverywhere = {510, 513, 514, 517, 624, 719};

// Fills a fresh state for one language and returns it by value, so each case owns its table;
// InitFaceText may rewrite LangIndex, which the callers check.
ShellState filled(int lang) {
    ShellState s;
    s.LangIndex = static_cast<std::int16_t>(lang);
    InitFaceText(s);
    return s;
}

// Rows must come in strictly rising entry order and stay below 900; entries from 900 up are never
// filled.
TEST(FaceTextTest, EveryEntryThatIsReadHasATextInEachLanguage) {
    int previous = -1;
    for (const FaceTextRow& row : FaceTextRows()) {
        EXPECT_GT(row.entry, previous) << "rows out of order";
        previous = row.entry;
        EXPECT_LT(row.entry, 900);
        // Columns are 0 to 2 while languages are numbered 1 to 3, hence lang + 1 in the message.
        for (int lang = 0; lang < 3; ++lang) {
            std::string text = row.text[lang];
            if (kEmptyEverywhere.count(row.entry))
                EXPECT_EQ(text, "") << "entry " << row.entry;
            else
                EXPECT_NE(text, "") << "entry " << row.entry << " language " << lang + 1;
        }
    }
}

TEST(FaceTextTest, FillTakesTheColumnOfTheLanguage) {
    struct Case {
        int lang, expectedLang;
        const char* title;
        const char* english;
    } cases[] = {{1, 1, "VOLKAR对讲机写频软件", "English(&E)"}, {2, 2, "VOLKAR對講機寫頻軟體", "English(&E)"},
                 {3, 3, "VOLKAR Radio Software", "&English"},   {0, 3, "VOLKAR Radio Software", "&English"},
                 {9, 3, "VOLKAR Radio Software", "&English"},   {-1, 3, "VOLKAR Radio Software", "&English"}};
    // For example, the case {0, 3, ...} fills with LangIndex 0, which is out of range, so the
    // English column is used and LangIndex reads back as 3.
    for (const auto& c : cases) {
        ShellState s = filled(c.lang);
        EXPECT_EQ(s.LangIndex, c.expectedLang);
        EXPECT_EQ(s.FaceText[16], c.title);
        EXPECT_EQ(s.FaceText[35], c.english);
        for (int e = 900; e <= 1000; ++e) EXPECT_EQ(s.FaceText[e], "") << e;
        // These entries stay empty in every language, like 900 to 1000.
        for (int e : {136, 137, 138, 139, 357, 358, 359}) EXPECT_EQ(s.FaceText[e], "") << e;
    }
}

TEST(FaceTextTest, TextsKeepTheirExactCharacters) {
    ShellState chs = filled(1), cht = filled(2), eng = filled(3);
    const std::string notice = "Language has changed, you need to restart the software.";
    EXPECT_EQ(chs.FaceText[68], notice);
    EXPECT_EQ(cht.FaceText[68], notice);
    EXPECT_EQ(eng.FaceText[68], notice);
    EXPECT_EQ(eng.FaceText[84], "Save file failed!");
    // English uses one text for both 84 and 86, while both Chinese tables keep two distinct texts.
    EXPECT_EQ(eng.FaceText[86], eng.FaceText[84]);
    EXPECT_NE(chs.FaceText[84], chs.FaceText[86]);
    EXPECT_NE(cht.FaceText[84], cht.FaceText[86]);
    EXPECT_EQ(chs.FaceText[74], "当前所有信道数据将被清除，是否继续?"); // full-width comma
    EXPECT_EQ(eng.FaceText[57], "Traditional Chinese");
    EXPECT_EQ(eng.FaceText[718], "A Grp ");
    EXPECT_EQ(eng.FaceText[813], "3--CALL         ");
    EXPECT_EQ(eng.FaceText[817], "7--Adjust Power Level   ");
    EXPECT_EQ(eng.FaceText[885], "Volume Mode 2");
    EXPECT_EQ(chs.FaceText[373], "自定义"); // the custom band preset
    EXPECT_EQ(cht.FaceText[373], "自定義");
    EXPECT_EQ(eng.FaceText[373], "Custom");
}

// An entry in a chosen language reads as the table filled for that language
// does, whatever language the running table holds.
TEST(FaceTextTest, AnEntryInAChosenLanguageIsThatLanguagesTableEntry) {
    // FreshStart resets the shell state, so the running table is built for language 2 only.
    testsupport::FreshStart fresh;
    shell().LangIndex = 2;
    InitFaceText();
    // Languages 0 and 9 must fall back to English exactly as filled() does.
    for (int lang : {1, 2, 3, 0, 9}) {
        const ShellState table = filled(lang);
        for (int entry : {0, 16, 35, 70, 373, 510, 885, 899, 900, 1000})
            EXPECT_EQ(text(entry, lang), table.FaceText[entry]) << "entry " << entry << " language " << lang;
    }
    EXPECT_EQ(text(70, 3), "Notice");
    // Without a language argument, text() reads the running table, which holds language 2.
    EXPECT_EQ(text(16), "VOLKAR對講機寫頻軟體");
    // A negative entry yields an empty string rather than failing.
    EXPECT_EQ(text(-1, 1), "");
}

} // namespace

namespace {

// The running language is read from the program's shell state.
class NamedTextTest : public ::testing::Test, public testsupport::FreshStart {};

TEST_F(NamedTextTest, EveryKeyHasItsRowAndATextInEachLanguage) {
    const auto rows = NamedTextRows();
    // One row per TextKey, stored at the key's own index, so a key can index the rows directly.
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(TextKey::KeyCount));
    for (std::size_t k = 0; k < rows.size(); ++k) {
        EXPECT_EQ(static_cast<std::size_t>(rows[k].key), k) << "row " << k << " out of order";
        for (int lang = 0; lang < 3; ++lang) EXPECT_NE(std::string(rows[k].text[lang]), "") << "row " << k;
    }
}

// Every text the program adds speaks the interface language: only the texts
// that are the same in every language by design read alike.
TEST_F(NamedTextTest, OurOwnTextsAreTranslated) {
    // Keys whose text is meant to read the same in all three languages.
    const std::set<TextKey> same = {
        TextKey::LanguageNoticeTitle, TextKey::ComPanel,        TextKey::NoticeWindow,
        TextKey::StartFailedTitle,    TextKey::PortButton,      TextKey::RdWrCodeCaption,
        TextKey::RdWrCodeHint,        TextKey::NewRdWrCodeTick, TextKey::NewRdWrCodeCaption};
    for (const NamedTextRow& row : NamedTextRows()) {
        if (same.count(row.key)) continue;
        // Column 2 holds English.
        const std::string english = row.text[2];
        EXPECT_NE(row.text[0], english) << static_cast<int>(row.key);
        EXPECT_NE(row.text[1], english) << static_cast<int>(row.key);
    }
}

TEST_F(NamedTextTest, LanguageOutsideTheThreeCountsAsEnglishAndTheArgumentFillsIn) {
    EXPECT_EQ(text(TextKey::ToneOff, 1), "无");
    EXPECT_EQ(text(TextKey::ToneOff, 2), "無");
    // 3 is English itself, and 0, 4 and -1 fall back to it.
    for (int lang : {0, 3, 4, -1}) EXPECT_EQ(text(TextKey::ToneOff, lang), "None");
    // Running language 7 counts as English, and the argument "101" fills the model number into the
    // text.
    shell().LangIndex = 7;
    EXPECT_EQ(text(TextKey::NoBuiltInFirmware, "101"),
              "No built-in firmware for model 101, firmware not updated");
    // ChInfoBase maps language 2 to 3000 and, like English, 7 to 5000.
    EXPECT_EQ(ChInfoBase(7), 5000);
    EXPECT_EQ(ChInfoBase(2), 3000);
}

} // namespace
