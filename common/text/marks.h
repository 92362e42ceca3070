#pragma once
// Stress marks in CP1251 text. A written mark is a control word of a backslash and three
// lower-case letters followed by one blank, in front of the vowel it marks ("фит\acu а"); inside
// the transcription it is replaced by a one-byte code. Positions are 1-based, 0 means none.
// Every operation accepts arbitrary bytes.
#include <cstddef>
#include <string>
#include <string_view>

namespace nerq::text {

// Control words (4 bytes) and written marks (control word and its blank, 5 bytes).
inline constexpr std::string_view kAcuteWord = "\\acu";    // main stress, level 2
inline constexpr std::string_view kGraveWord = "\\gra";    // main stress of a second reading, level 3
inline constexpr std::string_view kDotWord = "\\dot";      // secondary stress, level 1
inline constexpr std::string_view kObliqueWord = "\\obl";  // removed by stripMarks on request
inline constexpr std::string_view kAcuteMark = "\\acu ";
inline constexpr std::string_view kGraveMark = "\\gra ";
inline constexpr std::string_view kDotMark = "\\dot ";
inline constexpr std::string_view kObliqueMark = "\\obl ";
inline constexpr std::size_t kMarkWordLength = 4;
inline constexpr std::size_t kMarkLength = 5;

// One-byte internal codes of the written marks.
inline constexpr char kAcuteCode = '\x19';
inline constexpr char kGraveCode = '\x1A';
inline constexpr char kDotCode = '\x1C';
// Syllable boundary of the transcription; codesToMarks deletes it.
inline constexpr char kSyllableBoundaryCode = '\x16';

// Stress levels of the transcription.
inline constexpr int kSecondaryStress = 1;
inline constexpr int kMainStress = 2;
inline constexpr int kSecondReadingStress = 3;

// The written mark for a stress level: "\gra " for level 3, "\acu " for every other level.
std::string_view markForLevel(int level);

// Position of the first "\acu" or "\gra", whichever comes first; else of the first ё/Ё not
// directly preceded by "\dot "; else 0.
std::size_t findMainStress(std::string_view s);

// True when the last "\acu", "\gra" or "\dot" in s is followed by no vowel.
bool hasMarkAfterLastVowel(std::string_view s);

// Deletes every "\acu", "\gra" and "\dot" (and "\obl" with alsoOblique) together with the blank
// that ends it; a blank that separates words is kept. Marks are taken leftmost first, so the
// result is the position of the last deletion: where the last marked letter stands in the result,
// size() + 1 when that mark stood at the very end; 0 when nothing was deleted.
std::size_t stripMarks(std::string& s, bool alsoOblique = false);

// stripMarks with "\obl", then the stressed ё/Ё (the letter at the position stripMarks returned)
// and every other ё/Ё become е/Е. Returns the position stripMarks returned, else the position of
// the first ё/Ё, else 0.
std::size_t stripMarksAndYo(std::string& s);

// Every ё becomes е and every Ё becomes Е. Returns the position of the first one, 0 when none.
std::size_t foldYo(std::string& s);

// The first "\gra" becomes "\acu". Returns its position, 0 when there is none.
std::size_t graveToAcute(std::string& s);

// The first "\gra" or "\acu" becomes "\dot". With neither present, "\dot " is inserted before the
// first ё/Ё unless it is already there. Returns the position of the mark changed or inserted,
// 0 when nothing changed.
std::size_t mainToSecondary(std::string& s);

// When s holds none of "\gra", "\acu", "\dot", ё, Ё: inserts the mark of `level` before the first
// vowel (with alsoSoftSign before the first vowel or ь/Ь). Returns the position of the inserted
// mark, 0 when nothing was inserted.
std::size_t ensureStress(std::string& s, int level = kMainStress, bool alsoSoftSign = false);

// As ensureStress, but the mark goes before the last vowel (stress on the last syllable).
std::size_t ensureStressOnLast(std::string& s, int level = kMainStress);

// Stresses the letter at pos: the mark of `level` is inserted before it unless a written mark
// ("\acu ", "\gra ", "\dot ") already precedes it, in which case nothing changes. With
// yoOption a stressed е/Е becomes ё/Ё, except after ц/Ц (and with hushingOption after ж ч ш щ in
// either case) where it becomes о/О; a stressed ь/Ь becomes и/И. A letter that is ё/Ё after this
// gets no mark. Returns true when s changed; a pos outside 1..size changes nothing.
bool insertStressAt(std::string& s, std::size_t pos, bool yoOption = false, bool hushingOption = false,
                    int level = kMainStress);

// "\acu " → 0x19, "\gra " → 0x1A, "\dot " → 0x1C, in one pass from the left.
void marksToCodes(std::string& s);

// 0x19 → "\acu ", 0x1A → "\gra ", 0x1C → "\dot "; 0x16 is deleted.
void codesToMarks(std::string& s);

}  // namespace nerq::text
