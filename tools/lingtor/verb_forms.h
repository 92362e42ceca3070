#pragma once
// German verb forms from the command line: a verb phrase in UTF-8, its forms in UTF-8.
#include <string>

namespace nerq::lingtor {

struct VerbRequest {
    std::string options = "PM";  // the generator's option letters
    int form = -1;               // one form by its number, -1 for all of them
    std::string listsFile;       // word lists of one's own instead of the built-in ones
};

// All forms, one line each ("6  Präsens 1. Sg.       ich fange an"), or the one asked for. A
// phrase that is no verb and lists that cannot be read are reported through the message sink.
std::string verbForms(const VerbRequest& request, const std::string& phrase);

}  // namespace nerq::lingtor
