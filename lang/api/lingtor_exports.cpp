// The C boundary: argument checks, buffer rules, and a guard so that no exception leaves.
#include <algorithm>
#include <exception>
#include <string>
#include <string_view>

#include "common/env/message_box.h"
#include "common/text/codepage.h"
#include "lang/api/buffer_copy.h"
#include "lang/api/library.h"
#include "lang/api/lingtor.h"

namespace {

using nerq::api::AppendBuffer;
using nerq::api::Library;

// A null pointer becomes an empty view, so every export reads NULL text or options as an empty
// string.
std::string_view arg(const char* text) { return text ? std::string_view(text) : std::string_view(); }

// Reporting must not throw either: the export is already failing.
void report(const char* exportName, const std::string& text) noexcept {
    // The text is prefixed with "!" and the export's name. An exception from the message sink is
    // swallowed, since report runs inside catch handlers and noexcept functions.
    try {
        nerq::env::messageBox("!" + std::string(exportName) + ": " + text);
    } catch (...) {
    }
}

// Every message shown while an export runs (a missing rule file, a failed call) names the
// library, since it appears inside the caller's program.
template <class Call, class Failed>
std::int32_t guarded(const char* exportName, Call call, Failed failed) noexcept {
    // Sets the caption for every message shown until this call returns, including messages raised
    // inside the engines.
    const nerq::env::CaptionScope caption("lingtor");
    try {
        // Any exception is reported under the export's name; a non-standard one gets a fixed
        // German text.
        return call();
    } catch (const std::exception& error) {
        report(exportName, error.what());
    } catch (...) {
        report(exportName, nerq::text::de("unbekannter Fehler"));
    }
    // failed() writes the empty result; if even that throws, 0 is returned so noexcept is never
    // broken.
    try {
        return failed();
    } catch (...) {
        return 0;
    }
}

// The bounded-copy exports refuse a buffer they cannot write safely.
bool usableBuffer(const char* exportName, const char* dest, std::int32_t destLen) {
    // A null destination or a negative length is reported and nothing is written; destLen 0 is
    // accepted and gets only the zero byte.
    if (dest == nullptr) {
        report(exportName, "kein Zielpuffer");
    } else if (destLen < 0) {
        report(exportName, nerq::text::de("Bereichsfehler: negative Pufferlänge ") + std::to_string(destLen));
    } else {
        return true;
    }
    return false;
}

template <class Compute>
std::int32_t boundedExport(const char* exportName, char* dest, std::int32_t destLen, Compute compute) noexcept {
    return guarded(
        exportName,
        [&] {
            // compute() runs only for a usable buffer, so a bad buffer never starts a
            // transcription.
            if (usableBuffer(exportName, dest, destLen)) nerq::api::boundedCopy(dest, destLen, compute());
            return 0;
        },
        [&] {
            // On an exception the empty result goes through the same bounded copy.
            nerq::api::boundedCopy(dest, destLen, {});
            return 0;
        });
}

}  // namespace

extern "C" {

__attribute__((visibility("default"))) int32_t RussIpa(char* dest, int32_t destLen, const char* text,
                                                         const char* options) {
    return boundedExport("RussIpa", dest, destLen,
                         [&] { return Library::instance().russIpa(arg(text), arg(options)); });
}

__attribute__((visibility("default"))) int32_t AdaptIpa(char* dest, int32_t destLen, const char* code,
                                                          int32_t kind) {
    return guarded(
        "AdaptIpa",
        [&] {
            const std::string result = Library::instance().adaptIpa(arg(code), kind);
            // An empty result is a single zero byte, whatever the length says.
            if (result.empty() && dest != nullptr) {
                dest[0] = '\0';
            } else if (usableBuffer("AdaptIpa", dest, destLen)) {
                nerq::api::boundedCopy(dest, destLen, result);
            }
            return 0;
        },
        [&] {
            nerq::api::boundedCopy(dest, destLen, {});
            return 0;
        });
}

__attribute__((visibility("default"))) int32_t RussAvanesov(char* dest, int32_t destLen, const char* text,
                                                              const char* options) {
    return boundedExport("RussAvanesov", dest, destLen,
                         [&] { return Library::instance().russAvanesov(arg(text), arg(options)); });
}

__attribute__((visibility("default"))) int32_t RussPTModify(char* dest, int32_t destLen, const char* code,
                                                              const char* options, int32_t flags) {
    return boundedExport("RussPTModify", dest, destLen,
                         [&] { return Library::instance().russPtModify(arg(code), arg(options), flags); });
}

__attribute__((visibility("default"))) int32_t getSectionNames(uint8_t noLookup, const char* name, char* dest,
                                                                 int32_t destCap, int32_t /*reserved*/) {
    // Built before guarded so that both the call and the fallback append to the same buffer.
    AppendBuffer buffer(dest, destCap);
    return guarded(
        "getSectionNames",
        [&] {
            // found starts as the caller's name; the library may replace it with the stored
            // spelling, and whatever it then holds is appended.
            std::string found(arg(name));
            const std::int32_t result = Library::instance().sectionNames(noLookup != 0, found);
            buffer.append(found);
            return result;
        },
        [&] {
            buffer.append({});
            // -1 on failure matches the result for a name with no entry.
            return -1;
        });
}

__attribute__((visibility("default"))) int32_t SetDictionaryDir(const char* dir) {
    return guarded(
        "SetDictionaryDir",
        [&] {
            Library::instance().setDictionaryDir(std::string(arg(dir)));
            return 0;
        },
        [] { return 0; });
}

__attribute__((visibility("default"))) int32_t getRuNameParts(const char* /*name*/, char* dest, int32_t destCap) {
    AppendBuffer buffer(dest, destCap);
    return guarded(
        "getRuNameParts",
        [&] {
            buffer.append(Library::instance().nameParts());
            return 0;
        },
        [&] {
            buffer.append({});
            return 0;
        });
}

__attribute__((visibility("default"))) int32_t getRuNameText(const char* name, char* dest, int32_t* cap,
                                                               const char* options) {
    // Without cap there is no capacity to use or to return, so dest is left alone.
    if (cap == nullptr) {
        report("getRuNameText", "keine Pufferangabe");
        return 0;
    }
    AppendBuffer buffer(dest, *cap);
    const std::int32_t length = guarded(
        "getRuNameText",
        [&] {
            std::string text = Library::instance().nameText(arg(name), arg(options));
            // First clamp to what AppendBuffer takes, then cut by two: with *cap 10 a 20-character
            // text becomes 8 characters; with *cap 21 it fits whole, since only a size of *cap or
            // more is cut.
            text.resize(std::min(text.size(), AppendBuffer::kMaxAppend));
            if (text.size() >= std::size_t(std::max(*cap, 0)))
                text.resize(std::size_t(std::max(*cap - 2, 0)));
            buffer.append(text);
            return std::int32_t(text.size());
        },
        [&] {
            buffer.append({});
            return 0;
        });
    *cap = buffer.capacity();
    return length;
}

__attribute__((visibility("default"))) int32_t FreeData(void) {
    // The name tables stay loaded for the life of the library; nothing to release.
    return 0;
}

}  // extern "C"
