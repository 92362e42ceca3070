/*
 * Tests the request evaluator against a small dictionary built in memory, with the renderers
 * replaced by EchoParts so that a rendered key answers with its name, the header of the entry that
 * answered and its options. Each fixture installs its parts into the library's shared evaluator in
 * SetUp and puts the default parts back in TearDown. Most checks go through ask, which passes name
 * and request through ru and calls the free evaluate on the fixture's store. expectAnswers
 * compares each answer with the expected text passed through ru in the same way.
 */
#include "lang/dictionary/request_evaluator.h"

#include <gtest/gtest.h>

#include <random>

#include "lang/dictionary/russian_literal.h"
#include "lang/dictionary/jwl_sections.h"
#include "lang/dictionary/key_table.h"

namespace nerq::dictionary {
namespace {

// Renderers that name what they were asked, so a test sees which entry answered which key.
class EchoParts : public ArticleParts {
public:
    // A key SE asked of книга with options T gives "SE@книга,T"; without options the comma is left
    // out, giving "SE@книга". This is how the tests see that телик's SE was answered by телевизор.
    std::string render(RequestEvaluator&, const TJwlSection& entry, int number, std::string_view options) override {
        return std::string(keyName(number)) + "@" + entry.header() + (options.empty() ? "" : "," + std::string(options));
    }
    // The last argument is ignored by this renderer.
    std::string wordList(RequestEvaluator&, const TJwlSection&, const std::vector<std::string>& items, std::string_view format,
                         std::string_view) override {
        // Each item is followed by "|", then "/" and the format come last: книжка, книжный,
        // %книжник with format f give "книжка|книжный|%книжник|/f".
        std::string out;
        for (const std::string& item : items) out += item + "|";
        return out + "/" + std::string(format);
    }
    // The aspect as the verb data will give it: IP names the partner of a perfective verb,
    // PP that of an imperfective one.
    std::optional<int> aspectKind(const TJwlSection& verb) override {
        // An entry with IP gives 1, one with only PP gives 2, and any other gives 5. The tests
        // expect сделать (IP) and делать (PP) to come out as "pf" and "ipf".
        return verb.has("IP") ? 1 : verb.has("PP") ? 2 : 5;
    }
    std::optional<JwlSection> aspectPartner(const TJwlSection& verb) override {
        // IP is preferred over PP. An empty value gives a null section, and any other name is
        // looked up in the verb's own store, which may also find nothing.
        const std::string name = verb.has("IP") ? verb.raw("IP") : verb.raw("PP");
        return name.empty() ? nullptr : verb.store().find(name);
    }
    // The raw G line of the entry, which may be empty.
    std::optional<std::string> genderCode(const TJwlSection& entry) override { return entry.raw("G"); }
};

// A small dictionary given as (name, lines) in UTF-8, lines separated by "\n".
class Requests : public ::testing::Test {
protected:
    // requestEvaluator() is one object shared by all tests and keeps only a pointer to its parts,
    // so the fixture's parts must be installed before each test.
    void SetUp() override { requestEvaluator().setParts(parts_); }
    // The parts are reset here because parts_ is destroyed with the fixture while the shared
    // evaluator would still point at it.
    void TearDown() override { requestEvaluator().setParts(defaultArticleParts()); }

    // Every "\n" becomes "\r", and one more "\r" is added at the end, so each line, the last
    // included, reaches addUserSection ended by a carriage return.
    void add(std::string_view name, std::string_view lines) {
        std::string body = ru(lines);
        for (char& c : body)
            if (c == '\n') c = '\r';
        store_.addUserSection(ru(name), body + "\r");
    }
    std::string ask(std::string_view name, std::string_view request) {
        // Both name and request are passed through ru, so the tests can write Cyrillic names and
        // requests as plain literals.
        return evaluate(store_, ru(name), ru(request));
    }

