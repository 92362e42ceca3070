#include "player/book/option_words.h"

#include <optional>

#include "common/env/decimal_text.h"
#include "player/book/key_fault.h"
#include "player/book/problem_type.h"

namespace nerq::player {
namespace {

// One character, or its decimal code 0..255.
std::optional<char> markCharacter(std::string_view value) {
    if (value.size() == 1) return value[0];
    const auto code = env::parseDecimal(value);
    if (!code || *code < 0 || *code > 255) return std::nullopt;
    return static_cast<char>(*code);
}

char checkedMark(std::string_view value, std::string_view allowed, int fault) {
    const auto mark = markCharacter(value);
    if (!mark || allowed.find(*mark) == std::string_view::npos) fail(fault);
    return *mark;
}

int timeValue(std::string_view value, OptionLevel level) {
    const auto time = env::parseDecimal(value);
    if (!time || *time < -1'000'000 || *time > 1'000'000) fail(kKeyBadTime);
    if (*time >= 0) return static_cast<int>(*time);
    if (level == OptionLevel::Problem) fail(kKeyNegativeTime);
    return static_cast<int>(-*time);
}

}  // namespace

std::vector<std::string> headerWords(std::string_view text) {
    std::string joined;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == ' ') {
            const std::size_t nextWord = text.find_first_not_of(' ', i);
            const bool beforeEquals = nextWord != std::string_view::npos && text[nextWord] == '=';
            const bool afterEquals = !joined.empty() && joined.back() == '=';
            if (beforeEquals || afterEquals) continue;
        }
        joined += c;
    }
    std::vector<std::string> words;
    std::size_t start = 0;
    while ((start = joined.find_first_not_of(' ', start)) != std::string::npos) {
        const std::size_t end = std::min(joined.find(' ', start), joined.size());
        words.push_back(joined.substr(start, end - start));
        start = end;
    }
    return words;
}

void applyOption(std::string_view word, int type, ProblemOptions& options, OptionLevel level) {
    const std::size_t equals = word.find('=');
    if (equals == std::string_view::npos || type == kTypeText) fail(kKeyBadOption);
    const std::string_view name = word.substr(0, equals);
    const std::string_view value = word.substr(equals + 1);
    if (name == "time") {
        options.time = timeValue(value, level);
    } else if (name == "sep") {
        if (!isListType(type)) fail(kKeySeparatorNotForType);
        options.separator = checkedMark(value, " ,;|", kKeyBadSeparator);
    } else if (name == "pos") {
        if (withoutRussian(type) == kTypeKey) fail(kKeyOptionForKeyPage);
        options.positive = checkedMark(value, "!\"^", kKeyBadPositiveMark);
    } else if (name == "neg") {
        if (withoutRussian(type) == kTypeKey) fail(kKeyOptionForKeyPage);
        options.negative = checkedMark(value, "'?~", kKeyBadNegativeMark);
    } else {
        fail(kKeyBadOption);
    }
    if (options.positive == options.negative) fail(kKeyMarksEqual);
}

}  // namespace nerq::player
