#include "lang/dictionary/inhabitant_request.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "common/text/case_map.h"
#include "common/text/marks.h"
#include "common/text/words.h"
#include "lang/dictionary/ew_pattern_file.h"
#include "lang/dictionary/inhabitant_forms.h"
#include "lang/dictionary/jwl_sections.h"
#include "lang/dictionary/marked_letters.h"
#include "lang/dictionary/russian_literal.h"
#include "lang/dictionary/word_class.h"

namespace nerq::dictionary {
namespace {

constexpr std::string_view kLineEnd = "\r\n";

struct Options {
    std::string letters;  // the option letters before "T"
    std::string first{kFirstSeparator};
    std::string last{kLastSeparator};

    explicit Options(std::string_view options) {
        const std::size_t t = options.find('T');
        letters = std::string(options.substr(0, t));
        if (t != std::string_view::npos) {
            const std::string_view separators = options.substr(t + 1);
            const std::size_t plus = separators.find('+');
            first = std::string(separators.substr(0, plus));
            last = plus == std::string_view::npos ? first : std::string(separators.substr(plus + 1));
        }
        if (!has('m') && !has('f')) letters += 'm';
    }
    bool has(char c) const { return letters.find(c) != std::string::npos; }
};

// Compared as the dictionary's first level does: without marks, ё as е, any case.
std::string comparable(std::string_view s) {
    std::string plain = MarkedLetters(s).plain();
    text::foldYo(plain);
    return plain;
}

// The forms one after the other, each on a line of its own: all but the last two followed by
// the first separator, the second-to-last by the last one ("G": no separators).
std::string joined(const std::vector<std::string>& forms, const Options& options) {
    std::string text;
    for (std::size_t i = 0; i < forms.size(); ++i) {
        if (i > 0) text += kLineEnd;
        text += forms[i];
        if (options.has('G') || i + 1 == forms.size()) continue;
        text += i + 2 == forms.size() ? options.last : options.first;
    }
    return text;
}

// The names of a group inside parentheses.
std::string joinedPlain(const std::vector<std::string>& forms) {
    std::string text;
    for (const std::string& form : forms) text += (text.empty() ? "" : std::string(kFirstSeparator)) + form;
    return text;
}

// What a place's inhabitants are called when no name can be given: "жители <place>".
std::vector<std::string> descriptiveForms(const TJwlSection& entry, const Options& options) {
    const std::string q = entry.raw("Q");
    const bool pluralOnly = !q.empty() && (q.front() == 'P' || q.front() == 'p');
    const std::string link = "{\\&(\"" + entry.header() + (pluralOnly ? "\").RSF(P2,H~)}" : "\").RSF(S2,H~)}");
    std::vector<std::string> forms;
    if (options.has('m')) forms.push_back(ru("ж\\acu итель ") + link);
    if (options.has('f')) forms.push_back(ru("ж\\acu ительница ") + link);
    return forms;
}

// The first word of an adjectival place name as the first part of a compound:
// "н\acu ижний" → "н\acu ижне", "в\acu ерхний" → "в\acu ерхне", "кр\acu асный" → "кр\acu асно".
std::string combiningForm(std::string word) {
    const std::string plain = MarkedLetters(word).plain();
    static const std::vector<std::string> endings = {ru("ий"), ru("ый"), ru("ой"), ru("ая"), ru("яя"),
                                                     ru("ое"), ru("ее"), ru("ие"), ru("ые")};
    for (const std::string& ending : endings) {
        if (plain.size() > ending.size() && plain.ends_with(ending)) {
            const bool soft = plain.ends_with(ru("ний")) || plain.ends_with(ru("няя")) || plain.ends_with(ru("нее"));
            return MarkedLetters(word).before(ending.size()) + (soft ? ru("е") : ru("о"));
        }
    }
    return word;
}

// The name the pattern applies to, and the text put in front of each derived form.
struct DerivationBase {
    std::string name;
    std::string prefix;
    bool descriptiveOnly = false;
};

DerivationBase derivationBase(const TJwlSection& entry) {
    const std::string headword = entry.headword();
    const char type = entry.compoundType();
    const JwlSection first = type == '1' || type == 'M' ? entry.firstComponent() : nullptr;
    if (type == '/' || (type == '1' && first && first->compoundType() == '/')) {
        const std::size_t hyphen = headword.find('-');
        if (hyphen == std::string::npos || hyphen == 0) return {headword, ""};
        return {headword.substr(hyphen + 1), headword.substr(0, hyphen)};
    }
    if (type == 'M') {
        const JwlSection base = entry.baseEntry();
        DerivationBase b{base ? base->headword() : ru("§§§"), first ? combiningForm(first->headword()) : ru("???о")};
        b.descriptiveOnly = comparable(b.name) == comparable(ru("слобод\\gra а"));
        return b;
    }
    return {headword, ""};
}

// The automatically derived forms; nothing when no pattern fits.
std::optional<DerivedNames> derived(const TJwlSection& entry, const Options& options, const TEWPatternList& patterns) {
    const DerivationBase base = derivationBase(entry);
    if (base.descriptiveOnly) return std::nullopt;
    const EwMatch match = patterns.match(base.name, entry.wordClass());
    if (match.index < 0) return std::nullopt;
    return deriveInhabitants(patterns[std::size_t(match.index)], match.name, base.prefix, options.letters, match.cut,
                             match.removed);
}

// Stored names (masculine) as the derived ones come: with their feminines, uncertain ones
// marked by a trailing "?".
std::vector<std::string> storedForms(std::string_view item, const Options& options) {
    std::string name(item);
    const bool uncertain = name.ends_with('?');
    if (uncertain ? options.has('h') : options.has('H')) return {};
    std::vector<std::string> forms;
    if (options.has('m')) forms.push_back(withoutMarkers(name));
    if (options.has('f')) forms.push_back(feminine(name));
    return forms;
}

class FormWriter {
public:
    FormWriter(const TJwlSection& entry, const Options& options) : entry_(entry), options_(options) {}

