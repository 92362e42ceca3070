/*
 * Table test of splitRequest. Each row gives a request and the raw flag, key, sub-key, options and
 * number expected for it. The edge cases include a bare "_", a trailing comma, an empty key and an
 * empty request.
 */
#include "lang/dictionary/request_syntax.h"

#include <gtest/gtest.h>

#include "lang/dictionary/key_table.h"

namespace nerq::dictionary {
namespace {

struct SplitCase {
    const char* request;
    bool raw;
    const char* key;
    const char* subKey;
    const char* options;
    int number;
};

TEST(RequestSyntax, SplitsAtTheFirstCommaThenAtTheFirstDot) {
    // Expected numbers come from key() for known keys and are 0 for raw requests and for keys that
    // are not in the table.
    const SplitCase cases[] = {
        {"AB1", false, "AB1", "", "", key("AB1")},
        {"AB1,3%", false, "AB1", "", "3%", key("AB1")},
        {"N.D,1", false, "N", "D", "1", key("N")},
        {"K1.X.Y,a,b.c", false, "K1", "X.Y", "a,b.c", key("K1")},
        {"_D", true, "D", "", "", 0},
        {"_D.x,1", true, "D.x", "", "1", 0},
        {"_", true, "", "", "", 0},
        {",V", false, "", "", "V", 0},
        {".D", false, "", "D", "", 0},
        {"d", false, "d", "", "", 0},
        {"W,", false, "W", "", "", key("W")},
        {"", false, "", "", "", 0},
    };
    for (const SplitCase& c : cases) {
        const RequestParts parts = splitRequest(c.request);
        // Each expectation streams the request text, so a failing row can be identified.
        EXPECT_EQ(parts.raw, c.raw) << c.request;
        EXPECT_EQ(parts.key, c.key) << c.request;
        EXPECT_EQ(parts.subKey, c.subKey) << c.request;
        EXPECT_EQ(parts.options, c.options) << c.request;
        EXPECT_EQ(parts.number, c.number) << c.request;
    }
}

}  // namespace
}  // namespace nerq::dictionary
