#pragma once
// The five layout tables of the layout file as one value, with the bundled layouts the course
// ships and the German message for a file that cannot serve as a layout file.
#include <array>
#include <string>
#include <variant>

#include "common/env/keyboard_layout.h"

namespace nerq::keyboard {

using Table = env::KeyboardLayout::Table;
using LayoutTables = std::array<Table, env::kLayoutCount>;

inline constexpr int kOwnLayout = env::kLastLayout;

// The layouts the course ships: recommended, similarity, Russian original, transliteration, and
// the own layout starting as a copy of the recommended one.
const LayoutTables& bundledLayouts();

// The 1280 bytes of the file, tables in layout order.
std::string layoutFileBytes(const LayoutTables& tables);

// The tables of `bytes`, or the German reason (CP1252) why they are no layout file.
std::variant<LayoutTables, std::string> parseLayoutFile(const std::string& bytes);

}  // namespace nerq::keyboard
