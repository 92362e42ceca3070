#pragma once
// The handlers of the request evaluator, one per key, grouped by what they answer with.
#include <array>
#include <string>
#include <string_view>

#include "lang/dictionary/key_table.h"
#include "lang/dictionary/request_evaluator.h"
#include "lang/dictionary/request_syntax.h"

namespace nerq::dictionary {

struct RequestCall {
    RequestEvaluator& evaluator;
    const TJwlSection& entry;
    const RequestParts& parts;

    std::string_view options() const { return parts.options; }
    bool hasOption(char c) const { return parts.options.find(c) != std::string_view::npos; }
    std::string raw(std::string_view key) const { return entry.raw(key); }
    // A request to this or another entry, nested under this one.
    std::string ask(const TJwlSection& other, std::string_view request) const {
        return evaluator.evaluate(other, request);
    }
    // The answer of the renderer for this key (article_parts.h).
    std::string rendered() const { return evaluator.parts().render(evaluator, entry, parts.number, parts.options); }
};

using RequestHandler = std::string (*)(const RequestCall&);
using HandlerTable = std::array<RequestHandler, kKeyCount>;

// The stored value; for the keys of forms and headwords with "~" expanded (name_expansion.h).
std::string defaultAnswer(const RequestCall& call);

void addNameHandlers(HandlerTable& table);      // B, BV, K1-K6, KU1-KU6, R, UW, LNM, HYN, IP, PP, SEP
void addListHandlers(HandlerTable& table);      // AB1-AB6, DD, DUB, DUI, DUP, FGG, KTX, KX, L, UR, ZB
void addValueHandlers(HandlerTable& table);     // AA, AUD, CHG, partner values, TM, U, Y, N, PLZ, ...
void addClassHandlers(HandlerTable& table);     // A, G, V, W, WEX, X
void addRenderedHandlers(HandlerTable& table);  // the keys answered by article_parts.h
void addGrammarHandlers(HandlerTable& table);   // ASP, BI, BSP, H, HF, I, INO, K, NOF, PRF, PSS, PX, Q

}  // namespace nerq::dictionary
