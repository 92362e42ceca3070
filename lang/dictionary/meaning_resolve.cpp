/*
 * Works out the German-equivalent markup of a dictionary entry. Resolver::resolveHere tries a
 * fixed chain of sources: the entry's own D, a verb's aspect partner, the base variant, a verb's
 * related or derived equivalent, a list default, the reference entry, class defaults and
 * templates, and inherited values. Later steps run only while the result is still empty, except
 * that an aspect partner can replace a value. Every lookup of another entry goes back through
 * resolve, whose stack_ of entries in progress cuts cycles and bounds the depth by
 * kMaxEquivalentDepth. "^" templates are expanded against derivation bases and class remarks are
 * added; renderMeaning passes the result to renderMeaningMarkup.
 */
#include "lang/dictionary/meaning_resolve.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "common/text/case_map.h"
#include "common/text/codepage.h"
#include "common/text/words.h"
#include "lang/dictionary/jwl_sections.h"
#include "lang/dictionary/list_postprocess.h"
#include "lang/dictionary/meaning_markup.h"
#include "lang/dictionary/meaning_parser.h"
#include "lang/dictionary/request_references.h"
#include "lang/dictionary/word_class.h"
#include "lang/verbgen/verb_gen.h"

namespace nerq::dictionary {
namespace {

using text::de;

constexpr int kListClass = 45;  // LST

// The equivalents a class or a template code stands for ("^" marks what is filled in below).
std::string_view classTemplate(char code) {
    // Each variant-separator byte in a template starts another variant. 'O' is replaced by 'P' in
    // templateFor when the base is more than one word; an unknown code gives an empty view.
    switch (code) {
    case 'B': return "^1@s\x86^1@ geh\xF6rig";
    case 'F':
        return "^1@\\_\x86"
               "auf die ^1@ bezogen\x86"
               "an der ^1@ gelegen";
    case 'G': return "Gebiet (Oblast) ^1@";
    case 'K': return "Regionalgebiet (Krai) ^1@";
    case 'M':
        return "^1@\\_\x86"
               "auf den ^1@ bezogen\x86"
               "am ^1@ gelegen";
    case 'N':
        return "^1@\\_\x86"
               "auf das ^1@ bezogen\x86"
               "am ^1@ gelegen";
    case 'O':
        return "^1@+^1@\\_\x86[aus/von] ^1@\x86"
               "auf ^1@ bezogen";
    case 'P':
        return "^1@\\_\x86[aus/von] ^1@\x86"
               "auf ^1@ bezogen";
    case 'R': return "Kreis (Rayon) ^1@";
    case 'o':
        return "^@\\_\x86[aus/von] ^@\x86"
               "auf ^@ bezogen";
    default: return {};
    }
}

// An empty gender is not feminine; only the first character counts.
bool isFeminine(std::string_view gender) { return !gender.empty() && (gender[0] == 'f' || gender[0] == 'F'); }

// An empty list or a first item equal to the marker "\xB0" gives nothing; otherwise the item loses
// its note and one leading "%".
std::string firstListItem(std::string_view value) {
    const auto items = splitListItems(value);
    if (items.empty() || items.front() == "\xB0") return {};
    std::string item(withoutNote(items.front()));
    if (item.starts_with('%')) item.erase(0, 1);
    return item;
}

// "a", "a ¦ b", "a, b ¦ c" with the separators given.
std::string listed(const std::vector<std::string>& items, std::string_view comma, std::string_view last) {
    std::string out;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) out += i + 1 == items.size() ? last : comma;
        out += items[i];
    }
    return out;
}

// The inhabitant noun of a place name: "Moskau" → "Moskauer", "Tübingen" → "Tübinger".
std::string inhabitantOf(std::string place, bool feminine) {
    if (place.ends_with("ingen")) {
        place.resize(place.size() - 2);
    } else if (place.ends_with('e')) {
        place.pop_back();
    }
    return place + (feminine ? "erin" : "er");
}

// The library's verb generator: the infinitive with "zu" of a phrase it can analyse. Its
// complaints are not shown; a phrase it refuses counts as not converted.
std::optional<std::string> generatedZuInfinitive(std::string_view phrase) {
    // Built once on the first call and reused by every later one; the empty callback swallows the
    // generator's messages.
    static verbgen::TVerbGen generator([](const std::string&) {});
    if (!generator.analyse(phrase)) return std::nullopt;
    std::string form = generator.form(1);
    // An empty form or "-" means the generator had no form.
    if (form.empty() || form == "-") return std::nullopt;
    return form;
}

