/*
 * Reads the CP1252 text of the verb lists into a TVerbLists and looks entries up in it. Parser
 * first cuts the text into ten sections ended by "@" lines, dropping blank and "*" lines and
 * joining "\" continuation lines to the line before. It then reads section 0 as irregular verbs,
 * sections 1 to 8 as the word lists, and the last one as restricted forms. The first line that
 * does not fit throws NerqError naming the origin and the line number, so a caller never gets
 * half-read lists. builtinVerbLists() parses the compiled-in text once and shares the result for
 * as long as any user holds it.
 */
#include "lang/verbgen/verb_lists.h"

#include <charconv>
#include <fstream>
#include <mutex>
#include <sstream>
#include <vector>

#include "common/text/codepage.h"
#include "common/text/nerq_error.h"
#include "lang/verbgen/german_letters.h"

namespace nerq::verbgen {

using text::de;

namespace {

// Longest key of an irregular verb, and longest full form of one of its slots, in CP1252
// characters (one byte each).
constexpr std::size_t kMaxKey = 13;
constexpr std::size_t kMaxForm = 10;
// The irregular verbs, the kWordListCount word lists and the restricted forms: 1 + 8 + 1 = 10
// sections.
constexpr int kSectionCount = 1 + kWordListCount + 1;

// Wraps a word in German quotes, converted by de() to CP1252 like the rest of each message.
std::string quoted(std::string_view word) { return de("„") + std::string(word) + de("“"); }

// A line of the text with its number, split into words at blanks and tabs.
struct Line {
    // The 1-based line number in the whole text, counting blank and comment lines; continuation
    // lines keep the number of the line they continue, so an error in a continued word names that
    // first line.
    int number = 0;
    std::vector<std::string> words;
};

// Splits at runs of blanks and tabs; leading, trailing and repeated separators produce no empty
// words, and a line of blanks gives an empty vector.
std::vector<std::string> splitWords(std::string_view line) {
    std::vector<std::string> words;
    std::size_t pos = 0;
    while (pos < line.size()) {
        while (pos < line.size() && (line[pos] == ' ' || line[pos] == '\t')) ++pos;
        const std::size_t start = pos;
        while (pos < line.size() && line[pos] != ' ' && line[pos] != '\t') ++pos;
        if (pos > start) words.emplace_back(line.substr(start, pos - start));
    }
    return words;
}

// Works on a view of the caller's text, which must outlive run(); errors are thrown by fail() as
// soon as they are found.
class Parser {
public:
    Parser(std::string_view text, std::string origin) : text_(text), origin_(std::move(origin)) {}

    // Once readSections() has returned there are exactly kSectionCount sections, so sections[1 +
    // list] and sections.back() always exist.
    TVerbLists run() {
        std::vector<std::vector<Line>> sections = readSections();
        TVerbLists lists;
        readIrregular(sections[0], lists);
        for (int list = 0; list < kWordListCount; ++list) readWordList(sections[1 + list], list, lists);
        readRestricted(sections.back(), lists);
        return lists;
    }

private:
    // Every line error has the same form "Verblisten „origin“, Zeile n: what", which is what the
    // tests match.
    [[noreturn]] void fail(int line, const std::string& what) const {
        throw NerqError(de("Verblisten ") + quoted(origin_) + de(", Zeile ") + std::to_string(line) + ": " + what);
    }

    // Starts with one open section; each "@" line opens the next, so the text's k-th "@" closes
    // section k - 1.
    std::vector<std::vector<Line>> readSections() const {
        std::vector<std::vector<Line>> sections(1);
        std::size_t pos = 0;
        int number = 0;
        while (pos < text_.size()) {
            std::size_t end = text_.find('\n', pos);
            if (end == std::string_view::npos) end = text_.size();
            std::string_view line = text_.substr(pos, end - pos);
            // pos steps past the newline; for the last line without one, pos lands one past the
            // end and ends the loop.
            pos = end + 1;
            ++number;
            // The file is read in binary mode, so CRLF line ends arrive whole and only the "\r" is
            // cut here.
            if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
            if (line.empty() || line.front() == '*') continue;
            if (line.front() == '@') {
                // Checked before the new section is added: the eleventh "@" meets 11 sections and
                // is refused, so at most 11 exist (the 11th stays empty).
                if (static_cast<int>(sections.size()) > kSectionCount) fail(number, de("mehr als 10 Abschnitte"));
                sections.emplace_back();
                continue;
            }
            Line parsed{number, splitWords(line)};
            // A line of blanks and tabs has no words and is skipped like an empty one.
            if (parsed.words.empty()) continue;
            if (line.front() == '\\') {
                // Continuation does not reach back into the previous section: the first line of a
                // section cannot be one.
                if (sections.back().empty()) fail(number, de("Fortsetzungszeile ohne Zeile davor"));
                Line& previous = sections.back().back();
                parsed.words.front().erase(0, 1);
                for (std::string& word : parsed.words)
                    if (!word.empty()) previous.words.push_back(std::move(word));
                continue;
            }
            sections.back().push_back(std::move(parsed));
        }
        // Every section ends with its "@" line, so a complete text leaves an empty one behind.
        const int complete = static_cast<int>(sections.size()) - 1;
        if (complete < kSectionCount || !sections.back().empty())
            throw NerqError(de("Verblisten ") + quoted(origin_) + de(": unvollständig, ") + std::to_string(complete) +
                            de(" von 10 Abschnitten mit @ abgeschlossen"));
        sections.pop_back();
        return sections;
    }

