#pragma once
// The drawing model: a tree of objects (lines, Bézier curves, polygons, flood fills, groups) in
// owning lists. Points are stored absolute, in drawing units; they are transformed for drawing
// by the animations attached, the rotations of the enclosing groups and the root list's scale.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "animation/animat.h"
#include "animation/draw_types.h"
#include "animation/painter.h"

namespace nerq::animation {

class TDrawObjList;
class TDrawGroup;

enum class DrawKind { Line, Bezier, Poly, Flood, Group };

class TDrawObj {
public:
    virtual ~TDrawObj() = default;
    virtual DrawKind kind() const = 0;
    // The class name without "TDraw": the display name of an unnamed object.
    virtual const char* kindName() const = 0;
    virtual void draw(Painter& painter) const = 0;
    virtual void moveBy(TPoint delta);
    virtual void clearAnimations() { animations.clear(); }
    bool isContour() const { return kind() == DrawKind::Line || kind() == DrawKind::Bezier; }

    // The name, or for an unnamed object its kind name.
    std::string displayName() const;
    // Sets point i, x limited to -1 ... extent x and y to -1 ... extent y of the owning list.
    void setPoint(std::size_t i, TPoint p);
    // The points as drawn: animations, group rotations and the root scale applied.
    TPointArray transformedPoints() const;
    bool isRotationExempt(std::size_t i) const { return i < 4 && (rotationExempt >> i) & 1; }

    TDrawObjList* owner = nullptr;
    TColor penColor = 0;
    int penWidth = 1;
    std::string name;
    TPointArray points;
    TAnimatList animations;
    std::uint8_t rotationExempt = 0;  // bit i: point i does not follow a group rotation
    bool visible = true;
};

class TDrawContour : public TDrawObj {
public:
    // The contour before this one in its list, or when there is none and the chain is closed,
    // the last contour of the list; null otherwise.
    TDrawContour* previousContour() const;
    TDrawContour* nextContour() const;
    bool closed = false;
};

class TDrawLine : public TDrawContour {
public:
    TDrawLine() { points.resize(2); }
    DrawKind kind() const override { return DrawKind::Line; }
    const char* kindName() const override { return "Line"; }
    void draw(Painter& painter) const override;
};

class TDrawBezier : public TDrawContour {
public:
    TDrawBezier() { points.resize(4); }
    DrawKind kind() const override { return DrawKind::Bezier; }
    const char* kindName() const override { return "Bezier"; }
    void draw(Painter& painter) const override;
};

class TDrawPoly : public TDrawObj {
public:
    DrawKind kind() const override { return DrawKind::Poly; }
    const char* kindName() const override { return "Poly"; }
    void draw(Painter& painter) const override;
    TColor brushColor = 0;
};

class TDrawFlood : public TDrawObj {
public:
    TDrawFlood() { points.resize(1); }
    DrawKind kind() const override { return DrawKind::Flood; }
    const char* kindName() const override { return "Flood"; }
    void draw(Painter& painter) const override;
};

class TDrawObjList {
public:
    explicit TDrawObjList(TDrawGroup* group = nullptr) : ownerGroup(group) {}
    // Takes the object; a group's child list gets this list's extent.
    TDrawObj& add(std::unique_ptr<TDrawObj> object);
    void clear();
    void markModified();
    // Raises "Scale: 2. Parm<=0 !" for a denominator of 0 or less.
    void setScale(std::int32_t numerator, std::int32_t denominator);
    const TDrawObjList& root() const;
    // The last contour of the list and whether the chain is closed (that contour's flag).
    TDrawContour* lastContour() const;
    bool chainClosed() const;

    TDrawGroup* ownerGroup;
    TPoint extent{300, 300};
    bool modified = false;
    std::string fileName;
    std::int32_t storedNumber = -1;
    std::string header;
    std::int32_t scaleNumerator = 1;
    std::int32_t scaleDenominator = 1;
    std::vector<std::unique_ptr<TDrawObj>> items;
};

class TDrawGroup : public TDrawObj {
public:
    TDrawGroup() : children(this) {}
    DrawKind kind() const override { return DrawKind::Group; }
    const char* kindName() const override { return "Group"; }
    // The visible children from the last to the first: the first lies on top.
    void draw(Painter& painter) const override;
    void moveBy(TPoint delta) override;
    // Also clears the animations of all descendants.
    void clearAnimations() override;
    // The centre is relative to the offset.
    void setRotation(TPoint centre, long double angle);
    // Centre = offset, angle 0, the animations of all descendants cleared.
    void reset();

    TDrawObjList children;
    TPoint offset;          // absolute; the children's coordinates in the file are relative to it
    TPoint rotationCentre;  // absolute
    long double angle = 0;  // radians
};

}  // namespace nerq::animation
