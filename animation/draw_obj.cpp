/*
 * Implements the drawing tree. Objects keep their points and a pointer to their owning list, and
 * lists own their items through unique_ptr and know the group they belong to. A group holds its
 * children in a list of its own. markModified walks from a list to its group and on to each
 * enclosing list up to the root. The contour helpers find neighbours within a list, wrapping round
 * when its chain is closed.
 */
#include "animation/draw_obj.h"

#include <algorithm>

#include "common/text/nerq_error.h"

namespace nerq::animation {

std::string TDrawObj::displayName() const {
    // An unnamed object shows its kind name. Only leading spaces are trimmed, so a name made only
    // of spaces shows as empty.
    const std::string& shown = name.empty() ? std::string(kindName()) : name;
    return shown.substr(std::min(shown.find_first_not_of(' '), shown.size()));
}

void TDrawObj::moveBy(TPoint delta) {
    for (TPoint& p : points) p = {p.x + delta.x, p.y + delta.y};
    // An object without an owner moves without marking anything as modified.
    if (owner) owner->markModified();
}

void TDrawObj::setPoint(std::size_t i, TPoint p) {
    // An index past the last point is ignored and raises no error.
    if (i >= points.size()) return;
    if (owner) {
        // A damaged file may give an extent below -1; the lower bound wins then.
        p.x = std::max(-1, std::min(p.x, owner->extent.x));
        p.y = std::max(-1, std::min(p.y, owner->extent.y));
        owner->markModified();
    }
    points[i] = p;
}

namespace {

// The index of the object in its list.
std::size_t indexIn(const TDrawObjList& list, const TDrawObj* object) {
    auto it = std::find_if(list.items.begin(), list.items.end(), [&](const auto& item) { return item.get() == object; });
    // Gives items.size() when the object is not in the list.
    return static_cast<std::size_t>(it - list.items.begin());
}

TDrawContour* asContour(const std::unique_ptr<TDrawObj>& item) {
    return item->isContour() ? static_cast<TDrawContour*>(item.get()) : nullptr;
}

TDrawContour* firstContour(const TDrawObjList& list) {
    for (const auto& item : list.items)
        if (auto* c = asContour(item)) return c;
    return nullptr;
}

}  // namespace

TDrawContour* TDrawContour::previousContour() const {
    if (!owner) return nullptr;
    const auto& items = owner->items;
    for (std::size_t i = indexIn(*owner, this); i-- > 0;)
        if (auto* c = asContour(items[i])) return c;
    // Scans back from the object's own index. With no earlier contour, a closed chain wraps to the
    // last contour, which in a list with a single closed contour is this contour itself.
    return owner->chainClosed() ? owner->lastContour() : nullptr;
}

TDrawContour* TDrawContour::nextContour() const {
    if (!owner) return nullptr;
    const auto& items = owner->items;
    for (std::size_t i = indexIn(*owner, this) + 1; i < items.size(); ++i)
        if (auto* c = asContour(items[i])) return c;
    return owner->chainClosed() ? firstContour(*owner) : nullptr;
}

void TDrawLine::draw(Painter& painter) const {
    const TPointArray p = transformedPoints();
    painter.drawLine(p[0], p[1], penColor, penWidth);
}

void TDrawBezier::draw(Painter& painter) const {
    const TPointArray p = transformedPoints();
    painter.drawBezier({p[0], p[1], p[2], p[3]}, penColor, penWidth);
}

void TDrawPoly::draw(Painter& painter) const {
    const TPointArray p = transformedPoints();
    if (!p.empty()) painter.drawPolygon(p, penColor, penWidth, brushColor);
}

void TDrawFlood::draw(Painter& painter) const {
    const TPointArray p = transformedPoints();
    std::optional<TColor> border;
    // The fill gets its group's pen colour as a border only when it lies inside a group whose
    // contour chain is closed; otherwise no border is passed.
    if (owner && owner->ownerGroup && owner->chainClosed()) border = owner->ownerGroup->penColor;
    painter.floodFill(p[0], penColor, border);
}

TDrawObj& TDrawObjList::add(std::unique_ptr<TDrawObj> object) {
    object->owner = this;
    // Giving the child list this extent makes setPoint clamp children to the same bounds as the
    // list above them.
    if (object->kind() == DrawKind::Group) static_cast<TDrawGroup&>(*object).children.extent = extent;
    items.push_back(std::move(object));
    markModified();
    return *items.back();
}

void TDrawObjList::clear() {
    items.clear();
    markModified();
}

void TDrawObjList::markModified() {
    modified = true;
    // Marks each enclosing list up to the root, so a change anywhere marks the whole drawing as
    // modified.
    if (ownerGroup && ownerGroup->owner) ownerGroup->owner->markModified();
}

void TDrawObjList::setScale(std::int32_t numerator, std::int32_t denominator) {
    if (denominator <= 0) throw NerqError("Scale: 2. Parm<=0 !");
    scaleNumerator = numerator;
    scaleDenominator = denominator;
}

const TDrawObjList& TDrawObjList::root() const {
    const TDrawObjList* list = this;
    while (list->ownerGroup && list->ownerGroup->owner) list = list->ownerGroup->owner;
    return *list;
}

TDrawContour* TDrawObjList::lastContour() const {
    for (auto it = items.rbegin(); it != items.rend(); ++it)
        if (auto* c = asContour(*it)) return c;
    return nullptr;
}

bool TDrawObjList::chainClosed() const {
    const TDrawContour* last = lastContour();
    return last && last->closed;
}

void TDrawGroup::draw(Painter& painter) const {
    // Drawing from last to first paints the first child last, so it lies on top. A hidden group is
    // skipped together with all its descendants.
    for (auto it = children.items.rbegin(); it != children.items.rend(); ++it)
        if ((*it)->visible) (*it)->draw(painter);
}

void TDrawGroup::moveBy(TPoint delta) {
    offset = {offset.x + delta.x, offset.y + delta.y};
    rotationCentre = {rotationCentre.x + delta.x, rotationCentre.y + delta.y};
    // Moving the children marks their list and, through it, the enclosing ones; the base call then
    // moves the group's own points.
    for (auto& child : children.items) child->moveBy(delta);
    TDrawObj::moveBy(delta);
}

void TDrawGroup::clearAnimations() {
    TDrawObj::clearAnimations();
    for (auto& child : children.items) child->clearAnimations();
}

void TDrawGroup::setRotation(TPoint centre, long double newAngle) {
    // The centre arrives relative to the offset and is stored absolute, which lets moveBy shift it
    // along with the offset.
    rotationCentre = {offset.x + centre.x, offset.y + centre.y};
    angle = newAngle;
}

void TDrawGroup::reset() {
    rotationCentre = offset;
    angle = 0;
    clearAnimations();
}

}  // namespace nerq::animation
