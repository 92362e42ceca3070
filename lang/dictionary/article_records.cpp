/*
 * Decodes five-character YYMDD dates and splits the T record into author, date and status.
 * Example: "NQ 09A15 1" gives the author "NQ", the date "09A15", which formats to "15.10.2009"
 * because 'A' is month 10, and the status "1".
 */
#include "lang/dictionary/article_records.h"

#include "common/text/case_map.h"
#include "lang/dictionary/article_fragments.h"
#include "lang/dictionary/request_evaluator.h"

namespace nerq::dictionary {

std::optional<std::string> formattedDate(std::string_view yymdd) {
    if (yymdd.size() != 5) return std::nullopt;
    const char m = text::westUpper(yymdd[2]);
    // Months 1 to 9 are digits and 10 to 12 are "A" to "C", case-insensitive; anything else gives
    // 0 and fails the date.
    const int month = m >= '1' && m <= '9' ? m - '0' : m >= 'A' && m <= 'C' ? 10 + m - 'A' : 0;
    if (month == 0) return std::nullopt;
    return std::string(yymdd.substr(3, 2)) + "." + std::to_string(month) + ".20" + std::string(yymdd.substr(0, 2));
}

std::string renderRecord(RequestEvaluator& evaluator, const TJwlSection& entry, std::string_view options) {
    std::string record = entry.raw("T");
    // The "X " fallback is used only for an unchanged entry, one whose CHG evaluates to empty. Its
    // date is taken from U.
    if (record.empty() && evaluator.evaluate(entry, "CHG").empty()) record = "X " + evaluator.evaluate(entry, "U");
    if (options.empty()) return record;
    const std::size_t firstBlank = record.find(' ');
    const std::string author = record.substr(0, firstBlank);
    std::string date;
    if (firstBlank != std::string::npos) {
        const std::size_t secondBlank = record.find(' ', firstBlank + 1);
        // The date is the text between the first and second blank, or up to the end. A record
        // without a blank has an empty date.
        date = record.substr(firstBlank + 1, secondBlank == std::string::npos ? std::string::npos : secondBlank - firstBlank - 1);
    }
    // Only the first option character selects the part; "F" may stand anywhere in the options.
    switch (options.front()) {
    case 'B': return author;
    case 'D':
        if (!hasOption(options, 'F')) return date;
        if (const std::optional<std::string> formatted = formattedDate(date)) return *formatted;
        return "?" + date + "?";
    // The status is the last character, and it is empty when the record ends in a blank.
    case 'S': return record.empty() || record.back() == ' ' ? std::string() : std::string(1, record.back());
    default: return record;
    }
}

}  // namespace nerq::dictionary
