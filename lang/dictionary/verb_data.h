#pragma once
// The grammatical data of a verb entry (word class 16): stem and reflexive ending, prefix and
// the verb without it, conjugation class, aspect and aspect partner, the sets of frequent,
// permitted and not formed forms, and the model verb of its conjugation. Worked out once from
// the entry's keys (PX, FO, KL, IP, PP, INO, HF, DOF, NOF, BSP) and the entries they name.
#include <memory>
#include <string>
#include <string_view>

#include "lang/dictionary/form_set.h"
#include "lang/dictionary/jwl_section.h"

namespace nerq::dictionary {

namespace aspect_kind {
inline constexpr int kUndetermined = 0;
inline constexpr int kPerfective = 1;
inline constexpr int kImperfective = 2;
inline constexpr int kPerfectiveTantum = 3;
inline constexpr int kImperfectiveTantum = 4;
inline constexpr int kTwoAspect = 5;
}  // namespace aspect_kind

// By aspect kind: "????", "pf", ...; "?", "p", ...; "", "perfektiv", ...
std::string_view aspectAbbreviation(int kind);
char aspectLetter(int kind);
std::string_view aspectName(int kind);

// The aspect partner IP or PP names (the one of the two that stands alone and is not "-"),
// expanded relative to the headword; empty when the keys name none. Needs no verb data, so an
// entry can follow it while its word class is still being worked out.
std::string storedPartnerName(const TJwlSection& verb);

// The unprefixed verb's form as the prefix query "S+" gives it, by where the stress falls: an
// unstressed prefix leaves the form unchanged; a stressed вы puts "\acu " in front (the stress
// is on the prefix the form lacks); another stressed prefix that ends in a vowel of the hard
// series puts "а" in front; any other stressed prefix leaves it unchanged.
std::string withPrefixStress(std::string_view prefix, std::string_view unprefixed);

class TVerbSpec {
public:
    // Longer stems are cut: the verb data keeps at most this many characters of the headword.
    static constexpr std::size_t kMaxStem = 140;

    explicit TVerbSpec(const TJwlSection& verb);

    const std::string& stem() const { return stem_; }
    const std::string& reflexiveEnding() const { return reflexive_; }
    bool reflexive() const { return !reflexive_.empty(); }

    // The first PX letters of the headword (marks kept with their letter); " " for PX 0; empty
    // without PX.
    const std::string& prefix() const { return prefix_; }
    bool stressedPrefix() const { return stressedPrefix_; }
    bool fillVowel() const { return fillVowel_; }
    bool separableRoot() const { return separableRoot_; }
    bool noNegatedImperative() const { return noNegatedImperative_; }

    // "P" the prefix, "S" the unprefixed verb's name, "S+" that name with the stress of a
    // stressed prefix in front; anything else empty.
    std::string prefixQuery(std::string_view options) const;
    // The name the unprefixed verb is asked by ("-" and the rest of the headword, or the entry
    // the dash-tolerant lookup found); empty without prefix.
    const std::string& unprefixedName() const { return unprefixedName_; }
    JwlSection unprefixedVerb() const { return unprefixed_.lock(); }

    int conjugationClass() const { return conjugationClass_; }
    int aspectKind() const { return aspectKind_; }
    JwlSection partner() const { return partner_.lock(); }

    const FormSet& frequentForms() const { return frequent_; }
    const FormSet& permittedForms() const { return permitted_; }
    const FormSet& notFormedForms() const { return notFormed_; }

    // The name of the model verb's entry (BSP, the unprefixed verb's model, or the table of
    // S.Dat by conjugation class and aspect); empty when there is none or it is missing.
    std::string modelVerb() const;

private:
    void takePrefix(std::string_view prefixLength);
    void findUnprefixedVerb();
    void determineConjugationClass();
    void determineAspect();
    void determineFormSets();
    void determineNegatedImperative();
    JwlSection findPartner(const std::string& name) const;
    std::string modelName(int depth) const;
    std::string modelFromTable() const;

    const TJwlSection& verb_;
    std::string stem_;
    std::string reflexive_;
    std::string prefix_;
    bool stressedPrefix_ = false;
    bool fillVowel_ = false;
    bool separableRoot_ = false;
    bool noNegatedImperative_ = false;
    std::string unprefixedName_;
    std::weak_ptr<const TJwlSection> unprefixed_;
    int conjugationClass_ = 0;
    int aspectKind_ = aspect_kind::kUndetermined;
    std::weak_ptr<const TJwlSection> partner_;
    FormSet frequent_;
    FormSet permitted_;
    FormSet notFormed_;
};

}  // namespace nerq::dictionary
