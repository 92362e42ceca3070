// Unicode IPA for the codes of the code string. The table is written for readers too; IPA.md
// beside this file shows it as markdown.
#include "lang/transcription/unicode_ipa.h"

#include <algorithm>
#include <array>
#include <vector>

#include "lang/transcription/code_renderers.h"
#include "lang/transcription/render_common.h"

namespace nerq::transcription {
namespace {

using enum IpaRole;

constexpr std::string_view kAdvanced = "\u031F";
constexpr std::string_view kSyllabicMark = "\u0329";

constexpr auto kSymbols = std::to_array<IpaSymbol>({
    // Stress and length.
    {"'", "ˈ", Stress, "main stress"},
    {"\x91", "ˈ", Stress, "main stress of the second reading"},
    {"`", "ˌ", Stress, "secondary stress"},
    {";", "ˑ", Modifier, "half-long, after a stressed vowel"},
    {":", "ː", Modifier, "long"},
    {"(:)", "(ː)", Modifier, "optionally long"},

    // Softness, fronting, syllabicity, ties and releases.
    {"\xFF", "ʲ", Modifier, "soft"},
    {"\xAB\xFF\xBB", "⁽ʲ⁾", Modifier, "half-soft"},
    {"\xAB", "⁽", Modifier, "opening bracket of an optional sign"},
    {"\xBB", "⁾", Modifier, "closing bracket of an optional sign"},
    {"\xAB\x99\xBB", "", Silent, "optional fronting before o-like vowels: dropped"},
    {"\xAB\xFD\xBB", "", Silent, "optional fronting: dropped"},
    {"\x99", kAdvanced, Fronting, "fronting sign before o-like vowels: advanced vowel"},
    {"\xFD", kAdvanced, Fronting, "fronting sign before or after a vowel: advanced vowel"},
    {"\xC2", "ᵉ", Modifier, "raised-vowel sign after ɪ, written as superscript e"},
    {"\xD3", "ᵉ", Modifier, "raised-vowel sign after ɨ, written as superscript e"},
    {"\xA4", kSyllabicMark, Syllabic, "syllabic mark, under the л or р that follows"},
    {"\x97", "\u0361", Modifier, "tie between the two parts of an affricate"},
    {"\xA3", "\u0361", Modifier, "tie inside the affricate C (t, tie, ш)"},
    {"\xBE", "ˡ", Modifier, "lateral release after т or д"},
    {"\xBF", "ⁿ", Modifier, "nasal release after т or д"},

    // Vowels.
    {"A", "a", Vowel, "а"},
    {"9", "ə", Vowel, "strongly reduced а, о, е (degree 1)"},
    {"&", "ɐ", Vowel, "weakly reduced а, о (degree 2, first pretonic syllable)"},
    {"E", "ɛ", Vowel, "э, open e"},
    {"e", "e", Vowel, "closed e, before a soft consonant"},
    {"i", "i", Vowel, "и"},
    {"I", "ɪ", Vowel, "reduced и, е, я"},
    // Unclear: a sign after ɪ that the phonetic-font rendering swallows; ɪ alone is closest.
    {"I\xD2", "ɪ", Vowel, "reduced и with a swallowed sign (closest symbol)"},
    // The phonetic-font rendering writes this reduced vowel as ɪ too.
    {"\xD4", "ɪ", Vowel, "reduced vowel after a soft consonant, degree 1 (closest symbol)"},
    {"\xD6", "ə", Vowel, "я, or а after a soft consonant, in an ending after the stress (-ями, -ятся)"},
    // Unclear glyph: an unstressed ё sounds like an unstressed е after a soft consonant.
    {"?", "ɪ", Vowel, "unstressed ё (closest symbol)"},
    {"O", "o", Vowel, "о"},
    {"U", "u", Vowel, "у"},
    {"\xEC", "ɨ", Vowel, "ы, stressed"},
    {"\xED", "ɨ", Vowel, "ы, unstressed; after ж, ш, ц the reduced е"},
    {"\xDB", "ɨ", Vowel, "Ы, ы after a hard consonant"},
    // Letter codes a rendered string does not normally hold; read as at the start of a word.
    {"$", "ja", Vowel, "letter code of я (closest symbol)"},
    {"\xF6", "jo", Vowel, "letter code of ё (closest symbol)"},
    {"\xFE", "ju", Vowel, "letter code of ю (closest symbol)"},

    // Consonants.
    {"b", "b", Consonant, "б"},
    {"p", "p", Consonant, "п"},
    {"d", "d", Consonant, "д"},
    {"t", "t", Consonant, "т"},
    {"g", "g", Consonant, "г"},
    {"k", "k", Consonant, "к"},
    {"v", "v", Consonant, "в"},
    {"f", "f", Consonant, "ф"},
    {"z", "z", Consonant, "з"},
    {"s", "s", Consonant, "с"},
    {"m", "m", Consonant, "м"},
    {"n", "n", Consonant, "н"},
    {"r", "r", Consonant, "р"},
    {"x", "x", Consonant, "х"},
    {"l", "l", Consonant, "л that is not hard (soft or half-soft by its sign)"},
    {"\xFC", "ɫ", Consonant, "hard л"},
    {"j", "j", Consonant, "й in a stressed syllable; the glide J"},
    // Closest: an unstressed й is still j in standard IPA.
    {"1", "j", Consonant, "й in an unstressed syllable (closest symbol)"},
    {"J", "j", Consonant, "glide J"},
    {"7", "ʐ", Consonant, "ж"},
    {"7\xFF", "ʑ", Consonant, "soft ж (long soft ж, voiced щ)"},
    {"S", "ʂ", Consonant, "ш"},
    {"S\xFF:", "ɕː", Consonant, "щ, as it is written in the code string"},
    {"\xE3", "ɕː", Consonant, "щ"},
    {"\xD8", "ʂ", Consonant, "Ш, hard ш"},
    {"\xC6", "ʑː", Consonant, "Ж, long soft ж"},
    {"\xCF", "ɣ", Consonant, "h, voiced velar fricative"},
    {"\xDC", "t\u0361s", Consonant, "ц"},
    {"\xE4", "t\u0361ɕ", Consonant, "ч"},
    {"\xE9", "t\u0361ɕː", Consonant, "Ч, т and ч read as one long ч"},
    {"\xFB", "t\u0361sː", Consonant, "тьс or дьс merged into one long ц"},
    {"\xDE", "d\u0361z", Consonant, "voiced ц"},
    {"\xF1", "d\u0361ʑ", Consonant, "voiced ч"},
    // Closest: the course's affricate C is written t, tie, ш.
    {"C", "t\u0361ʂ", Consonant, "affricate C (closest symbol)"},
    {"\xC8", "m\u0325", Consonant, "voiceless м (final or initial sonorant)"},
    {"\xCB", "l\u0325", Consonant, "voiceless л"},
    {"\xCC", "n\u0325", Consonant, "voiceless н"},
    {"\xCD", "r\u0325", Consonant, "voiceless р"},
    {"\xCE", "ɫ\u0325", Consonant, "voiceless hard л"},
    // Unclear: a marked л and с that the phonetic-font rendering writes as plain l and s.
    {"L", "l", Consonant, "marked л (closest symbol)"},
    {"\x9A", "s", Consonant, "marked с (closest symbol)"},
    {"\xD5", "və", Consonant, "в before ов whose о it absorbs"},

    // Separators.
    {" ", " ", Boundary, "word separator"},
    {"/", "/", Boundary, "between the first and the second reading (\" / \")"},
    {"[", "[", Boundary, "opening bracket"},
    {"]", "]", Boundary, "closing bracket"},
    {"H", "|", Boundary, "phrase boundary"},
    {"\x85", "…", Boundary, "ellipsis"},
    {"\x86", "", Silent, "tight word junction; the blank after it separates the words"},
    {"-", "", Silent, "hyphen"},
    {"%", "", Silent, "silent sound"},
    {"\xA7", "", Silent, "silent sound"},

    // Rich text.
    {"{", "", Silent, "start of a rich-text group"},
    {"}", "", Silent, "end of a rich-text group"},
    {"\\", "", ControlWord, "rich-text control word"},
    {"@", "", Highlight, "highlight marker (@ and a digit)"},
});

using SymbolIndex = std::array<std::vector<const IpaSymbol*>, 256>;

// Candidates by first byte, longest code first.
SymbolIndex buildIndex() {
    SymbolIndex index;
    for (const IpaSymbol& symbol : kSymbols) {
        index[static_cast<unsigned char>(symbol.code[0])].push_back(&symbol);
    }
    const auto longerCode = [](const IpaSymbol* a, const IpaSymbol* b) { return a->code.size() > b->code.size(); };
    for (auto& candidates : index) std::stable_sort(candidates.begin(), candidates.end(), longerCode);
    return index;
}

const IpaSymbol* symbolAt(std::string_view code, std::size_t pos) {
    static const SymbolIndex index = buildIndex();
    if (pos >= code.size()) return nullptr;
    const std::string_view rest = code.substr(pos);
    for (const IpaSymbol* symbol : index[static_cast<unsigned char>(rest[0])]) {
        if (rest.starts_with(symbol->code)) return symbol;
    }
    return nullptr;
}

class UnicodeWriter {
public:
    std::string render(std::string_view code) && {
        for (std::size_t i = 0; i < code.size();) i = step(code, i);
        return removeDuplicateReadings(std::move(out_));
    }

private:
    // Writes the code at i; returns the index of the next code.
    std::size_t step(std::string_view code, std::size_t i) {
        const IpaSymbol* symbol = symbolAt(code, i);
        if (symbol == nullptr) {
            separate("?");
            return i + 1;
        }
        const std::size_t next = i + symbol->code.size();
        switch (symbol->role) {
        case Vowel: vowel(symbol->ipa); break;
        case Consonant:
            sound(symbol->ipa);
            vowelEnd_ = std::string::npos;
            break;
        case Modifier: out_ += symbol->ipa; break;
        case Stress:
        case Boundary: separate(symbol->ipa); break;
        case Syllabic: syllabicNext_ = true; break;
        case Fronting: fronting(code, next); break;
        case Silent: break;
        case ControlWord: return controlWordEnd(code, i);
        case Highlight: return std::min(i + 2, code.size());
        }
        return next;
    }

