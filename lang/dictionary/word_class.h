#pragma once
// The word classes of the dictionary (key W): numbers 0 to 47, each with a three-letter code
// and a group. Position 0 is the entry without a class, 1 the unclassifiable one ("???").
#include <string_view>

namespace nerq::dictionary {

inline constexpr int kWordClassCount = 48;

// The classes the engine singles out.
namespace word_class {
inline constexpr int kNone = 0;
inline constexpr int kUnknown = 1;
inline constexpr int kRelationalAdjective = 5;   // ADB
inline constexpr int kPossessiveAdjective = 9;   // ADP
inline constexpr int kNounLikeAdjective = 10;    // ADT
inline constexpr int kVerb = 16;
inline constexpr int kNoun = 20;
inline constexpr int kFirstName = 24;
inline constexpr int kPatronymic = 25;
inline constexpr int kFamilyName = 26;
inline constexpr int kAdjectivalFamilyName = 27;
inline constexpr int kPlaceName = 28;
inline constexpr int kAdjectivalPlaceName = 29;
inline constexpr int kProperName = 30;
inline constexpr int kInhabitant = 31;
inline constexpr int kPhrase = 46;
inline constexpr int kOtherPhrase = 47;
}  // namespace word_class

// Groups of the classes.
namespace class_group {
inline constexpr int kNone = 0;
inline constexpr int kUninflected = 1;
inline constexpr int kNoun = 2;
inline constexpr int kVerb = 3;
inline constexpr int kAdjectiveLike = 4;
inline constexpr int kNumeralLike = 5;
inline constexpr int kAffix = 7;
inline constexpr int kList = 8;
}  // namespace class_group

// The code of a class ("" for 0 and for numbers outside the table).
std::string_view wordClassCode(int wordClass);
// The class of a code, compared case-insensitively; 0 for an empty or unknown code.
int wordClassOf(std::string_view code);
// The group of a class; 0 outside the table.
int classGroupOf(int wordClass);

// The class a headword's ending suggests when nothing else decides: adjective endings give 5,
// the adjective endings of nouns and possessives 10, an infinitive 16, anything else 20.
int wordClassFromEnding(std::string_view headword);

}  // namespace nerq::dictionary
