/*
 * Builds the verb facts of one dictionary section and answers prefix and model queries. The
 * constructor splits off a reflexive ending, then runs its steps in a fixed order: the prefix from
 * PX, the unprefixed verb it names, the conjugation class, the aspect and partner from IP and PP,
 * the form sets and the negated-imperative flag. Later steps read what earlier ones found: the
 * aspect guess for an unknown verb uses the conjugation class, and the form sets and imperative
 * flag use the unprefixed verb and the partner. Free functions give the aspect labels, the stored
 * partner name and the prefix stress of the unprefixed name.
 */
#include "lang/dictionary/verb_data.h"

#include <array>

#include "common/text/letter_class.h"
#include "common/text/marks.h"
#include "common/text/nerq_error.h"
#include "lang/dictionary/conjugation_class.h"
#include "lang/dictionary/jwl_sections.h"
#include "lang/dictionary/request_name_expansion.h"
#include "lang/dictionary/russian_literal.h"
#include "lang/dictionary/word_class.h"

namespace nerq::dictionary {
namespace {

constexpr std::array<std::string_view, 6> kAbbreviations = {"????", "pf", "ipf", "Pft", "Ipft", "ipf.+pf."};
constexpr std::array<char, 6> kLetters = {'?', 'p', 'i', 'v', 'u', 'z'};
constexpr std::array<std::string_view, 6> kNames = {"", "perfektiv", "imperfektiv", "Perfektivumtantum",
                                                   "Imperfektivumtantum", "zweiaspektig"};
// Model verbs are looked up through the unprefixed verbs; a chain this long is a loop in the data.
constexpr int kMaxModelDepth = 8;

// Kinds outside 0 to 5 fall back to index 0, so all three label functions give their first entry
// for them.
std::size_t aspectIndex(int kind) { return kind >= 0 && kind <= 5 ? std::size_t(kind) : 0; }

// A written stress mark ("\acu " and its kin) starts at i.
bool markAt(std::string_view s, std::size_t i) {
    // The length check comes before the closing blank is read, so a backslash too near the end of
    // s is counted as a letter.
    return s[i] == '\\' && i + text::kMarkLength <= s.size() && s[i + text::kMarkWordLength] == ' ';
}

// The first n letters of s with the marks among them.
std::string firstLetters(std::string_view s, int n) {
    std::size_t i = 0;
    // Marks between letters are kept, but the loop stops right after the n-th letter, so a mark
    // that follows it is left out: "в\acu ыйти" with n 2 gives "в\acu ы".
    for (int counted = 0; i < s.size() && counted < n;) {
        if (markAt(s, i)) {
            i += text::kMarkLength;
        } else {
            ++i;
            ++counted;
        }
    }
    return std::string(s.substr(0, i));
}

std::string withoutMarks(std::string s) {
    text::stripMarks(s);
    return s;
}

// PX as a number; nullopt when it is missing or no number.
std::optional<int> prefixLength(std::string_view value) {
    // Only one to three decimal digits count: "12" gives 12, while "", "1a" or "1234" give
    // nothing.
    if (value.empty() || value.size() > 3) return std::nullopt;
    int n = 0;
    for (const char c : value) {
        if (c < '0' || c > '9') return std::nullopt;
        n = n * 10 + (c - '0');
    }
    return n;
}

// Prefixes in "о" that keep their vowel before every root, so it says nothing about a fill vowel.
bool ownVowelPrefix(const std::string& plainPrefix) {
    return plainPrefix == ru("по") || plainPrefix == ru("про") || plainPrefix == ru("до");
}

JwlSection realEntry(const JwlSection& entry) { return entry && !entry->isPlaceholder() ? entry : nullptr; }

}  // namespace

std::string_view aspectAbbreviation(int kind) { return kAbbreviations[aspectIndex(kind)]; }
char aspectLetter(int kind) { return kLetters[aspectIndex(kind)]; }
std::string_view aspectName(int kind) { return kNames[aspectIndex(kind)]; }

TVerbSpec::TVerbSpec(const TJwlSection& verb) : verb_(verb) {
    std::string headword = verb.headword();
    // The ending is two CP1251 bytes. stem_ is cut from the headword without it, while the later
    // steps read the full headword again.
    if (headword.ends_with(ru("ся")) || headword.ends_with(ru("сь"))) {
        reflexive_ = headword.substr(headword.size() - 2);
        headword.resize(headword.size() - 2);
    }
    stem_ = headword.substr(0, kMaxStem);
    takePrefix(verb.raw("PX"));
    findUnprefixedVerb();
    determineConjugationClass();
    determineAspect();
    determineFormSets();
    determineNegatedImperative();
}

void TVerbSpec::takePrefix(std::string_view value) {
    const std::optional<int> n = prefixLength(value);
    if (!n) return;
    if (*n == 0) {
        // PX 0 is kept as a single blank: findUnprefixedVerb then looks up the whole headword with
        // a dash, and determineFormSets treats the verb as having no prefix.
        prefix_ = " ";
        return;
    }
    const std::string headword = verb_.headword();
    // prefix_ keeps the marks inside it, so its size is a position in the marked headword.
    prefix_ = firstLetters(headword, *n);
    stressedPrefix_ = prefix_ == ru("в\\acu ы");
    const std::string plainPrefix = withoutMarks(prefix_);
    if (*n > 1 && plainPrefix.ends_with(ru("о"))) {
        const std::string fo = verb_.raw("FO");
        // A stored FO decides on its own, and any value not starting with '-' sets the fill vowel.
        // Without FO, every prefix of two or more letters ending in о has one, except по, про and
        // до.
        fillVowel_ = !fo.empty() ? fo.front() != '-' : !ownVowelPrefix(plainPrefix);
    }
    if (fillVowel_ || plainPrefix.empty() || text::isVowel(plainPrefix.back())) return;
    // A root that begins with two consonants: от-крыть, but not с-нять.
    int consonants = 0;
    // Counts consonants from the first character after the prefix up to a vowel or a mark. For
    // открыть with PX 2 it sees к and р, so the root is separable; for снять with PX 1 it sees
    // only н.
    for (std::size_t i = prefix_.size(); i < headword.size() && headword[i] != '\\' && !text::isVowel(headword[i]); ++i)
        ++consonants;
    separableRoot_ = consonants > 1;
}

void TVerbSpec::findUnprefixedVerb() {
    if (prefix_.empty()) return;
    TJwlSections& store = verb_.store();
    const std::string rest = prefix_ == " " ? verb_.headword() : verb_.headword().substr(prefix_.size());
    std::string name = "-" + rest;
    // A reflexive verb is first looked up with its ending. Only when that entry is missing, a
    // placeholder or not a verb is the ending cut and the dashed name looked up again. Only a
    // lookup result of 1 takes over the name written back into found. Without a reflexive ending,
    // this second path always runs.
    const JwlSection withEnding = reflexive() ? realEntry(store.find(name)) : nullptr;
    if (!withEnding || withEnding->wordClass() != word_class::kVerb) {
        if (reflexive()) name.resize(name.size() - reflexive_.size());
        std::string found = name;
        try {
            if (store.lookupWithDash(found, false, false) == 1) name = found;
        } catch (const NerqError&) {
            // An unreadable block of the dictionary: the dashed name stands on its own.
        }
    }
    unprefixedName_ = name;
    const JwlSection entry = realEntry(store.find(name));
    // A name that resolves back to this verb is not taken as its unprefixed verb, so modelName and
    // determineFormSets never use the verb's own spec as its base.
    if (entry.get() != &verb_) unprefixed_ = entry;
}

void TVerbSpec::determineConjugationClass() {
    std::optional<int> stored = storedConjugationClass(verb_.raw("KL"));
    // A stored KL of the verb wins, then one of the unprefixed verb. Only when both lack it is the
    // class derived from the stem, and only then does the stem get its stress, with a plain вы-
    // prefix passed as a flag.
    if (const JwlSection unprefixed = unprefixedVerb(); !stored && unprefixed)
        stored = storedConjugationClass(unprefixed->raw("KL"));
    if (stored) {
        conjugationClass_ = *stored;
        return;
    }
    conjugationClass_ = derivedConjugationClass(stem_);
    stem_ = stressedStem(stem_, conjugationClass_, withoutMarks(prefix_) == ru("вы"));
}

std::string withPrefixStress(std::string_view prefix, std::string_view unprefixed) {
    const bool stressed = prefix.find(text::kAcuteMark) != std::string_view::npos ||
                          prefix.find(text::kGraveMark) != std::string_view::npos;
    const std::string plain = withoutMarks(std::string(prefix));
    if (unprefixed.empty() || !stressed || plain.empty()) return std::string(unprefixed);
    // в\acu ыпить with -пить gives "\acu -пить", and another stressed prefix ending in a hard
    // vowel puts the letter а in front. Every other stressed prefix, and any unstressed one such
    // as за in закр\acu ыть, leaves the name as it is.
    if (plain == ru("вы")) return std::string(text::kAcuteMark) + std::string(unprefixed);
    if (text::isHardVowel(plain.back())) return ru("а") + std::string(unprefixed);
    return std::string(unprefixed);
}

std::string storedPartnerName(const TJwlSection& verb) {
    const std::string ip = verb.raw("IP");
    const std::string pp = verb.raw("PP");
    // Exactly one of IP and PP must be filled; with both or neither there is no partner name, and
    // "-" in the filled field also means none.
    const std::string value = ip.empty() ? pp : pp.empty() ? ip : std::string();
    if (value.empty() || value == "-") return {};
    std::string name = expandRelativeToHeadword(verb, value);
    if (name.starts_with(':')) name.erase(0, 1);
    return name;
}

void TVerbSpec::determineAspect() {
    const std::string ip = verb_.raw("IP");
    const std::string pp = verb_.raw("PP");
    // The single filled field sets the aspect: IP alone gives perfective and PP alone
    // imperfective, each becoming the tantum kind when its value is "-". Both filled leave the
    // aspect undetermined.
    if (!ip.empty() && pp.empty()) {
        aspectKind_ = ip == "-" ? aspect_kind::kPerfectiveTantum : aspect_kind::kPerfective;
    } else if (ip.empty() && !pp.empty()) {
        aspectKind_ = pp == "-" ? aspect_kind::kImperfectiveTantum : aspect_kind::kImperfective;
    } else if (!ip.empty()) {
        aspectKind_ = aspect_kind::kUndetermined;
    } else if (verb_.isPlaceholder()) {
        // A verb the dictionary does not know: its conjugation class is the best guess.
        const int c = conjugationClass_;
        // Class 10 or 20 gives imperfective, a multiple of ten from 40 to 90 gives perfective, and
        // anything else, such as 30 or 35, gives two-aspect.
        aspectKind_ = c == 10 || c == 20                    ? aspect_kind::kImperfective
                      : c % 10 == 0 && c >= 40 && c <= 90 ? aspect_kind::kPerfective
                                                          : aspect_kind::kTwoAspect;
    } else {
        aspectKind_ = aspect_kind::kTwoAspect;
    }
    // The partner is looked up only when storedPartnerName finds a name. A name that does not
    // resolve to a real entry leaves a message in the store and no partner.
    if (const std::string name = storedPartnerName(verb_); !name.empty()) partner_ = findPartner(name);
}

JwlSection TVerbSpec::findPartner(const std::string& name) const {
    const JwlSection found = realEntry(verb_.store().resolve(name));
    if (!found) verb_.store().appendMessage("Partnersektion " + name + " nicht gefunden\r\n");
    return found;
}

void TVerbSpec::determineFormSets() {
    frequent_ = parseFormSet(verb_.raw("HF"));
    permitted_ = parseFormSet(verb_.raw("DOF"));
    notFormed_ = parseFormSet(verb_.raw("NOF"));
    const JwlSection unprefixed = unprefixedVerb();
    if (prefix_.empty() || prefix_ == " " || !unprefixed) return;
    const TVerbSpec* base = unprefixed->verbSpec();
    if (!base) return;
    // A prefixed verb has the forms of its simple verb unless it says otherwise.
    permitted_ |= base->permitted_ & ~notFormed_;
    notFormed_ = (notFormed_ | base->notFormed_) & ~permitted_;
}

void TVerbSpec::determineNegatedImperative() {
    std::string ino = verb_.raw("INO");
    if (const JwlSection partner = this->partner(); ino.empty() && partner) ino = partner->raw("INO");
    if (const JwlSection unprefixed = unprefixedVerb(); ino.empty() && unprefixed) ino = unprefixed->raw("INO");
    // The first non-empty INO of the verb, its partner and its unprefixed verb decides, and any
    // first character except '0' sets the flag. This reads partner_, so determineAspect must run
    // before it.
    noNegatedImperative_ = !ino.empty() && ino.front() != '0';
}

std::string TVerbSpec::prefixQuery(std::string_view options) const {
    // "P" can give the single blank stored for PX 0, and any option other than "P", "S" and "S+"
    // gives an empty answer.
    if (options == "P") return prefix_;
    if (options == "S") return unprefixedName_;
    if (options == "S+") return withPrefixStress(prefix_, unprefixedName_);
    return {};
}

std::string TVerbSpec::modelVerb() const { return modelName(0); }

std::string TVerbSpec::modelName(int depth) const {
    std::string name = verb_.raw("BSP");
    // Without BSP, the model of the unprefixed verb is used, recursively and at most
    // kMaxModelDepth levels deep; past that depth, or when no model is found, the table is asked.
    if (const JwlSection unprefixed = unprefixedVerb(); name.empty() && unprefixed && depth < kMaxModelDepth)
        if (const TVerbSpec* base = unprefixed->verbSpec()) name = base->modelName(depth + 1);
    if (name.empty()) name = modelFromTable();
    if (name.empty()) return {};
    TJwlSections& store = verb_.store();
    // "-нести" stands for the model that bound form gives.
    if (name.starts_with('-')) {
        // The dashed name is followed only once: the bound form's BSP must be a plain name,
        // otherwise the answer is empty.
        const JwlSection bound = realEntry(store.resolve(name));
        name = bound ? bound->raw("BSP") : std::string();
        if (name.empty() || name.starts_with('-')) return {};
    }
    const JwlSection model = realEntry(store.resolve(name));
    // The answer is the header of the model's section, empty when the name does not resolve to a
    // real entry.
    return model ? model->header() : std::string();
}

std::string TVerbSpec::modelFromTable() const {
    const std::string section = "KL" + std::to_string(conjugationClass_);
    const char letter = aspectLetter(aspectKind_);
    // Perfectivum tantum looks under 'p', while imperfectivum tantum and the '?' letter look under
    // 'i'; a two-aspect verb keeps 'z' and tries 'p' second. For a reflexive perfective verb of
    // class 12, the keys tried in section KL12 are B1pR, B1p, B1iR, B1i, B2pR, B2p, B2iR and B2i.
    // The first value that is neither empty nor "-" wins.
    const char own = letter == 'v' ? 'p' : letter == 'u' || letter == '?' ? 'i' : letter;
    const char other = own == 'i' ? 'p' : 'i';
    for (const std::string_view number : {"B1", "B2"}) {
        for (const char aspect : {own, other}) {
            const std::string key = std::string(number) + aspect;
            for (const bool withEnding : {true, false}) {
                if (withEnding && !reflexive()) continue;
                std::string value = verb_.store().auxiliaryValue(AuxiliaryFile::S, section, withEnding ? key + "R" : key);
                if (!value.empty() && value != "-") return value;
            }
        }
    }
    return {};
}

}  // namespace nerq::dictionary
