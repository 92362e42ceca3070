/*
 * Attaches parameter-driven translations to named parts of a sagittal drawing. attachArticulation
 * picks the organ group and the optional lips group and passes each a fixed table of Part entries.
 * attachAll turns each entry into one translation through attachTranslation. The offset lambda
 * runs against the shared ArticulationParams only when the translation is evaluated, so later
 * changes to the parameters take effect without attaching again. At the end the function looks up
 * the jaw group under the same organ group.
 */
#include "animation/sagittal_parts.h"

#include <functional>

#include "animation/draw_lookup.h"

namespace nerq::animation {

namespace {

using Offset = std::function<TPoint(const ArticulationParams&)>;

// One table row. path, mask, previous and neighbourMask go to attachTranslation unchanged; offset
// turns the current parameters into that part's translation.
struct Part {
    const char* path;  // CP1252
    std::uint8_t mask;
    bool previous;
    Offset offset;
    std::uint8_t neighbourMask;
};

// The closure copies the offset because the parts vector is a temporary that is destroyed when the
// call returns. Only current is held by reference.
void attachAll(TDrawGroup& group, const std::vector<Part>& parts, const ArticulationParams& current) {
    for (const Part& part : parts)
        attachTranslation(group, part.path, part.mask, part.previous, [&current, offset = part.offset] { return offset(current); },
                          part.neighbourMask);
}

}  // namespace

TDrawGroup* attachArticulation(TDrawGroup& root, const ArticulationParams& current) {
    using P = const ArticulationParams&;
    // Without a Sag group, the organ paths are resolved from root itself.
    TDrawGroup* sag = findGroup(root, "Sag");
    TDrawGroup& organs = sag ? *sag : root;
    // Some parts move in two axes, e.g. Gaumen with Gx 4 moves by (4, -4). The two StimmtonSymbol
    // halves move in opposite vertical directions by ST/10.
    attachAll(organs,
              {
                  {"beweglich\\OberLippe\\innen", 12, false, [](P p) { return TPoint{p.Lx, 0}; }, 3},
                  {"beweglich\\Unterteil\\Unterlippe\\au\xDF" "en", 12, false, [](P p) { return TPoint{p.Ux, p.Uy}; }, 3},
                  {"beweglich\\Gaumen\\Oberseite", 12, false, [](P p) { return TPoint{p.Gx, -p.Gx}; }, 3},
                  {"beweglich\\Unterteil\\Zunge\\oben, vorn;  Z1-Z2", 3, true, [](P p) { return p.tongue[0]; }, 12},
                  {"beweglich\\Unterteil\\Zunge\\Mitte; Z2-Z3", 3, true, [](P p) { return p.tongue[1]; }, 12},
                  {"beweglich\\Unterteil\\Zunge\\hinten", 3, true, [](P p) { return p.tongue[2]; }, 12},
                  {"StimmtonSymbol\\links", 6, false, [](P p) { return TPoint{0, -p.ST / 10}; }, 0},
                  {"StimmtonSymbol\\rechts", 6, false, [](P p) { return TPoint{0, p.ST / 10}; }, 0},
              },
              current);
    // Drawings without a Lippen group get no lip translations at all.
    if (TDrawGroup* lips = findGroup(root, "Lippen")) {
        // A path may appear twice, once per axis, and each entry becomes its own translation. Only
        // the lower right corner (outer and hollow) follows lipOpening in full; most others take a
        // third, so lipOpening 9 moves them by 3. The inner corners spread symmetrically: Br 6
        // gives 8 and -8.
        attachAll(*lips,
                  {
                      {"au\xDF" "en\\unten rechts", 12, false, [](P p) { return TPoint{0, p.lipOpening}; }, 3},
                      {"au\xDF" "en\\unten links", 12, false, [](P p) { return TPoint{0, p.lipOpening / 3}; }, 3},
                      {"au\xDF" "en\\oben rechts", 8, false, [](P p) { return TPoint{0, p.lipOpening / 3}; }, 3},
                      {"au\xDF" "en\\unten links", 8, false, [](P p) { return TPoint{p.Br, 0}; }, 1},
                      {"au\xDF" "en\\oben rechts", 8, false, [](P p) { return TPoint{-p.Br, 0}; }, 1},
                      {"innen\\unten rechts", 12, false, [](P p) { return TPoint{0, p.lipOpening / 3}; }, 3},
                      {"innen\\oben links", 12, false, [](P p) { return TPoint{0, p.lipOpening / 3}; }, 3},
                      {"innen\\unten links", 12, false, [](P p) { return TPoint{0, p.lipOpening + p.Uy}; }, 3},
                      {"innen\\oben links", 12, false, [](P p) { return TPoint{p.Br * 4 / 3, 0}; }, 3},
                      {"innen\\unten rechts", 12, false, [](P p) { return TPoint{p.Br * 4 / (-3), 0}; }, 3},
                      {"Hohl\\links oben", 1, true, [](P p) { return TPoint{p.Br, 0}; }, 8},
                      {"Hohl\\rechts oben", 8, false, [](P p) { return TPoint{-p.Br, 0}; }, 1},
                      {"Hohl\\rechts oben", 8, false, [](P p) { return TPoint{0, p.lipOpening / 3}; }, 3},
                      {"Hohl\\links unten", 8, false, [](P p) { return TPoint{0, p.lipOpening / 3}; }, 3},
                      {"Hohl\\rechts unten", 12, false, [](P p) { return TPoint{0, p.lipOpening}; }, 3},
                      {"Z\xE4" "hne unten\\Poly", 0, false, [](P p) { return TPoint{0, p.lipOpening}; }, 0},
                      {"Z\xE4" "hne unten\\Poly", 1, false, [](P p) { return TPoint{-p.Br / 4, 0}; }, 0},
                      {"Z\xE4" "hne unten\\Poly", 8, false, [](P p) { return TPoint{p.Br / 4, 0}; }, 0},
                  },
                  current);
    }
    // Looked up under organs, so it is found relative to Sag when that group exists.
    return findGroup(organs, "beweglich\\UnterTeil");
}

}  // namespace nerq::animation
