/*
 * Builds the single verb words of an analysed phrase. The constructor derives the infinitive stem
 * and three flags from the phrase and the lists once. finite() sends each tense to present(),
 * join() or the preterite and subjunctive II bases, and personOfPast() spreads a 1st/3rd singular
 * base over the six persons. Irregular verbs read stem variants from phrase_.irregular->fields and
 * reshape them with changedStem(). has() tests option letters of that irregular entry and is false
 * for regular verbs. Conjugation keeps references to the phrase and the lists, so both must
 * outlive it.
 */
#include "lang/verbgen/conjugation.h"

#include <array>

#include "common/text/codepage.h"
#include "lang/verbgen/german_letters.h"
#include "lang/verbgen/stem_change.h"

namespace nerq::verbgen {

namespace {

// Only the last letter counts, so "bad" and "rett" are dental stems and an empty stem is not.
bool endsDentally(const std::string& stem) { return stem.ends_with('t') || stem.ends_with('d'); }

bool endsInSibilant(const std::string& stem) {
    // Letters are compared as single CP1252 bytes (kSharpS is ß), so stems must be in that code
    // page.
    if (stem.empty()) return false;
    const char last = stem.back();
    return last == 's' || last == kSharpS || last == 'x' || last == 'z';
}

// An "e" goes between stem and ending after d, t and after m or n that follow another
// consonant other than l, r, h, m, n (atmet, rechnet, but lernt, wohnt, kämmt).
bool needsLinkingE(const std::string& stem) {
    if (stem.empty()) return false;
    if (endsDentally(stem)) return true;
    const char last = stem.back();
    // Traces: "atm" has t before m, so it is true (atmet); "lern" has r, so it is false (lernt).
    if ((last != 'm' && last != 'n') || stem.size() < 2) return false;
    const char before = stem[stem.size() - 2];
    if (isGermanVowel(before) || before == 'l' || before == 'r' || before == 'm' || before == 'n') return false;
    // A "chn" cluster links ("rechn" gives rechnet), while another h, as in "wohn", does not
    // (wohnt).
    if (before == 'h') return stem.size() >= 3 && stem[stem.size() - 3] == 'c';
    return true;
}

bool isModalStem(const std::string& stem) {
    // The comparison is exact, and the constructor also requires phrase.irregular, so a regular
    // verb with one of these stems is never modal.
    static const std::array<std::string, 7> stems = {text::de("dürf"), text::de("könn"), text::de("mög"),
                                                     text::de("müss"), "soll", "wiss", "woll"};
    for (const std::string& modal : stems)
        if (stem == modal) return true;
    return false;
}

// Verbs on "-en" lose two letters (fangen gives "fang"); the rest lose one (sammeln gives
// "sammel", wandern gives "wander").
std::string infinitiveStem(const std::string& verb) {
    if (verb == "sein") return "sei";
    if (verb == "tun") return "tu";
    if (verb.ends_with("en")) return verb.substr(0, verb.size() - 2);
    return verb.substr(0, verb.size() - 1);
}

}  // namespace

// person indexes six-entry tables, so it must be 0..5.
std::string personOfPast(const std::string& base, int person) {
    // A base on "e" (sagte, ginge) gets sagte, sagtest, sagte, sagten, sagtet, sagten.
    if (base.ends_with('e')) {
        static const std::array<const char*, 6> endings = {"", "st", "", "n", "t", "n"};
        return base + endings[person];
    }
    const bool dental = endsDentally(base);
    switch (person) {
        // Dental or sibilant bases take "est": fand gives fandest, las gives lasest; otherwise
        // ging gives gingst.
        case 1: return base + (dental || endsInSibilant(base) ? "est" : "st");
        case 3: case 5: return base + "en";
        // Only the ihr form needs the linking e: fand gives fandet, but ging gives gingt.
        case 4: return base + (dental ? "et" : "t");
        default: return base;
    }
}

// Members are initialised in declaration order, and modal_ reads stem_, so stem_ must stay
// declared first. elStem_ is true for sammeln or wandern but false for lernen, which ends in
// "-en". noGe_ holds for an inseparable prefix, for "-ieren" verbs outside kIerenWithGe, and for
// cores listed in kWithoutGe.
Conjugation::Conjugation(const VerbPhrase& phrase, const TVerbLists& lists)
    : stem_(infinitiveStem(phrase.base)),
      elStem_(!phrase.base.ends_with("en") && (phrase.base.ends_with("ln") || phrase.base.ends_with("rn"))),
      modal_(phrase.irregular != nullptr && isModalStem(stem_)),
      noGe_(!phrase.inseparable.empty() || (phrase.core.ends_with("ieren") && !lists.inList(kIerenWithGe, phrase.core)) ||
            lists.inList(kWithoutGe, phrase.core)),
      phrase_(phrase),
      lists_(lists) {}

// Regular person endings of the present and the subjunctive I.
std::string Conjugation::join(const std::string& stem, int person, Tense tense) const {
    if (elStem_ && stem == stem_) {
        // sammle, sammelst, sammelt, sammeln; wandere, wanderst
        const bool dropsE = stem.ends_with("el");
        const std::string first = dropsE ? stem.substr(0, stem.size() - 2) + "le" : stem + "e";
        static const std::array<const char*, 6> rest = {"", "st", "t", "n", "t", "n"};
        if (person == 0 || (person == 2 && tense == Tense::Subjunctive1)) return first;
        return stem + rest[person];
    }
    if (tense == Tense::Subjunctive1) {
        // "sei" takes no "e" in the singular of subjunctive I.
        if (stem == "sei") {
            static const std::array<const char*, 6> forms = {"sei", "seist", "sei", "seien", "seiet", "seien"};
            return forms[person];
        }
        static const std::array<const char*, 6> endings = {"e", "est", "e", "en", "et", "en"};
        return stem + endings[person];
    }
    // tun takes "e" only for ich: tue, tust, tut, tun.
    if (stem == "tu" && stem == stem_) {
        static const std::array<const char*, 6> endings = {"e", "st", "t", "n", "t", "n"};
        return stem + endings[person];
    }
    const bool linking = needsLinkingE(stem);
    switch (person) {
        case 0: return stem + "e";
        // The sibilant check comes first because the stem already supplies the s: "reis" gives
        // reist. Linking stems give "est": "atm" gives atmest.
        case 1: return stem + (endsInSibilant(stem) ? "t" : linking ? "est" : "st");
        case 3: case 5: return stem + "en";
        // Persons 2 and 4: "arbeit" gives arbeitet, "sag" gives sagt.
        default: return stem + (linking ? "et" : "t");
    }
}

// 2nd and 3rd person singular with a changed stem vowel: hältst, hält; lädst, lädt; liest.
std::string Conjugation::presentChanged(const std::string& changed, int person) const {
    // This form is returned unchanged for both persons.
    if (changed == "birst") return changed;
    if (person == 1) return changed + (endsInSibilant(changed) ? "t" : "st");
    // A changed stem ending in t already has its ending: "hält" serves for er, while "läd" gets
    // "lädt".
    if (changed.ends_with('t')) return changed;
    return changed + "t";
}

VerbWord Conjugation::present(int person) const {
    if (stem_ == "sei") {
        static const std::array<const char*, 6> forms = {"bin", "bist", "ist", "sind", "seid", "sind"};
        return {forms[person], ""};
    }
    // werden is irregular only in du and er; the other persons come from "werd" through join().
    if (stem_ == "werd" && (person == 1 || person == 2)) return {person == 1 ? "wirst" : "wird", ""};
    if (!phrase_.irregular) return {join(stem_, person, Tense::Present), ""};
    const StemField& field = phrase_.irregular->fields[kPresentSingular];
    const std::string changed = changedStem(stem_, field.main);
    if (modal_) {  // kann, kannst, kann; weiß, weißt, weiß; the plural is regular
        if (person == 0 || person == 2) return {changed, ""};
        if (person == 1) return {changed + (endsInSibilant(changed) ? "t" : "st"), ""};
        return {join(stem_, person, Tense::Present), ""};
    }
    // Only du and er take the changed vowel, and only when the variant actually changes the stem.
    if ((person != 1 && person != 2) || changed == stem_) return {join(stem_, person, Tense::Present), ""};
    VerbWord word{presentChanged(changed, person), ""};
    // A second variant gives the alternative; failing that, option '4' offers the regular form
    // instead.
    if (field.alternative) word.alternative = presentChanged(changedStem(stem_, *field.alternative), person);
    else if (has('4')) word.alternative = join(stem_, person, Tense::Present);
    return word;
}

// "sag" gives sagte and "arbeit" gives arbeitete; -eln/-ern stems never take the linking e.
std::string Conjugation::weakPreterite() const {
    return stem_ + (!elStem_ && needsLinkingE(stem_) ? "ete" : "te");
}

std::string Conjugation::preteriteBase(const StemVariant& variant) const {
    const std::string changed = changedStem(stem_, variant);
    // A full form or a strong stem is itself the base (ging); only mixed verbs with option 'u' add
    // "te".
    if (!variant.form.empty() || !has('u')) return changed;
    return changed + "te";  // brannte, sandte: mixed verbs never take a linking e here
}

std::string Conjugation::subjunctive2Base(const StemVariant& variant) const {
    const std::string changed = changedStem(stem_, variant);
    if (!variant.form.empty()) return changed;
    // Mixed verbs link after the changed stem: "send" gives sendete. Strong stems add only "e":
    // "gäb" gives gäbe.
    if (has('u')) return changed + (needsLinkingE(changed) ? "ete" : "te");  // brennte, sendete
    return changed + "e";
}

VerbWord Conjugation::finite(Tense tense, int person) const {
    VerbWord word;
    // Option '5' makes an irregular verb conjugate its past tenses weakly.
    const bool strongPast = phrase_.irregular && !has('5');
    switch (tense) {
        case Tense::Present: word = present(person); break;
        case Tense::Subjunctive1: word = {join(stem_, person, Tense::Subjunctive1), ""}; break;
        case Tense::Preterite:
        case Tense::Subjunctive2: {
            const bool preterite = tense == Tense::Preterite;
            if (!strongPast) {
                word = {personOfPast(weakPreterite(), person), ""};
                break;
            }
            const StemField& field = phrase_.irregular->fields[preterite ? kPreterite : kSubjunctive2];
            const auto base = [&](const StemVariant& v) { return preterite ? preteriteBase(v) : subjunctive2Base(v); };
            word.main = personOfPast(base(field.main), person);
            if (field.alternative) word.alternative = personOfPast(base(*field.alternative), person);
            else if (has('r')) word.alternative = personOfPast(weakPreterite(), person);
            break;
        }
    }
    // The head is added only after the endings are chosen, so the ending rules see the bare stem.
    word.main = phrase_.head + word.main;
    if (!word.alternative.empty()) word.alternative = phrase_.head + word.alternative;
    return word;
}

std::string Conjugation::weakParticiple() const {
    return stem_ + (!elStem_ && needsLinkingE(stem_) ? "et" : "t");
}

// The participle with its prefixes. Full forms are written as the participle of the listed
// verb alone: "gegangen" takes the prefixes in place of its "ge-", "worden" has none to take.
std::string Conjugation::participleOf(const StemVariant& variant) const {
    // Without a full form, 'u' verbs end in "-t" and others in "-en", or only "-n" after a stem on
    // "e".
    if (variant.form.empty()) {
        const std::string changed = changedStem(stem_, variant);
        if (has('u')) return withParticiplePrefixes(changed + "t");
        return withParticiplePrefixes(changed + (changed.ends_with('e') ? "n" : "en"));
    }
    const bool keyHasOwnPrefix = phrase_.head.empty() && !phrase_.inseparable.empty();
    // A listed form such as "gegangen" drops its "ge" so that withParticiplePrefixes can decide
    // whether a "ge" belongs. It is used as written when the key brings its own inseparable prefix
    // and has no head.
    if (!keyHasOwnPrefix && variant.form.starts_with("ge")) return withParticiplePrefixes(variant.form.substr(2));
    return phrase_.separable + phrase_.head + variant.form;
}

std::string Conjugation::withParticiplePrefixes(const std::string& bare) const {
    // The order is separable prefix, "ge", head, stem: "an" + "ge" + "fangen" gives angefangen.
    return phrase_.separable + (noGe_ ? "" : "ge") + phrase_.head + bare;
}

VerbWord Conjugation::participle2() const {
    if (!phrase_.irregular) return {withParticiplePrefixes(weakParticiple()), ""};
    const StemField& field = phrase_.irregular->fields[kParticiple];
    VerbWord word{participleOf(field.main), ""};
    if (field.alternative) word.alternative = participleOf(*field.alternative);
    else if (has('r')) word.alternative = withParticiplePrefixes(weakParticiple());
    return word;
}

VerbWord Conjugation::auxiliary() const {
    // Reflexive phrases always take haben, ahead of any list entry.
    if (phrase_.reflexive != Reflexive::None) return {"haben", ""};
    // The full verb is looked up first, then the core; digits 1..4 choose the pair, and 0 falls
    // through to the table options.
    int digit = lists_.digit(kAuxiliaryByVerb, phrase_.verb());
    if (digit == 0) digit = lists_.digit(kAuxiliaryByVerb, phrase_.core);
    switch (digit) {
        case 1: return {"haben", ""};
        case 2: return {"sein", ""};
        case 3: return {"sein", "haben"};
        case 4: return {"haben", "sein"};
        default: break;
    }
    if (!phrase_.irregular || phrase_.head == "be") return {"haben", ""};  // be- verbs take objects
    if (has('S')) return {"sein", ""};
    if (has('b')) return {"sein", "haben"};
    if (has('h')) return {"haben", "sein"};
    return {"haben", ""};
}

}  // namespace nerq::verbgen
