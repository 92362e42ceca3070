#pragma once
// The execute texts the page macros send to the exercise player, which reads them as: lines
// joined with "_", the first and the last character dropped. So every text goes in brackets:
//   DDESendInp     [Inp:<active field>  CR LF  <field 1>  CR LF  <field 2> …]
//   DDESendBtn     [Btn_<one "+" or "-" per choice>]
//   DDESendMacro   [<text>]
//   DDESendHandle  [Hnd_<host id>]
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace nerq::viewer {

// A Cyrillic field's text in the learner's stress notation the player compares: "\acu о"
// becomes "/о", "\gra о" becomes "\о"; a secondary stress ("\dot ") is not compared and goes.
std::string learnerNotation(std::string_view cp1251);

struct FieldText {
    std::string value8;  // as typed, stress written "\acu "
    bool cyrillic = false;
};

std::string inputAnswer(std::string_view activeField, const std::vector<FieldText>& fields);
std::string buttonAnswer(const std::vector<bool>& choices);
std::string macroAnswer(std::string_view text);
std::string handleAnswer(std::int64_t hostId);

// SetBtnStates("+-+"): "+" or "1" selects; the string may be shorter or longer than the choices.
std::vector<bool> choiceStates(std::string_view states, std::size_t choices);

}  // namespace nerq::viewer
