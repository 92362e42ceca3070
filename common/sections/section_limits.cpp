/*
 * Raises both overflow errors as NerqError exceptions, each message ending with the file name.
 */
#include "common/sections/section_limits.h"

#include "common/text/nerq_error.h"

namespace nerq::sections {

void raiseSectionOverflow(const std::string& fileName) {
    throw NerqError("\rsectBuffer overflow" + fileName);
}

void raiseDefaultsOverflow(const std::string& fileName) {
    throw NerqError("\rsectBuffer overflow during addDefaults" + fileName);
}

}  // namespace nerq::sections
