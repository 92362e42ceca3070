#pragma once
// The text form of a drawing (CP1252): one item a line, groups in braces, coordinates relative
// to the enclosing group's offset. Reading stops at the first error, which is raised with its
// German text; the objects read so far stay in the list.
#include <cstddef>
#include <string>
#include <string_view>

#include "animation/draw_obj.h"

namespace nerq::animation {

// Bounds that keep a hostile file from exhausting memory or the stack.
inline constexpr std::size_t kMaxDrawingFileBytes = 8 * 1024 * 1024;
inline constexpr std::size_t kMaxPolygonPoints = 100'000;
inline constexpr int kMaxGroupDepth = 64;

// Clears the list (extent 300, 300; stored number -1; empty header), then reads the text.
void parseDrawing(TDrawObjList& list, std::string_view text);
// Reads the file; a file that cannot be opened leaves the list empty and raises an error.
void readDrawingFile(TDrawObjList& list, const std::string& fileName);

// The text form of the list, lines ended by CR LF.
std::string drawingText(const TDrawObjList& list);
// Writes through a temporary file renamed over the target.
void writeDrawingFile(const TDrawObjList& list, const std::string& fileName);

}  // namespace nerq::animation