class Resolver {
public:
    Resolver(RequestEvaluator& evaluator, std::string_view options, const EquivalentHelpers& helpers)
        : evaluator_(evaluator), options_(options), helpers_(helpers) {}

    // An entry already being resolved further up (a cycle in the data) gives nothing.
    std::string resolve(const TJwlSection& entry) {
        // A repeated entry on the stack or a stack at the depth limit returns empty at once,
        // before anything is pushed.
        if (stack_.size() >= std::size_t(kMaxEquivalentDepth) || std::ranges::find(stack_, &entry) != stack_.end())
            return {};
        stack_.push_back(&entry);
        std::string result = resolveHere(entry);
        stack_.pop_back();
        return result;
    }

private:
    bool diagnostics(const TJwlSection& entry) const { return entry.store().diagnostics(); }
    bool hasOption(std::string_view o) const { return options_.find(o) != std::string_view::npos; }

    // A null or placeholder entry gives empty without recursing.
    std::string resolveOf(const JwlSection& other) { return other && !other->isPlaceholder() ? resolve(*other) : ""; }

    // The evaluator's gender code wins; the raw G value is only the fallback.
    std::string gender(const TJwlSection& entry) {
        const auto code = evaluator_.parts().genderCode(entry);
        return code ? *code : entry.raw("G");
    }

    std::string latin(std::string_view russian) const {
        if (helpers_.sounds) return transliterate(russian, helpers_.sounds);
        // Without a sounds helper, transliterate gets a callback that returns empty for every
        // lookup.
        return transliterate(russian, [](std::string_view) { return std::string(); });
    }

    // The own D: a leading double quote makes it an appendix; "&KEY" names another entry.
    std::string ownValue(const TJwlSection& entry, std::string& appendix) {
        std::string value = entry.raw("D");
        if (value.starts_with('&')) value = followEntryReferences(entry.shared_from_this(), "D").value;
        if (value.starts_with('"')) {
            appendix = value.substr(1);
            value.clear();
        }
        return value;
    }

    std::string resolveHere(const TJwlSection& entry) {
        std::string appendix;
        std::string d = ownValue(entry, appendix);
        const int wordClass = entry.wordClass();
        // With option "e", a verb whose aspect partner's own D begins with "‡" takes the partner's
        // resolved equivalent, even over a non-empty own value, unless that value also begins with
        // "‡".
        if (wordClass == word_class::kVerb && hasOption("e")) {
            const auto partner = evaluator_.parts().aspectPartner(entry);
            // The optional must hold a non-null entry.
            if (partner && *partner && (*partner)->raw("D").starts_with(kMeaningSeparator) &&
                !d.starts_with(kMeaningSeparator))
                d = resolve(**partner);
        }
        if (d.empty()) d = resolveOf(entry.baseVariantEntry());
        bool derivationFailed = false;
        if (d.empty() && wordClass == word_class::kVerb) {
            d = verbEquivalent(entry, derivationFailed);
            // The diagnostics remark goes in front of whatever the derivation returned, even an
            // empty result.
            if (derivationFailed && diagnostics(entry)) d = "*(Infinitiv II gescheitert) " + d;
        }
        if (d.empty() && wordClass == kListClass) d = "in verschiedenen Bedeutungen";
        if (d.empty() && !hasOption("R~")) d = resolveOf(entry.referenceEntry());
        if (d.empty()) d = classDefault(entry, wordClass);
        // A value of exactly two characters such as "^M" names a class template.
        if (d.size() == 2 && d[0] == '^') d = templateFor(entry, d[1]);
        bool generated = false;
        // A name with no equivalent gets "^", the headword in Latin letters; generated lets
        // classAddition add " (Herr X.)" or " (Frau X.)".
        if (d.empty() && (wordClass == word_class::kFirstName || wordClass == word_class::kFamilyName ||
                          wordClass == word_class::kAdjectivalFamilyName)) {
            d = "^";
            generated = true;
        }
        if (d.find('^') != std::string::npos) d = expandTemplate(entry, d);
        d += classAddition(entry, wordClass, d, generated);
        if (d.empty()) d = inherited(entry, wordClass);
        return d + appendix;
    }

    // Null when the key's first list item is empty or the marker.
    JwlSection firstItemEntry(const TJwlSection& entry, std::string_view key) {
        const std::string name = firstListItem(entry.raw(key));
        return name.empty() ? nullptr : entry.store().find(name);
    }

    JwlSection partnerOf(const TJwlSection& verb) {
        const auto partner = evaluator_.parts().aspectPartner(verb);
        return partner ? *partner : nullptr;
    }

