#pragma once
// 8-bit text at the edge to Qt: one byte is one character of the widget, so that positions
// (the caret) mean the same on both sides.
#include <QString>
#include <string>
#include <string_view>

#include "common/text/codepage.h"

namespace nerq::widgets {

QString toQt(std::string_view bytes, text::CodePage page);
// Characters the code page lacks become "?".
std::string fromQt(const QString& text, text::CodePage page);

}  // namespace nerq::widgets
