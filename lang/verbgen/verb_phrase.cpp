/*
 * Splits a German verb phrase into the parts a conjugator needs. analysePhrase builds one
 * Analysis, whose run trims the text, peels off a leading "3 ", takes every word but the last as
 * reflexive pronoun or object, and treats the last word as the verb. takeVerb applies stress and
 * "/" marks, strips separable particles from the front, then looks for one inseparable prefix in
 * what remains. findIrregular then walks inward through inseparable prefixes to an irregular-verb
 * entry. All steps write into the one result_, and the TVerbLists decide most borderline cases
 * through their particle, exception and irregular tables.
 */
#include "lang/verbgen/verb_phrase.h"

#include <array>
#include <vector>

#include "common/text/codepage.h"
#include "lang/verbgen/german_letters.h"

namespace nerq::verbgen {

using text::de;

namespace {

// Prefixes that are separable when stressed and inseparable otherwise.
const std::array<std::string, 7>& dualPrefixes() {
    // A match here becomes separable only when it is stressed as the first prefix or the verb is
    // in kSeparableDualVerbs; otherwise splitInseparable takes it, so "umfahren" keeps "um"
    // inseparable while "`umfahren" gives it up as separable.
    static const std::array<std::string, 7> prefixes = {"durch", "hinter", de("über"), "unter", "um", "voll", "wider"};
    return prefixes;
}

// Unstressed prefixes; "ge" only in front of a plausible verb that starts with a consonant.
const std::array<std::string, 9>& inseparablePrefixes() {
    static const std::array<std::string, 9> prefixes = {"be", "ent", "emp", "er", de("miß"), "miss", "ver", "zer", "ge"};
    return prefixes;
}

// Old spellings with two consonants where three meet; split as the new spelling would.
std::string newSpelling(const std::string& verb) {
    // Only an exact match is replaced, so "vollaufen" becomes "voll/laufen" and then splits at the
    // slash like a hand-marked phrase; a longer word that merely contains one of these stays as it
    // is.
    static const std::array<std::pair<std::string, std::string>, 4> words = {{
        {"vollaufen", "voll/laufen"}, {"stillegen", "still/legen"},
        {"stilliegen", "still/liegen"}, {"krummachen", "krumm/machen"}}};
    for (const auto& [old, split] : words)
        if (verb == old) return split;
    return verb;
}

// Words that make a following "sich" dative: they start an accusative object.
bool startsAccusativeObject(const std::string& objects) {
    static const std::array<const char*, 10> words = {"das ", "die ", "den ", "ein ", "eine ", "einen ",
                                                      "etwas ", "diese ", "dieses ", "diesen "};
    // The appended blank lets a lone article match too: objects "das" becomes "das ", which starts
    // with an entry, while "dieser" matches nothing.
    const std::string withBlank = objects + " ";
    for (const char* word : words)
        if (withBlank.starts_with(word)) return true;
    return false;
}

// Strips "en", else just the last letter: "ruhen" gives "ruh", "angeln" gives "angel".
std::string stemOf(std::string_view verb) {
    if (verb.ends_with("en")) return std::string(verb.substr(0, verb.size() - 2));
    return std::string(verb.substr(0, verb.size() - 1));
}

bool hasVowel(std::string_view word) {
    for (const char c : word)
        if (isGermanVowel(c)) return true;
    return false;
}

// Whether `rest` can be a verb of its own once a prefix is taken off.
bool plausibleVerb(std::string_view rest) {
    // "brr" fails here, as does any rest shorter than three bytes, such as the empty verb left by
    // "an/".
    if (rest.size() < 3 || !rest.ends_with('n')) return false;
    const std::string stem = stemOf(rest);
    // "hen" has stem "h" with no vowel, so "gehen" is never read as ge+hen, nor "beten" as be+ten.
    if (!hasVowel(stem)) return false;
    if (rest.starts_with("ck") || (!isGermanVowel(rest[0]) && rest[0] == rest[1])) return false;
    // A rest that starts with a vowel needs a stem of at least three bytes: "ichten" (stem "icht")
    // passes, "ißen" (stem "iß") fails.
    return !isGermanVowel(rest[0]) || stem.size() >= 3;
}

bool plausibleAfterInseparable(const std::string& prefix, std::string_view rest) {
    if (!plausibleVerb(rest)) return false;
    // Per-prefix rules on top of plausibleVerb: "be" before 'i' is refused, so "beichten" stays
    // whole although "ichten" passes; "emp" needs an 'f' after it, as in "empfehlen".
    if (prefix == "ge") return !isGermanVowel(rest[0]);
    if (prefix == "be") return rest[0] != 'i';
    if (prefix == "emp") return rest[0] == 'f';
    return true;
}

class Analysis {
public:
    explicit Analysis(const TVerbLists& lists) : lists_(lists) {}

