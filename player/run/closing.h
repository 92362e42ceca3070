#pragma once
// Closing the player: a test asks first whether to hand it in (saving the results), and shows
// the preliminary result when it goes.
#include <functional>
#include <optional>

#include "common/env/message_box.h"
#include "player/results/save_results.h"

namespace nerq::player {

class TKeyBuch;

enum class CloseAnswer { Stay, Close, SaveAndClose };

// The question before a test closes (none for other books: Close). Saved results are asked
// about with Yes and No, No standing for the box's Cancel.
CloseAnswer askBeforeClosing(const TKeyBuch& book, bool saved, env::MessageSink& boxes);

// The whole close of a test: asks, saves through `save` when the learner wants it (its result
// replacing `last`), and shows the preliminary result. False when the program stays open.
bool closeTest(const TKeyBuch& book, bool& saved, env::MessageSink& boxes,
               const std::function<SavedResults()>& save, const HandIn& handIn);

}  // namespace nerq::player
