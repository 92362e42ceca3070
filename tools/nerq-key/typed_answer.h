#pragma once
// An answer typed at the terminal, in the form the viewer sends it to the player.
#include <optional>
#include <string>
#include <string_view>

namespace nerq::keytool {

// UTF-8 to the course's bytes. For a Russian answer a combining acute (U+0301) after a vowel
// becomes the learner's "/" before it, a combining grave (U+0300) a "\", and a dot above is
// dropped; a "/" or "\" typed as such stays.
std::string typedAnswer(std::string_view utf8, bool russian);

// For the multiple-choice types the answer is one "+" or "-" per choice; choice numbers
// ("2", "1 3", "1,3") are turned into that form; nothing when a number names no choice. Any
// other text is returned as it is.
std::optional<std::string> choiceAnswer(std::string_view answer, int choiceCount);

}  // namespace nerq::keytool
