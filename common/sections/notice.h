#pragma once
// The readers' information boxes: no owner window (caption env::ownerlessCaption()), information icon. The text
// goes to the sink as it is: a file name that begins with "!" or "$" is no box command.
#include <string>

namespace nerq::sections {

void showNotice(const std::string& text);

}  // namespace nerq::sections
