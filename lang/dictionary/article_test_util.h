#pragma once
// Test support for the article renderers: entries and expected fragments written in UTF-8,
// Cyrillic letters stored as CP1251 and the rest (German umlauts, "°", "–") as CP1252, as the
// fragments mix both.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "common/text/codepage.h"
#include "lang/dictionary/jwl_sections.h"
#include "lang/dictionary/request_evaluator.h"

namespace nerq::dictionary::testing {

inline std::string mixed(std::string_view utf8) {
    std::string out;
    for (std::size_t i = 0; i < utf8.size();) {
        std::size_t length = 1;
        const auto lead = static_cast<unsigned char>(utf8[i]);
        if (lead >= 0xF0) length = 4;
        else if (lead >= 0xE0) length = 3;
        else if (lead >= 0xC0) length = 2;
        const std::string_view one = utf8.substr(i, length);
        const bool cyrillic = lead == 0xD0 || lead == 0xD1 || one == "№";
        out += text::fromUtf8(one, cyrillic ? text::CodePage::Cyrillic1251 : text::CodePage::Western1252);
        i += length;
    }
    return out;
}

// A dictionary of user entries ("name", "KEY=value\n...") asked through the library's evaluator
// with the article renderers.
class ArticleEntries : public ::testing::Test {
protected:
    void add(std::string_view name, std::string_view lines) {
        std::string body = mixed(lines);
        for (char& c : body)
            if (c == '\n') c = '\r';
        store_.addUserSection(mixed(name), body + "\r");
    }
    std::string ask(std::string_view name, std::string_view request) {
        return evaluate(store_, mixed(name), mixed(request));
    }

    struct Case {
        const char* name;
        const char* request;
        const char* answer;
    };
    void expectAnswers(std::initializer_list<Case> cases) {
        for (const Case& c : cases)
            EXPECT_EQ(text::toUtf8(ask(c.name, c.request), text::CodePage::Western1252),
                      text::toUtf8(mixed(c.answer), text::CodePage::Western1252))
                << c.name << " ? " << c.request;
    }

    TJwlSections store_;
};

}  // namespace nerq::dictionary::testing