    // A form as shown: a link with "L", ";" and the place with "O", uncertain ones in
    // parentheses otherwise.
    std::string shown(std::string form) const {
        const bool uncertain = form.ends_with('?');
        while (form.ends_with('?')) form.pop_back();
        std::string text = form;
        if (options_.has('L')) {
            const std::string links = linksTo(form);
            if (!links.empty()) text = links;
        }
        if (options_.has('O')) return text + ";" + entry_.headword();
        return uncertain ? "(" + text + ")" : text;
    }

private:
    // The inhabitant entries of that name whose AB1 names this place, as links.
    std::string linksTo(const std::string& form) const {
        std::string links;
        const std::string place = comparable(entry_.headword());
        for (const JwlSection& found : entry_.store().collectEntries(form)) {
            if (found->wordClass() != word_class::kInhabitant) continue;
            if (comparable(found->raw("AB1")) != place && comparable(headwordOf(found->raw("AB1"))) != place) continue;
            links += "{\\&(\"" + found->header() + "\").VS()}";
        }
        return links;
    }

    const TJwlSection& entry_;
    const Options& options_;
};

// The forms of a stored value: items separated by "+"; "/" after an item (or in front of the
// whole value) adds the derived forms there; "(" opens a group shown in parentheses, "(@" of
// old names, "(r" of regional ones, up to the item that ends with ")".
std::vector<std::string> storedList(const TJwlSection& entry, std::string_view value, const Options& options,
                                    const TEWPatternList& patterns, const FormWriter& writer) {
    std::vector<std::string> shown;
    // A derived form that is stored already (perhaps stressed otherwise) is not shown twice.
    std::vector<std::string> seen;
    const auto add = [&](std::vector<std::string>& to, const std::string& form) {
        std::string key = comparable(withoutMarkers(form));
        while (key.ends_with('?')) key.pop_back();
        if (std::find(seen.begin(), seen.end(), key) != seen.end()) return;
        seen.push_back(key);
        to.push_back(writer.shown(form));
    };
    // "1" asks for the first stored name alone.
    const auto addDerived = [&](std::vector<std::string>& to) {
        if (options.has('1')) return;
        if (const auto names = derived(entry, options, patterns))
            for (const std::string& form : names->forms) add(to, form);
    };
    if (value.starts_with('/')) {
        addDerived(shown);
        value.remove_prefix(1);
    }
    std::vector<std::string> group;
    std::string groupLabel;
    bool inGroup = false;
    std::size_t start = 0;
    while (start <= value.size()) {
        const std::size_t plus = value.find('+', start);
        std::string item(value.substr(start, plus == std::string_view::npos ? std::string_view::npos : plus - start));
        start = plus == std::string_view::npos ? value.size() + 1 : plus + 1;
        if (item.starts_with('(')) {
            inGroup = true;
            item.erase(0, 1);
            groupLabel = item.starts_with('@') ? "alt: " : item.starts_with('r') ? "regional: " : "";
            if (!groupLabel.empty()) item.erase(0, 1);
        }
        const bool closes = inGroup && item.ends_with(')');
        if (closes) item.pop_back();
        const bool withDerived = item.ends_with('/');
        if (withDerived) item.pop_back();
        std::vector<std::string>& to = inGroup ? group : shown;
        if (!item.empty())
            for (const std::string& form : storedForms(item, options)) add(to, form);
        if (withDerived) addDerived(to);
        if (options.has('1')) break;
        if (closes) {
            if (!group.empty()) shown.push_back("(" + groupLabel + joinedPlain(group) + ")");
            group.clear();
            inGroup = false;
        }
    }
    if (inGroup && !group.empty()) shown.push_back("(" + groupLabel + joinedPlain(group) + ")");
    return shown;
}

// What the request asks for when EW is not stored: "a" derive, "G" the descriptive form,
// "" nothing (not a place).
std::string implicitValue(const TJwlSection& entry) {
    const int wordClass = entry.wordClass();
    const bool place = wordClass == word_class::kPlaceName || wordClass == word_class::kAdjectivalPlaceName;
    if (place && entry.has("PLZ")) {
        const char type = entry.compoundType();
        if (type == kNoCompound || type == '1') return "a";
        if (type == '/' || type == 'M') return entry.componentName(3).empty() ? "a" : "G";
        return "G";
    }
    const std::string headword = entry.headword();
    const std::string last = text::nthWord(headword, text::wordCount(headword));
    return last == ru("рай\\acu он") || last == ru("\\gra область") ? "G" : "";
}

}  // namespace

std::string inhabitants(const TJwlSection& entry, std::string_view optionText, const TEWPatternList& patterns) {
    const Options options(optionText);
    std::string value = options.has('x') ? std::string("a") : entry.raw("EW");
    if (value == ru("°")) return std::string();
    if (value.empty()) value = implicitValue(entry);
    if (value.empty()) return std::string();
    std::string diagnostics;
    std::vector<std::string> forms;
    if (value == "a") {
        const auto names = derived(entry, options, patterns);
        if (!names) {
            value = "G";
        } else {
            for (const std::string& line : names->diagnostics) diagnostics += line + std::string(kLineEnd);
            const FormWriter writer(entry, options);
            for (const std::string& form : names->forms) forms.push_back(writer.shown(form));
        }
    } else if (value != "G") {
        forms = storedList(entry, value, options, patterns, FormWriter(entry, options));
    }
    if (value == "G") {
        if (options.has('Z')) return std::string();
        forms = descriptiveForms(entry, options);
    }
    return diagnostics + joined(forms, options);
}

std::string inhabitants(const TJwlSection& entry, std::string_view options) {
    return inhabitants(entry, options, ensurePatterns());
}

}  // namespace nerq::dictionary
