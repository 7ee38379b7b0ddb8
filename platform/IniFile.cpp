#include "platform/IniFile.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <string_view>
#include <vector>

namespace platform {
namespace {

using std::string_view;

string_view trimmed(string_view s) {
    std::size_t b = 0, e = s.size();
    while (b < e && (s[b] == ' ' || s[b] == '\t')) ++b;
    while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t')) --e;
    return s.substr(b, e - b);
}

bool sameName(string_view a, string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// A line keeps its own end, so that a write gives back every other line
// byte for byte, whatever mix of ends the file has.
struct Line {
    std::string text; // without its line end
    std::string end;  // "\n", "\r\n"; "\r" or empty for a last line without a line feed
};

struct Parsed {
    std::vector<Line> lines;
    bool bom = false;
};

constexpr string_view kBom = "\xEF\xBB\xBF";

// Calls visit(text, end) for each line of the content after its byte-order
// mark, the text without its line end, until visit returns false.
template <class Visit> void forEachLine(string_view s, Visit&& visit) {
    if (s.substr(0, kBom.size()) == kBom) s.remove_prefix(kBom.size());
    std::size_t pos = 0;
    while (pos < s.size()) {
        const std::size_t nl = s.find('\n', pos);
        const bool last = nl == string_view::npos;
        string_view text = s.substr(pos, last ? string_view::npos : nl - pos);
        string_view end = last ? "" : "\n";
        if (!text.empty() && text.back() == '\r') {
            text.remove_suffix(1);
            end = last ? "\r" : "\r\n";
        }
        if (!visit(text, end) || last) return;
        pos = nl + 1;
    }
}

Parsed parse(string_view content) {
    Parsed p;
    p.bom = content.substr(0, kBom.size()) == kBom;
    forEachLine(content, [&p](string_view text, string_view end) {
        p.lines.push_back({std::string(text), std::string(end)});
        return true;
    });
    return p;
}

// Inserts a line before position `at`; it takes the end of the line before
// it. A last line without a line feed first gets one, so the new line
// starts a line of its own.
// The end of the last line before `at` that ends in a line feed ("\n" when none does).
std::string lineEndBefore(const Parsed& p, std::size_t at) {
    for (std::size_t i = at; i-- > 0;)
        if (p.lines[i].end.find('\n') != std::string::npos) return p.lines[i].end;
    return "\n";
}

void insertLine(Parsed& p, std::size_t at, const std::string& text) {
    std::string eol = lineEndBefore(p, at);
    if (at > 0) {
        std::string& before = p.lines[at - 1].end;
        if (before.find('\n') == std::string::npos) before = before.empty() ? eol : before + "\n";
        eol = before;
    }
    p.lines.insert(p.lines.begin() + static_cast<std::ptrdiff_t>(at), Line{text, eol});
}

// The section name of a header line, or nullopt.
std::optional<string_view> sectionOf(string_view line) {
    string_view t = trimmed(line);
    if (t.size() < 2 || t.front() != '[') return std::nullopt;
    auto close = t.find(']');
    if (close == string_view::npos) return std::nullopt;
    return trimmed(t.substr(1, close - 1));
}

// The key and raw value of a key line, or nullopt for comments and others.
std::optional<std::pair<string_view, string_view>> keyOf(string_view line) {
    string_view t = trimmed(line);
    if (t.empty() || t.front() == ';' || t.front() == '[') return std::nullopt;
    auto eq = t.find('=');
    if (eq == string_view::npos) return std::nullopt;
    return std::make_pair(trimmed(t.substr(0, eq)), trimmed(t.substr(eq + 1)));
}

std::string unquote(string_view v) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        v = v.substr(1, v.size() - 2);
    return std::string(v);
}

int unitsOf(unsigned char lead) {
    return lead < 0x80 ? 1 : 2;
}

std::size_t charLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    return 1;
}

// The file's bytes, empty for a missing file.
IoResult load(const std::string& path, std::string& content) {
    content.clear();
    if (fileExists(path)) return readTextFile(path, content);
    if (isDirectory(path)) return IoResult::failure(IoProblem::IsFolder, path);
    return {};
}

// Every line keeps its own bytes, its end included.
std::string textOf(const Parsed& p) {
    std::string out = p.bom ? std::string(kBom) : "";
    for (const Line& l : p.lines) out += l.text + l.end;
    return out;
}

std::string lowerCased(string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// The lines of the first section of a name: its header, the line after its
// last line that is not blank (after the header when all are), where an
// entry is added, and the line after the section (the next header or the
// end of the file).
struct SectionLines {
    std::size_t header, afterLast, end;
};

std::optional<SectionLines> firstSection(const Parsed& p, string_view name) {
    std::size_t i = 0;
    while (i < p.lines.size()) {
        if (auto s = sectionOf(p.lines[i].text); s && sameName(*s, name)) break;
        ++i;
    }
    if (i == p.lines.size()) return std::nullopt;
    SectionLines section{i, i + 1, i + 1};
    for (; section.end < p.lines.size(); ++section.end) {
        const std::string& text = p.lines[section.end].text;
        if (sectionOf(text)) break;
        if (!trimmed(text).empty()) section.afterLast = section.end + 1;
    }
    return section;
}

// Creates or replaces key=value in the first section of the name.
void writeKey(Parsed& p, const std::string& section, const std::string& key, const std::string& value) {
    // Only the first matching section counts.
    const std::optional<SectionLines> first = firstSection(p, section);
    std::optional<std::size_t> keyLine;
    if (first)
        for (std::size_t i = first->header + 1; i < first->end && !keyLine; ++i)
            if (auto kv = keyOf(p.lines[i].text); kv && sameName(kv->first, key)) keyLine = i;

    if (keyLine) {
        // Keep the stored spelling of the key and its leading blanks.
        const std::string& old = p.lines[*keyLine].text;
        std::size_t lead = old.find_first_not_of(" \t");
        p.lines[*keyLine].text = old.substr(0, lead) + std::string(keyOf(old)->first) + "=" + value;
    } else if (first) {
        insertLine(p, first->afterLast, key + "=" + value);
    } else {
        insertLine(p, p.lines.size(), "[" + section + "]");
        insertLine(p, p.lines.size(), key + "=" + value);
    }
}

// The sections of an INI text in order, each with its first line of every key.
struct Wanted {
    std::string header;
    std::string name;
    std::vector<std::pair<std::string, std::string>> lines; // key, line
};

std::vector<Wanted> wantedOf(string_view from) {
    std::vector<Wanted> wanted;
    std::optional<std::size_t> current;
    forEachLine(from, [&](string_view text, string_view) {
        if (auto s = sectionOf(text)) {
            auto same = std::find_if(wanted.begin(), wanted.end(),
                                     [&](const Wanted& w) { return sameName(w.name, *s); });
            current = static_cast<std::size_t>(same - wanted.begin());
            if (same == wanted.end()) wanted.push_back({std::string(text), std::string(*s), {}});
        } else if (auto kv = keyOf(text); kv && current) {
            auto& lines = wanted[*current].lines;
            const bool known = std::any_of(lines.begin(), lines.end(),
                                           [&](const auto& l) { return sameName(l.first, kv->first); });
            if (!known) lines.emplace_back(std::string(kv->first), std::string(text));
        }
        return true;
    });
    return wanted;
}

// Adds the wanted keys the text lacks; `added` gains what was added.
void addWanted(Parsed& p, const std::vector<Wanted>& wanted, std::vector<IniAddition>& added) {
    for (const Wanted& w : wanted) {
        // A key of any section of the name counts as present.
        std::set<std::string> present;
        bool inSection = false;
        for (const Line& l : p.lines) {
            if (auto s = sectionOf(l.text))
                inSection = sameName(*s, w.name);
            else if (auto kv = keyOf(l.text); inSection && kv)
                present.insert(lowerCased(kv->first));
        }
        const std::optional<SectionLines> first = firstSection(p, w.name);
        IniAddition a{w.name, {}};
        std::size_t at = first ? first->afterLast : p.lines.size();
        for (const auto& [key, line] : w.lines) {
            if (present.count(lowerCased(key))) continue;
            if (a.keys.empty() && !first) {
                if (!p.lines.empty() && !trimmed(p.lines.back().text).empty()) insertLine(p, at++, "");
                insertLine(p, at++, w.header);
            }
            insertLine(p, at++, line);
            a.keys.push_back(key);
        }
        if (!a.keys.empty()) added.push_back(std::move(a));
    }
}

// The text's cut entry of a section (cutEntry): its line, its key and the
// line `from` writes for that key.
struct CutLine {
    std::size_t line;
    std::string key, from;
};

std::optional<CutLine> cutLineOf(const Parsed& p, string_view from, string_view section) {
    if (p.lines.empty() || !p.lines.back().end.empty()) return std::nullopt;
    const std::size_t last = p.lines.size() - 1;
    const auto kv = keyOf(p.lines[last].text);
    if (!kv) return std::nullopt;
    bool inSection = false;
    for (std::size_t i = last; i-- > 0;)
        if (auto s = sectionOf(p.lines[i].text)) {
            inSection = sameName(*s, section);
            break;
        }
    if (!inSection) return std::nullopt;
    for (const Wanted& w : wantedOf(from)) {
        if (!sameName(w.name, section)) continue;
        for (const auto& [key, line] : w.lines)
            if (sameName(key, kv->first) && unquote(keyOf(line)->second) != unquote(kv->second))
                return CutLine{last, std::string(kv->first), line};
    }
    return std::nullopt;
}

// Gives each addition of `cuts` to the addition of its section in `added`,
// or after them when there is none.
void addCuts(std::vector<IniAddition>& added, std::vector<IniAddition>& cuts) {
    for (IniAddition& c : cuts) {
        auto same = std::find_if(added.begin(), added.end(),
                                 [&](const IniAddition& a) { return sameName(a.section, c.section); });
        if (same == added.end())
            added.push_back(std::move(c));
        else
            same->cut.insert(same->cut.end(), c.cut.begin(), c.cut.end());
    }
}

} // namespace

std::optional<std::string> cutEntry(string_view content, string_view from, const std::string& section) {
    const std::optional<CutLine> cut = cutLineOf(parse(content), from, section);
    if (!cut) return std::nullopt;
    return cut->key;
}

void IniEdits::takeCut(string_view from, const std::string& section) {
    edits_.push_back(CutTaken{std::string(from), section});
}

void IniEdits::write(const std::string& section, const std::string& key, const std::string& value) {
    edits_.push_back(KeyWrite{section, key, value});
}

void IniEdits::addMissing(string_view from) {
    edits_.push_back(Additions{std::string(from)});
}

std::string IniEdits::madeOn(string_view content, std::vector<IniAddition>& added) const {
    Parsed p = parse(content);
    // Named after the keys added, whichever edit came first.
    std::vector<IniAddition> cuts;
    for (const auto& edit : edits_) {
        if (const auto* w = std::get_if<KeyWrite>(&edit)) {
            writeKey(p, w->section, w->key, w->value);
        } else if (const auto* c = std::get_if<CutTaken>(&edit)) {
            if (const std::optional<CutLine> cut = cutLineOf(p, c->from, c->section)) {
                p.lines[cut->line] = Line{cut->from, lineEndBefore(p, cut->line)};
                cuts.push_back({c->section, {}, {cut->key}});
            }
        } else {
            addWanted(p, wantedOf(std::get<Additions>(edit).from), added);
        }
    }
    addCuts(added, cuts);
    return textOf(p);
}

IoResult IniEdits::makeOn(const std::string& path, std::vector<IniAddition>& added) const {
    added.clear();
    // Read under the lock, so that what another instance wrote meanwhile
    // stays and counts as present.
    const RewriteLock lock(path);
    std::string before;
    if (IoResult r = load(path, before); !r) return r;
    std::vector<IniAddition> gave;
    const std::string after = madeOn(before, gave);
    // Changes that give the same bytes leave the file alone.
    if (after == before) return {};
    IoResult r = writeFileAtomic(path, after);
    if (r) added = std::move(gave);
    return r;
}

std::string cutToUnits(const std::string& text, int units) {
    std::string out;
    int used = 0;
    for (std::size_t i = 0; i < text.size();) {
        auto lead = static_cast<unsigned char>(text[i]);
        std::size_t len = std::min(charLength(lead), text.size() - i);
        int u = unitsOf(lead);
        if (used + u > units) break;
        out.append(text, i, len);
        used += u;
        i += len;
    }
    return out;
}

std::optional<std::string> IniFile::lookup(const std::string& path, const std::string& section,
                                           const std::string& key) {
    std::string content;
    if (!readTextFile(path, content)) return std::nullopt;
    // The first match counts: reading stops there.
    std::optional<std::string> found;
    bool inSection = false;
    forEachLine(content, [&](string_view text, string_view) {
        if (auto s = sectionOf(text)) {
            inSection = sameName(*s, section);
        } else if (auto kv = keyOf(text); inSection && kv && sameName(kv->first, key)) {
            found = unquote(kv->second);
            return false;
        }
        return true;
    });
    return found;
}

std::string IniFile::read(const std::string& path, const std::string& section, const std::string& key,
                          const std::string& defaultValue, int size) {
    if (size <= 0) return {};
    std::optional<std::string> v = lookup(path, section, key);
    // The platform drops trailing blanks of a default it hands back.
    std::string value = v ? *v : std::string(trimmed(defaultValue));
    return cutToUnits(value, size - 1);
}

IoResult IniFile::write(const std::string& path, const std::string& section, const std::string& key,
                        const std::string& value) {
    IniEdits edit;
    edit.write(section, key, value);
    std::vector<IniAddition> none;
    return edit.makeOn(path, none);
}

IoResult IniFile::writeSection(const std::string& path, const std::string& section,
                               const std::vector<std::pair<std::string, std::string>>& entries) {
    const RewriteLock lock(path);
    std::string content;
    if (IoResult r = load(path, content); !r) return r;
    Parsed p = parse(content);
    const std::optional<SectionLines> first = firstSection(p, section);
    std::size_t at;
    if (!first) {
        insertLine(p, p.lines.size(), "[" + section + "]");
        at = p.lines.size();
    } else {
        // Blank lines that part this section from the next one stay.
        const std::size_t keepFrom = first->end < p.lines.size() ? first->afterLast : first->end;
        p.lines.erase(p.lines.begin() + static_cast<std::ptrdiff_t>(first->header + 1),
                      p.lines.begin() + static_cast<std::ptrdiff_t>(keepFrom));
        at = first->header + 1;
    }
    for (const auto& [key, value] : entries) insertLine(p, at++, key + "=" + value);
    return writeFileAtomic(path, textOf(p));
}

IoResult IniFile::addMissing(const std::string& path, std::string_view from,
                             std::vector<IniAddition>& added) {
    IniEdits edit;
    edit.addMissing(from);
    return edit.makeOn(path, added);
}

IniSection::IniSection(const std::string& path, const std::string& section) {
    std::string content;
    if (readTextFile(path, content)) take(content, section);
}

IniSection IniSection::ofText(string_view content, const std::string& section) {
    IniSection s;
    s.take(content, section);
    return s;
}

bool IniSection::holdsEveryKeyOf(const IniSection& other) const {
    return std::all_of(other.values_.begin(), other.values_.end(),
                       [this](const auto& kv) { return values_.count(kv.first) > 0; });
}

void IniSection::take(string_view content, const std::string& section) {
    bool inSection = false;
    forEachLine(content, [&](string_view text, string_view) {
        if (auto s = sectionOf(text))
            inSection = sameName(*s, section);
        else if (auto kv = keyOf(text); inSection && kv)
            values_.emplace(lowerCased(kv->first), unquote(kv->second));
        return true;
    });
}

std::string IniSection::read(const std::string& key, const std::string& defaultValue, int size) const {
    if (size <= 0) return {};
    auto it = values_.find(lowerCased(key));
    return cutToUnits(it != values_.end() ? it->second : std::string(trimmed(defaultValue)), size - 1);
}

} // namespace platform