    // Checks the length in bytes and that every byte is a small German letter
    // (isGermanSmallLetter), so capitals, digits and punctuation are refused.
    void checkWord(const Line& line, const std::string& word, std::size_t maxLength) const {
        if (word.size() > maxLength)
            fail(line.number, quoted(word) + de(" ist länger als ") + std::to_string(maxLength) + de(" Zeichen"));
        for (const char c : word)
            if (!isGermanSmallLetter(c))
                fail(line.number, quoted(word) + de(" ist kein Wort aus kleinen Buchstaben"));
    }

    // Keys are unique: a second line for the same infinitive fails rather than replacing the
    // first.
    void readIrregular(const std::vector<Line>& section, TVerbLists& lists) const {
        for (const Line& line : section) {
            IrregularVerb verb = readVerb(line);
            const std::string key = verb.key;
            if (!lists.irregular.emplace(key, std::move(verb)).second)
                fail(line.number, de("das Verb ") + quoted(key) + de(" steht zweimal in der Liste"));
        }
    }

    // A line is key [!options] [-] then four fields, or eight with "-" (vowel and full form for
    // each slot). For example "nehmen !SAe - i nimm a: = ä: = o genommen" gives the options "SAe"
    // and the slots i/nimm, long a, long ä, and o/genommen.
    IrregularVerb readVerb(const Line& line) const {
        IrregularVerb verb;
        verb.key = line.words[0];
        checkWord(line, verb.key, kMaxKey);
        // Every key must end in "n", like an infinitive; "gebe" fails here.
        if (!verb.key.ends_with('n')) fail(line.number, quoted(verb.key) + de(" ist kein Infinitiv"));
        std::size_t next = 1;
        if (next < line.words.size() && line.words[next].starts_with('!')) {
            verb.options = line.words[next].substr(1);
            checkOptions(line, verb);
            ++next;
        }
        const bool fullForms = next < line.words.size() && line.words[next] == "-";
        if (fullForms) ++next;
        const std::size_t perField = fullForms ? 2 : 1;
        const std::size_t given = line.words.size() - next;
        // No fields at all gets its own message, including a line that has only options.
        if (given == 0) fail(line.number, de("das Verb ") + quoted(verb.key) + de(" hat keine Stammvokale"));
        if (given != 4 * perField)
            fail(line.number, de("das Verb ") + quoted(verb.key) + de(" braucht ") + std::to_string(4 * perField) +
                                  (fullForms ? de(" Felder (Vokal und volle Form je Zeitform)") : de(" Stammvokal-Felder")) +
                                  de(", nicht ") + std::to_string(given));
        // Slot k's vowel field sits at next + k * perField and, with "-", its full form right
        // after it.
        for (std::size_t slot = 0; slot < 4; ++slot) {
            verb.fields[slot] = readField(line, verb.key, line.words[next + slot * perField]);
            if (fullForms) addFullForms(line, line.words[next + slot * perField + 1], verb.fields[slot]);
        }
        return verb;
    }

