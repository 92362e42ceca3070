#pragma once
// Finding objects by a path of names and attaching translations to them.
#include <cstdint>
#include <string_view>

#include "animation/draw_obj.h"

namespace nerq::animation {

// Names separated by "\", compared ignoring letter case (Western), each against the display
// names of the current group's children in list order; every name but the last must find a
// group. Null when nothing matches.
TDrawObj* findObject(TDrawGroup& group, std::string_view path);
TDrawGroup* findGroup(TDrawGroup& group, std::string_view path);

// The object found gets a new translation with the callback, applied with the point mask; a
// neighbour mask other than 0 applies it also to the previous contour (previous = true) or the
// next one. A path that finds nothing attaches nothing; false then.
bool attachTranslation(TDrawGroup& group, std::string_view path, std::uint8_t mask, bool previous,
                       TAnimatTranslat::Callback callback, std::uint8_t neighbourMask);

}  // namespace nerq::animation
