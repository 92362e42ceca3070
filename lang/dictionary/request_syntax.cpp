/*
 * Splits a request string into its raw flag, key, sub-key, options and request number, as views
 * into the input without copying it.
 */
#include "lang/dictionary/request_syntax.h"

#include "lang/dictionary/key_table.h"

namespace nerq::dictionary {

RequestParts splitRequest(std::string_view request) {
    RequestParts parts;
    std::string_view head = request;
    if (const std::size_t comma = request.find(','); comma != std::string_view::npos) {
        head = request.substr(0, comma);
        parts.options = request.substr(comma + 1);
    }
    if (head.starts_with('_')) {
        // In a raw request the "." stays in the key and the number stays 0. Example: "_D.x,1"
        // gives key "D.x" and options "1".
        parts.raw = true;
        parts.key = head.substr(1);
        return parts;
    }
    // The "." is searched for only in the part before the comma, so dots in the options stay
    // there. Example: "K1.X.Y,a,b.c" gives key "K1", sub-key "X.Y" and options "a,b.c".
    if (const std::size_t dot = head.find('.'); dot != std::string_view::npos) {
        parts.subKey = head.substr(dot + 1);
        head = head.substr(0, dot);
    }
    parts.key = head;
    parts.number = requestNumber(head);
    return parts;
}

}  // namespace nerq::dictionary