    // A verb without D: with an Aktionsart, the aspect partner's or first duplicate's
    // equivalent, else the derivation (after a partner's equivalent that begins with "‡");
    // without one, the equivalent of a duplicate, the synonym group or their aspect partners.
    std::string verbEquivalent(const TJwlSection& verb, bool& failed) {
        const std::string aktionsart = verb.raw("AA");
        if (aktionsart.empty()) return relatedVerbEquivalent(verb);
        std::string before;
        for (const JwlSection& candidate : {partnerOf(verb), firstItemEntry(verb, "DUB")}) {
            std::string d = resolveOf(candidate);
            if (d.empty()) continue;
            if (!d.starts_with(kMeaningSeparator)) return d;
            before = std::move(d);
            break;
        }
        std::string derived = deriveFromAktionsart(verb, aktionsart, failed);
        if (before.empty() || derived.empty()) return before.empty() ? derived : before;
        return before + kMeaningSeparator + derived;
    }

    // Two passes: first each related entry itself in key order, then the aspect partners of the
    // related entries that are verbs.
    std::string relatedVerbEquivalent(const TJwlSection& verb) {
        std::vector<JwlSection> related;
        for (const char* key : {"DUI", "DUP", "DUB", "DD"})
            if (JwlSection e = firstItemEntry(verb, key)) related.push_back(e);
        for (const auto& e : related)
            if (std::string d = resolveOf(e); !d.empty()) return d;
        for (const auto& e : related)
            if (e->wordClass() == word_class::kVerb)
                if (std::string d = resolveOf(partnerOf(*e)); !d.empty()) return d;
        return {};
    }

    // The base verb is named in brackets ("ATT:[читать]", or "[&AB1]": the answer of that
    // request), else by the derivation base the template uses.
    std::string deriveFromAktionsart(const TJwlSection& verb, const std::string& aktionsart, bool& failed) {
        const auto t = aktionsartTemplate(aktionsart);
        if (!t) return {};
        const auto open = aktionsart.find('[');
        std::string name;
        if (open != std::string::npos) {
            const auto close = aktionsart.find(']', open);
            name = aktionsart.substr(open + 1, close == std::string::npos ? std::string::npos : close - open - 1);
            if (name.starts_with('&')) name = firstListItem(evaluator_.evaluate(verb, name.substr(1)));
        } else {
            name = firstListItem(evaluator_.evaluate(verb, "AB" + std::to_string(t->base)));
        }
        const JwlSection base = name.empty() ? nullptr : verb.store().find(name);
        if (!base || base->isPlaceholder()) {
            if (open == std::string::npos) return {};
            failed = true;
            return "Fehler bei " + aktionsart;
        }
        std::string d = resolve(*base);
        if (d.empty()) return {};
        // The helper's converter is preferred, otherwise the verb generator; a partial conversion
        // marks the derivation as failed but keeps the converted text.
        if (t->zu) {
            ZuConversion converted =
                toZuInfinitives(d, helpers_.zuInfinitive ? helpers_.zuInfinitive : ZuInfinitive(generatedZuInfinitive));
            failed = failed || !converted.complete;
            d = std::move(converted.text);
        }
        return insertAktionsartText(d, *t);
    }

    // Patronymics and inhabitants say what they are when nothing else is known.
    std::string classDefault(const TJwlSection& entry, int wordClass) {
        if (wordClass == word_class::kPatronymic) return "^ (Vatersname)";
        if (wordClass != word_class::kInhabitant) return {};
        const bool feminine = isFeminine(gender(entry));
        const std::string bases = entry.raw("AB1");
        if (bases.find('+') == std::string::npos) return feminine ? "^1@+Einwohnerin von ^1@" : "^1@+Einwohner von ^1@";
        std::vector<std::string> places;
        for (const auto& base : splitListItems(bases)) {
            const auto place = entry.store().find(base);
            if (place && !place->raw("D").empty()) places.push_back(place->raw("D"));
        }
        if (places.empty()) return {};
        return (feminine ? "Einwohnerin von " : "Einwohner von ") + listed(places, ", ", " bzw. ");
    }

    // An unknown code comes back as "^" plus the code, which expandTemplate writes as the Latin
    // headword followed by the code letter.
    std::string templateFor(const TJwlSection& entry, char code) {
        if (code == 'O') {
            const std::string base = firstListItem(evaluator_.evaluate(entry, "AB1"));
            const bool singleWord = base.find(' ') == std::string::npos && base.find('-') == std::string::npos;
            if (!singleWord) code = 'P';
        }
        const std::string_view text = classTemplate(code);
        return text.empty() ? "^" + std::string(1, code) : std::string(text);
    }

