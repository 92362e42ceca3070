/*
 * Assembles the viewer markup for one problem of a book from the current view state. problemPage
 * joins the heading lines, page events and tool bar, then the question, the optional solution and
 * hint boxes and the input part, each line ending in CR LF. Every button macro takes its program
 * and topic from PageNames, and the old viewer gets different close and keyboard buttons. The
 * problem type chooses the input: a memo field, fields laid out by the mask, or none.
 * shortQuestion is separate and works on tokens that tell visible characters from control words.
 */
#include "player/run/problem_page.h"

#include <cctype>
#include <string_view>
#include <vector>

#include "player/book/key_buch.h"
#include "player/book/key_fault.h"
#include "player/book/mask.h"
#include "player/book/problem_type.h"
#include "player/evaluation/answer_text.h"
#include "player/run/modes.h"

namespace nerq::player {
namespace {

bool isBasicKeyOrText(int type) { return isKeyPage(type) || type == kTypeText || type == kTypePartStart; }

// Each backslash of the book path is doubled for the info line: "a\b" becomes "a\\b".
std::string withDoubledBackslashes(const std::string& text) {
    std::string doubled;
    for (const char c : text) {
        doubled += c;
        if (c == '\\') doubled += '\\';
    }
    return doubled;
}

// In single-problem mode or at the start of the history the button carries no macro, only a
// tooltip and the inactive picture.
std::string backButton(const PageNames& names, const ProblemPageView& view) {
    if (view.mode == kSingleProblems) return "\\v Im Einzel-Modus nicht m\xF6glich\\picfn vp_prvp0; ";
    if (view.atHistoryStart) return "\\v Sie sind am Dateianfang\\picfn vp_prvp0; ";
    return names.sendMacro("$Back$") + "\\key Bild-\\v Frage zur\xFC" "ck\\picfn vp_prvpg; ";
}

std::string skipButton(const PageNames& names, const ProblemPageView& view) {
    if (view.mode == kSingleProblems) return "\\v Im Einzel-Modus nicht m\xF6glich\\sb20\\picfn vp_nxtp0; ";
    return names.sendMacro("$Skip$") + "\\key Bild+\\v Frage \xFC" "berspringen\\sb20\\picfn vp_nxtpg; ";
}

// Key and text pages confirm with $Ok$, typed answers are sent by DDESendInp and choices by
// DDESendBtn; any other type gets no answer button.
std::string answerButton(const PageNames& names, int type) {
    if (isBasicKeyOrText(type)) return names.sendMacro("$Ok$") + "\\key Enter\\v Weiter\\sb5\\picfn Vp_OKBtn; ";
    if (hasInputFields(type))
        return "DDESendInp" + names.conversationArguments() + "\\key Enter\\v Antwortbest\xE4tigung\\sb5\\picfn Vp_OKBtn; ";
    if (isMultipleChoice(type))
        return "DDESendBtn" + names.conversationArguments() + "\\key Enter\\v Antwortbest\xE4tigung\\sb5\\picfn Vp_OKBtn; ";
    return {};
}

std::string closeButton(const PageNames& names) {
    if (!names.oldViewer()) return "Close(P) \\key Shift Esc\\v \xDC" "bung und Testara beenden\\sb20\\picfn vp_ende; ";
    return names.sendMacro("$End$") + "\\key Shift Esc\\v \xDC" "bung und Testara beenden\\sb20\\picfn vp_ende; ";
}

std::string keyboardButton(const PageNames& names) {
    if (!names.oldViewer()) return "SetKyrKbLayout()\\v Tastaturlayout\\sb20\\picfn vp_keyl; ";
    return "Exec(%\xA7R\\\\klavimo.exe%)\\v Tastaturlayout\\sb20\\picfn vp_keyl; ";
}

// The char is cast to unsigned char first, so negative values are never passed to std::toupper.
std::string upper(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

std::string toolBar(const PageNames& names, const TKeyBuch& book, const TFrage& problem, const ProblemPageView& view) {
    std::string bar = "{\\toolbutton\\plain " + closeButton(names);
    bar += backButton(names, view);
    bar += names.sendMacro("$Break$") + "\\key Esc\\v \xDC" "bung unterbrechen\\sb20\\picfn BREAK.BR; ";
    bar += skipButton(names, view);
    bar += answerButton(names, problem.type);
    if (isRussian(problem.type)) bar += keyboardButton(names);
    // The help button exists only for modes from kSupportedLearning through kTrainingPractice; the
    // page it shows is the book file name upper-cased with "H" appended.
    if (view.mode >= kSupportedLearning && view.mode <= kTrainingPractice)
        bar += "ShowPage(\"" + upper(book.fileName) + "H\",\"n\")\\v Hilfe/\xDC" "bungsschwerpunkt\\picfn vp_ehlp; ";
    return bar + "}\r\n";
}

// The answer shown in the fields: the preset for a problem drawn just now or not yet answered.
std::string shownValue(const TFrage& problem, const ProblemPageView& view) {
    // An empty answer or a newly drawn problem shows the preset; a stored Russian answer is shown
    // in its display form.
    if (problem.answer.empty() || view.newProblemDrawn) return problem.preset;
    return isRussian(problem.type) ? displayForm(problem.answer) : problem.answer;
}

std::string pageEvents(const PageNames& names, const TFrage& problem, const ProblemPageView& view) {
    std::string events;
    // DDESendHandle is requested on every page until the viewer has reported its window handle.
    if (!view.handleKnown) events += "DDESendHandle" + names.conversationArguments() + "; ";
    if (hasInputFields(problem.type)) events += "Activate(" + view.activeField + "); ";
    // Button states are set, and the page redisplayed, only when a choice answer is stored.
    if (isMultipleChoice(problem.type) && !problem.answer.empty())
        events += "SetBtnStates(\"" + problem.answer + "\"); ReDisplay; ";
    events += view.timeLimitReached ? "StatusText(\"Zeitlimit erreicht\")" : "StatusText(\"\")";
    // For a viewer that closes by end, closing the page sends $End$.
    if (names.closesByEnd()) events += " \\on Close: " + names.sendMacro("$End$");
    return "{\\pageevent " + events + "}\r\n";
}

// Returns the index-th underscore-separated piece, counting from 0. For "ab_cd_ef", index 1 gives
// "cd", and an index past the last underscore gives an empty string.
std::string pieceOf(const std::string& value, std::size_t index) {
    std::size_t start = 0;
    for (std::size_t i = 0; i < index; ++i) {
        start = value.find('_', start);
        if (start == std::string::npos) return {};
        ++start;
    }
    const std::size_t end = value.find('_', start);
    return value.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

// The reader has checked the masks of a loaded book; one it could not read gets the default.
std::vector<MaskPart> maskParts(const std::string& mask) {
    try {
        // An empty mask means the same as "_50_".
        return parseMask(mask.empty() ? "_50_" : mask);
    } catch (const KeyFault&) {
        return parseMask("_50_");
    }
}

std::string typedFields(const PageNames& names, const TFrage& problem, const std::string& value) {
    const std::vector<MaskPart> pieces = maskParts(problem.mask);
    // lastField stays at pieces.size() when no piece is a field; no field then carries the send
    // macro.
    std::size_t lastField = pieces.size();
    for (std::size_t i = 0; i < pieces.size(); ++i)
        if (pieces[i].isField) lastField = i;
    std::string fields;
    std::size_t fieldIndex = 0;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const MaskPart& piece = pieces[i];
        if (!piece.isField) {
            fields += piece.literal;
            continue;
        }
        // A field marked otherCharset uses the opposite charset to its problem: Cyrillic (204) in
        // a Latin problem, Latin (0) in a Russian one.
        const bool cyrillic = isRussian(problem.type) != piece.otherCharset;
        fields += cyrillic ? "{\\cchs204{\\se{\\inp " : "{\\cchs0{\\se{\\inp ";
        // Only the last field carries the DDESendInp macro; earlier fields open with \plain}
        // alone.
        fields += i == lastField ? "DDESendInp" + names.conversationArguments() + " \\plain}" : "\\plain}";
        // Fields take the pieces of the shown value in field order; missing pieces leave a field
        // empty.
        fields += pieceOf(value, fieldIndex++);
        // Mask widths are scaled by 120: a width of 12 gives \absw1440.
        fields += "\\absw" + std::to_string(piece.width * 120) + "}}";
    }
    // A space after \ql is needed only when the fields start with a literal; a leading backslash
    // already ends the control word.
    const bool controlWordFirst = !fields.empty() && fields[0] == '\\';
    return (controlWordFirst ? "\\s1\\ql" : "\\s1\\ql ") + fields + "\\";
}

std::string memoField(const PageNames& names, const TFrage& problem, const std::string& value) {
    std::string text;
    for (std::size_t i = 0; i < value.size(); ++i) {
        // Each underscore becomes \par, followed by a space unless the next character is a
        // backslash: "a_b" gives "a\par b".
        if (value[i] != '_') {
            text += value[i];
            continue;
        }
        text += "\\par";
        if (i + 1 >= value.size() || value[i + 1] != '\\') text += ' ';
    }
    // A text memo is always Latin; other Russian types get charset 204. memoLines is a single
    // character appended as is, so '3' gives "\lines3".
    const bool cyrillic = problem.type != kTypeTextMemo && isRussian(problem.type);
    return std::string("\\s1\\ql") + (cyrillic ? "{\\cchs204" : "{\\cchs0") + "{\\se{\\inp\\lines" + problem.memoLines +
           " DDESendInp" + names.conversationArguments() + " \\plain}" + text + "}}\\";
}

std::string inputPart(const PageNames& names, const TFrage& problem, const ProblemPageView& view) {
    if (isLongSentence(problem.type) || problem.type == kTypeTextMemo)
        return memoField(names, problem, shownValue(problem, view));
    if (isShortAnswer(problem.type) || isSentence(problem.type))
        return typedFields(names, problem, shownValue(problem, view));
    // Any other type gets only a lone backslash as its input part.
    return "\\";
}

std::string solutionText(std::string text) {
    // The trailing backslash goes, and each double quote is doubled because the text becomes a
    // quoted ShowSol argument.
    if (!text.empty() && text.back() == '\\') text.pop_back();
    std::string quoted;
    for (const char c : text) {
        quoted += c;
        if (c == '"') quoted += '"';
    }
    return quoted;
}

std::string solutionBox(const TFrage& problem) {
    std::string feedback = problem.feedback;
    // Without feedback, a fixed message is shown; Russian feedback is wrapped in charset 204.
    if (feedback.empty()) feedback = "nicht vorgesehene (?falsche?) L\xF6sung; andere L\xF6sung eingeben oder STOP";
    else if (isRussian(problem.type)) feedback = "{\\cchs204 " + feedback + "}";
    return "\\brdrbtw\\box\\shading10000\\cfpat13\\brdrcf6  " + feedback + "\\\r\n{\\se{\\m ShowSol(" +
           std::to_string(problem.type) + ",\"" + solutionText(problem.solutionText) + "\")\\c\"solpr2\"}}\\\r\n\\box0 ";
}

std::string hintBox(const TFrage& problem) {
    // The \s43 prefix is added only when hintFrame is set.
    return (problem.hintFrame ? "\\s43 " : "") + problem.hintText + "\r\n\\box0";
}

// A token is a view into the question text, so the tokens must not outlive the string they were
// cut from.
struct QuestionToken {
    std::string_view text;
    bool visible = false;
};

// Control words, braces and line ends take no room on the page; an escaped character does.
std::vector<QuestionToken> questionTokens(std::string_view text) {
    std::vector<QuestionToken> tokens;
    const auto isLetter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    for (std::size_t i = 0; i < text.size();) {
        std::size_t end = i + 1;
        bool visible = true;
        const char c = text[i];
        if (c == '{' || c == '}' || c == '\r' || c == '\n') {
            visible = false;
        } else if (c == '\\' && end < text.size() && isLetter(text[end])) {
            while (end < text.size() && isLetter(text[end])) ++end;
            // A control word is its letters, an optional minus, its digits and one delimiting
            // space: "\fs14 " is one invisible token.
            if (end < text.size() && text[end] == '-') ++end;
            while (end < text.size() && isDigit(text[end])) ++end;
            if (end < text.size() && text[end] == ' ') ++end;
            visible = false;
        } else if (c == '\\') {
            // A backslash at the end of the text or before a line end is invisible; before any
            // other character it joins that character into one visible token.
            visible = end < text.size() && text[end] != '\r' && text[end] != '\n';
            if (visible) ++end;  // "\\", "\{", "\}" and the like
        }
        tokens.push_back({text.substr(i, end - i), visible});
        i = end;
    }
    return tokens;
}

}  // namespace

bool hasInputFields(int type) {
    return isShortAnswer(type) || isSentence(type) || type == kTypeTextMemo;
}

std::string problemPage(const PageNames& names, const TKeyBuch& book, const ProblemPageView& view) {
    // at() throws when the number lies outside the book's problems.
    const TFrage& problem = book.problems.at(static_cast<std::size_t>(view.number));
    std::string page = joinPageLines({
        "\xA7",
        "{\\info %\xA7R\\\\MALVEX.EXE% " + withDoubledBackslashes(book.filePath) + " " +
            std::to_string(problem.filePosition) + "}",
        problem.pageContext + (view.hintShown ? "\\xpnd1\\nopp\\nonp" : "\\xpnd0\\nopp\\nonp"),
        "{\\pgtitle Lektion " + book.fileName + "}",
        "\\pard\\plain\\fs14\\cf6 Modus: " + modeName(view.mode) + " / Frage Nr. " + std::to_string(view.number) +
            " von " + std::to_string(book.problemCount) + "\\",
        pageEvents(names, problem, view) + toolBar(names, book, problem, view),
    });
    // A framed page puts a \s1\s41 line before the question.
    if (problem.pageFrame) page += joinPageLines({"\\s1\\s41"});
    page += joinPageLines({problem.questionText, "\\box0"});
    if (view.solutionShown) page += joinPageLines({solutionBox(problem)});
    // Text pages get no hint box even while the hint is shown.
    if (view.hintShown && !isTextPage(problem.type)) page += joinPageLines({hintBox(problem)});
    page += joinPageLines({"\\", inputPart(names, problem, view)});
    return page;
}

std::string shortQuestion(const std::string& question) {
    std::size_t end = question.size();
    // The first paragraph ends at a backslash followed by CR; the backslash is kept and trimmed
    // later.
    for (std::size_t i = 0; i + 1 < question.size(); ++i)
        if (question[i] == '\\' && question[i + 1] == '\r') {
            end = i + 1;
            break;
        }
    const std::vector<QuestionToken> tokens = questionTokens(std::string_view(question).substr(0, end));
    int visible = 0;
    for (const QuestionToken& token : tokens) visible += token.visible ? 1 : 0;
    std::string text;
    int openBraces = 0;
    int taken = 0;
    for (const QuestionToken& token : tokens) {
        // Cutting applies only above 65 visible characters, and stops before the 63rd visible
        // token; invisible tokens before it are still kept.
        if (visible > 65 && token.visible && taken == 62) break;
        text += token.text;
        taken += token.visible ? 1 : 0;
        if (token.text == "{") ++openBraces;
        else if (token.text == "}" && openBraces > 0) --openBraces;
    }
    // Braces opened before the cut and not yet closed are closed here, so the shortened text stays
    // balanced.
    if (visible > 65) text.append(static_cast<std::size_t>(openBraces), '}');
    while (!text.empty() && (text.back() == '\r' || text.back() == '\n' || text.back() == '\\')) text.pop_back();
    return text + "...";
}

}  // namespace nerq::player
