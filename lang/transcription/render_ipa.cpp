// IPA text for the viewer's phonetic font: the code string byte by byte, with the stress signs
// held back until the half-length sign after the stressed vowel places them.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "common/text/marks.h"
#include "lang/transcription/code_renderers.h"
#include "lang/transcription/phonetic_codes.h"
#include "lang/transcription/render_common.h"

namespace nerq::transcription {
namespace {

using namespace code;

struct Substitution {
    Code code;
    CodeText written;  // empty: the byte is dropped
};

// Codes the phonetic font has no glyph of its own for, and signs the IPA text leaves out.
constexpr auto kSubstitutions = std::to_array<Substitution>({
    {kMarkedL, "l"},        {kMarkedS, "s"},     {kVoicelessM, "m"},        {kVoicelessL, "l"},
    {kVoicelessN, "n"},     {kVoicelessR, "r"},  {kVoicelessHardL, "<FC>"}, {kFrontI, "I"},
    {kVBeforeOv, "v9"},     {kTch, "<E4>"},      {kTsMerged, "<DC>"},       {kTie, ""},
    {kFrontingBeforeO, ""}, {kSyllabic, ""},     {kLateralRelease, ""},     {kNasalRelease, ""},
    {kRaisedAfterI, ""},    {kRaisedAfterY, ""}, {kFronting, ""},           {kEndingSchwa, "I"},
});

// For each byte, 1 + its index in kSubstitutions, or 0: the writer asks for every byte.
constexpr std::array<std::uint8_t, 256> kSubstitutionIndex = [] {
    std::array<std::uint8_t, 256> index{};
    for (std::size_t k = kSubstitutions.size(); k-- > 0;) index[kSubstitutions[k].code] = std::uint8_t(k + 1);
    return index;
}();

// Bytes the writer copies as they stand: most of a code string, so it copies them a run at a time.
constexpr std::array<bool, 256> kCopiedAsIs = [] {
    std::array<bool, 256> copied{};
    copied.fill(true);
    for (const Substitution& s : kSubstitutions) copied[s.code] = false;
    for (const Code c : {kStress, kSecondReadingStress, kSecondaryStress, Code(';'), Code('\\'), kReducedI, kTs,
                         kOptionalOpen}) {
        copied[c] = false;
    }
    return copied;
}();

// End of the run of bytes from i on that are copied as they stand.
std::size_t copiedRunEnd(std::string_view code, std::size_t i) {
    while (i < code.size() && kCopiedAsIs[static_cast<unsigned char>(code[i])]) ++i;
    return i;
}

const Substitution* substitutionOf(Code c) {
    const std::uint8_t k = kSubstitutionIndex[c];
    return k == 0 ? nullptr : &kSubstitutions[k - 1];
}

// Under the acute the font needs the dotless i, and the plain ы glyph instead of the wide one.
char underAcute(char c) {
    constexpr char kDotlessIGlyph = '\xE2';
    if (c == char(kI)) return kDotlessIGlyph;
    if (c == char(kYBackStressed)) return char(kYBack);
    return c;
}

class IpaWriter {
public:
    explicit IpaWriter(bool plain) : plain_(plain) {}

    std::string render(std::string_view code) && {
        out_.reserve(code.size() + code.size() / 2);  // a few signs grow into longer text
        for (std::size_t i = 0; i < code.size();) {
            const std::size_t runEnd = copiedRunEnd(code, i);
            out_.append(code, i, runEnd - i);
            i = runEnd < code.size() ? step(code, runEnd) : runEnd;
        }
        return removeDuplicateReadings(std::move(out_));
    }

private:
    // Writes the code at i; returns the index of the next code.
    std::size_t step(std::string_view code, std::size_t i) {
        const Code c = byteAt(code, i);
        const Code next = byteAt(code, i + 1);
        switch (c) {
        case kStress:
        case kSecondReadingStress: pending_ = text::kMainStress; return i + 1;
        case kSecondaryStress: pending_ = text::kSecondaryStress; return i + 1;
        case ';': placeStress(); return i + 1;
        case '\\': {
            const std::size_t end = controlWordEnd(code, i);
            out_ += code.substr(i, end - i);
            return end;
        }
        case kReducedI: out_ += char(c); return next == kSwallowedSign ? i + 2 : i + 1;
        case kTs: out_ += char(c); return next == ':' ? i + 2 : i + 1;
        case kOptionalOpen:
            // An optional fronting sign in brackets is dropped whole.
            if ((next == kFrontingBeforeO || next == kFronting) && byteAt(code, i + 2) == kOptionalClose) return i + 3;
            out_ += char(c);
            return i + 1;
        default:
            if (const Substitution* s = substitutionOf(c)) out_ += s->written.view();
            return i + 1;
        }
    }

    // The pending mark goes onto the last written character, the stressed vowel.
    void placeStress() {
        const int level = std::exchange(pending_, 0);
        if (out_.empty()) return;  // nothing written yet that could carry it
        char last = out_.back();
        out_.pop_back();
        std::string_view mark;
        if (level == text::kMainStress) {
            mark = text::kAcuteMark;
            last = underAcute(last);
        } else if (level == text::kSecondaryStress) {
            mark = text::kDotMark;
        }
        if (!plain_) out_ += "{\\cs470 ";
        out_ += mark;
        out_ += last;
        if (!plain_) out_ += '}';
    }

    bool plain_;
    std::string out_;
    int pending_ = 0;
};

}  // namespace

std::string toIpa(std::string_view code, bool plain) { return IpaWriter(plain).render(code); }

}  // namespace nerq::transcription