    // Allowed are A, a, D, d, the letters 3 4 5 S b h i r u, and e or j only directly after A, a,
    // D or d: "SAe" passes, while "e" first or "Aee" fails.
    void checkOptions(const Line& line, const IrregularVerb& verb) const {
        const std::string& options = verb.options;
        for (std::size_t i = 0; i < options.size(); ++i) {
            const char c = options[i];
            const bool caseLetter = c == 'A' || c == 'a' || c == 'D' || c == 'd';
            const bool caseKind = (c == 'e' || c == 'j') && i > 0 &&
                                  std::string_view("AaDd").find(options[i - 1]) != std::string_view::npos;
            if (caseLetter || caseKind || std::string_view("345Sbhiru").find(c) != std::string_view::npos) continue;
            fail(line.number, de("unbekannter Optionsbuchstabe ") + quoted(std::string(1, c)) + de(" bei ") + quoted(verb.key));
        }
    }

    // A trailing ":" marks the vowel long and is removed before the check; what is left must be
    // one or two vowels by isGermanVowel, so "", "iii" and "x" are refused.
    StemVariant readVariant(const Line& line, const std::string& key, std::string_view text) const {
        StemVariant variant;
        if (text.ends_with(':')) {
            variant.longVowel = true;
            text.remove_suffix(1);
        }
        bool vowels = !text.empty() && text.size() <= 2;
        for (const char c : text) vowels = vowels && isGermanVowel(c);
        if (!vowels) fail(line.number, de("Stammvokal-Feld ") + quoted(text) + de(" von ") + quoted(key) + de(" ist ungültig"));
        variant.vowel = std::string(text);
        return variant;
    }

    // Without "|", substr(0, npos) takes the whole text; with it, both sides must be valid, so
    // "a|" fails on the empty alternative.
    StemField readField(const Line& line, const std::string& key, std::string_view text) const {
        StemField field;
        const std::size_t bar = text.find('|');
        field.main = readVariant(line, key, text.substr(0, bar));
        if (bar != std::string_view::npos) field.alternative = readVariant(line, key, text.substr(bar + 1));
        return field;
    }

    // "=" keeps the slot built from its vowel. Otherwise the text before "|" becomes the main full
    // form and the text after it the alternative; an alternative form with no alternative vowel
    // gets a variant that holds only the form.
    void addFullForms(const Line& line, const std::string& text, StemField& field) const {
        if (text == "=") return;  // this slot follows its vowel
        const std::size_t bar = text.find('|');
        const std::string main = text.substr(0, bar);
        checkWord(line, main, kMaxForm);
        field.main.form = main;
        if (bar == std::string::npos) return;
        const std::string alternative = text.substr(bar + 1);
        checkWord(line, alternative, kMaxForm);
        if (!field.alternative) field.alternative = StemVariant{};
        field.alternative->form = alternative;
    }

    void readWordList(const std::vector<Line>& section, int list, TVerbLists& lists) const {
        // Only the auxiliary list and the third-person list carry a digit in their second word;
        // the other lists store 0.
        const bool withDigit = list == kAuxiliaryByVerb || list == kThirdPersonOnly;
        for (const Line& line : section) {
            const std::string& word = line.words[0];
            // Word-list entries may be up to 40 characters, longer than irregular keys, but are
            // still small letters only.
            checkWord(line, word, 40);
            int digit = 0;
            if (withDigit) {
                // The digit must be a single character from 1 to 4; "7", "12" or a missing second
                // word fail with the same message.
                if (line.words.size() < 2 || line.words[1].size() != 1 || line.words[1][0] < '1' || line.words[1][0] > '4')
                    fail(line.number, de("nach ") + quoted(word) + de(" fehlt die Ziffer (1 bis 4)"));
                digit = line.words[1][0] - '0';
            }
            // Assignment, not emplace: a word listed twice keeps the digit of its last line.
            lists.lists[list][word] = digit;
        }
    }

    // from_chars must use up the whole text, so "", "3a" and "31" all fail; the result lies in
    // 0..29.
    int formCode(const Line& line, const std::string& verb, std::string_view text) const {
        int code = -1;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), code);
        if (error != std::errc() || end != text.data() + text.size() || code < 0 || code > 29)
            fail(line.number, de("ungültige Formnummer ") + quoted(text) + de(" bei ") + quoted(verb) + de(" (0 bis 29)"));
        return code;
    }

