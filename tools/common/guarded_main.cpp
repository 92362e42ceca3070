/*
 * Runs a tool's body inside a catch-all: memory exhaustion, standard exceptions and anything else
 * are each reported once on standard error, and the failure exit code is returned.
 */
#include "tools/common/guarded_main.h"

#include <cstdio>
#include <exception>
#include <string>

#include "common/text/codepage.h"

namespace nerq::tools {
namespace {

void report(std::string_view tool, std::string_view message) noexcept {
    // Converting the message can itself throw, so a failure here falls back to the fixed
    // unknown-error line and report stays noexcept.
    try {
        // Our errors carry CP1252, the standard library's ASCII or a UTF-8 path.
        const std::string text = text::toDisplayUtf8(message, text::CodePage::Western1252);
        std::fprintf(stderr, "%.*s: %s\n", int(tool.size()), tool.data(), text.c_str());
    } catch (...) {
        std::fprintf(stderr, "%.*s: unbekannter Fehler\n", int(tool.size()), tool.data());
    }
}

}  // namespace

int runGuarded(std::string_view tool, int failureExit, const std::function<int()>& body) noexcept {
    try {
        return body();
    } catch (const std::bad_alloc&) {
        report(tool, "zu wenig Arbeitsspeicher");
    } catch (const std::exception& error) {
        report(tool, error.what());
    } catch (...) {
        report(tool, "unbekannter Fehler");
    }
    return failureExit;
}

}  // namespace nerq::tools
