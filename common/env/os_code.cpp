/*
 * Returns the fixed operating-system code and an empty service-pack text.
 */
#include "common/env/os_code.h"

namespace nerq::env {

int operatingSystemCode() { return kOperatingSystemCode; }

const std::string& servicePackText() {
    static const std::string text;
    return text;
}

}  // namespace nerq::env
