/*
 * Turns a TDrawObjList back into the text that the reader parses, and writes it to a file
 * atomically. drawingText emits the H, C and O lines, then the objects, then a final E. Groups
 * recurse through writeItems with one more tab of indentation, and their children are written
 * relative to the group's offset. Each other object is one line with its kind letter, optional
 * name and options, pen fields and points.
 */
#include <cstdio>

#include "animation/draw_file.h"
#include "common/sections/atomic_file.h"

namespace nerq::animation {

namespace {

// Writes only the low 24 bits as six hexadecimal digits after '$', so a high byte is lost.
std::string colour(TColor c) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "$%06X", c & 0xFFFFFFu);
    return buffer;
}

// Each coordinate is written relative to the enclosing group's offset, with a leading blank and a
// trailing comma. For example, (105,7) within origin (100,0) gives " 5,7,".
std::string relative(TPoint p, TPoint origin) {
    return " " + std::to_string(p.x - origin.x) + "," + std::to_string(p.y - origin.y) + ",";
}

std::string nameAndOptions(const TDrawObj& object) {
    std::string out;
    if (!object.name.empty()) out += "\"" + object.name + "\" ";
    // Option text is written only for objects other than polygons, as an "r" followed by the index
    // of each exempt point among the first four.
    if (object.rotationExempt != 0 && object.kind() != DrawKind::Poly) {
        out += "'";
        for (int i = 0; i < 4; ++i)
            if (object.isRotationExempt(static_cast<std::size_t>(i))) out += "r" + std::to_string(i);
        out += "' ";
    }
    return out;
}

void writeItems(std::string& out, const TDrawObjList& list, TPoint origin, int depth);

void writeObject(std::string& out, const TDrawObj& object, TPoint origin, int depth) {
    out.append(static_cast<std::size_t>(depth), '\t');
    const DrawKind kind = object.kind();
    if (kind == DrawKind::Group) {
        const auto& group = static_cast<const TDrawGroup&>(object);
        // The leading blank of the offset is dropped, and the group's children are written
        // relative to its own offset.
        out += "G " + nameAndOptions(object) + relative(group.offset, origin).substr(1) + " {\r\n";
        writeItems(out, group.children, group.offset, depth + 1);
        out.append(static_cast<std::size_t>(depth), '\t');
        out += "}\r\n";
        return;
    }
    static constexpr char kLetters[] = {'L', 'B', 'P', 'F'};
    // The kind is used as an index, so Line, Bezier, Poly and Flood must map to 0 to 3 in this
    // order.
    out += kLetters[static_cast<int>(kind)];
    out += " " + nameAndOptions(object) + colour(object.penColor) + ",";
    // A flood fill has no pen width, and reads back as a colour followed by a point.
    if (kind != DrawKind::Flood) out += std::to_string(object.penWidth) + ",";
    if (kind == DrawKind::Poly) out += colour(static_cast<const TDrawPoly&>(object).brushColor) + ",";
    for (const TPoint& p : object.points) out += relative(p, origin);
    if (object.isContour()) out += static_cast<const TDrawContour&>(object).closed ? " 1" : " 0";
    if (kind == DrawKind::Poly) out += " E";
    out += "\r\n";
}

void writeItems(std::string& out, const TDrawObjList& list, TPoint origin, int depth) {
    for (const auto& item : list.items) writeObject(out, *item, origin, depth);
}

}  // namespace

std::string drawingText(const TDrawObjList& list) {
    std::string out;
    if (!list.header.empty()) out += "H " + list.header + "\r\n";
    // -1 marks an absent stored number, and it matches the default that parseDrawing sets.
    if (list.storedNumber != -1) out += "C " + std::to_string(list.storedNumber) + "\r\n";
    out += "O " + std::to_string(list.extent.x) + "," + std::to_string(list.extent.y) + "\r\n";
    writeItems(out, list, {0, 0}, 0);
    // The reader stops at this E on the top level.
    out += "E\r\n";
    return out;
}

void writeDrawingFile(const TDrawObjList& list, const std::string& fileName) {
    const std::string text = drawingText(list);
    sections::writeFileAtomically(fileName, [&](stream::TFStream& out) { out.writeString(text); });
}

}  // namespace nerq::animation