    std::optional<VerbPhrase> run(std::string_view text) {
        std::string phrase = trimmed(text);
        // The limit applies to the trimmed text in bytes; an 81-byte phrase yields nullopt.
        if (phrase.empty() || phrase.size() > kMaxPhrase) return std::nullopt;
        // Only "3" followed by a blank marks the phrase impersonal; a lone "3" stays as the verb
        // word and fails the letter check.
        if (phrase.starts_with("3 ")) {
            result_.impersonal = true;
            phrase = trimmed(std::string_view(phrase).substr(2));
        }
        std::vector<std::string> words = split(phrase);
        if (words.empty()) return std::nullopt;
        std::string verbWord = words.back();
        words.pop_back();
        if (!takeWords(words)) return std::nullopt;
        if (!takeVerb(verbWord)) return std::nullopt;
        // Only an unmarked "sich" is switched: "sich4 etwas merken" stays accusative, while "sich
        // die Hände waschen" turns dative through "die ". The dative list is looked up by core,
        // without the separable prefix.
        if (result_.reflexive == Reflexive::Accusative && !reflexiveMarked_ &&
            (startsAccusativeObject(result_.objects) || lists_.inList(kDativeReflexive, result_.core)))
            result_.reflexive = Reflexive::Dative;
        // Must run last: it reads core and inseparable, which takeVerb sets.
        findIrregular();
        return result_;
    }

private:
    // Tabs and, at the end, carriage returns are trimmed too, but split breaks only at blanks, so
    // a tab inside the phrase stays part of a word.
    static std::string trimmed(std::string_view text) {
        while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
        while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) text.remove_suffix(1);
        return std::string(text);
    }

    static std::vector<std::string> split(const std::string& phrase) {
        std::vector<std::string> words;
        std::size_t pos = 0;
        while (pos < phrase.size()) {
            while (pos < phrase.size() && phrase[pos] == ' ') ++pos;
            const std::size_t start = pos;
            while (pos < phrase.size() && phrase[pos] != ' ') ++pos;
            if (pos > start) words.push_back(phrase.substr(start, pos - start));
        }
        return words;
    }

    // The reflexive pronoun (at most one) and the objects in front of the verb.
    bool takeWords(const std::vector<std::string>& words) {
        for (const std::string& word : words) {
            std::string_view pronoun = word;
            // The parentheses are dropped only to test for a pronoun; any other word keeps them in
            // objects.
            const bool optional = pronoun.starts_with('(') && pronoun.ends_with(')');
            if (optional) pronoun = pronoun.substr(1, pronoun.size() - 2);
            if (pronoun == "sich" || pronoun == "sich3" || pronoun == "sich4") {
                // A second pronoun rejects the whole phrase, as in "sich sich freuen".
                if (result_.reflexive != Reflexive::None) return false;
                result_.reflexive = pronoun == "sich3" ? Reflexive::Dative : Reflexive::Accusative;
                // A marked case is fixed by the text, and run must not switch it to dative.
                reflexiveMarked_ = pronoun != "sich";
                result_.optionalReflexive = optional;
                continue;
            }
            if (!result_.objects.empty()) result_.objects += ' ';
            result_.objects += word;
        }
        return true;
    }

    bool takeVerb(std::string word) {
        // Only a mark in front of the first letter counts as stress; marks elsewhere are removed
        // below but set nothing.
        stressed_ = !word.empty() && (word[0] == '\'' || word[0] == '`');
        std::string plain;
        for (const char c : word) {
            if (c == '\'' || c == '`') continue;
            if (!isGermanSmallLetter(c) && c != '/') return false;
            plain += c;
        }
        // Applied after the marks are removed, so a stressed "'vollaufen" is split too.
        plain = newSpelling(plain);
        const std::size_t slash = plain.find('/');
        if (slash != std::string::npos) {
            result_.separable = plain.substr(0, slash);
            plain.erase(0, slash + 1);
            // An empty prefix ("/gehen") or a second slash ("an/fan/gen") ends here.
            if (result_.separable.empty() || plain.find('/') != std::string::npos) return false;
            stressed_ = false;  // the mark belonged to the prefix just taken
        }
        if (!plausibleVerb(plain) && plain != "tun" && plain != "sein") return false;
        // After a "/" prefix, any list particles that still fit at the front are added to it; the
        // inseparable split then sees only what is left.
        splitSeparable(plain);
        result_.core = plain;
        splitInseparable();
        return true;
    }

    // Words in kNotPrefixed are split neither separably nor inseparably.
    bool notPrefixed(const std::string& word) const { return lists_.inList(kNotPrefixed, word); }