    // Still nothing: the synonym group's head, the long form, the short form, a possessive
    // adjective's own template, the reference target.
    std::string inherited(const TJwlSection& entry, int wordClass) {
        auto& store = entry.store();
        for (const char* key : {"DD", "KTX", "KX"}) {
            const std::string name = firstListItem(entry.raw(key));
            if (name.empty()) continue;
            if (std::string d = resolveOf(store.find(name)); !d.empty()) return d;
        }
        // A possessive adjective without TO falls back to template 'B'.
        if (wordClass == word_class::kPossessiveAdjective && !entry.has("TO")) {
            if (std::string d = expandTemplate(entry, std::string(classTemplate('B'))); !d.empty()) return d;
        }
        const std::string mark = entry.raw("TM");
        // Only an empty TM or one beginning with "!" lets the target entry supply the equivalent.
        if (mark.empty() || mark.starts_with('!')) return resolveOf(entry.targetEntry());
        return {};
    }

    // " (Vatersname)", " (Herr I.)", " (männl. Vorname)" and the like.
    std::string classAddition(const TJwlSection& entry, int wordClass, const std::string& d, bool generated) {
        if (d.empty()) return {};
        if (wordClass == word_class::kPatronymic) return d.ends_with(')') ? "" : " (Vatersname)";
        if ((wordClass == word_class::kFamilyName || wordClass == word_class::kAdjectivalFamilyName) && generated) {
            return std::string(" (") + (isFeminine(gender(entry)) ? "Frau" : "Herr") + " " + d.substr(0, 1) + ".)";
        }
        if (wordClass != word_class::kFirstName || d.ends_with(')')) return {};
        // "männl." is written in UTF-8 source and needs de; "wbl." is plain ASCII.
        const std::string genderWord = isFeminine(gender(entry)) ? "wbl. " : de("männl. ");
        const std::string base = firstListItem(evaluator_.evaluate(entry, "AB1"));
        if (!base.empty()) return " (zum " + genderWord + "Vornamen " + latin(base) + ")";
        if (!allComponentsFirstNames(entry)) return {};
        const std::string qualifier = entry.qualifier();
        const bool derived = qualifier == "\xEC" || qualifier == "\xE6";  // м, ж
        return " (" + genderWord + "Vorname" + (derived ? ", abgeleitete Form" : "") + ")";
    }

    // A one-word headword passes; otherwise each of the first words (at most kComponentCount) must
    // have a component entry of the first-name class.
    bool allComponentsFirstNames(const TJwlSection& entry) {
        const std::size_t words = text::wordCount(entry.headword());
        if (words <= 1) return true;
        for (std::size_t n = 1; n <= words && n <= kComponentCount; ++n) {
            const auto part = entry.component(static_cast<int>(n));
            if (!part || part->wordClass() != word_class::kFirstName) return false;
        }
        return true;
    }

    // Thrown by baseEquivalents and caught in expandTemplate, where it drops the whole template,
    // not just one "^".
    struct Failure {
        std::string text;  // what diagnostics mode shows
    };

    // Every "^" of a template: "^^" a "^"; "^" alone the headword in Latin letters; "^n" its
    // word n; "^n@" the equivalent of derivation base n ("^@": of the first item of AB1), "+"
    // after it the inhabitant noun, ">" after that a capital first letter.
    std::string expandTemplate(const TJwlSection& entry, const std::string& pattern) {
        std::string out;
        try {
            for (std::size_t i = 0; i < pattern.size(); ++i) {
                if (pattern[i] != '^') {
                    out += pattern[i];
                    continue;
                }
                i = expandOne(entry, pattern, i, out);
            }
        } catch (const Failure& f) {
            return diagnostics(entry) ? f.text : "";
        }
        return out;
    }

    // Expands the "^" at position i into out; returns the position of its last character.
    std::size_t expandOne(const TJwlSection& entry, const std::string& p, std::size_t i, std::string& out) {
        const char next = i + 1 < p.size() ? p[i + 1] : '\0';
        if (next == '^') {
            out += '^';
            return i + 1;
        }
        std::size_t end = i;
        int base = 0;
        if (next >= '1' && next <= '6') {
            base = next - '0';
            ++end;
        }
        if (end + 1 >= p.size() || p[end + 1] != '@') {
            out += base == 0 ? latin(entry.headword()) : latin(text::nthWord(entry.headword(), std::size_t(base)));
            return end;
        }
        ++end;
        const bool inhabitant = end + 1 < p.size() && p[end + 1] == '+';
        if (inhabitant) ++end;
        const bool capital = end + 1 < p.size() && p[end + 1] == '>';
        if (capital) ++end;
        // "^@" uses base 1 but only its first name.
        std::string text = baseEquivalents(entry, base == 0 ? 1 : base, base == 0, inhabitant);
        // Only the first byte is raised, through the Western code-page case map.
        if (capital && !text.empty()) text[0] = text::westUpper(text[0]);
        out += text;
        return end;
    }

