#include "common/sections/abbreviate_form.h"

#include <algorithm>

namespace nerq::sections {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Length of value without a trailing parenthesised qualifier and the blanks before it.
std::size_t coreLength(std::string_view value) {
    if (!value.ends_with(')')) return value.size();
    int depth = 0;
    for (std::size_t i = value.size(); i-- > 0;) {
        if (value[i] == ')') ++depth;
        if (value[i] == '(' && --depth == 0) {
            const std::size_t last = value.substr(0, i).find_last_not_of(' ');
            return last == std::string_view::npos ? 0 : last + 1;
        }
    }
    return value.size();
}

}  // namespace

std::string abbreviateForm(std::string_view value, std::string_view base) {
    // A leading ":" and a tilde anywhere belong to the notation already: such a value is left to it.
    if (value.empty() || isDigit(value[0]) || value[0] == ':' || value.find('~') != std::string_view::npos)
        return std::string(value);
    if (value == base) return "~";
    const std::string_view core = value.substr(0, coreLength(value));
    const std::size_t shorter = std::min(core.size(), base.size());
    const std::size_t common =
        std::size_t(std::mismatch(core.begin(), core.begin() + shorter, base.begin()).first - core.begin());
    const std::size_t dropped = base.size() - common;
    const std::string count = std::to_string(dropped);
    const std::string_view rest = value.substr(common);
    const bool readable = dropped < 100 && !(rest.starts_with(':') || (!rest.empty() && isDigit(rest[0])));
    if (!readable || count.size() >= common) return std::string(value);
    return count + std::string(rest);
}

}  // namespace nerq::sections
