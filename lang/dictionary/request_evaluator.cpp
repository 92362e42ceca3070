/*
 * Answers requests about an entry. evaluate() bounds the recursion depth and, at the outermost
 * level only, turns exceptions into an empty or diagnostic answer. answer() splits the request,
 * returns raw values directly, and redirects a request from an entry with a reference according to
 * a per-key table; otherwise it calls the handler registered for the key. Both tables are built
 * once, on first use. Handlers ask nested questions through the one shared evaluator, so the depth
 * counter covers every nested request.
 */
#include "lang/dictionary/request_evaluator.h"

#include <exception>

#include "lang/dictionary/jwl_sections.h"
#include "lang/dictionary/request_handlers.h"

namespace nerq::dictionary {
namespace {

// Where a request goes when the entry refers to another entry (R).
enum class Referred : unsigned char {
    ToReference,      // the whole request is asked of the reference entry
    OwnOrEmpty,       // the entry's own value, if it has one; else empty
    Own,              // the entry itself
    Empty,            // always empty
};

// Keys that are not listed send the whole request on to the reference entry.
std::array<Referred, kKeyCount> referredTable() {
    std::array<Referred, kKeyCount> table{};
    table.fill(Referred::ToReference);
    for (const int n : {key("AB"), key("AD"), key("AH"), key("AU"), key("AW"), key("AZ"), key("BV"), key("FGG"),
                        key("FQ"), key("FW"), key("HE"), key("NE"), key("R")})
        table[std::size_t(n)] = Referred::OwnOrEmpty;
    // AUD without an own value still takes its fallback on the entry itself.
    for (const int n : {key("AUD"), key("AQ"), key("B"), key("CHG"), key("D"), key("K"), key("PT"), key("RAW"),
                        key("W")})
        table[std::size_t(n)] = Referred::Own;
    // N is always empty for an entry that refers to another.
    table[std::size_t(key("N"))] = Referred::Empty;
    return table;
}

HandlerTable handlerTable() {
    HandlerTable table;
    // Every key starts with defaultAnswer; the add functions run in this order, so a key set by
    // two of them keeps the later handler.
    table.fill(defaultAnswer);
    addNameHandlers(table);
    addListHandlers(table);
    addValueHandlers(table);
    addClassHandlers(table);
    addRenderedHandlers(table);
    addGrammarHandlers(table);
    return table;
}

// The destructor decrements even when answer() throws, so the counter is correct for the next
// request.
class DepthScope {
public:
    explicit DepthScope(int& depth) : depth_(depth) { ++depth_; }
    ~DepthScope() { --depth_; }
    DepthScope(const DepthScope&) = delete;
    DepthScope& operator=(const DepthScope&) = delete;

private:
    int& depth_;
};

}  // namespace

std::string RequestEvaluator::evaluate(const TJwlSection& entry, std::string_view request) {
    // At the limit the answer is text naming the request, not an exception.
    if (depth_ >= kMaxDepth) return std::string(kTooDeepText) + " " + std::string(request);
    const DepthScope scope(depth_);
    // Only the outermost call catches, so an error deep inside unwinds the whole request and the
    // top answer becomes empty or the diagnostic.
    if (depth_ > 1) return answer(entry, request);
    try {
        return answer(entry, request);
    } catch (const std::exception& error) {
        // A block of the dictionary that cannot be read, memory running out: no answer.
        return entry.store().diagnostics() ? "QrvJwlSrv: " + std::string(error.what()) : std::string();
    }
}

std::string RequestEvaluator::answer(const TJwlSection& entry, std::string_view request) {
    static const HandlerTable handlers = handlerTable();
    static const std::array<Referred, kKeyCount> referred = referredTable();

    const RequestParts parts = splitRequest(request);
    // Raw requests bypass reference redirection and handlers alike.
    if (parts.raw) return entry.raw(parts.key);
    // Number 0 marks a request that did not split into a known key; the diagnostic is shown only
    // when the store enables diagnostics.
    if (parts.number == 0)
        return entry.store().diagnostics() ? std::string(kInvalidRequestText) + std::string(request) : std::string();

    // A reference to the entry itself is ignored and the entry is answered directly.
    if (const JwlSection reference = entry.referenceEntry(); reference && reference.get() != &entry) {
        switch (referred[std::size_t(parts.number)]) {
        // Re-enters evaluate(), so the depth limit also bounds chains of references.
        case Referred::ToReference: return evaluate(*reference, request);
        case Referred::OwnOrEmpty:
            if (!entry.has(parts.key)) return {};
            break;
        case Referred::Own: break;
        case Referred::Empty: return {};
        }
    }
    const RequestCall call{*this, entry, parts};
    return handlers[std::size_t(parts.number)](call);
}

std::string TJwlSection::keyValue(std::string_view request) const { return requestEvaluator().evaluate(*this, request); }

// One evaluator for the whole program, shared by every store and every nested request.
RequestEvaluator& requestEvaluator() {
    static RequestEvaluator evaluator;
    return evaluator;
}

std::string evaluate(TJwlSections& store, std::string_view name, std::string_view request) {
    // An empty name answers empty without creating an entry; lookup and evaluation errors become
    // the diagnostic or an empty answer.
    if (name.empty()) return {};
    try {
        const JwlSection entry = store.findOrCreate(name);
        return requestEvaluator().evaluate(*entry, request);
    } catch (const std::exception& error) {
        return store.diagnostics() ? "QrvJwlSrv: " + std::string(error.what()) : std::string();
    }
}

}  // namespace nerq::dictionary
