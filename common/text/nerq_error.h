#pragma once
// The error every component raises: what() is the exact 8-bit (CP1252) German text that the
// catching caller shows to the user.
#include <stdexcept>

namespace nerq {

class NerqError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace nerq
