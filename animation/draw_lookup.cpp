/*
 * Resolves backslash-separated name paths through the group tree and attaches translations to what
 * they find. findGroup and attachTranslation both go through findObject, and attachTranslation can
 * share one TAnimatTranslat between an object and a neighbouring contour.
 */
#include "animation/draw_lookup.h"

#include "common/text/case_map.h"

namespace nerq::animation {

TDrawObj* findObject(TDrawGroup& group, std::string_view path) {
    TDrawGroup* current = &group;
    for (;;) {
        const std::size_t split = path.find('\\');
        const std::string wanted = text::westUpper(path.substr(0, split));
        TDrawObj* found = nullptr;
        for (auto& child : current->children.items)
            if (text::westUpper(child->displayName()) == wanted) {
                found = child.get();
                break;
            }
        if (!found || split == std::string_view::npos) return found;
        // Every name but the last must lead into a group: for "A\B", A must be a group.
        if (found->kind() != DrawKind::Group) return nullptr;
        current = static_cast<TDrawGroup*>(found);
        path.remove_prefix(split + 1);
    }
}

TDrawGroup* findGroup(TDrawGroup& group, std::string_view path) {
    TDrawObj* found = findObject(group, path);
    return found && found->kind() == DrawKind::Group ? static_cast<TDrawGroup*>(found) : nullptr;
}

bool attachTranslation(TDrawGroup& group, std::string_view path, std::uint8_t mask, bool previous,
                       TAnimatTranslat::Callback callback, std::uint8_t neighbourMask) {
    TDrawObj* object = findObject(group, path);
    if (!object) return false;
    // Both applications hold this one shared object, so its callback moves the object and its
    // neighbour alike; without a callback the offset is zero.
    auto translat = std::make_shared<TAnimatTranslat>(TPoint{}, std::move(callback));
    object->animations.push_back({translat, mask});
    if (neighbourMask != 0 && object->isContour()) {
        const auto& contour = static_cast<const TDrawContour&>(*object);
        // In a closed chain the neighbour wraps around the list. When there is no neighbour, only
        // the object gets the translation, and true is still returned.
        if (TDrawContour* neighbour = previous ? contour.previousContour() : contour.nextContour())
            neighbour->animations.push_back({translat, neighbourMask});
    }
    return true;
}

}  // namespace nerq::animation
