// The .reg text: what is written comes back byte for byte, and foreign or damaged text is read
// as far as it makes sense, never with a crash or a hang.
#include <gtest/gtest.h>

#include <cctype>
#include <random>
#include <string>

#include "common/registry/hive_text.h"

namespace nerq::registry {
namespace {

// Every byte value 0 to 255 once, in order, so it covers NUL, control bytes, quotes, backslashes
// and bytes above 0x7F.
std::string allBytes() {
    std::string bytes;
    for (int b = 0; b < 256; ++b) bytes += char(b);
    return bytes;
}

// Text to hive and back to text, which is the writer's form of whatever the parser kept. Written
// text must be a fixed point of it.
std::string canonical(std::string_view text) { return hiveToText(hiveFromText(text)); }

// Compares recursively. Values are looked up by name through findValue and children by their
// folded map key. A failing ASSERT leaves only the current call of this helper.
void expectSameHive(const Key& expected, const Key& actual) {
    EXPECT_EQ(expected.name, actual.name);
    ASSERT_EQ(expected.values.size(), actual.values.size()) << expected.name;
    for (const auto& [folded, value] : expected.values) {
        const NamedValue* other = findValue(actual, value.name);
        ASSERT_NE(other, nullptr) << value.name;
        EXPECT_EQ(other->name, value.name);
        EXPECT_EQ(other->value, value.value) << value.name;
    }
    ASSERT_EQ(expected.children.size(), actual.children.size()) << expected.name;
    for (const auto& [folded, child] : expected.children) {
        const auto other = actual.children.find(folded);
        ASSERT_NE(other, actual.children.end()) << child->name;
        expectSameHive(*child, *other->second);
    }
}

// Hard cases: '%', '[' and ']' in key names; a value name of all nonzero bytes; "@" as a name next
// to the default value ""; a three-byte dword; type 7 and type 0xFFFFFFFF; and a string with a
// NUL.
TEST(RegText, EveryByteAndTypeSurvivesTheFileAndTheFileIsAscii) {
    Hive hive;
    // The length 7 is given explicitly so the string keeps all its bytes; "%41" here must come
    // back literally, not as a decoded escape.
    const KeyPath odd = {"Soft ware", std::string("\x01]%41[\xFC", 7), "x86", "%"};
    hive.setValue(odd, "", Value::string(allBytes()));
    hive.setValue(odd, allBytes().substr(1), Value::string("line 1\r\nline 2\n\"quoted\" \\ end\\"));
    // A value literally named "@" must stay apart from the default value, whose name is empty.
    hive.setValue(odd, "@", Value::string(""));
    hive.setValue({"Types"}, "dword", Value::dword(0xDEADBEEF));
    // Dword data of three bytes, not four, must still come back byte for byte.
    hive.setValue({"Types"}, "short dword", Value{Type::Dword, "\x01\x02\x03"});
    hive.setValue({"Types"}, "binary", Value{Type::Binary, allBytes()});
    hive.setValue({"Types"}, "multi", Value{Type(7), std::string("a\0b\0\0", 5)});
    hive.setValue({"Types"}, "odd type", Value{Type(0xFFFFFFFF), ""});
    hive.setValue({"Types"}, "string type as hex", Value{Type::String, std::string("A\0", 2)});
    // Keys without values must survive; the writer gives each child key its own section.
    hive.create({"Empty", "Deeper"});

    const std::string text = hiveToText(hive);
    // Only newline and printable ASCII may appear in the output, so tabs, CR and bytes above 0x7E
    // all have to be escaped.
    for (char c : text) EXPECT_TRUE(c == '\n' || (c >= 0x20 && c < 0x7F)) << int(c);
    expectSameHive(hive.root(), hiveFromText(text).root());
    EXPECT_EQ(text, canonical(text));
}

TEST(RegText, KeyNamesThatLookLikeEscapesStayAsTheyAre) {
    // "\x86" in a key path is a separator and a key named "x86", never the byte 0x86.
    const Hive hive = hiveFromText("REGEDIT4\n[Software\\x86\\%zz\\100%]\n@=\"v\"\n");
    // A percent sign not followed by two hex digits is kept literally, both in "%zz" and in the
    // trailing "100%".
    EXPECT_NE(hive.find({"Software", "x86", "%zz", "100%"}), nullptr);
}

// This text mixes CRLF ends, spaces around the name and "=", a trailing space, upper-case DWORD, a
// backslash continuation, empty hex data, a value set and then deleted, a "#" comment, and a key
// created and then removed.
TEST(RegText, ForeignFilesAreRead) {
    const std::string windowsFile =
        "Windows Registry Editor Version 5.00\r\n"
        "\r\n"
        "; written by hand\r\n"
        "[Software\\Nerq]\r\n"
        "  \"Path\" = \"C:\\\\Kurs\\\\\" \r\n"
        "@=\"default\"\r\n"
        "\"Number\"=DWORD:0000002A\r\n"
        "\"List\"=hex(7):61,00,62,00,\\\r\n"
        "  00,00\r\n"
        "\"Bin\"=hex:\r\n"
        "\"Gone\"=\"x\"\r\n"
        "\"Gone\"=-\r\n"
        "#some other tool's line\r\n"
        "[Software\\Nerq\\Old]\r\n"
        "[-Software\\Nerq\\Old]\r\n";
    // The header becomes REGEDIT4 and the value-less parent [Software] gets its own section.
    // Values come out without case in order (@, Bin, List, Number, Path), the dword is in lower
    // case and the continued hex(7) line is joined; "Gone" and "Old" are gone.
    EXPECT_EQ(canonical(windowsFile),
              "REGEDIT4\n\n"
              "[Software]\n\n"
              "[Software\\Nerq]\n"
              "@=\"default\"\n"
              "\"Bin\"=hex:\n"
              "\"List\"=hex(7):61,00,62,00,00,00\n"
              "\"Number\"=dword:0000002a\n"
              "\"Path\"=\"C:\\\\Kurs\\\\\"\n\n");
}

TEST(RegText, Utf16FilesAreReadAsUtf8) {
    const std::u16string text = u"\uFEFFWindows Registry Editor Version 5.00\r\n[A]\r\n@=\"K\u00fcrs \u0434\"\r\n";
    std::string bytes;
    // Each UTF-16 unit is stored low byte first, which gives UTF-16LE starting with its byte order
    // mark.
    for (char16_t unit : text) bytes += {char(unit & 0xFF), char(unit >> 8)};
    const RegDocument document = parseRegText(bytes);
    EXPECT_TRUE(document.hasHeader);
    ASSERT_EQ(document.sections.size(), 1u);
    EXPECT_EQ(document.sections[0].entries.at(0).value->data, "K\xC3\xBC" "rs \xD0\xB4");
}

// An empty expected means the whole input line is dropped and reported; otherwise the line is read
// and written back as given.
struct DamagedCase {
    const char* what;
    std::string input;     // after "REGEDIT4\n[K]\n"
    std::string expected;  // the values of [K] before the "z" that follows, as written back
};

// gtest prints the case's description instead of the raw bytes of its input.
void PrintTo(const DamagedCase& c, std::ostream* out) { *out << c.what; }

class DamagedLines : public ::testing::TestWithParam<DamagedCase> {};

TEST_P(DamagedLines, AreDroppedAndReportedAndTheRestIsKept) {
    const std::string text = "REGEDIT4\n[K]\n" + GetParam().input + "\n\"z\"=\"ok\"\n";
    EXPECT_EQ(canonical(text), "REGEDIT4\n\n[K]\n" + GetParam().expected + "\"z\"=\"ok\"\n\n");
    const auto skipped = parseRegText(text).skipped;
    if (GetParam().expected.empty()) {
        ASSERT_EQ(skipped.size(), 1u);
        EXPECT_EQ(skipped[0].number, 3u);
        EXPECT_EQ(skipped[0].text, GetParam().input);
    } else {
        EXPECT_TRUE(skipped.empty()) << "what is kept is not reported";
    }
}

// Inside the strings, \" is itself an escape, so "C:\" leaves the data unclosed. A hex line that
// continues into a value line keeps its bytes so far, and the next line is still read on its own.
INSTANTIATE_TEST_SUITE_P(
    RegText, DamagedLines,
    ::testing::Values(
        DamagedCase{"missing closing quote of the data", "\"a\"=\"abc", ""},
        DamagedCase{"missing closing quote of the name", "\"a=\"abc\"", ""},
        DamagedCase{"escaped closing quote", "\"a\"=\"C:\\\"", ""},
        DamagedCase{"text after the data", "\"a\"=\"x\" y", ""},
        DamagedCase{"no equals sign", "\"a\" \"x\"", ""},
        DamagedCase{"unknown data form", "\"a\"=str(2):\"x\"", ""},
        DamagedCase{"dword too long", "\"a\"=dword:123456789", ""},
        DamagedCase{"dword not hex", "\"a\"=dword:12g4", ""},
        DamagedCase{"dword empty", "\"a\"=dword:", ""},
        DamagedCase{"hex byte not hex", "\"a\"=hex:41,4g", ""},
        DamagedCase{"hex byte too long", "\"a\"=hex:411", ""},
        DamagedCase{"hex empty item", "\"a\"=hex:41,,42", ""},
        DamagedCase{"hex type unclosed", "\"a\"=hex(7:41", ""},
        DamagedCase{"hex without colon", "\"a\"=hex 41", ""},
        DamagedCase{"unknown escapes are kept as written", "\"a\"=\"C:\\Kurs\\q \\x \\xzz\"",
                    "\"a\"=\"C:\\\\Kurs\\\\q \\\\x \\\\xzz\"\n"},
        DamagedCase{"one hex digit after \\x", "\"a\"=\"\\x4!\"", "\"a\"=\"\\x04!\"\n"},
        DamagedCase{"backslash at the line end", "\"a\"=\"x\\", ""},
        DamagedCase{"continuation into a line of another kind", "\"a\"=hex:41,\\", "\"a\"=hex:41\n"},
        DamagedCase{"NUL bytes in a line", std::string("\"a\0\"=\"\0\"", 8), "\"a\\x00\"=\"\\x00\"\n"}),
    [](const auto& test) {
        std::string name;
        // Parameter names may hold only letters, digits and '_'. The cast keeps isalnum away from
        // negative char values.
        for (char c : std::string(test.param.what)) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

TEST(RegText, ValuesAfterADamagedKeyLineDoNotLandInTheKeyBefore) {
    const std::string text = "REGEDIT4\n[A]\n\"a\"=\"1\"\n[B\n\"b\"=\"2\"\n[C]\n\"c\"=\"3\"\n";
    EXPECT_EQ(canonical(text), "REGEDIT4\n\n[A]\n\"a\"=\"1\"\n\n[C]\n\"c\"=\"3\"\n\n");
    const auto skipped = parseRegText(text).skipped;
    ASSERT_EQ(skipped.size(), 2u);
    EXPECT_EQ(skipped[0].number, 4u);
    EXPECT_EQ(skipped[1].number, 5u);
}

TEST(RegText, CommentsBlankLinesAndTheHeaderAreNotReported) {
    EXPECT_TRUE(parseRegText("REGEDIT4\r\n\r\n; note\n  # other tool\n[A]\n@=\"1\"\n").skipped.empty());
    const auto skipped = parseRegText("[A]\nREGEDIT4\n").skipped;
    ASSERT_EQ(skipped.size(), 1u) << "a header is one only on the first line";
    EXPECT_EQ(skipped[0].number, 2u);
}

TEST(RegText, ASkippedLineIsDescribedInAsciiAndShortened) {
    // The line is shown as a .reg string: quotes become \" and byte 0xFF becomes \xff. A
    // 100-character line is cut to 60 characters followed by " ...".
    EXPECT_EQ(describeSkippedLine("/h/user.reg", {7, "\"a\"=\xff"}), "/h/user.reg, Zeile 7: \"\\\"a\\\"=\\xff\"");
    EXPECT_EQ(describeSkippedLine("f", {1, std::string(100, 'x')}), "f, Zeile 1: \"" + std::string(60, 'x') + "\" ...");
}

TEST(RegText, ValuesBeforeTheFirstKeyAreDroppedAndReported) {
    // Values before any "[...]" line have no key to go to, so only the header is written back and
    // both lines are reported.
    EXPECT_EQ(canonical("\"a\"=\"1\"\n@=\"2\"\n"), "REGEDIT4\n\n");
    EXPECT_EQ(parseRegText("\"a\"=\"1\"\n@=\"2\"\n").skipped.size(), 2u);
}

TEST(RegText, ALeadingDashOfAKeyNameIsEscaped) {
    Hive hive;
    hive.setValue({"-kurs", "a-b", "-"}, "", Value::string("x"));
    const std::string text = hiveToText(hive);
    // "[-" would mean "delete the key", so only a leading dash becomes %2d; the dash inside "a-b"
    // stays. Each parent gets a section even though it has no values.
    EXPECT_EQ(text, "REGEDIT4\n\n[%2dkurs]\n\n[%2dkurs\\a-b]\n\n[%2dkurs\\a-b\\%2d]\n@=\"x\"\n\n");
    EXPECT_NE(hiveFromText(text).find({"-kurs", "a-b", "-"}), nullptr);
}

TEST(RegText, ATruncatedFileKeepsEveryLineBeforeTheCut) {
    Hive full;
    for (int i = 0; i < 20; ++i) {
        // The values hold newlines, which are escaped in the text, and the entries spread over
        // three keys.
        full.setValue({"Key" + std::to_string(i % 3)}, "s" + std::to_string(i), Value::string("text\n" + std::to_string(i)));
        full.setValue({"Key" + std::to_string(i % 3)}, "d" + std::to_string(i), Value::dword(0x01000000u + unsigned(i)));
    }
    const std::string text = hiveToText(full);
    // Every byte offset is tried as the end of the file, the empty file included.
    for (size_t cut = 0; cut <= text.size(); ++cut) {
        const Hive part = hiveFromText(text.substr(0, cut));
        // kept ends at the last newline before the cut. For cut=5 in "REGEDIT4\n..." rfind gives
        // npos, and npos+1 is 0, so kept is empty; for cut=9 it finds index 8 and keeps 9 bytes.
        // cut=0 needs its own case because cut-1 would wrap around to the largest size_t.
        const std::string kept = text.substr(0, text.rfind('\n', cut == 0 ? 0 : cut - 1) + 1);
        const Hive whole = hiveFromText(kept);
        // Everything on complete lines is there, exactly as written.
        for (const auto& [folded, key] : whole.root().children) {
            // Only the top-level keys of the complete lines are compared, and a value on the cut
            // line may be kept or dropped.
            const Key* found = part.find({key->name});
            ASSERT_NE(found, nullptr) << cut;
            for (const auto& [name, value] : key->values) {
                const NamedValue* other = findValue(*found, value.name);
                ASSERT_NE(other, nullptr) << cut;
                EXPECT_EQ(other->value, value.value) << cut;
            }
        }
    }
}

TEST(RegText, BinaryGarbageIsSurvivedAndAValidSectionAfterItIsRead) {
    // The fixed seed makes the garbage the same on every run.
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> byte(0, 255);
    std::string garbage;
    for (int i = 0; i < 200000; ++i) {
        // Plenty of the characters the parser reacts to.
        const int b = byte(random);
        // Bytes below 40 are mapped onto the 11 characters the parser reacts to, so about 40 in
        // 256 bytes are one of them.
        garbage += b < 40 ? "[]\"@=\\\n,:-"[b % 11] : char(b);
    }
    const Hive hive = hiveFromText("REGEDIT4\n" + garbage + "\n[Valid]\n\"v\"=\"ok\"\n");
    const Key* valid = hive.find({"Valid"});
    ASSERT_NE(valid, nullptr);
    EXPECT_EQ(findValue(*valid, "v")->value, Value::string("ok"));
}

TEST(RegText, VeryLongLines) {
    const std::string longText(100000, 'x');
    // A closed string of 100000 bytes is kept whole. The unclosed string and the hex line of 99999
    // empty items are dropped, and the default value after them is still read.
    const Hive hive = hiveFromText("REGEDIT4\n[K]\n\"long\"=\"" + longText + "\"\n\"open\"=\"" + longText +
                                   "\n\"hex\"=hex:" + std::string(99999, ',') + "\n@=\"ok\"\n");
    const Key* key = hive.find({"K"});
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(findValue(*key, "long")->value.data, longText);
    EXPECT_EQ(findValue(*key, "open"), nullptr);
    EXPECT_EQ(findValue(*key, "hex"), nullptr);
    EXPECT_EQ(findValue(*key, "")->value.data, "ok");
}

TEST(RegText, KeyPathsBeyondTheLimitsAreSkipped) {
    std::string deepest, tooDeep;
    // kMaxKeyDepth names, each followed by a backslash; the trailing backslash is tolerated, so
    // this is the deepest allowed path and tooDeep is one level more.
    for (size_t i = 0; i < kMaxKeyDepth; ++i) deepest += "a\\";
    tooDeep = deepest + "a";
    // 50,000 levels in one 100,000-byte line must neither be stored nor overflow the stack.
    std::string huge;
    for (int i = 0; i < 50000; ++i) huge += "b\\";
    const Hive hive = hiveFromText("REGEDIT4\n[" + deepest + "]\n[" + tooDeep + "]\n[" + huge + "]\n[" +
                                   std::string(kMaxKeyNameLength + 1, 'n') + "]\n");
    EXPECT_NE(hive.find(KeyPath(kMaxKeyDepth, "a")), nullptr);
    EXPECT_EQ(hive.find(KeyPath(kMaxKeyDepth + 1, "a")), nullptr);
    // Not even the first level "b" of the refused path is created, so a refused key line leaves no
    // partial key behind.
    EXPECT_EQ(hive.find({"b"}), nullptr);
    EXPECT_EQ(hive.find({std::string(kMaxKeyNameLength + 1, 'n')}), nullptr);
}

}  // namespace
}  // namespace nerq::registry
