// First names of a name entry (its O), each with the gender remark unless it has one.
#include "lang/dictionary/article_fragments.h"
#include "lang/dictionary/article_parts.h"
#include "lang/dictionary/article_prose.h"
#include "lang/dictionary/link_options.h"
#include "lang/dictionary/request_evaluator.h"
#include "lang/dictionary/russian_literal.h"

namespace nerq::dictionary {

// Splits O into lines on CR or LF and skips empty ones, so CRLF pairs leave no blank names. Each
// name becomes a viewer link when options are given. It gets the male remark when the gender code
// starts with m or M, otherwise the female one (also when there is no code), unless the name
// already ends with ')'.
std::string renderFirstNames(RequestEvaluator& evaluator, const TJwlSection& entry, std::string_view options) {
    const std::string value = entry.raw("O");
    const std::optional<std::string> gender = evaluator.parts().genderCode(entry);
    const bool male = gender && !gender->empty() && ((*gender)[0] == 'm' || (*gender)[0] == 'M');
    const std::string remark = male ? ru(" (мужск\\acu ое \\gra имя)") : ru(" (ж\\acu енское \\gra имя)");
    std::vector<std::string> names;
    std::size_t begin = 0;
    // The loop runs while begin <= size, so a last line without a break is still taken; begin
    // becomes size+1 after it, which ends the loop.
    while (begin <= value.size()) {
        std::size_t end = value.find_first_of("\r\n", begin);
        if (end == std::string::npos) end = value.size();
        const std::string line = value.substr(begin, end - begin);
        begin = end + 1;
        if (line.empty()) continue;
        std::string shown = options.empty() ? line : viewerLink(line, "," + std::string(options));
        if (!line.ends_with(')')) shown += remark;
        names.push_back(std::move(shown));
    }
    return joinItems(names, ", ", ", ");
}

}  // namespace nerq::dictionary
