/*
 * Gives the abstract container's defaults: it makes plain TSection objects that point back at the
 * container, and it orders written lines by caseless comparison.
 */
#include "common/sections/sections00.h"

#include "common/sections/caseless.h"
#include "common/sections/section.h"

namespace nerq::sections {

std::unique_ptr<TSection> TSections00::createSection(std::string name, std::string body) const {
    return std::make_unique<TSection>(this, std::move(name), std::move(body));
}

bool TSections00::lineBefore(std::string_view a, std::string_view b) const {
    return compareCaseless(a, b) < 0;
}

}  // namespace nerq::sections