    // The longest separable particle or dual prefix at the start of `word`, with its kind.
    std::string longestFront(const std::string& word, bool& dual) const {
        std::string best;
        dual = false;
        for (const auto& [particle, digit] : lists_.lists[kSeparableParticles])
            if (particle.size() > best.size() && word.starts_with(particle) && plausibleVerb(std::string_view(word).substr(particle.size())))
                best = particle;
        for (const std::string& prefix : dualPrefixes())
            if (prefix.size() > best.size() && word.starts_with(prefix) && plausibleVerb(std::string_view(word).substr(prefix.size()))) {
                best = prefix;
                dual = true;
            }
        // 8 is the length of "einander"; everything up to its end becomes the candidate, so
        // "auseinandersetzen" gives "auseinander" rather than "aus".
        const std::size_t each = word.find("einander");
        if (each != std::string::npos && each + 8 > best.size() && plausibleVerb(std::string_view(word).substr(each + 8))) {
            best = word.substr(0, each + 8);
            dual = false;
        }
        return best;
    }

    void splitSeparable(std::string& word) {
        // Repeats so particles stack: "wiederaufnehmen" loses "wieder", then "auf", leaving
        // "nehmen".
        while (!notPrefixed(word)) {
            bool dual = false;
            const std::string front = longestFront(word, dual);
            if (front.empty()) return;
            // False after a "/" prefix or an earlier particle, so stress then no longer frees a
            // dual prefix.
            const bool first = result_.separable.empty();
            // Returning leaves the dual prefix in the core for splitInseparable: unstressed
            // "übersetzen" keeps core "übersetzen".
            if (dual && !(first && stressed_) && !lists_.inList(kSeparableDualVerbs, word)) return;
            if (front == "wieder" && word == "wiederholen" && !(first && stressed_)) return;
            result_.separable += front;
            word.erase(0, front.size());
        }
    }

    void splitInseparable() {
        std::string rest = result_.core;
        if (notPrefixed(rest)) return;
        // Dual prefixes are tried before the plain inseparable ones, and a plausible "ver" right
        // after one is joined to it, so "überversichern" yields "überver".
        for (const std::string& prefix : dualPrefixes())
            if (rest.starts_with(prefix) && plausibleVerb(std::string_view(rest).substr(prefix.size()))) {
                result_.inseparable = prefix;
                rest.erase(0, prefix.size());
                if (!rest.starts_with("ver") || !plausibleVerb(std::string_view(rest).substr(3))) return;
                result_.inseparable += "ver";
                return;
            }
        if (rest == "wiederholen") {
            result_.inseparable = "wieder";
            return;
        }
        for (const std::string& prefix : inseparablePrefixes()) {
            if (!rest.starts_with(prefix) || !plausibleAfterInseparable(prefix, std::string_view(rest).substr(prefix.size())))
                continue;
            // A stressed miß- is part of the stem: the participle takes ge- in front of it.
            if ((prefix == de("miß") || prefix == "miss") && stressed_ && result_.separable.empty()) return;
            result_.inseparable = prefix;
            return;
        }
    }

    // Unlike splitInseparable this ignores stress, dual prefixes and the not-prefixed list, taking
    // the first inseparable prefix that passes plausibleAfterInseparable.
    static std::string innerInseparable(const std::string& word) {
        for (const std::string& prefix : inseparablePrefixes())
            if (word.starts_with(prefix) && plausibleAfterInseparable(prefix, std::string_view(word).substr(prefix.size())))
                return prefix;
        return {};
    }

    // The irregular verb inside the core: the core itself, else the verb after its inseparable
    // prefixes (missverstehen: stehen), unless the lists call the verb weak (begleiten).
    void findIrregular() {
        // When no entry is found, base stays the whole core and head stays empty, so head + base
        // always equals core.
        result_.base = result_.core;
        const FormRestriction* exception = lists_.restriction(result_.core);
        if (exception && exception->weak) return;
        std::string head;
        std::string prefix = result_.inseparable;
        std::string rest = result_.core;
        // For "verstehen", if "verstehen" itself is not in the table, "ver" moves to head and
        // "stehen" is looked up; a joined prefix such as "überver" comes off in one step.
        while (true) {
            if (const IrregularVerb* verb = lists_.irregularVerb(rest)) {
                result_.irregular = verb;
                result_.head = head;
                result_.base = rest;
                return;
            }
            if (prefix.empty()) return;
            head += prefix;
            rest.erase(0, prefix.size());
            prefix = innerInseparable(rest);
        }
    }

    const TVerbLists& lists_;
    // Filled in place and returned as a copy; a second run on the same object would start from the
    // first phrase's fields.
    VerbPhrase result_;
    // Set from the verb word's leading mark and cleared when a "/" split takes the marked prefix.
    bool stressed_ = false;
    bool reflexiveMarked_ = false;
};

}  // namespace

// A fresh Analysis per call keeps one phrase's fields out of the next.
std::optional<VerbPhrase> analysePhrase(std::string_view text, const TVerbLists& lists) {
    return Analysis(lists).run(text);
}

}  // namespace nerq::verbgen
