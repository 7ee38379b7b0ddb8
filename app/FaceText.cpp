/*
 * Looks up interface texts in one of three places: the numbered table copied at start-up, the full
 * numbered rows in any language, or the named table. One "%1" argument can be filled in.
 */
#include "app/FaceText.h"

#include <algorithm>

namespace app {

void InitFaceText(ShellState& s) {
    const int lang = CheckedLangIndex(s);
    for (const FaceTextRow& row : FaceTextRows()) s.FaceText[row.entry] = row.text[lang - 1];
}

const std::string& text(int entry) {
    // at throws std::out_of_range for an entry past the table's end.
    return shell().FaceText.at(static_cast<std::size_t>(entry));
}

std::string text(int entry, int langIndex) {
    const std::span<const FaceTextRow> rows = FaceTextRows();
    // A binary search, which holds only while the rows stay in ascending entry order.
    const auto row = std::lower_bound(rows.begin(), rows.end(), entry,
                                      [](const FaceTextRow& r, int e) { return r.entry < e; });
    if (row == rows.end() || row->entry != entry) return {};
    return row->text[ClampLang(langIndex) - 1];
}

std::string text(TextKey key, int langIndex) {
    return NamedTextRows()[static_cast<std::size_t>(key)].text[ClampLang(langIndex) - 1];
}

std::string text(TextKey key) {
    return text(key, shell().LangIndex);
}

std::string text(TextKey key, const std::string& arg, int langIndex) {
    std::string t = text(key, langIndex);
    // Only the first "%1" is replaced.
    if (auto at = t.find("%1"); at != std::string::npos) t.replace(at, 2, arg);
    return t;
}

std::string text(TextKey key, const std::string& arg) {
    return text(key, arg, shell().LangIndex);
}

} // namespace app
