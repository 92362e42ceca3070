/*
 * Works out on demand the relations of one dictionary entry to other entries of its store (base
 * entry, components K1 to K6, the R reference, the BV base variant, the TO target) together with
 * its word class. determine() computes base and word class in one go and caches them; components,
 * reference and base variant are cached in Link objects that hold store entries weakly, so once
 * the store lets an entry go the Link turns stale and the next call resolves it again. Since an
 * entry's word class asks other entries for theirs, NestingGuard and the store-wide relationDepth_
 * stop circles and long chains with an unknown class. Problems found on the way go to the store's
 * messages through report().
 */
#include "lang/dictionary/jwl_section.h"

#include "common/sections/caseless.h"
#include "common/text/case_map.h"
#include "common/text/form_abbreviation.h"
#include "common/text/marks.h"
#include "common/text/words.h"
#include "lang/dictionary/component_accents.h"
#include "lang/dictionary/jwl_sections.h"
#include "lang/dictionary/russian_literal.h"
#include "lang/dictionary/verb_data.h"
#include "lang/dictionary/word_class.h"

namespace nerq::dictionary {
namespace {

constexpr char kDegree = '\xB0';  // "°": none

// withoutReflexive cuts two bytes, so it relies on ru() giving an ending of two bytes, as in the
// single-byte encoding the names use.
bool endsReflexive(std::string_view word) { return word.ends_with(ru("ся")) || word.ends_with(ru("сь")); }

// The name without the reflexive ending of a verb.
std::string withoutReflexive(std::string word) {
    if (endsReflexive(word)) word.resize(word.size() - 2);
    return word;
}

// Compound types whose base is the first component.
bool baseIsFirstComponent(char type) {
    switch (type) {
        case '0': case '4': case 'B': case 'D': case 'E': case 'F': case 'G':
        case 'I': case 'N': case 'O': case 'P': case 'X': case 'Z':
            return true;
        default:
            return false;
    }
}

// componentKey(3) is "K3".
std::string componentKey(int n) { return "K" + std::to_string(n); }

// Counts the determine() calls running on an entry and in the whole store; undone however the
// computation ends.
class NestingGuard {
public:
    // The destructor undoes both counts even when determineBase throws, so nesting_ is never left
    // above zero, which would make every later determine() on the entry answer unknown.
    NestingGuard(int& entry, int& store) : entry_(entry), store_(store) {
        ++entry_;
        ++store_;
    }
    ~NestingGuard() {
        --entry_;
        --store_;
    }
    NestingGuard(const NestingGuard&) = delete;
    NestingGuard& operator=(const NestingGuard&) = delete;

private:
    int& entry_;
    int& store_;
};

}  // namespace

// Only a name ending in ")" that has a "(" loses anything: the text from the last "(" and the
// spaces before it go, so "word (2)" gives "word" and "(x)" gives "".
std::string headwordOf(std::string_view name) {
    if (!name.ends_with(')')) return std::string(name);
    const std::size_t open = name.rfind('(');
    if (open == std::string_view::npos) return std::string(name);
    std::string_view head = name.substr(0, open);
    while (!head.empty() && head.back() == ' ') head.remove_suffix(1);
    return std::string(head);
}

// The text between the last "(" and the final ")": "word (2)" gives "2"; "x)" without "(" gives
// "".
std::string qualifierOf(std::string_view name) {
    if (!name.ends_with(')')) return {};
    const std::size_t open = name.rfind('(');
    if (open == std::string_view::npos) return {};
    return std::string(name.substr(open + 1, name.size() - open - 2));
}

// V decides first: "-" gives '-' when B, SC or K1 links the entry, else '/' for several words,
// else none; kDegree gives none; any other first character, uppercased, is the type. Without V, W
// of WDG or WDZ (any case) gives '/', a link gives '-', and a multi-word headword with neither
// gives '/'.
char compoundTypeOf(const sections::TSection& entry) {
    const bool multiWord = text::wordCount(headwordOf(entry.header())) > 1;
    const bool linked = entry.value("B") || entry.value("SC") || entry.value("K1");
    const std::string_view v = entry.value("V").value_or("");
    if (!v.empty()) {
        const char type = text::westUpper(v[0]);
        if (type == '-') return linked ? '-' : (multiWord ? '/' : kNoCompound);
        return type == kDegree ? kNoCompound : type;
    }
    const std::string_view w = entry.value("W").value_or("");
    if (sections::equalsCaseless(w, "WDG") || sections::equalsCaseless(w, "WDZ")) return '/';
    if (linked) return '-';
    return multiWord ? '/' : kNoCompound;
}

// held is true only for a found entry, so stale() fires only when a real store entry has expired,
// never for a null result. detached is cleared because get() prefers it.
void TJwlSection::Link::set(const JwlSection& found) {
    resolved = true;
    held = found != nullptr;
    entry = found;
    detached.reset();
}

// Only this link owns the placeholder; with held false it never turns stale.
void TJwlSection::Link::setDetached(JwlSection placeholder) {
    resolved = true;
    held = false;
    entry.reset();
    detached = std::move(placeholder);
}

TJwlSection::TJwlSection(TJwlSections* store, std::string name, std::string body, bool user)
    : TLexSection(store, std::move(name), std::move(body), user), store_(store) {
    // The type depends only on the name and body, so it is fixed here and recomputed only by
    // reset().
    compoundType_ = compoundTypeOf(*this);
}

std::string TJwlSection::headword() const { return headwordOf(header()); }
std::string TJwlSection::qualifier() const { return qualifierOf(header()); }

// "word (12)" gives true; "word (a)" and "word" give false.
bool TJwlSection::hasHomonymNumber() const {
    const std::string q = qualifier();
    return !q.empty() && q.find_first_not_of("0123456789") == std::string::npos;
}

std::string TJwlSection::raw(std::string_view key) const { return std::string(value(key).value_or("")); }

void TJwlSection::report(const std::string& message) const { store_->appendMessage(message + "\r\n"); }

// Clearing determined_ and every Link makes the next accessor work everything out again.
void TJwlSection::reset() {
    determined_ = false;
    wordClass_ = word_class::kNone;
    classGroup_ = class_group::kNone;
    baseRelation_ = base_relation::kNone;
    base_ = {};
    components_ = {};
    componentAccents_ = {};
    reference_ = {};
    baseVariant_ = {};
    verbSpec_.reset();
    declSpec_.reset();
    compoundType_ = compoundTypeOf(*this);
}

// ---- base entry and word class, worked out together -------------------------------------------

void TJwlSection::determine() const {
    // A base the store let go may have fed the word class, so both are worked out again.
    if (determined_ && base_.stale()) determined_ = false;
    if (determined_) return;
    // A computation that comes back to this entry, or a chain too long to be sound, ends here.
    if (nesting_ > 0 || store_->relationDepth_ >= TJwlSections::kMaxRelationDepth) {
        wordClass_ = word_class::kUnknown;
        classGroup_ = classGroupOf(wordClass_);
        return;
    }
    // determined_ is set only after both steps have finished; the guard is undone on leaving
    // either way.
    const NestingGuard guard(nesting_, store_->relationDepth_);
    determineBase();
    determineWordClass();
    determined_ = true;
}

// B="K3" gives 3; "K" or "Kx" gives kUnusable; a plain name gives kPlain. B="K0" gives 0, which is
// kNone, so the compound type decides: none or '/' give none, '1' and the first-component types
// give 1, 'A' gives 3, 'L' the number of words of the headword (which may exceed 6), any other
// type 2.
int TJwlSection::relationFromKeys() const {
    const std::string b = raw("B");
    const int named = b.starts_with('K') ? (b.size() > 1 && b[1] >= '0' && b[1] <= '9' ? b[1] - '0' : base_relation::kUnusable)
                                         : (b.empty() ? base_relation::kNone : base_relation::kPlain);
    if (named != base_relation::kNone) return named;
    if (compoundType_ == kNoCompound || compoundType_ == '/') return base_relation::kNone;
    if (compoundType_ == '1' || baseIsFirstComponent(compoundType_)) return base_relation::kPlain;
    if (compoundType_ == 'A') return 3;
    if (compoundType_ == 'L') return int(text::wordCount(headword()));
    return 2;
}

// A B naming a missing entry gets a detached placeholder with body "-", so baseEntry() is not null
// but isPlaceholder() is, and the chain check below is skipped.
void TJwlSection::determineBase() const {
    base_ = {};
    baseRelation_ = relationFromKeys();
    const std::string named = raw("B").starts_with('K') ? std::string() : raw("B");
    JwlSection base;
    if (!named.empty()) {
        base = named == header() ? self() : store_->resolve(named);
        if (!base) {
            base_.setDetached(std::make_shared<TJwlSection>(store_, named, "-"));
            report("es existiert keine (eindeutige) Sektion zu B=" + named);
            return;
        }
    } else if (const int n = componentOfRelation(baseRelation_); n > 0) {
        base = component(n);
        // A plain relation without a first component drops to none, so baseRelation() no longer
        // claims a base.
        if (!base && baseRelation_ == base_relation::kPlain) {
            report("es existiert keine (eindeutige) K1-Sektion zu " + header());
            baseRelation_ = base_relation::kNone;
        }
    }
    base_.set(base);
    if (!base || base.get() == this) return;
    // Asking the base for its own base runs determine() on that entry, counted by the store-wide
    // depth; a base that has its own base or an R reference is reported as a chain.
    const JwlSection baseOfBase = base->baseEntry();
    if ((baseOfBase && baseOfBase != base) || base->referenceEntry())
        report((named.empty() ? base->header() : named) +
               "\r\nbezieht sich auf ein Lemma, bei dem seinerseits B= (ggf. implizit) oder eine R= vorliegt");
}

// A base with the same name is this entry, whose class is taken from the ending, since asking it
// would only hit the nesting stop and give unknown. A compound of a person or family name becomes
// a proper name.
int TJwlSection::wordClassFromRelations() const {
    if (const JwlSection base = base_.get()) {
        if (base->header() == header()) return wordClassFromEnding(headword());
        const int inherited = base->wordClass();
        const bool personOrFamily = inherited >= word_class::kFirstName && inherited <= word_class::kAdjectivalFamilyName;
        return personOrFamily && compoundType_ != kNoCompound ? word_class::kProperName : inherited;
    }
    if (const JwlSection reference = referenceEntry()) return reference->wordClass();
    return word_class::kNone;
}

// Sources in order: the W key, the base or reference, a TO target of compound type '1', then the
// ending of the headword.
void TJwlSection::determineWordClass() const {
    int wc = wordClassOf(raw("W"));
    if (wc == word_class::kNone) wc = wordClassFromRelations();
    if (wc == word_class::kNone) {
        const JwlSection target = targetEntry();
        if (target && target->compoundType() == '1') wc = target->wordClass();
    }
    if (wc == word_class::kNone) wc = wordClassFromEnding(headword());
    wordClass_ = wc;
    classGroup_ = classGroupOf(wc);
}

int TJwlSection::wordClass() const {
    determine();
    return wordClass_;
}

int TJwlSection::classGroup() const {
    determine();
    return classGroup_;
}

// The component a base relation makes the base when B names no entry; a component written "-"
// leaves the base to the first component.
int TJwlSection::componentOfRelation(int relation) const {
    if (const std::string b = raw("B"); !b.empty() && !b.starts_with('K')) return 0;
    if (relation == base_relation::kPlain) return 1;
    // After kPlain is handled this turns away none, kUnusable and relations above 6 (possible with
    // type 'L').
    if (relation <= base_relation::kPlain || relation > kComponentCount) return 0;
    // "K3=-" makes component 1 the base instead of component 3.
    return raw(componentKey(relation)) == "-" ? 1 : relation;
}

int TJwlSection::baseComponent() const {
    determine();
    return componentOfRelation(baseRelation_);
}

JwlSection TJwlSection::baseEntry() const {
    determine();
    return base_.get();
}

int TJwlSection::baseRelation() const {
    determine();
    return baseRelation_;
}

// ---- components ------------------------------------------------------------------------------

std::string TJwlSection::derivedComponentName(int n) const {
    if (compoundType_ == '/') return {};
    const std::string name = headword();
    switch (compoundType_) {
        case '1':
            return n == 1 ? withoutReflexive(name) : std::string();
        case 'K': {
            const int split = numericValue("~");
            if (n == 1 && split > 0 && std::size_t(split) < name.size() && name[std::size_t(split)] == ' ')
                return name.substr(0, std::size_t(split));
            return text::nthWord(name, std::size_t(n));
        }
        default: {
            std::string word = text::nthWord(name, std::size_t(n));
            // A later word written with a leading dash is looked up without it.
            if (n > 1 && word.starts_with('-')) word.erase(0, 1);
            return word;
        }
    }
}

std::string TJwlSection::componentName(int n) const {
    if (n < 1 || n > kComponentCount) return {};
    // A "-" in K2..Kn says the name has no such component.
    for (int m = 2; m <= n; ++m)
        if (raw(componentKey(m)) == "-") return {};
    std::string stored = raw(componentKey(n));
    if (stored.empty()) return derivedComponentName(n);
    if (stored == "-") return {};
    if (stored == "\"") return partnerComponentName(n);
    // Stored components are written relative to their word of the name (the whole name for V=1);
    // a first component ending in "|" is cut from the whole name ("3|" drops three letters).
    const bool split = n == 1 && stored.ends_with('|');
    if (split) stored.pop_back();
    const bool wholeName = split || raw("V") == "1";
    const std::string relativeTo = wholeName ? headword() : text::nthWord(headword(), std::size_t(n));
    // A form expandForm cannot apply gives "", so the component does not exist.
    return text::expandForm(relativeTo, stored).value_or(std::string());
}

// A pair of verbs with the same phrase writes the phrase's words once: '"' in the partner.
std::string TJwlSection::partnerComponentName(int n) const {
    // An empty partner name, or one equal to this entry's, means no partner.
    const std::string name = storedPartnerName(*this);
    if (name.empty() || name == header()) return {};
    const JwlSection partner = store_->resolve(name);
    // A partner that answers '"' as well would send the two round in a circle.
    if (!partner || partner.get() == this || partner->isPlaceholder() || partner->raw(componentKey(n)) == "\"")
        return {};
    return partner->componentName(n);
}

// The entry of the component's name: the real entry of exactly that name, else one equal to it
// once stress marks and ё are disregarded (corrections: where the two differ), else the entry
// of that name, made as a placeholder if need be.
JwlSection TJwlSection::findComponent(const std::string& name, std::uint8_t& corrections) const {
    corrections = 0;
    const JwlSection exact = store_->find(name);
    if (exact && !exact->isPlaceholder()) return exact;
    std::string plain = name;
    text::stripMarksAndYo(plain);
    for (const JwlSection& candidate : store_->collectEntries(name)) {
        std::string candidateName = candidate->header();
        text::stripMarksAndYo(candidateName);
        if (candidate->isPlaceholder() || candidateName != plain) continue;
        corrections = accentCorrections(name, candidate->header());
        return candidate;
    }
    return exact ? exact : store_->findOrCreate(name);
}

JwlSection TJwlSection::component(int n) const {
    if (n < 1 || n > kComponentCount) return nullptr;
    // Each index has its own Link, so components are resolved and cached one at a time.
    Link& link = components_[std::size_t(n - 1)];
    if (link.resolved && !link.stale()) return link.get();
    std::uint8_t& corrections = componentAccents_[std::size_t(n - 1)];
    // Corrections are zeroed before resolving again, so a stale value never outlives its
    // component.
    corrections = 0;
    const std::string name = componentName(n);
    if (name.empty()) link.set(nullptr);
    else if (name == header()) link.set(self());
    else {
        const JwlSection found = findComponent(name, corrections);
        // Only a name derived from the headword has corrections; a stored one names its entry.
        if (!raw(componentKey(n)).empty()) corrections = 0;
        link.set(found);
    }
    return link.get();
}

std::uint8_t TJwlSection::componentAccentMarks(int n) const {
    if (n < 1 || n > kComponentCount) return 0;
    // Called only to make sure the corrections for n are filled in.
    component(n);
    return componentAccents_[std::size_t(n - 1)];
}

// ---- reference, base variant, target ---------------------------------------------------------

std::string TJwlSection::referenceName() const {
    // R="!%" and R="%" both give the headword without its reflexive ending; "%x" drops the "%" and
    // expands "x" against the headword.
    std::string r = raw("R");
    if (r.starts_with('!')) r.erase(0, 1);
    if (r == "%") return withoutReflexive(headword());
    if (r.starts_with('%')) r.erase(0, 1);
    return text::expandForm(headword(), r).value_or(std::string());
}

JwlSection TJwlSection::referenceEntry() const {
    if (!reference_.resolved || reference_.stale()) {
        const std::string name = referenceName();
        // An entry that refers to itself would send every request round in a circle.
        reference_.set(name.empty() || name == header() ? nullptr : store_->resolve(name));
    }
    return reference_.get();
}

JwlSection TJwlSection::baseVariantEntry() const {
    if (!baseVariant_.resolved || baseVariant_.stale()) {
        const std::string name = raw("BV");
        // A BV naming this entry counts as none, like kDegree.
        const bool none = name.empty() || name == std::string(1, kDegree) || name == header();
        baseVariant_.set(none ? nullptr : store_->resolve(name));
    }
    return baseVariant_.get();
}

// Not cached: the TO target is resolved afresh on every call.
JwlSection TJwlSection::targetEntry() const {
    std::string to = raw("TO");
    if (to.starts_with('!') || to.starts_with(kDegree)) to.erase(0, 1);
    const std::string name = text::expandForm(headword(), to).value_or(std::string());
    if (name.empty() || name == header()) return nullptr;
    return store_->resolve(name);
}

std::string TJwlSection::lexemeStatus() const {
    if (std::string x = raw("X"); !x.empty()) return x;
    if (const JwlSection target = targetEntry())
        if (std::string x = target->raw("X"); !x.empty()) return x;
    // verbSpec() may build the verb data on first use; a partner's X is returned even when it is
    // empty.
    if (const TVerbSpec* verb = verbSpec())
        if (const JwlSection partner = verb->partner()) return partner->raw("X");
    // Only the two phrase classes fall back to "p".
    const int wc = wordClass();
    return wc == word_class::kPhrase || wc == word_class::kOtherPhrase ? "p" : "";
}

}  // namespace nerq::dictionary
