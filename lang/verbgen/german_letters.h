#pragma once
// Letters of German words in CP1252, as the verb-form generator tests them.
namespace nerq::verbgen {

inline constexpr char kAUmlaut = '\xE4';  // ä
inline constexpr char kOUmlaut = '\xF6';  // ö
inline constexpr char kUUmlaut = '\xFC';  // ü
inline constexpr char kSharpS = '\xDF';   // ß

inline bool isGermanVowel(char c) {
    switch (c) {
        case 'a': case 'e': case 'i': case 'o': case 'u': case 'y':
        case kAUmlaut: case kOUmlaut: case kUUmlaut:
            return true;
        default:
            return false;
    }
}

inline bool isGermanSmallLetter(char c) {
    return (c >= 'a' && c <= 'z') || c == kAUmlaut || c == kOUmlaut || c == kUUmlaut || c == kSharpS;
}

}  // namespace nerq::verbgen
