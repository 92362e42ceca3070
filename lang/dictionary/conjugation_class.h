#pragma once
// The conjugation class of a Russian verb (10 to 99): stored in KL or worked out from the
// infinitive, and the stress a placeholder verb's stem is given when nobody wrote one.
#include <optional>
#include <string>
#include <string_view>

namespace nerq::dictionary {

inline constexpr int kUnknownConjugationClass = 99;

// A stored KL value: a number 10-99 as it is; any other value 99; nullopt for an empty value.
std::optional<int> storedConjugationClass(std::string_view value);

// The class an infinitive stem (without reflexive ending, marks allowed) suggests:
// -и 80, -чь 90, -ать 10 (-овать/-евать 30), -еть 20, -зть/-сть 80, -ить 50, -оть 60,
// -нуть 40 (other -уть 10), -ыть 70, -ять 10; anything else 99.
int derivedConjugationClass(std::string_view stem);

// The stem with a main stress mark when it has none: a stem without vowels stays as it is; with
// the prefix вы in the classes 40-90 the prefix takes the stress; otherwise a table of endings
// chooses the vowel (by default the last one).
std::string stressedStem(std::string stem, int conjugationClass, bool prefixVy);

}  // namespace nerq::dictionary