    // A new fixture, and so an empty store, is made for each test.
    TJwlSections store_;
    EchoParts parts_;
};

// One row of a table: entry name, request and expected answer, all written as literals for ru.
struct RequestCase {
    const char* name;
    const char* request;
    const char* answer;
};

// ask is passed in as a function, so any fixture can supply its own way of asking. Each failed row
// reports its name and request.
void expectAnswers(const std::function<std::string(std::string_view, std::string_view)>& ask,
                   std::initializer_list<RequestCase> cases) {
    for (const RequestCase& c : cases) EXPECT_EQ(ask(c.name, c.request), ru(c.answer)) << c.name << " ? " << c.request;
}

class CourseEntries : public Requests {
protected:
    // Requests::SetUp runs first so the echo parts are in place before any entry is asked.
    void SetUp() override {
        Requests::SetUp();
        // The entries cover a reference entry (телик to телевизор), an aspect pair (делать and
        // сделать), an abbreviation, bases, multi-word names and a form entry (книгу with
        // BV=книга). книга carries most of the keys.
        add("книга", "W=SUB\nG=f\nAB1=книжка+книжный+%книжник\nS2=1и\nP2=1\nD=Buch\nSE=u\nU=07A15\n"
                     "KTX=°\nKFP=:5\nDDF=Text\nY=2aus dem Lat. entlehnt\nX=p\nCHG=1\nSC=&S1\nDD=том+%фолиант");
        add("том", "W=SUB\nDD=том+%книжища+%фолиант");
        add("телик", "W=SUB\nR=телевизор\nD=Glotze\nSE=s\nFW=K");
        add("телевизор", "W=SUB\nD=Fernseher\nSE=n\nG=m\nFW=E\nNE=A\nAB1=видеть");
        add("железная дорога", "W=SUB\nV=A");
        add("делать", "W=V\nPP=сделать\nDKT=\"\nIPL=2йте");
        add("сделать", "W=V\nIP=делать\nDKT=etwas tun\nX=p");
        add("МГУ", "W=ABK\nABK=A\nKTX=университет");
        add("университет", "W=SUB");
        add("читальня", "W=SUB\nB=читать\nAA=del[сидеть]");
        add("почитать", "W=V\nPP=-\nAA=SEM:[&AB1]\nAB1=читать");
        add("читать", "W=V\nPP=про*\nWEX=SUB V ADQ");
        add("книжный", "W=ADQ\nTM=!°текст\nTO=!°~");
        add("книгу", "W=FRM\nBV=книга\nTO=1а");
    }
};

// Some rows show how reference dispatch works: телик answers SE and G from телевизор but FW from
// itself. Other rows show merging: книга's DD "том+%фолиант" is merged with том's own DD to give
// "том+%фолиант+%книжища".
TEST_F(CourseEntries, KeysAnswerAsTheirHandlersSay) {
    expectAnswers([this](auto n, auto r) { return ask(n, r); },
                  {
                      // stored values, raw and worked up
                      {"книга", "_D", "Buch"},
                      {"книга", "_D,xyz", "Buch"},
                      {"книга", "S2", "книги"},
                      {"книга", "P2", "книг"},
                      {"книга", "KFP", ":5"},
                      {"книга", "LNM", "книга"},
                      {"книга", "CHG", "+"},
                      {"книга", "N", ""},
                      {"книга", "N.D,1", ""},
                      {"книга", "KTX", ""},
                      {"книга", "DDF", "Text"},
                      {"книга", "DDF,-", "..."},
                      {"книга", "U", "07A15"},
                      {"книга", "U,F", "15.10.2007"},
                      {"университет", "U,F", "01.1.2007"},
                      {"книга", "Y", "aus dem Lat. entlehnt"},
                      {"книга", "Y,d", "2"},
                      {"книга", "Y,L", "aus dem Lat."},
                      {"книгу", "Y,d", "2"},
                      {"книга", "X", "p"},
                      {"книга", "V", "-"},
                      {"университет", "V", ""},
                      {"железная дорога", "V", "A"},
                      // lists
                      {"книга", "AB1,#", "3"},
                      {"книга", "AB1,2", "книжный"},
                      {"книга", "AB1,3%", "+"},
                      {"книга", "AB1,2%", ""},
                      {"книга", "AB1,3", "книжник"},
                      {"книга", "AB1,L?", "\\true "},
                      {"университет", "AB1,L?", ""},
                      {"книга", "AB1,L", "AB1@книга,L"},
                      {"книга", "AB1,f", "книжка|книжный|%книжник|/f"},
                      {"книга", "DD", "том+%фолиант+%книжища"},
                      {"книга", "DD,1", "том"},
                      // names of related entries
                      {"железная дорога", "K1,V", "{\\&(\"железная\").VS(,d)}"},
                      {"железная дорога", "K1,L?", "\\true "},
                      {"железная дорога", "K2", "дорога"},
                      {"железная дорога", "K3", ""},
                      {"телик", "R", "телевизор"},
                      {"телик", "R,Vf", "{\\&(\"телевизор\").VS(,fd)}"},
                      {"книга", "R", ""},
                      {"книга", "R,*", "книга"},
                      {"книга", "R,*g", "Книга"},
                      {"читальня", "B", "читать"},
                      {"читальня", "B,V", "{\\&(\"читать\").VS(,d)}"},
                      {"читальня", "B,N", "1читать"},
                      {"книга", "B", "книга"},
                      {"железная дорога", "B,1", "железная"},
                      {"железная дорога", "B,2V", "{\\&(\"дорога\").VS(,d)}"},
                      {"университет", "B,1", ""},
                      // dispatch of entries with a reference entry
                      {"телик", "_D", "Glotze"},
                      {"телик", "D,c", "Glotze"},
                      {"телик", "SE", "SE@телевизор"},
                      {"телик", "SE,T", "SE@телевизор,T"},
                      {"телик", "G", "m"},
                      {"телик", "FW", "FW@телик"},
                      {"телик", "NE", ""},
                      {"телик", "AB1", "видеть"},
                      {"телик", "AUD", "телик"},
                      {"телик", "W", "SUB"},
                      // classes, aspect, gender
                      {"книга", "A", "??"},
                      {"делать", "A", "ipf"},
                      {"сделать", "A", "pf"},
                      {"книга", "W", "SUB"},
                      {"книга", "W,F", "\\true "},
                      {"книга", "W,p", "S"},
                      {"книга", "W,R", "S"},
                      {"книжный", "W,R", "Ad"},
                      {"книжный", "W,R1", "A"},
                      {"книжный", "W,P", "Ad"},
                      {"книга", "W,S", "Substantiv"},
                      {"книга", "W,SA", "des Substantiv"},
                      {"делать", "W,R", "i"},
                      {"сделать", "W,R", "p"},
                      {"МГУ", "W,R", "S"},
                      {"МГУ", "W,F", ""},
                      {"книгу", "W,R", "?"},
                      {"книга", "G", "f"},
                      {"книга", "G,1A", "feminin"},
                      {"книга", "G,1S", "Femininum"},
                      // verbs: partner values, aspect forms
                      {"читать", "PP", "прочитать"},
                      {"делать", "DKT", "etwas tun"},
                      {"делать", "DKT,-", "..."},
                      {"делать", "IPL", "делайте"},
                      {"сделать", "X", "p"},
                      {"делать", "X", "p"},
                      {"читать", "WEX", "SUB V ADQ"},
                      // abbreviations, Aktionsart, reference marks
                      {"МГУ", "AUD", "университет"},
                      {"книга", "AUD", "книга"},
                      {"читальня", "AA", "del:[сидеть]"},
                      {"читальня", "AA,B", "delimitativ"},
                      {"почитать", "AA", "SEM:[читать]"},
                      {"почитать", "AA,B", "semelfaktiv"},
                      {"книжный", "TM", "!°текст"},
                      {"книжный", "TM,F", "текст"},
                      {"книжный", "TM,Y", "1"},
                      {"книгу", "TM", "!°\\c61 "},
                      {"книга", "TM,Y", ""},
                      {"книжный", "TO", "!°книжный"},
                      {"книгу", "TO", "книга"},
                      {"книгу", "TO,v", "{\\se{\\p\\plain\\v\\cchs204 книга}\\u8594}"},
                      {"книга", "TO,v", ""},
                      // renderers
                      {"книга", "SE,T", "SE@книга,T"},
                      {"книга", "PT", "PT@книга"},
                      {"книга", "DUB,T", "DUB@книга,T"},
                      {"книга", "PX", ""},
                      {"читать", "PX,S", ""},
                      {"почитать", "Q", ""},
                  });
}

TEST_F(CourseEntries, ReadersOfASectionGetTheEvaluatedRequest) {
    // Reading a key through the plain section interface also goes through the evaluator. This
    // covers reference dispatch (SE answered by телевизор), worked-up class names and raw "_D".
    const JwlSection entry = store_.find(ru("телик"));
    ASSERT_NE(entry, nullptr);
    const sections::TSection& section = *entry;
    EXPECT_EQ(section.keyValue("W,S"), "Substantiv");
    EXPECT_EQ(section.keyValue("SE"), "SE@" + ru("телевизор"));
    EXPECT_EQ(section.keyValue("_D"), "Glotze");
}

TEST_F(CourseEntries, ClassPhraseNamesTheClasses) {
    // WEX with option P3 turns the stored "SUB V ADQ" into one German phrase naming all three
    // classes.
    EXPECT_EQ(ask("читать", "WEX,P3"), "Substantiven, den Verben oder auch zu den komparierbaren Qualit\xE4tsadjektiven");
}

TEST_F(CourseEntries, UnknownKeysAnswerOnlyInDiagnosticsMode) {
    // The requests are an unknown key, a key in lower case, an unknown key with options, an empty
    // request, a lone comma and a lone dot.
    for (const char* request : {"XYZ", "ab1", "XYZ,1", "", ",", "."}) {
        store_.setDiagnostics(false);
        EXPECT_EQ(ask("книга", request), "") << request;
        store_.setDiagnostics(true);
        // In diagnostics mode the request follows kInvalidRequestText directly, with no separator
        // between them.
        EXPECT_EQ(ask("книга", request), std::string(kInvalidRequestText) + request) << request;
    }
}

TEST_F(CourseEntries, AMissingNameLeavesOnePlaceholder) {
    // Both a worked-up and a raw request on an unknown name give an empty text.
    EXPECT_EQ(ask("нет такого", "D"), "");
    EXPECT_EQ(ask("нет такого", "_D"), "");
    // The unknown name now finds a placeholder entry in the store.
    const JwlSection made = store_.find(ru("нет такого"));
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(made->isPlaceholder());
    EXPECT_EQ(evaluate(store_, "", "LNM"), "");
}

TEST_F(Requests, DefaultPartsAnswerWhatTheHandlersHandOver) {
    // This switches to the default parts after SetUp has installed the echo parts; TearDown
    // restores them either way.
    requestEvaluator().setParts(defaultArticleParts());
    add("дом", "W=SUB\nSE=u\nDUB=здание+%хата\nG=m\nKU1=x");
    EXPECT_EQ(ask("дом", "SE,T"), "umgangssprachlich");
    // The accent marks are worked out, not stored: a KU1 line in the entry changes nothing.
    EXPECT_EQ(ask("дом", "KU1,1"), "        ");
    // A key without renderer is named as missing, not answered empty.
    RequestEvaluator& evaluator = requestEvaluator();
    // Calling render directly with key("KU1") shows the default renderer's text for a key it has
    // no rendering for.
    EXPECT_EQ(defaultArticleParts().render(evaluator, *store_.find(ru("дом")), key("KU1"), ""),
              "[noch nicht eingebaut: KU1]");
    EXPECT_EQ(ask("дом", "G,1A"), "maskulin");
    // With option f, each DUB item becomes a link, and the links are joined with " und ".
    EXPECT_EQ(ask("дом", "DUB,f"), ru("{\\&(\"здание\").VS(,f)} und {\\&(\"хата\").VS(,f)}"));
    // An index returns the item without its "%" mark: substr(1) drops the leading character of
    // ru("%хата").
    EXPECT_EQ(ask("дом", "DUB,2"), ru("%хата").substr(1));
    EXPECT_EQ(ask("дом", "A"), "??");
}

// Renderers that find no synonyms unless asked with a headword in brackets.
class NoSynonymsParts : public EchoParts {
public:
    // SY answers empty unless its options start with "[". Every other key falls through to the
    // echo.
    std::string render(RequestEvaluator& evaluator, const TJwlSection& entry, int number,
                       std::string_view options) override {
        if (number == key("SY") && !options.starts_with('[')) return {};
        return EchoParts::render(evaluator, entry, number, options);
    }
};

TEST_F(Requests, AdverbsWithoutSynonymsShowThoseOfTheirAdjective) {
    NoSynonymsParts parts;
    requestEvaluator().setParts(parts);
    add("быстро", "W=AVN\nAB1=быстрый");
    add("быстрый", "W=ADQ");
    add("вчера", "W=AVK\nAB1=день");
    add("день", "W=SUB");
    // быстро has no synonyms of its own, so SY is asked of its AB1 entry быстрый, with "[быстро]"
    // placed before the options P.
    EXPECT_EQ(ask("быстро", "SY,P"), ru("SY@быстрый,[быстро]P"));
    // вчера, of class AVK with a noun in AB1, gets no such fallback.
    EXPECT_EQ(ask("вчера", "SY,P"), "");
    EXPECT_EQ(ask("быстрый", "SY"), "");
}

TEST_F(Requests, CyclesInTheDataEndWithAClearText) {
    // Two entries that refer to each other, and a chain longer than the nesting limit.
    add("раз", "W=SUB\nR=два");
    add("два", "W=SUB\nR=раз");
    // раз and два refer to each other, so the nesting only stops at the depth limit.
    const std::string answer = ask("раз", "SE");
    EXPECT_TRUE(answer.starts_with(kTooDeepText)) << answer;
    // This builds a chain звено0 to звено100. From звено0, a hundred reference hops exceed
    // kMaxDepth (40); from звено90 only ten remain, so звено100 answers.
    for (int i = 0; i < 100; ++i) add("звено" + std::to_string(i), "W=SUB\nR=звено" + std::to_string(i + 1));
    add("звено100", "W=SUB\nSE=u");
    const std::string chain = ask("звено0", "SE");
    EXPECT_TRUE(chain.starts_with(kTooDeepText)) << chain;
    EXPECT_EQ(ask("звено90", "SE"), "SE@" + ru("звено100"));
    // Bases that name each other, and a key reference into itself: answered once, no loop.
    add("курица", "W=SUB\nB=яйцо\nAA=&AA");
    add("яйцо", "W=SUB\nB=курица");
    EXPECT_EQ(ask("курица", "B"), ru("яйцо"));
    EXPECT_EQ(ask("яйцо", "W,S"), "Substantiv");
    // A key whose value refers to that same key is returned as the stored text "&AA" and is not
    // expanded again.
    EXPECT_EQ(ask("курица", "AA"), "&AA");
}

TEST_F(Requests, RandomRequestsNeverFail) {
    // The entry refers to itself through R and holds malformed lists and key references.
    add("дом", "W=SUB\nR=дом\nAB1=~+%~ик+3\nDD=дом+%хата\nAA=&AA&AB1[&&&\nKTX=&KTX");
    // A fixed seed (22) makes the 3000 requests the same on every run. Each request has 0 to 11
    // characters drawn from key letters, separators, digits and option letters.
    std::mt19937 random(22);
    const std::string alphabet = "ABDKRSTWXY_.,%#&[]{}()~\"\xB0-+0123456789LVdgk?*\xE0\xEF";
    for (int round = 0; round < 3000; ++round) {
        std::string request;
        const int length = int(random() % 12);
        for (int i = 0; i < length; ++i) request += alphabet[random() % alphabet.size()];
        // The answer is ignored; the test fails only if evaluation throws or crashes.
        evaluate(store_, ru("дом"), request);
    }
    const std::string deep(1000, '[');
    // Extreme inputs follow: 1000 opening brackets, an index of 1048576 nines, 1000 underscores
    // before a key and 100000 option letters.
    for (const std::string& request : {"AA," + deep, "AB1," + std::string(1 << 20, '9'), "W," + deep + "]",
                                       std::string(1000, '_') + "D", "K1," + std::string(100000, 'V')})
        evaluate(store_, ru("дом"), request);
}

}  // namespace
}  // namespace nerq::dictionary
