/*
 * Drives PageSession over parsed pages with RecordingActions, which writes each PageActions call
 * down as one line, and compares those lines with the expected window actions in order. Problem
 * pages are assembled by problemPage from a fixed header, the tool bar buttons and an input part
 * taken from the string constants below. Log lines hold 8-bit text and are turned into UTF-8
 * through the Cyrillic code page before comparing. The file also checks the close event's guard,
 * the program-name filter and the countdown's steps.
 */
#include "viewer/page_session.h"

#include <gtest/gtest.h>

#include <functional>

#include "viewer/countdown.h"
#include "viewer/page_parser.h"
#include "viewer/viewer_test_util.h"

namespace nerq::viewer {
namespace {

using testing::pageBytes;

// Writes down what the page asks of the window, one line each.
class RecordingActions : public PageActions {
public:
    // Filled in call order, one line per call; each table case uses a fresh instance.
    std::vector<std::string> log;

    void execute(const std::string& service, const std::string& topic, const std::string& text) override {
        log.push_back("execute " + service + " " + topic + " " + text);
    }
    void closeWindow() override { log.push_back("close"); }
    void openKeyboardTool() override { log.push_back("keyboard"); }
    void startProgram(const std::string& program) override { log.push_back("start " + program); }
    void setStatus(const std::string& utf8) override { log.push_back("status " + utf8); }
    void activateField(std::size_t index) override { log.push_back("activate " + std::to_string(index)); }
    // Writes "+" for each choice that is on and "-" for each one that is off, in choice order.
    void showChoices(const std::vector<bool>& states) override {
        std::string s;
        for (const bool on : states) s += on ? '+' : '-';
        log.push_back("choices " + s);
    }
    void showSolution(const Page& solution) override { log.push_back("solution " + testing::describeBody(solution)); }
    void unsupported(const std::string& utf8) override { log.push_back("unsupported " + utf8); }
};

// The handle answer carries this id, as in "[Hnd_4711]".
constexpr std::int64_t kHost = 4711;
const std::string kTopic = "Key04D2DDE";

// The parts of a problem page that carry macros, as the player writes them.
std::string problemPage(const std::string& events, const std::string& buttons, const std::string& input) {
    // Every page built here has the Close(P) button on Shift Esc first and a close event that
    // sends $End$; the events and the further buttons are inserted as given.
    return pageBytes(
        "§\r\n{\\pgtitle Lektion 1}\r\n{\\pageevent " + events +
        " \\on Close: DDESendMacro(\"testara\",\"Key04D2DDE\",\"$End$\")}\r\n"
        "{\\toolbutton\\plain Close(P) \\key Shift Esc\\v Übung und Testara beenden\\sb20\\picfn vp_ende; " +
        buttons + "}\r\nFrage\\\r\n\\box0\\\r\n" + input + "\\");
}

// Break off on Esc; the Enter buttons differ only in sending field texts or choice states.
const std::string kBreak =
    "DDESendMacro(\"testara\",\"Key04D2DDE\",\"$Break$\")\\key Esc\\v Übung unterbrechen\\sb20\\picfn BREAK.BR; ";
const std::string kSendInput =
    "DDESendInp(\"testara\",\"Key04D2DDE\")\\key Enter\\v Antwortbestätigung\\sb5\\picfn Vp_OKBtn; ";
const std::string kSendButtons =
    "DDESendBtn(\"testara\",\"Key04D2DDE\")\\key Enter\\v Antwortbestätigung\\sb5\\picfn Vp_OKBtn; ";
// Field 0 is preset with a stressed word and has no macro of its own; field 1 is empty and sends
// on Enter itself, which the confirmField case relies on.
const std::string kTwoFields =
    "\\s1\\ql {\\cchs204{\\se{\\inp \\plain}д\\acu ом\\absw1200}} und "
    "{\\cchs204{\\se{\\inp DDESendInp(\"testara\",\"Key04D2DDE\") \\plain}\\absw1200}}";
// A three-line field preset with two lines, to show that lines are sent as lines.
const std::string kMemo =
    "\\s1\\ql {\\cchs0{\\se{\\inp\\lines3 DDESendInp(\"testara\",\"Key04D2DDE\") \\plain}erste\\par zweite}}";
// Three radio choices and, below, three check boxes, one per paragraph of the frame.
const std::string kChoices =
    "\\s1\\s41 {\\se\\cb19{\\cr\"r_1\"\\key 1}}rot \\\r\n{\\se\\cb19{\\cr\"r_2\"\\key 2}}blau \\\r\n"
    "{\\se\\cb19{\\cr\"r_3\"\\key 3}}grün \\";
const std::string kChecks =
    "\\s1\\s41 {\\se\\cb19{\\ck\"c_1\"\\key 1}}rot \\\r\n{\\se\\cb19{\\ck\"c_2\"\\key 2}}blau \\\r\n"
    "{\\se\\cb19{\\ck\"c_3\"\\key 3}}grün \\";

struct MacroCase {
    const char* what;
    std::string page;
    std::function<void(PageSession&)> act;  // what the learner does
    std::vector<std::string> sent;          // what the window does, in order (texts as UTF-8)
};

// Converts the 8-bit log lines so the expected lines can be written in UTF-8.
std::string utf8(const std::string& line) { return text::toDisplayUtf8(line, text::CodePage::Cyrillic1251); }

// (page, what the learner does) → what the page's macros send and do.
TEST(PageSession, MacroTable) {
    const MacroCase cases[] = {
        {"the page events run when the page is shown; the handle is asked for once",
         problemPage("DDESendHandle(\"testara\",\"Key04D2DDE\"); Activate(1); StatusText(\"Zeitlimit erreicht\")",
                     kBreak + kSendInput, kTwoFields),
         [](PageSession& s) { s.shown(); },
         {"execute testara Key04D2DDE [Hnd_4711]", "activate 1", "status Zeitlimit erreicht"}},
        {"Enter sends every field, Cyrillic stress in the learner's notation, and names the active field",
         problemPage("Activate(0); StatusText(\"\")", kBreak + kSendInput, kTwoFields),
         [](PageSession& s) {
             // Field texts are 8-bit like the page, so the stressed word goes through pageBytes
             // first.
             s.setFieldText(1, pageBytes("м\\acu ама"));
             s.focusField(1);
             s.pressKey("Enter");
         },
         {"execute testara Key04D2DDE [Inp:1\r\nд/ом\r\nм/ама]"}},
        {"Enter in the last field runs its own macro; in a field without one, the tool bar's",
         problemPage("", kBreak + kSendInput, kTwoFields),
         [](PageSession& s) {
             // Field 0 has no macro, so the tool bar's Enter sends with field 0 active; field 1
             // then sends through its own macro.
             s.confirmField(0);
             s.setFieldText(1, pageBytes("з\\gra амок"));
             s.confirmField(1);
         },
         {"execute testara Key04D2DDE [Inp:0\r\nд/ом\r\n]", "execute testara Key04D2DDE [Inp:1\r\nд/ом\r\nз\\амок]"}},
        {"a memo field sends its lines as lines",
         problemPage("", kBreak + kSendInput, kMemo),
         [](PageSession& s) { s.pressKey("Enter"); },
         {"execute testara Key04D2DDE [Inp:0\r\nerste\r\nzweite]"}},
        {"radio choices: one at a time, sent as + and -",
         problemPage("", kBreak + kSendButtons, kChoices),
         [](PageSession& s) {
             // The second radio turns the first off, so only choice 2 is sent as on.
             s.setChoice(0, true);
             s.setChoice(2, true);
             s.pressKey("Enter");
         },
         {"execute testara Key04D2DDE [Btn_--+]"}},
        {"check boxes: any number; a stored answer comes back with SetBtnStates",
         problemPage("SetBtnStates(\"+-+\"); ReDisplay; StatusText(\"\")", kBreak + kSendButtons, kChecks),
         [](PageSession& s) {
             // SetBtnStates and ReDisplay each show the choices once; the check box turned on
             // after that leaves the stored ones on.
             s.shown();
             s.setChoice(1, true);
             s.pressKey("Enter");
         },
         {"choices +-+", "choices +-+", "status ", "execute testara Key04D2DDE [Btn_+++]"}},
        {"Esc breaks off; Shift Esc closes the window, whose close event ends the player once",
         problemPage("", kBreak + kSendInput, kTwoFields),
         [](PageSession& s) {
             // Shift Esc runs Close(P): the close event sends $End$ and then the window closes;
             // the explicit closing() afterwards adds nothing.
             s.pressKey("Esc");
             s.pressKey("Shift Esc");
             s.closing();
         },
         {"execute testara Key04D2DDE [$Break$]", "execute testara Key04D2DDE [$End$]", "close"}},
        {"a key the tool bar does not name does nothing",
         problemPage("", kBreak, kTwoFields),
         [](PageSession& s) { EXPECT_FALSE(s.pressKey("Bild+")); },
         {}},
        {"the keyboard layout tool, and programs of the course only",
         problemPage("SetKyrKbLayout(); Exec(%§R\\\\klavimo.exe%); Exec(\"/bin/sh -c rm\")", kBreak, kTwoFields),
         [](PageSession& s) { s.shown(); },
         {"keyboard", "start klavimo", "unsupported Makro Exec(\"/bin/sh -c rm\"): startet nur Programme des Kurses."}},
        {"what the window cannot do is reported, not done",
         problemPage("ShowPage(\"L1H\",\"n\"); Frobnicate(1); DDESendInp(\"testara\")", kBreak, kTwoFields),
         [](PageSession& s) { s.shown(); },
         {"unsupported Makro ShowPage(L1H,n): Seiten des Kurses zeigt dieses Fenster nicht.",
          "unsupported Makro Frobnicate(1): unbekanntes Makro.",
          "unsupported Makro DDESendInp(testara): falsche Zahl von Angaben."}},
        {"the statistics page's buttons and its named field",
         pageBytes("{\\se{\\inp\"studnam\"}\\absw5400  Anna }\\\r\n"
                   "{\\se{\\m DDESendInp(\"testara\",\"Key04D2DDE\")\\brdrra}\\tab Senden\\~}\\\r\n"
                   "{\\se{\\m DDESendMacro(\"testara\",\"Key04D2DDE\",\"$Exit$\")\\brdrra\\picfn "
                   "DOOROPEN.br\\posyl\\tp}\\tab beenden\\tab}\\"),
         [](PageSession& s) {
             // The named field fills paragraph 0, so the two buttons are the first items of
             // paragraphs 1 and 2.
             s.run(std::get<MacroButton>(s.page().paragraphs[1].items[0]).macros);
             s.run(std::get<MacroButton>(s.page().paragraphs[2].items[0]).macros);
         },
         {"execute testara Key04D2DDE [Inp:studnam\r\nAnna]", "execute testara Key04D2DDE [$Exit$]"}},
        {"the solution box's button shows the solution, Russian for the Russian types",
         pageBytes("{\\se{\\m ShowSol(136,\"м\\acu ама\r\nмам\\acu а\\\")\\c\"solpr2\"}}\\"),
         [](PageSession& s) { s.run(std::get<MacroButton>(s.page().paragraphs[0].items[0]).macros); },
         {"solution \"ма\u0301ма\" | \"мама\u0301\""}},
        {"a solution written with its own code page group",
         pageBytes("{\\se{\\m ShowSol(136,\"{\\cchs204 м\\obl\\acu ама}\")\\c\"solpr2\"}}\\"),
         [](PageSession& s) { s.run(std::get<MacroButton>(s.page().paragraphs[0].items[0]).macros); },
         {"solution \"ма\u0301ма\""}},
    };
    // Each case gets its own recorder and session, so no state carries over between cases.
    for (const MacroCase& c : cases) {
        RecordingActions actions;
        PageSession session(parsePage(c.page), kHost, actions);
        c.act(session);
        std::vector<std::string> got;
        for (const std::string& line : actions.log) got.push_back(utf8(line));
        EXPECT_EQ(got, c.sent) << c.what;
    }
}

// Repeated closing must run the close event only once, guarded by closed_.
TEST(PageSession, CloseRunsTheCloseEventOnlyOnce) {
    RecordingActions actions;
    PageSession session(parsePage(problemPage("", kBreak, kTwoFields)), kHost, actions);
    session.closing();
    session.closing();
    EXPECT_EQ(actions.log, std::vector<std::string>{"execute testara Key04D2DDE [$End$]"});
}

// Case and a leading path do not matter; extra words after the name, other paths and an empty name
// give an empty result.
TEST(SystemProgram, OnlyTheCoursePrograms) {
    EXPECT_EQ(systemProgram("%§R\\\\klavimo.exe%"), "klavimo");
    EXPECT_EQ(systemProgram("KURVIS.EXE"), "kurvis");
    EXPECT_EQ(systemProgram("klavimo.exe --evil"), "");
    EXPECT_EQ(systemProgram("/usr/bin/xterm"), "");
    EXPECT_EQ(systemProgram(""), "");
}

struct CountdownCase {
    std::int64_t lParam;
    Countdown before;
    Countdown after;
};

// A limit given in seconds starts with both fields at ten times that value: 10 gives {100, 100}
// and 100 gives {1000, 1000}. A zero lParam returns the empty countdown.
TEST(Countdown, StartTicksAndEnd) {
    const CountdownCase cases[] = {
        {10, {}, {100, 100}},                 // a 10-second limit starts
        {0x00630064, {100, 100}, {100, 99}},  // first tick: (10000 - 100) / 100 = 99 of 100
        {0x00010064, {100, 2}, {100, 1}},
        {0x00000064, {100, 1}, {100, 0}},  // last tick: high word 0, low word the limit
        {0, {100, 0}, {}},                 // a page without limit
        {100, {}, {1000, 1000}},           // a 100-second limit (not a tick: nothing runs)
    };
    for (const CountdownCase& c : cases) EXPECT_EQ(nextCountdown(c.lParam, c.before), c.after) << c.lParam;
}

}  // namespace
}  // namespace nerq::viewer
