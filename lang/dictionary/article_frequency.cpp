/*
 * Turns an entry's FW class and FQ rank into frequency text. Without the P or T options, the
 * result is the stored class or the zero-padded rank. Otherwise a Parts record is filled from the
 * entry and the options and then rendered. rendered takes the first matching case, in this order:
 * a one-letter word set, a phraseology class starting with P, a rank, the taboo remark alone, then
 * the status alone. The pop-up variants wrap the same text together with a picture name.
 */
#include "lang/dictionary/article_frequency.h"

#include "lang/dictionary/article_fragments.h"
#include "lang/dictionary/article_labels.h"
#include "lang/dictionary/request_evaluator.h"

namespace nerq::dictionary {
namespace {

// The text of a frequency class and the picture its pop-up shows.
struct FrequencyText {
    std::string_view text;
    std::string_view picture;
};

// The word sets by the class letter.
const FrequencyText* wordSet(char letter) {
    // Function-local statics, so the returned pointers stay valid after the call.
    static const FrequencyText kBasic{"gehört zum kommunikativen Grundwortschatz", "vp_diagr.br"};
    static const FrequencyText kCommunication{"gehört zum Kommunikationswortschatz", "vp_diagr.br"};
    static const FrequencyText kExtended{"gehört zum erweiterten Basiswortschatz", "vp_diagr.br"};
    static const FrequencyText kIntersection{
        "in der gemeinsamen Schnittmenge von\\line vierbändigem Akademie-Wörterbuch,\\line Orthografischem "
        "Wörterbuch,\\line dem dreibändigen Wörterbuch von \\cchs204 Тальцева \\cchs0\\line und einem aktuellen "
        "Frequenzwörterbuch enthalten",
        "VP_FREQ4.br"};
    switch (letter) {
    case 'E': return &kBasic;
    case 'K': return &kCommunication;
    case 'Z': return &kExtended;
    case 'S': return &kIntersection;
    default: return nullptr;
    }
}

// The phraseology classes by the digit after "P"; "P" alone is a phrase.
FrequencyText phraseology(std::string_view value) {
    constexpr std::string_view kUnits = " phraseologischen Einheiten\\line des Russischen zu rechnen";
    // These are static strings, so the string_views in the returned FrequencyText point at storage
    // that stays alive.
    static const std::string k1 = "zu den häufigsten" + std::string(kUnits);
    static const std::string k2 = "zu den allgemein gebräuchlichen" + std::string(kUnits);
    static const std::string k3 = "zu den noch gebräuchlichen" + std::string(kUnits);
    static const std::string k4 = "zu den bekannteren" + std::string(kUnits);
    // The character after "P" picks the class; "P" alone or any other character falls to
    // "Wendung".
    switch (value.size() > 1 ? value[1] : ' ') {
    case '0': return {"zum absoluten Kern der russischen Phraseologie zu rechnen", "vp_diagr.br"};
    case '1': return {k1, "VP_FREQ1.br"};
    case '2': return {k2, "VP_FREQ2.br"};
    case '3': return {k3, "VP_FREQ3.br"};
    case '4': return {k4, "VP_FREQ4.br"};
    default: return {"Wendung", "VP_FREQ4.br"};
    }
}

// Text and cyrillic mix: the Cyrillic name is the only Cyrillic of these texts.
std::string fragmentText(std::string_view utf8) {
    // The Cyrillic name is converted to code page 1251 on its own and the text around it to
    // CP1252; texts without the name are converted whole.
    const std::size_t name = utf8.find("Тальцева");
    if (name == std::string_view::npos) return german(utf8);
    return german(utf8.substr(0, name)) + text::fromUtf8("Тальцева", text::CodePage::Cyrillic1251) +
           german(utf8.substr(name + std::string_view("Тальцева").size()));
}

// A picture name with "v" before its extension (the taboo variant).
std::string tabooPicture(std::string_view picture) {
    const std::size_t dot = picture.rfind('.');
    // For example, "VP_FREQ2.br" becomes "VP_FREQ2v.br".
    return std::string(picture.substr(0, dot)) + "v" + std::string(picture.substr(dot));
}

std::string plainPopup(const std::string& text, std::string_view picture) {
    return "{\\se{\\p\\v " + text + "\\picfn\\posyb\\tp " + std::string(picture) + "}}";
}

std::string rankOf(const TJwlSection& entry) {
    const std::string value = entry.raw("FQ");
    // The part of FQ before the first ';', or all of it when there is none: "120;x" gives "120".
    return value.substr(0, value.find(';'));
}

struct Parts {
    std::string value;   // FW
    std::string rank;    // FQ before ";"
    std::string taboo;   // ", gehört aber zum Tabuwortschatz" for the taboo style layers
    std::string status;  // the lexeme status label ("n")
    bool popup = false;
    bool oneLine = false;
};

std::string rendered(const Parts& p) {
    const std::string rank = p.rank.empty() ? std::string() : " (Platzziffer " + p.rank + ")";
    // Only a one-character FW can name a word set; any other value goes on to the later cases.
    if (const FrequencyText* set = p.value.size() == 1 ? wordSet(p.value[0]) : nullptr) {
        const std::string text = fragmentText(set->text) + rank + p.taboo;
        if (!p.popup) return text;
        return "{\\se{\\r\\popup <WordSet" + p.value + ":[{\\&1}]\\v " + text + "\\picfn\\posyb " +
               std::string(set->picture) + "}}";
    }
    if (p.value.starts_with('P')) {
        const FrequencyText phrase = phraseology(p.value);
        std::string text = german(phrase.text);
        if (!p.status.empty()) text += (p.oneLine ? "; " : "\\par ") + p.status;
        text += p.taboo;
        // When the taboo remark is present, the taboo variant of the picture is used.
        const std::string picture = p.taboo.empty() ? std::string(phrase.picture) : tabooPicture(phrase.picture);
        return p.popup ? plainPopup(text, picture) : text;
    }
    const std::string status = p.status.empty() ? std::string() : ", " + p.status;
    if (!p.rank.empty()) {
        const std::string text = "mit Platzziffer " + p.rank + german(" eines der häufigeren Wörter des Russischen") + status;
        if (!p.popup) return text;
        return "{\\se{\\r\\popup <WordFreq:[{\\&1}]\\v " + text + "\\picfn\\posyb\\tp vp_diagr.br}}";
    }
    if (!p.taboo.empty()) {
        const std::string text = p.status + (p.status.empty() ? "" : ", ") + german("gehört zum Tabuwortschatz");
        // The taboo pop-up picture depends on whether a status comes before the remark.
        return p.popup ? plainPopup(text, p.status.empty() ? "HndDn.br" : "VP_CALv.br") : text;
    }
    if (p.status.empty()) return {};
    return p.popup ? plainPopup(p.status, "VP_CAL.br") : p.status;
}

std::string paddedRank(const TJwlSection& entry, std::string_view options) {
    std::string value = entry.raw("FW");
    if (!value.empty()) return value;
    value = rankOf(entry);
    // A first option digit from 2 to 7 sets the width: "77" with "5" becomes "00077", while "1" or
    // a non-digit leaves it unpadded. A stored FW takes precedence and is never padded.
    const std::size_t width = !options.empty() && options[0] >= '2' && options[0] <= '7' ? std::size_t(options[0] - '0') : 0;
    if (!value.empty() && value.size() < width) value.insert(0, width - value.size(), '0');
    return value;
}

void replaceLineBreaks(std::string& text) {
    constexpr std::string_view kLine = "\\line";
    // Each search resumes one past the inserted space, so that space is not scanned again; a space
    // right after \line is absorbed so no double space remains.
    for (std::size_t at = text.find(kLine); at != std::string::npos; at = text.find(kLine, at + 1)) {
        const bool spaceFollows = at + kLine.size() < text.size() && text[at + kLine.size()] == ' ';
        text.replace(at, kLine.size() + (spaceFollows ? 1 : 0), " ");
    }
}

}  // namespace

std::string renderFrequency(RequestEvaluator& evaluator, const TJwlSection& entry, std::string_view options) {
    if (!hasOption(options, 'P') && !hasOption(options, 'T')) return paddedRank(entry, options);
    Parts parts;
    parts.value = entry.raw("FW");
    parts.rank = rankOf(entry);
    parts.popup = hasOption(options, 'P');
    parts.oneLine = hasOption(options, 'h');
    // SE,1 is nonempty for style layers of taboo level 2 or above, as the labels tests show for v
    // and o.
    if (!evaluator.evaluate(entry, "SE,1").empty())
        parts.taboo = german(parts.oneLine ? ", gehört aber zum Tabuwortschatz" : ", gehört aber zum \\cf8 Tabuwortschatz");
    if (hasOption(options, 'n')) parts.status = renderLexemeStatus(entry, "T");
    std::string text = rendered(parts);
    // Flattening happens after rendering, so the fixed texts that contain \line also come out on
    // one line.
    if (parts.oneLine) replaceLineBreaks(text);
    return text;
}

}  // namespace nerq::dictionary