    // The names derivation base n stands for ("+" between alternatives).
    std::vector<std::string> baseNames(const TJwlSection& entry, int n, bool firstOnly) {
        // For compound type '1', base 1 is the entry's own header, without evaluating AB1.
        if (n == 1 && entry.compoundType() == '1') return {entry.header()};
        std::vector<std::string> names = splitListItems(evaluator_.evaluate(entry, "AB" + std::to_string(n)));
        // Empty names, the marker "\xB0" and "-" are not bases.
        std::erase_if(names, [](const std::string& name) { return name.empty() || name == "\xB0" || name == "-"; });
        if (firstOnly && names.size() > 1) names.resize(1);
        return names;
    }

    // Each name's own D is used as is, or its resolved equivalent when D is empty. A missing value
    // or one with several meanings throws and drops the whole template. With inhabitant, a
    // trailing "†" lets the template's following text start a new variant: base D "Moskau" in
    // "^1@+Einwohner von ^1@" gives "Moskauer†Einwohner von Moskau".
    std::string baseEquivalents(const TJwlSection& entry, int n, bool firstOnly, bool inhabitant) {
        const bool feminine = isFeminine(gender(entry));
        std::vector<std::string> found;
        const auto names = baseNames(entry, n, firstOnly);
        if (names.empty()) throw Failure{unobtainable(entry, "")};
        for (const auto& name : names) {
            JwlSection base = entry.store().find(name);
            // A female inhabitant named after a male one takes his place name.
            if (base && entry.wordClass() == word_class::kInhabitant && feminine &&
                base->wordClass() == word_class::kInhabitant) {
                const std::string place = firstListItem(evaluator_.evaluate(*base, "AB1"));
                base = place.empty() ? nullptr : entry.store().find(place);
            }
            std::string d;
            if (base && !base->isPlaceholder()) d = base->raw("D").empty() ? resolve(*base) : base->raw("D");
            if (d.empty()) throw Failure{unobtainable(entry, name)};
            if (d.find(kMeaningSeparator) != std::string::npos)
                throw Failure{"* AB1 \\cchs204 \r" + name + "\r\\cchs0 enthaelt mehrere dt. Bed.:"};
            found.push_back(inhabitant ? inhabitantOf(d, feminine) : d);
        }
        // "¦" stands for a slash the parser must not take for one between alternatives.
        return listed(found, ", ", "\xA6") + (inhabitant ? std::string(1, kVariantSeparator) : "");
    }

    std::string unobtainable(const TJwlSection& entry, const std::string& name) {
        // An entry with TO gives an empty failure text, so even diagnostics mode shows nothing.
        if (entry.has("TO")) return {};
        return "* AB1 nicht beschaffbar:\\cchs204 \r" + name + "\\cchs0 ";
    }

    RequestEvaluator& evaluator_;
    std::string_view options_;
    const EquivalentHelpers& helpers_;
    // Raw pointers to the entries being resolved; they are only used while their resolve calls
    // run.
    std::vector<const TJwlSection*> stack_;
};

}  // namespace

std::string germanEquivalentMarkup(RequestEvaluator& evaluator, const TJwlSection& entry, std::string_view options,
                                   const EquivalentHelpers& helpers) {
    // A fresh Resolver per call, so every top-level resolution starts with an empty stack.
    return Resolver(evaluator, options, helpers).resolve(entry);
}

std::string renderMeaning(RequestEvaluator& evaluator, const TJwlSection& entry, std::string_view options,
                          const EquivalentHelpers& helpers) {
    MeaningContext context;
    context.entryName = entry.header();
    context.diagnostics = entry.store().diagnostics();
    // Captures evaluator and entry by reference, so the context is only good during this call.
    context.request = [&evaluator, &entry](std::string_view request) { return evaluator.evaluate(entry, request); };
    return renderMeaningMarkup(germanEquivalentMarkup(evaluator, entry, options, helpers), options, context);
}

}  // namespace nerq::dictionary