    void sound(std::string_view ipa) {
        out_ += ipa;
        if (syllabicNext_) out_ += kSyllabicMark;
        syllabicNext_ = false;
        frontNext_ = false;
    }

    void vowel(std::string_view ipa) {
        const bool fronted = frontNext_;
        sound(ipa);
        vowelEnd_ = out_.size();
        vowelFronted_ = false;
        if (fronted) advanceVowel();
    }

    // A sign before a vowel marks that vowel; a sign anywhere else marks the vowel before it.
    void fronting(std::string_view code, std::size_t next) {
        const IpaSymbol* following = symbolAt(code, next);
        if (following != nullptr && following->role == Vowel) frontNext_ = true;
        else advanceVowel();
    }

    // The diacritic goes straight after the vowel symbol, before any length sign.
    void advanceVowel() {
        if (vowelEnd_ == std::string::npos || vowelFronted_) return;
        out_.insert(vowelEnd_, kAdvanced);
        vowelEnd_ += kAdvanced.size();
        vowelFronted_ = true;
    }

    void separate(std::string_view ipa) {
        out_ += ipa;
        vowelEnd_ = std::string::npos;
        frontNext_ = false;
        syllabicNext_ = false;
    }

    std::string out_;
    std::size_t vowelEnd_ = std::string::npos;  // just after the last vowel symbol, while it is near
    bool vowelFronted_ = false;
    bool frontNext_ = false;
    bool syllabicNext_ = false;
};

}  // namespace

std::span<const IpaSymbol> unicodeIpaSymbols() { return kSymbols; }

std::string codeToUnicodeIpa(std::string_view code) { return UnicodeWriter().render(code); }

}  // namespace nerq::transcription
