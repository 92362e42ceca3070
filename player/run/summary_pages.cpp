/*
 * Builds the page text shown between problems: a run's statistics with counts, percentages, grade
 * and total time, and the overview that lists problems as buttons. Both pages share the same
 * header pieces and closing events, and every button sends its answer string through the PageNames
 * send macro. runTotals sums the book's counts and times, runGrade turns those sums into a grade,
 * and statisticsPage uses both, choosing its close text and buttons by mode.
 */
#include "player/run/summary_pages.h"

#include <cstdio>

#include "player/book/key_buch.h"
#include "player/run/modes.h"
#include "player/run/problem_page.h"

namespace nerq::player {
namespace {

// Close button text for the hand-in modes and for the overview page; the statistics pages of the
// other modes use kExerciseClose.
constexpr const char* kTestClose =
    "Close(P) \\key Shift Esc\\v Testat und Testara beenden ohne zu speichern\\sb20\\picfn vp_ende;";
// The literal is split after the escape so that the next letter, itself a hex digit, is not read
// as part of it.
constexpr const char* kExerciseClose =
    "Close(P) \\key Shift Esc\\v \xDC" "bung und Testara beenden\\sb20\\picfn vp_ende;";

// Formats one number into at most 31 characters; every format used here takes a long.
std::string printed(const char* format, long value) {
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

std::string button(const PageNames& names, const std::string& answer, const char* picture = "EXC.br") {
    return "{\\se{\\m " + names.sendMacro(answer) + "\\brdrra\\picfn " + picture + "\\posyl\\tp}";
}

// When the viewer's window handle is not yet known, the page event first runs DDESendHandle with
// the conversation arguments; on closing, the page sends "$End$".
std::string closingEvents(const PageNames& names, bool handleKnown, const char* close) {
    const std::string handle = handleKnown ? "" : "DDESendHandle" + names.conversationArguments() + "; ";
    return "{\\pageevent " + handle + " \\on Close: " + names.sendMacro("$End$") + "}\r\n{\\toolbutton\\plain " +
           close + "}\r\n";
}

// Minutes in all and seconds, as "12min und 05sec.".
std::string totalTime(std::int64_t ms) {
    // Seconds are cut, not rounded, and minutes are not capped at 60: 725400 ms gives 725 s, shown
    // as "12min und 05sec.".
    const std::int64_t seconds = ms / 1000;
    return std::to_string(seconds / 60) + "min und " + printed("%02ld", static_cast<long>(seconds % 60)) + "sec.";
}

bool handsIn(int mode) { return mode == kTestWithoutPause || mode == kCorrection; }

}  // namespace

// Only the upper end is clamped to the problems held. answerTime counts in days, so a value of
// 1/86400 adds 1000 ms, rounded to the nearest millisecond.
RunTotals runTotals(const TKeyBuch& book, int first, int last) {
    RunTotals totals;
    for (int n = first; n <= last && n < static_cast<int>(book.problems.size()); ++n) {
        const TFrage& problem = book.problems[static_cast<std::size_t>(n)];
        totals.right += problem.rightCount;
        totals.wrong += problem.wrongCount;
        totals.timeMs += static_cast<std::int64_t>(problem.answerTime * 86400000.0 + 0.5);
    }
    return totals;
}

// Integer division favours the worse grade. With 7 right and 3 wrong the grade is 6 - 35/10 = 3.
// None right gives 6, reported as 5, and all right gives 1.
int runGrade(const RunTotals& totals) {
    const int n = totals.right + totals.wrong == 0 ? 1 : totals.right + totals.wrong;
    const int grade = 6 - totals.right * 5 / n;
    return grade == 6 ? 5 : grade;
}

std::string statisticsPage(const PageNames& names, const TKeyBuch& book, const StatisticsView& view) {
    const RunTotals& t = view.totals;
    // n becomes 1 when nothing was answered, so the percentages never divide by zero. Percentages
    // are cut, not rounded: 2 of 3 shows 66.
    const int n = t.right + t.wrong == 0 ? 1 : t.right + t.wrong;
    std::string page = joinPageLines({
        "\xA7",
        "\\cred52971210\\nonp\\nopp",
        "{\\pgtitle Statistik zur Lektion " + book.fileName + "}",
        closingEvents(names, true, handsIn(view.mode) ? kTestClose : kExerciseClose),
        "\\s1{\\pict testara.br\\tp}\\",
        "Sie haben " + std::string(view.runFinished ? "alle " : "") + std::to_string(n) + " Fragen im Modus {\\cs102" +
            modeName(view.mode) + "} teilweise mehrfach beantwortet.\\",
        "Davon haben Sie\\",
        "\\s32",
        "\\tab" + printed("%3ld", t.right) + ", das sind " + printed("%3ld", t.right * 100L / n) + "\xA0%, richtig und\\",
        "\\tab" + printed("%3ld", t.wrong) + ", das sind " + printed("%3ld", t.wrong * 100L / n) +
            "\xA0%, falsch beantwortet.\\",
    });
    if (view.mode == kSelfCheck || view.mode == kTestWithoutPause)
        page += joinPageLines({"\\", "Dies entspricht der Note " + printed("%2ld", runGrade(t)) + " !", "\\"});
    page += joinPageLines({"\\s1", "Ihre ben\xF6tigte Gesamtzeit betrug " + totalTime(t.timeMs) + "\\", "\\",
                           "\\s31\\tx5400"});
    // The hand-in modes end the page here with the name field and the mail button, without any
    // button to go on or leave.
    if (handsIn(view.mode)) {
        return page + joinPageLines({
                          "Zur Sicherheit werden Ihre Ergebnisse jetzt gespeichert.\\",
                          "Geben Sie dazu bitte Ihren Namen ein.\\",
                          "{\\se{\\inp\"studnam\"}\\absw5400  " + view.userName + " }\\",
                          "{\\se{\\m DDESendInp" + names.conversationArguments() +
                              "\\brdrra}\\tab Jetzt meine \xDC" "bungsergebnisse per E-Mail zur Bewertung \xFC" "bermitteln\\~}\\",
                      });
    }
    if (!view.runFinished)
        page += joinPageLines({button(names, "$Exc0$") + "\\tab diese \xDC" "bung im aktuellen Modus fortsetzen\\tab}\\"});
    // Self-check offers the problem list again; every other mode offers to go on in the mode that
    // nextMode picks from the offered ones.
    if (view.mode == kSelfCheck)
        page += joinPageLines({button(names, "$List$") +
                               "\\tab die {\\cs102 Fragenliste} dieser \xDC" "bung nochmal ansehen.\\tab}\\"});
    else
        page += joinPageLines({button(names, "$Exec$") + "\\tab diese \xDC" "bung im Modus {\\cs102 " +
                               modeName(nextMode(view.mode, view.offeredModes)) + "} fortsetzen\\tab}\\"});
    return page + joinPageLines({button(names, "$Exit$", "DOOROPEN.br") + "\\tab diese \xDC" "bung beenden\\tab}\\"});
}

std::string overviewPage(const PageNames& names, const TKeyBuch& book, bool handleKnown, int first, int last) {
    std::string page = joinPageLines({
        "\xA7",
        "\\cred52971211\\nonp\\nopp",
        "{\\pgtitle Fragen im \xDC" "berblick}",
        closingEvents(names, handleKnown, kTestClose),
        "\\s1{\\pict testara.br\\tp}\\",
    });
    // Answers carry the number padded to three places, so problem 7 sends "$Qu_  7$"; the loop
    // stops at the last problem held.
    for (int k = first; k <= last && k < static_cast<int>(book.problems.size()); ++k) {
        const std::string number = printed("%3ld", k);
        page += joinPageLines({button(names, "$Qu_" + number + "$") + number + ": " +
                               shortQuestion(book.problems[static_cast<std::size_t>(k)].questionText) + "}\\"});
    }
    return page;
}

}  // namespace nerq::player
