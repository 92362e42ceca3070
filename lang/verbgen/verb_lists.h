#pragma once
// The word lists of the German verb-form generator: the irregular verbs with their stem vowels
// or full forms, eight word lists and the list of restricted forms and exceptions. The text is
// CP1252; sections end with a line that begins with "@", lines beginning with "*" are comments.
#include <array>
#include <bitset>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace nerq::verbgen {

// The slots of an irregular verb's stem fields.
enum StemSlot { kPresentSingular = 0, kPreterite = 1, kSubjunctive2 = 2, kParticiple = 3 };

// One way of forming a slot: a vowel that replaces the infinitive's stem vowel (":" marked it
// long, which decides whether the consonant after it is single or doubled), or a full form.
struct StemVariant {
    std::string vowel;
    bool longVowel = false;
    std::string form;  // when not empty it is used instead of the vowel
};

struct StemField {
    StemVariant main;
    std::optional<StemVariant> alternative;  // shown after "/" with the option "M"
};

struct IrregularVerb {
    std::string key;
    std::string options;  // the letters after "!"
    std::array<StemField, 4> fields;

    bool has(char option) const { return options.find(option) != std::string::npos; }
};

// The eight word lists, in the order they stand in the text.
enum WordList {
    kSeparableParticles = 0,    // ab, an, auf, ...: parts split off in front of a verb
    kSeparableDualVerbs = 1,    // verbs with durch-, über-, um-, ... that are separable unmarked
    kAuxiliaryByVerb = 2,       // digit: 1 haben, 2 sein, 3 sein or haben, 4 haben or sein
    kWithoutGe = 3,             // participle II without "ge-" though the rules would add it
    kIerenWithGe = 4,           // verbs on -ieren whose participle II takes "ge-"
    kNotPrefixed = 5,           // verbs that begin like a prefix without having one (beten)
    kDativeReflexive = 6,       // "sich" is dative unless marked (sich etwas merken)
    kThirdPersonOnly = 7,       // digit: 1 only 3rd person singular with "es", 2 only 3rd persons
};
constexpr int kWordListCount = 8;

// An entry of the list of restricted forms and exceptions.
struct FormRestriction {
    std::bitset<30> allowed;                   // codes the verb has; the others answer "-"
    std::map<int, std::string> forms;          // code -> full form, replacing the generated one
    std::map<int, std::string> alternatives;   // code -> alternative form for "M"
    bool weak = false;                         // regular though an irregular verb is inside (begleiten)
};

struct TVerbLists {
    std::unordered_map<std::string, IrregularVerb> irregular;
    std::array<std::unordered_map<std::string, int>, kWordListCount> lists;  // word -> digit (0)
    std::unordered_map<std::string, FormRestriction> restricted;

    const IrregularVerb* irregularVerb(const std::string& verb) const;
    bool inList(WordList list, const std::string& word) const { return lists[list].count(word) != 0; }
    int digit(WordList list, const std::string& word) const;  // 0 when the word is not listed
    const FormRestriction* restriction(const std::string& verb) const;
};

// Reads the lists from their text; `origin` names it in messages. Throws NerqError with a German
// text naming the line when a line cannot be read or a section is missing: lists are used
// whole or not at all.
TVerbLists parseVerbLists(std::string_view text, const std::string& origin);

// Reads a list file; a missing or unreadable file is a NerqError naming it.
TVerbLists readVerbListsFile(const std::string& path);

// The lists compiled into the library, loaded when the first user asks and freed when the last
// user lets go. Throws NerqError when they cannot be read.
std::shared_ptr<const TVerbLists> builtinVerbLists();

// The list text compiled into the library (empty when the build had none).
std::string_view builtinVerbListsText();

}  // namespace nerq::verbgen