    // Comma-separated codes or ranges, for example "0-5,8" sets 0 through 5 and 8. A range with
    // first above last sets nothing, and a trailing comma leaves an empty piece that fails as an
    // invalid number.
    void readAllowedCodes(const Line& line, const std::string& verb, std::string_view text, FormRestriction& entry) const {
        std::size_t pos = 0;
        // "<=" lets the piece after the last comma, or the whole text without one, be read; after
        // it pos is size + 1 and the loop ends.
        while (pos <= text.size()) {
            std::size_t comma = text.find(',', pos);
            if (comma == std::string_view::npos) comma = text.size();
            const std::string_view range = text.substr(pos, comma - pos);
            const std::size_t dash = range.find('-');
            const int first = formCode(line, verb, range.substr(0, dash));
            const int last = dash == std::string_view::npos ? first : formCode(line, verb, range.substr(dash + 1));
            for (int code = first; code <= last; ++code) entry.allowed.set(code);
            pos = comma + 1;
        }
    }

    // Each word after the verb is "schwach", a code list, or "code=form" with an optional
    // "|alternative". For example "regnen 0-5,8 4=geregnet|geregent" allows codes 0..5 and 8 and
    // replaces form 4.
    void readRestricted(const std::vector<Line>& section, TVerbLists& lists) const {
        for (const Line& line : section) {
            const std::string& verb = line.words[0];
            checkWord(line, verb, 80);
            FormRestriction entry;
            bool codesGiven = false;
            for (std::size_t i = 1; i < line.words.size(); ++i) {
                const std::string& word = line.words[i];
                const std::size_t equals = word.find('=');
                // Tested before the "=" check, so "schwach" is never read as a code list.
                if (word == "schwach") {
                    entry.weak = true;
                    continue;
                }
                if (equals == std::string::npos) {
                    readAllowedCodes(line, verb, word, entry);
                    codesGiven = true;
                    continue;
                }
                const int code = formCode(line, verb, std::string_view(word).substr(0, equals));
                const std::string forms = word.substr(equals + 1);
                const std::size_t bar = forms.find('|');
                if (forms.substr(0, bar).empty())
                    fail(line.number, de("leere Form bei ") + quoted(verb));
                entry.forms[code] = forms.substr(0, bar);
                if (bar != std::string::npos) entry.alternatives[code] = forms.substr(bar + 1);
            }
            // A verb given only forms or "schwach" keeps all 30 codes allowed.
            if (!codesGiven) entry.allowed.set();
            // A later line for the same verb replaces the whole earlier entry.
            lists.restricted[verb] = std::move(entry);
        }
    }

    std::string_view text_;
    std::string origin_;
};

}  // namespace

// The pointers returned here and by restriction() point into the maps and stay valid only while
// this TVerbLists lives unchanged.
const IrregularVerb* TVerbLists::irregularVerb(const std::string& verb) const {
    const auto found = irregular.find(verb);
    return found == irregular.end() ? nullptr : &found->second;
}

int TVerbLists::digit(WordList list, const std::string& word) const {
    const auto found = lists[list].find(word);
    return found == lists[list].end() ? 0 : found->second;
}

const FormRestriction* TVerbLists::restriction(const std::string& verb) const {
    const auto found = restricted.find(verb);
    return found == restricted.end() ? nullptr : &found->second;
}

TVerbLists parseVerbLists(std::string_view text, const std::string& origin) { return Parser(text, origin).run(); }

TVerbLists readVerbListsFile(const std::string& path) {
    // Binary mode keeps the CP1252 bytes and the line ends as they are; readSections() removes the
    // "\r" itself.
    std::ifstream file(path, std::ios::binary);
    if (!file) throw NerqError(de("Verblisten nicht gefunden: ") + path);
    std::ostringstream content;
    content << file.rdbuf();
    // bad() marks a failed read, distinct from a missing file; a file that parses badly fails
    // later in parseVerbLists with its path as the origin.
    if (file.bad()) throw NerqError(de("Verblisten nicht lesbar: ") + path);
    return parseVerbLists(content.str(), path);
}

std::shared_ptr<const TVerbLists> builtinVerbLists() {
    // The mutex guards the weak pointer, so two threads asking at once cannot both parse. The
    // lists live as long as some returned shared_ptr does; after the last one is released the next
    // call parses the text again.
    static std::mutex guard;
    static std::weak_ptr<const TVerbLists> shared;
    const std::lock_guard lock(guard);
    if (auto lists = shared.lock()) return lists;
    const std::string_view text = builtinVerbListsText();
    // An empty compiled-in text is a build without the resource, reported as such rather than as
    // incomplete sections.
    if (text.empty()) throw NerqError(de("Verblistenressource fehlt! einbinden!"));
    auto lists = std::make_shared<const TVerbLists>(parseVerbLists(text, "VERBLISTS"));
    shared = lists;
    return lists;
}

}  // namespace nerq::verbgen
