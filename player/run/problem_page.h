#pragma once
// The page of one problem as the viewer shows it: heading, page events, tool bar, question,
// solution and hint boxes, and the input fields whose macros send the answer back.
#include <string>

#include "player/book/frage.h"
#include "player/run/page_names.h"

namespace nerq::player {

class TKeyBuch;

struct ProblemPageView {
    int number = 0;  // of the problem shown
    int mode = 0;
    bool hintShown = false;
    bool solutionShown = false;
    bool handleKnown = false;     // the viewer told its window handle
    bool atHistoryStart = false;  // no page to go back to
    bool timeLimitReached = false;
    bool newProblemDrawn = false;  // show the preset, not an old answer
    std::string activeField = "0";
};

std::string problemPage(const PageNames& names, const TKeyBuch& book, const ProblemPageView& view);

// Pages whose answer is typed: the "s" types, "S", the long sentence and "t!".
bool hasInputFields(int type);

// The first paragraph of a question, cut to 62 visible characters when longer than 65, for the
// overview page.
std::string shortQuestion(const std::string& question);

}  // namespace nerq::player
