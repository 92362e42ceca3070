/*
 * Checks parseMeanings by comparing describeMeanings' text of the resulting tree with expected
 * strings. Table cases cover well-formed markup and each error message together with the rest of
 * the text it reports. Further tests cover a zero byte ending the text, the bracket depth limit
 * and very long lists of alternatives and variants. Markup and expectations are written in UTF-8:
 * de turns them into the parser's CP1252, and utf8 turns the description back for comparison.
 */
#include "lang/dictionary/meaning_parser.h"

#include <gtest/gtest.h>

#include <string>

#include "common/text/codepage.h"
#include "common/text/text_test_util.h"

namespace nerq::dictionary {
namespace {

using text::de;

// The tree description comes back in CP1252, so it is converted before it is compared with the
// UTF-8 literals of the tables.
std::string utf8(std::string_view cp1252) { return text::toUtf8(cp1252, text::CodePage::Western1252); }

// The error text as the parser appends it.
std::string error(std::string_view message, std::string_view rest) {
    // Builds the exact string the parser appends, so a test checks message and rest at once:
    // error("unpaarige runde Klammer", ") b") gives "\r\nunpaarige runde Klammer bei: \r\n) b"
    // (after conversion).
    return "\r\n" + de(message) + " bei: \r\n" + de(rest);
}

struct TreeCase {
    const char* markup;  // UTF-8; "\x02" is the Aktionsart marker
    const char* tree;    // describeMeanings, UTF-8
};

// Blanks around separators stay in the pieces ("Haus † Heim" keeps 'Haus '), and an empty text
// gives an empty tree without errors.
TEST(MeaningParser, BuildsTheTree) {
    const TreeCase cases[] = {
        {"Haus†Heim‡Gebäude", "'Haus' † 'Heim' ‡ 'Gebäude'"},
        {"Haus † Heim ‡ Gebäude", "'Haus ' † 'Heim ' ‡ 'Gebäude'"},
        {"‡laufen", "‡ 'laufen'"},
        {"", ""},
        {"a‡", "'a' ‡ "},
        {"(ugs.) laufen", "(ugs.)@0_ 'laufen'"},
        {"gehen † (ugs.)laufen", "'gehen ' † (ugs.)@1 'laufen'"},
        {"laufen (sehr (ugs.)) weg", "'laufen ' (sehr (ugs.)) ' weg'"},
        {"[sehr /]gut", "['sehr '/]? 'gut'"},
        {"[/sehr] gut", "[/'sehr']? ' gut'"},
        {"[a/b|c]", "['a'/'b'|'c']"},
        {"[a/ b]", "['a'/' b']"},
        {"[a/[b/c]] d", "['a'/['b'/'c']] ' d'"},
        {"x []", "'x ' []?"},
        {"[a (alt)/b]", "['a ' (alt)/'b']"},
        // A group: the leading comment belongs to the first variant, the closing one to the
        // last; the others hold copies (@-1).
        {"(ugs.) {a † b} (alt) † c", "(ugs.)@0_ 'a ' _(alt)@-1_ † (ugs.)@-1_ 'b' _(alt)@1_ † 'c'"},
        {"{a † b}(alt)", "'a ' (alt)@-1 † 'b' (alt)@1"},
        {"{a † b} † c", "'a ' † 'b' † 'c'"},
        {"\x02[beginnen/anfangen] \x02zu arbeiten", "<['beginnen'/'anfangen']_> 'zu arbeiten'"},
        {"\002einmal\x02 (ugs.) klopfen", "<'einmal'>_ (ugs.)@0_ 'klopfen'"},
        // Escapes give the character; RTF escapes and control words stay.
        {"a\\/b \\(c\\) \\[d\\] e\\|f \\†", "'a/b (c) [d] e|f †'"},
        {"\\\\ \\{x\\} a\\~b \\-c \\_d", "'\\\\ \\{x\\} a\\~b \\-c \\_d'"},
        {"\\cchs204 x\\cchs0 y \\super 2\\nosupersub z\\softline w\\lang1031 v",
         "'\\cchs204 x\\cchs0 y \\super 2\\nosupersub z\\softline w\\lang1031 v'"},
        {"a¦b", "'a¦b'"},
    };
    // Each markup must give its tree and leave errors empty; the markup is streamed with a failure
    // so the failing case can be found.
    for (const auto& c : cases) {
        const auto s = parseMeanings(de(c.markup));
        EXPECT_EQ(utf8(describeMeanings(*s)), c.tree) << c.markup;
        EXPECT_EQ(s->errors, "") << c.markup;
    }
}

// leadingEmpty is set only when the text begins with the meaning separator, not when one follows
// text.
TEST(MeaningParser, LeadingSeparatorIsRemembered) {
    EXPECT_TRUE(parseMeanings(de("‡ a"))->leadingEmpty);
    EXPECT_FALSE(parseMeanings(de("a ‡ b"))->leadingEmpty);
}

struct ErrorCase {
    const char* markup;
    const char* tree;  // what was read before the error
    const char* message;
    const char* rest;  // the text from the error on
};

// The tree column is what stays in the structure after the first error. For backslash errors the
// expected tree is empty, even when text such as "a" comes before the backslash.
TEST(MeaningParser, ReportsEachErrorWithTheRestOfTheText) {
    const ErrorCase cases[] = {
        {"(ugs. laufen", "", "unpaarige Klammer \"(\"", "(ugs. laufen"},
        {"laufen (ugs.", "'laufen '", "unpaarige Klammer \"(\"", "(ugs."},
        {"a}", "'a'", "} ohne zugehörige öffnende Klammer {", "}"},
        {"{a † b", "'a ' † 'b'", "fehlende schließende Klammer \"}\"", ""},
        {"{a † b ‡ c}", "'a ' † 'b '", "fehlende schließende Klammer \"}\"", "‡ c}"},
        {"{a † {b}}", "'a ' † ", "{...} dürfen nicht geschachtelt sein", "{b}}"},
        {"\002abc", "<'abc'>", "unpaarige Aktionsarttext-Markierung #2", "\002abc"},
        {"{a} x", "'a'", "( erwartet nach }", " x"},
        {"{a}x", "'a'", "( erwartet nach }", "x"},
        {"{a} (b) c", "'a' _(b)@0_", "nach {...} (...) kann nur † oder ‡ folgen", "c"},
        {"a/b", "'a'", "† ‡ oder Ende erwartet", "/b"},
        {"a]", "'a'", "† ‡ oder Ende erwartet", "]"},
        {"a \x02", "'a'", "† ‡ oder Ende erwartet", " \x02"},
        {"[a † b]", "['a ']", "] erwartet (oder statt [...] muss {...} verwendet werden)", "† b]"},
        {"[a/b", "['a'/'b']", "] erwartet (oder statt [...] muss {...} verwendet werden)", ""},
        {"a\\q", "", "unerlaubte Verwendung von Backslash \\", "\\q"},
        {"a\\", "", "unerlaubte Verwendung von Backslash \\", "\\"},
        {"a\\pard x", "", "unerlaubte Verwendung von Backslash \\", "\\pard x"},
        {"a) b", "'a'", "unpaarige runde Klammer", ") b"},
        {"a {b}", "'a '",
         "Geschweifte Klammer } nur am Anfang oder nach ‡ (und ggf. folgender Klammerbemerkung) erlaubt", "{b}"},
        {"a ‡ b) c", "'a ' ‡ 'b'", "unpaarige runde Klammer", ") c"},
    };
    // Every case must append exactly one error text: message and rest, each in the parser's
    // encoding.
    for (const auto& c : cases) {
        const auto s = parseMeanings(de(c.markup));
        EXPECT_EQ(utf8(describeMeanings(*s)), c.tree) << c.markup;
        EXPECT_EQ(s->errors, error(c.message, c.rest)) << c.markup;
    }
}

// The ")" after the zero byte would otherwise be an unpaired parenthesis; the expected empty error
// text shows that reading stops at the zero byte.
TEST(MeaningParser, TextEndsAtAZeroByte) {
    const auto s = parseMeanings(std::string("a\0)", 3));
    EXPECT_EQ(describeMeanings(*s), "'a'");
    EXPECT_EQ(s->errors, "");
}

// Bad input of any size: the parse ends in time and without exhausting the stack.
TEST(MeaningParser, DeepNestingIsAnErrorNotACrash) {
    // 1000 opening brackets exceed kMaxBracketDepth; the error rest starts at the 101st bracket,
    // so it is deep.substr(100).
    const std::string deep = std::string(1000, '[') + "a" + std::string(1000, ']');
    const auto s = parseMeanings(deep);
    EXPECT_EQ(s->errors, error("Klammern [...] zu tief geschachtelt (mehr als 100 Ebenen)", deep.substr(100)));

    // Exactly kMaxBracketDepth levels are still accepted.
    const std::string allowed = std::string(100, '[') + "a" + std::string(100, ']');
    EXPECT_EQ(parseMeanings(allowed)->errors, "");

    // This markup nests 1000 parentheses and no error is expected, with one meaning whose first
    // variant has two pieces: the text 'a ' and the outer comment.
    const std::string parentheses = "a " + std::string(1000, '(') + "b" + std::string(1000, ')');
    const auto p = parseMeanings(parentheses);
    EXPECT_EQ(p->errors, "");
    ASSERT_EQ(p->meanings.size(), 1u);
    EXPECT_EQ(p->meanings[0]->variants[0]->pieces.size(), 2u);
}

// 100000 alternatives in one bracket must parse without error and all be kept in one alternative
// piece.
TEST(MeaningParser, ManyAlternativesAndVariants) {
    std::string many = "[";
    for (int i = 0; i < 100000; ++i) many += (i ? "/a" : "a") + std::to_string(i);
    many += "]";
    const auto s = parseMeanings(many);
    EXPECT_EQ(s->errors, "");
    // dynamic_cast on a reference throws if the first piece is not an alternative set, which fails
    // the test.
    const auto& alternat = dynamic_cast<const TDePieceAlternat&>(s->meanings[0]->variants[0]->pieces.piece(0));
    EXPECT_EQ(alternat.alternatives().size(), 100000u);

    std::string variants;
    // Every tenth step (i % 10 == 0) writes "y‡": 10000 meaning separators for i = 0, 10, … 99990,
    // hence 10001 meanings; the text ends in "†", an empty last variant.
    for (int i = 0; i < 100000; ++i) variants += i % 10 ? "x\x86" : "y\x87";
    const auto v = parseMeanings(variants);
    EXPECT_EQ(v->errors, "");
    EXPECT_EQ(v->meanings.size(), 10001u);
}

}  // namespace
}  // namespace nerq::dictionary
