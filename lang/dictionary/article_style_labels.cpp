// Style labels: the first letter names the style layer, every further character a usage note.
#include <array>

#include "lang/dictionary/article_fragments.h"
#include "lang/dictionary/article_labels.h"

namespace nerq::dictionary {
namespace {

// tabooLevel is nonzero only for 'd' (1), 'v' (2) and 'o' (3). It drives the digit test and the
// 'C' styling in renderStyleLabels.
struct StyleLayer {
    char letter;
    std::string_view shortLabel;
    std::string_view longLabel;
    int tabooLevel;
};

// Matched only against the first character of a value. 'n' has empty labels, so it adds nothing to
// either the short list or the overview.
constexpr std::array<StyleLayer, 12> kLayers = {{
    {'p', "poet.", "poetisch", 0},
    {'g', "gehoben", "gehoben", 0},
    {'b', "buchspr.", "buchsprachlich", 0},
    {'a', "amtl.", "offiziell\\=/ amtlich", 0},
    {'m', "publ.", "publizistisch", 0},
    {'n', "", "", 0},
    {'u', "ugs.", "umgangssprachlich", 0},
    {'f', "volksspr.", "volkssprachlich", 0},
    {'s', "salopp", "salopp", 0},
    {'d', "derb", "derb", 1},
    {'v', "vulgär", "vulgär", 2},
    {'o', "obszön", "obszön", 3},
}};

struct UsageNote {
    char letter;
    std::string_view label;
};

// Every character after the layer letter is looked up here, including a letter that would be a
// layer letter in first place.
constexpr std::array<UsageNote, 18> kNotes = {{
    {'i', "ironisch"}, {'z', "scherzhaft"}, {'l', "zärtlich"}, {'h', "verhüllend"},
    {'r', "verniedlichend"}, {'w', "Schimpfwort"}, {'+', "positiv"}, {'-', "abwertend"},
    {'0', "Kinderspr."}, {'1', "Jugendspr."}, {'2', "Studentenspr."}, {'3', "Computer"},
    {'4', "Gaunerspr."}, {'5', "Jargon"}, {'6', "kirchlich"}, {'7', "regional"},
    {'8', "Gruppen- oder Fachspr."}, {'9', "Sowjetismus"},
}};

// Longer values hold nothing the labels use.
constexpr std::size_t kMaxStyleValue = 8;

// A linear search; nullptr when the character names no layer.
const StyleLayer* layerOf(char letter) {
    for (const StyleLayer& layer : kLayers)
        if (layer.letter == letter) return &layer;
    return nullptr;
}

std::string noteLabel(char c) {
    for (const UsageNote& note : kNotes)
        if (note.letter == c) return german(note.label);
    // An unknown character shows bracketed by question marks, for example 'x' gives "?x?".
    return "?" + std::string(1, c) + "?";
}

// "L": the label as a pop-up explaining it; shown is `shown` (the label, possibly styled).
std::string labelPopup(char letter, const std::string& label, const std::string& shown) {
    // The whole label sits inside the outer group, after the pop-up's hidden part, so styling in
    // shown stays inside that group.
    return "{\\se{\\r\\plain\\newview Stil_" + std::string(1, letter) + "\\v " + german("Erläuterung zu ") + "\"" +
           label + "\"}" + shown + "}";
}

// notes holds every character when the first one is no layer letter.
struct StyleValue {
    const StyleLayer* layer = nullptr;
    std::string notes;  // the characters after the layer letter (all of them without one)
};

// For example, "ui" gives layer 'u' and notes "i", while "iz" gives no layer and notes "iz". An
// empty value gives no layer and empty notes.
StyleValue splitStyleValue(std::string_view value) {
    StyleValue split;
    if (!value.empty()) split.layer = layerOf(value.front());
    split.notes = std::string(value.substr(split.layer ? 1 : 0));
    return split;
}

// Uses the long label of the layer, then every note label, with ", " as both the separator and the
// last separator.
std::string overview(const StyleValue& style) {
    std::vector<std::string> labels;
    if (style.layer && !style.layer->longLabel.empty()) labels.push_back(german(style.layer->longLabel));
    for (const char c : style.notes) labels.push_back(noteLabel(c));
    return "{\\se{\\r\\newview Stil\\:Stilschichten\\v " + joinItems(labels, ", ", ", ") + "\\picfn vp_ptrep.br}}";
}

std::string labels(const StyleValue& style, std::string_view options) {
    const bool popups = hasOption(options, 'L');
    std::vector<std::string> labels;
    if (style.layer && !style.layer->shortLabel.empty()) {
        // 'T' picks the long label. The same text also becomes the pop-up's heading under 'L'.
        const std::string label = german(hasOption(options, 'T') ? style.layer->longLabel : style.layer->shortLabel);
        std::string shown = label;
        // 'C' styles only layers with a taboo level above zero. Under 'L' the pop-up's group
        // bounds the style, so no braces of its own are added.
        if (hasOption(options, 'C') && style.layer->tabooLevel > 0)
            shown = popups ? "\\cs189 " + label : "{\\cs189 " + label + "}";
        labels.push_back(popups ? labelPopup(style.layer->letter, label, shown) : shown);
    }
    for (const char c : style.notes) {
        const std::string label = noteLabel(c);
        labels.push_back(popups ? labelPopup(c, label, label) : label);
    }
    return joinItems(labels, ", ", ", ");
}

}  // namespace

// Reads the SE value through ownOrBorrowedValue, then answers in one of three forms chosen by the
// options: a digit test, the 'P' overview, or the label list.
std::string renderStyleLabels(RequestEvaluator& evaluator, const TJwlSection& entry, std::string_view options) {
    std::string value = ownOrBorrowedValue(evaluator, entry, "SE", true);
    // At most kMaxStyleValue characters count. A ninth character and any later one are dropped
    // before parsing.
    value = value.substr(0, kMaxStyleValue);
    // A lone "n" gives nothing, even for the digit test.
    if (value == "n") return {};
    const StyleValue style = splitStyleValue(value);
    // A leading digit 0 to 3 asks whether the layer's taboo level exceeds it. For example, "1"
    // with layer 'v' (level 2) gives "\\true ", and with 'd' (level 1) gives "". This test runs
    // before the empty check, so an empty value answers "".
    if (!options.empty() && options.front() >= '0' && options.front() <= '3') {
        const int level = style.layer ? style.layer->tabooLevel : 0;
        return options.front() - '0' < level ? "\\true " : "";
    }
    if (value.empty()) return {};
    // 'P' takes precedence over 'L', 'T' and 'C'.
    if (hasOption(options, 'P')) return overview(style);
    return labels(style, options);
}

}  // namespace nerq::dictionary
