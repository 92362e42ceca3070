#pragma once
// A request split into its parts: key, sub-key and option string. The views point into the
// request text, which must outlive them.
#include <string_view>

namespace nerq::dictionary {

struct RequestParts {
    bool raw = false;            // "_KEY": the stored value, untouched
    std::string_view key;        // the stored key for a raw request, else the requested key
    std::string_view subKey;     // after the first "." (only N consults it)
    std::string_view options;    // after the first ","
    int number = 0;              // the key's request number; 0 for a key that is not in the table
};

// "KEY.SUB,OPTIONS" or "_KEY,OPTIONS": split at the first ",", then (not raw) at the first ".".
RequestParts splitRequest(std::string_view request);

}  // namespace nerq::dictionary
