/*
 * Checks readSettings and defaultProgParams against a real temporary folder tree. SettingsRig
 * builds the folders, moves the current folder into "start", and records what the host callbacks
 * receive. Each Case writes its fixture files, passes its arguments, and describes the expected
 * settings as changes to the defaults. The parameterized test compares the result, message boxes,
 * log lines and the whole TProgParams. The plain tests cover the defaults, the sound fallback, the
 * log entries, the current folder and the mode names.
 */
#include "player/settings/read_settings.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>

#include "common/stream/test_folder.h"
#include "common/text/codepage.h"
#include "player/settings/mode_names.h"

namespace nerq::player {
namespace {

using text::de;

// A start folder, a program in a "BIN" folder beside a "dat" folder, and a course folder with
// a subfolder; the test runs with the start folder as the current folder.
class SettingsRig {
public:
    // "prog/dat" is lower case while the program sits in "BIN", so finding the standard data
    // folder depends on the DAT lookup ignoring case.
    SettingsRig() {
        for (const char* dir : {"start", "prog/BIN", "prog/dat", "course/sub", "temp", "work"})
            std::filesystem::create_directories(folder_.path(dir));
        // The previous folder is saved so the destructor can put the process back, because
        // changeDirectory really moves it.
        previous_ = std::filesystem::current_path();
        // Starting in "start" makes relative KEY names such as "lekt3" get looked for there first.
        std::filesystem::current_path(folder_.path("start"));
        host.startDir = dir("start");
        host.programDir = dir("prog/BIN");
        host.windowsDir = "/win/";
        host.systemDir = "/usr/bin/";
        // Reads `registered` through `this` on each call, so a test that clears the map afterwards
        // sees the change.
        host.registeredViewerPath = [this](const std::string& name) {
            const auto found = registered.find(name);
            return found == registered.end() ? std::string() : found->second;
        };
        host.hasWaveOutput = [this] { return waveOutput; };
        // Really changes the folder, as the system host does, and records each target for
        // CurrentFolder.FollowsTheKeyFile.
        host.changeDirectory = [this](const std::string& to) {
            std::filesystem::current_path(to);
            changedTo.push_back(to);
        };
        host.showMessage = [this](const std::string& text) { messages.push_back(text); };
        host.log = [this](const std::vector<std::string>& lines) { logged.push_back(lines); };
    }
    // The destructor body runs before any member is destroyed, so the current folder has left the
    // test folder by then.
    ~SettingsRig() { std::filesystem::current_path(previous_); }

    // The trailing "/" matches the form in which the settings keep their folders.
    std::string dir(const std::string& name) const { return folder_.path(name) + "/"; }
    std::string write(const std::string& name, const std::string& bytes) const { return folder_.write(name, bytes); }

    SettingsHost host;
    // Registers a path for the default viewer name only, so a viewer name taken from an ini file
    // falls back to the name itself.
    std::map<std::string, std::string> registered{{"Quorel_.exe", "/opt/quorel/Quorel_.exe"}};
    bool waveOutput = true;
    std::vector<std::string> changedTo;
    std::vector<std::string> messages;
    std::vector<std::vector<std::string>> logged;

private:
    stream::TestFolder folder_;
    std::filesystem::path previous_;
};

// One table row: result is readSettings' return value and messages holds the message-box texts in
// order.
struct Case {
    const char* name;
    std::vector<std::string> args;  // "<dir:x>" stands for the rig's folder x
    std::map<std::string, std::string> files;  // fixture files below the rig's folder
    int result;
    std::vector<std::string> messages;
    // What the case changes in the settings a start without ini and switches has.
    std::function<void(TProgParams&, const SettingsRig&)> expect;
};

// Lets gtest print a failing case by its name rather than its bytes.
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

// The same bytes serve as every fixture KEY file.
const std::string kKey = "§  \\s1\r\nKEYFILE\r\n";

// Replaces only the first tag, and 5 is the length of "<dir:". The folder's own trailing slash is
// dropped so the "/" written after the tag is not doubled: "<dir:course/sub>/lekt3" becomes
// "<root>/course/sub/lekt3".
std::string expand(const std::string& arg, const SettingsRig& rig) {
    const size_t at = arg.find("<dir:");
    if (at == std::string::npos) return arg;
    const size_t end = arg.find('>', at);
    std::string folder = rig.dir(arg.substr(at + 5, end - at - 5));
    folder.pop_back();
    return arg.substr(0, at) + folder + arg.substr(end + 1);
}

// Where a plain start with a KEY file in the start folder ends up.
void startedInStartFolder(TProgParams& p, const SettingsRig& rig, const std::string& file = "lekt3.key") {
    p.file = file;
    p.workDir = rig.dir("start");
}

const Case kCases[] = {
    {"single problem from the command line", {"/F:-7", "lekt3"}, {{"start/lekt3.key", kKey}}, 0, {},
     [](TProgParams& p, const SettingsRig& r) {
         startedInStartFolder(p, r);
         // A negative start problem passes the merge untouched, since only 0 counts as absent.
         p.startProblem = -7;
     }},
    {"text for the time factor keeps 100", {"/Z:abc", "lekt3"}, {{"start/lekt3.key", kKey}}, 0,
     {"/z:-Parameter muss eine ganze Zahl zwischen 0 und 100 sein!"},
     [](TProgParams& p, const SettingsRig& r) { startedInStartFolder(p, r); }},
    {"time factor above 100", {"/z:101", "/Z:40", "/Z:101", "lekt3"}, {{"start/lekt3.key", kKey}}, 0,
     {"/z:-Parameter muss eine ganze Zahl zwischen 0 und 100 sein!",
      "/z:-Parameter muss eine ganze Zahl zwischen 0 und 100 sein!"},
     [](TProgParams& p, const SettingsRig& r) {
         startedInStartFolder(p, r);
         // "/z:101" and the last "/Z:101" are each rejected with a message, leaving the 40 between
         // them in place.
         p.timeFactor = 40;
     }},
    {"mode by name from the ini file, names without case", {"lekt3"},
     {{"start/lekt3.key", kKey}, {"start/testara.ini", de("[controls]\r\nMODUS=trainierendes Üben\r\n")}}, 0, {},
     [](TProgParams& p, const SettingsRig& r) {
         startedInStartFolder(p, r);
         p.iniFile = r.dir("start") + "testara.ini";
         // The ini value is matched as a mode name, regardless of case, and gives mode 4.
         p.mode = 4;
     }},
    {"an ini file without a mode starts learning without help", {"lekt3"},
     {{"start/lekt3.key", kKey}, {"start/TESTARA.INI", "[Quorel]\r\nProject=Lesen\r\n"}}, 0, {},
     [](TProgParams& p, const SettingsRig& r) {
         startedInStartFolder(p, r);
         p.iniFile = r.dir("start") + "TESTARA.INI";
         p.project = "Lesen";
         // An ini file that names no mode still yields mode 1, while starts without an ini file
         // keep the default 0. Every case below that reads an ini file sets this field.
         p.mode = 1;
     }},
    {"the ini file above the KEY file's folder", {"<dir:course/sub>/lekt3.key"},
     {{"course/sub/lekt3.key", kKey},
      {"course/Testara.ini", "[Misc]\r\nTestToMail=lehrer@schule.example\r\n[Controls]\r\nSound=0\r\n"}},
     0, {},
     [](TProgParams& p, const SettingsRig& r) {
         // The start folder holds no ini file, so the upward search finds the one in the KEY
         // file's parent folder. Its TestToMail fills the mail address and its Sound=0 switches
         // sound off.
         p.file = "lekt3.key";
         p.workDir = r.dir("course/sub");
         p.iniFile = r.dir("course") + "Testara.ini";
         p.mailAddress = "lehrer@schule.example";
         p.mode = 1;
         p.sound = 0;
     }},
    {"the command line wins over the ini file", {"/H:Nachbar", "/S:1", "/M:3", "lekt3"},
     {{"start/lekt3.key", kKey},
      {"start/TESTARA.INI", "[Quorel]\r\nProject=Lesen\r\n[Controls]\r\nSound=0\r\nModus=Selbstkontrolle\r\n"}},
     0, {},
     [](TProgParams& p, const SettingsRig& r) {
         startedInStartFolder(p, r);
         p.iniFile = r.dir("start") + "TESTARA.INI";
         // "/H:" gives the project and "/M:3" replaces the ini file's mode. "/S:1" overrides the
         // ini file's Sound=0, leaving the default 1, which needs no line here.
         p.project = "Nachbar";
         p.mode = 3;
     }},
    {"folders, wave path and viewer from the ini file", {"lekt3"},
     {{"start/lekt3.key", kKey},
      {"start/TESTARA.INI",
       "[Directories]\r\nkeytempdir=C:\\tmp\r\nKeySaveDir=/abgabe\r\nKeyWavePath=C:\\snd\r\n"
       "[Quorel]\r\nQuorelExeName=Quorel.exe\r\n[Mail]\r\nHost=mail.schule.example\r\nPort=587\r\n"
       "Sender=kurs@schule.example\r\nUser=kurs\r\nPasswordFile=/etc/kurs.pw\r\n"}},
     0, {},
     [](TProgParams& p, const SettingsRig& r) {
         startedInStartFolder(p, r);
         p.iniFile = r.dir("start") + "TESTARA.INI";
         p.mode = 1;
         // Backslashes become "/" and a trailing slash is added; the case of the key name
         // ("keytempdir") does not matter.
         p.tempDir = "C:/tmp/";
         p.saveDir = "/abgabe/";
         // The ini file's folder comes first, ahead of the two folders the default wave path
         // already holds.
         p.wavePath = "C:/snd/;" + r.dir("prog/BIN") + ";" + r.dir("prog/BIN") + "wav";
         p.viewerFileName = "Quorel.exe";
         p.viewerPath = "Quorel.exe";  // not registered: the name itself
         // All five Mail keys reach the MailServer fields, in the order host, port, sender, user,
         // password file.
         p.mail = {"mail.schule.example", 587, "kurs@schule.example", "kurs", "/etc/kurs.pw"};
     }},
    {"the viewer path given in the ini file", {"lekt3"},
     {{"start/lekt3.key", kKey}, {"start/TESTARA.INI", "[Quorel]\r\nQuorelPath=/usr/local/bin/quorel\r\n[Mail]\r\nPort=99999\r\n"}},
     0, {},
     [](TProgParams& p, const SettingsRig& r) {
         startedInStartFolder(p, r);
         p.iniFile = r.dir("start") + "TESTARA.INI";
         p.mode = 1;
         // QuorelPath goes straight to viewerPath. Port=99999 is not taken, so mail keeps its
         // default port.
         p.viewerPath = "/usr/local/bin/quorel";
     }},
    {"an ini file named on the command line, then no search", {"/I:<dir:course/sub>/my.ini", "<dir:course/sub>/lekt3"},
     {{"course/sub/lekt3.key", kKey}, {"course/sub/my.ini", "[Quorel]\r\nProject=Eigen\r\n"},
      {"course/Testara.ini", "[Quorel]\r\nProject=Oben\r\n"}},
     0, {},
     [](TProgParams& p, const SettingsRig& r) {
         p.file = "lekt3.key";
         p.workDir = r.dir("course/sub");
         // The my.ini named by "/I:" exists, so no upward search runs and course/Testara.ini with
         // Project=Oben is never read.
         p.iniFile = r.dir("course/sub") + "my.ini";
         p.project = "Eigen";
         p.mode = 1;
     }},
    {"a missing ini file on the command line is passed over", {"/I:/nirgends.ini", "lekt3"}, {{"start/lekt3.key", kKey}},
     0, {}, [](TProgParams& p, const SettingsRig& r) { startedInStartFolder(p, r); }},
    {"no file named", {"/D"}, {}, kKeyFileMissingError, {},
     [](TProgParams& p, const SettingsRig&) { p.logging = true; }},
    {"a named file that is missing", {"lekt9"}, {}, kKeyFileOpenError, {},
     [](TProgParams& p, const SettingsRig& r) { p.file = r.dir("prog/dat") + "lekt9.key"; }},
    {"the work folder from the command line", {"/V:<dir:work>", "/T:<dir:temp>", "/T:/nirgends", "lekt5.KEY"},
     {{"work/lekt5.KEY", kKey}}, 0, {},
     [](TProgParams& p, const SettingsRig& r) {
         // "lekt5.KEY" already has an extension, so no ".key" is added and its case is kept. It is
         // not in the start folder, so it is found through the "/V:" work folder.
         p.file = "lekt5.KEY";
         p.workDir = r.dir("work");
         // The second "/T:" is not taken and raises no message, so tempDir stays at the temp
         // folder.
         p.tempDir = r.dir("temp");
     }},
    {"a file found without the case of its name", {"LEKT3"}, {{"start/lekt3.key", kKey}}, 0, {},
     [](TProgParams& p, const SettingsRig& r) { startedInStartFolder(p, r); }},
    {"mode 9 drops the start problem", {"/m:9", "/F:4", "lekt3"}, {{"start/lekt3.key", kKey}}, 0, {},
     [](TProgParams& p, const SettingsRig& r) {
         startedInStartFolder(p, r);
         p.mode = 9;
         // The mode 9 rule runs after all merges, so "/F:4" ends at 0.
         p.startProblem = 0;
     }},
    {"bad modes, parts and start problems keep their values", {"/M:12", "/M:x", "/P:zwei", "/F:", "/P:-2", "lekt3"},
     {{"start/lekt3.key", kKey}}, 0,
     {"/m:-Parameter muss eine ganze Zahl zwischen 0 und 9 sein!",
      "/m:-Parameter muss eine ganze Zahl zwischen 0 und 9 sein!", "/p:-Parameter muss eine ganze Zahl sein!",
      "/f:-Parameter muss eine ganze Zahl sein!"},
     [](TProgParams& p, const SettingsRig& r) {
         startedInStartFolder(p, r);
         // Only "/P:-2" is valid. The other four each add a message in argument order: two for the
         // mode's 0..9 range, then "/P:zwei", then the empty "/F:".
         p.part = -2;
     }},
    {"sound values", {"/S:ja", "/S:255", "lekt3"}, {{"start/lekt3.key", kKey}, {"start/TESTARA.INI", "[Controls]\r\nSound=0\r\n"}},
     0, {"/s:-Parameter muss 0 oder 1!", "/s:-Parameter muss 0 oder 1!"},
     [](TProgParams& p, const SettingsRig& r) {
         startedInStartFolder(p, r);
         p.iniFile = r.dir("start") + "TESTARA.INI";
         p.mode = 1;
         // Both "/S:" values are rejected with messages, and sound ends at 1 even though the ini
         // file gives Sound=0.
         p.sound = 1;
     }},
    {"unknown letters and the last file name", {"/X:1", "/Q", "erst", "lekt3"}, {{"start/lekt3.key", kKey}}, 0, {},
     [](TProgParams& p, const SettingsRig& r) { startedInStartFolder(p, r); }},
};

class ReadSettingsCases : public ::testing::TestWithParam<Case> {};

TEST_P(ReadSettingsCases, GiveTheExpectedSettings) {
    const Case& c = GetParam();
    SettingsRig rig;
    // Fixtures are written before defaultProgParams so that its default ini file lookup sees them.
    for (const auto& [name, bytes] : c.files) rig.write(name, bytes);
    std::vector<std::string> args;
    for (const std::string& arg : c.args) args.push_back(expand(arg, rig));

    TProgParams params = defaultProgParams(rig.host);
    TProgParams expected = params;
    // readSettings empties iniFile when no ini file is read, so that is the baseline; cases that
    // read one set it back.
    expected.iniFile.clear();
    c.expect(expected, rig);

    EXPECT_EQ(readSettings(args, params, rig.host), c.result);
    EXPECT_EQ(rig.messages, c.messages);
    // Log lines are compared first, so a mismatch shows up as readable text before the
    // whole-struct comparison.
    EXPECT_EQ(settingsLogLines(params), settingsLogLines(expected));
    EXPECT_EQ(params, expected);
}

// Case names contain blanks, which gtest does not accept in test names, so each case is named by
// its index instead.
INSTANTIATE_TEST_SUITE_P(Table, ReadSettingsCases, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& param) { return "case" + std::to_string(param.index); });

TEST(Defaults, ComeFromTheHost) {
    SettingsRig rig;
    const TProgParams params = defaultProgParams(rig.host);
    EXPECT_EQ(params.project, "Vosk_Tal");
    EXPECT_EQ(params.standardDataDir, rig.dir("prog/dat"));  // "BIN" gives its "DAT" beside it, found in any case
    EXPECT_EQ(params.workDir, params.standardDataDir);
    EXPECT_EQ(params.tempDir, params.standardDataDir);
    EXPECT_EQ(params.viewerPath, "/opt/quorel/Quorel_.exe");
    EXPECT_EQ(params.wavePath, rig.dir("prog/BIN") + ";" + rig.dir("prog/BIN") + "wav");
    EXPECT_EQ(params.startProblem, 1);
    EXPECT_EQ(params.timeFactor, 100);
    EXPECT_EQ(params.sound, 1);
    EXPECT_EQ(params.mail.port, 25);

    rig.host.programDir = "/opt/robin/";  // "bin" only as a whole folder name
    EXPECT_EQ(defaultProgParams(rig.host).standardDataDir, rig.dir("start"));
    // With nothing registered, the viewer path falls back to the file name itself.
    rig.registered.clear();
    EXPECT_EQ(defaultProgParams(rig.host).viewerPath, "Quorel_.exe");
}

TEST(Sound, WithoutAWaveOutputIsSwitchedOff) {
    SettingsRig rig;
    rig.write("start/lekt3.key", kKey);
    // Without a wave output, "/S:1" ends at 0 and one message box explains why.
    rig.waveOutput = false;
    TProgParams params = defaultProgParams(rig.host);
    ASSERT_EQ(readSettings({"/S:1", "lekt3"}, params, rig.host), 0);
    EXPECT_EQ(params.sound, 0);
    EXPECT_EQ(rig.messages, std::vector<std::string>{"Keine Soundkarte zum Abspielen vorhanden!"});
}

TEST(Logging, NamesTheFileAndEverySetting) {
    SettingsRig rig;
    rig.write("start/lekt3.key", kKey);
    TProgParams params = defaultProgParams(rig.host);
    // The lower-case "/d" after the file name still counts, and logging is on before the first
    // entry is written.
    ASSERT_EQ(readSettings({"lekt3", "/d", "/M:4"}, params, rig.host), 0);
    // One entry holds the found file parameter and the other holds the twenty settings lines.
    ASSERT_EQ(rig.logged.size(), 2u);
    EXPECT_EQ(rig.logged[0], std::vector<std::string>{"gefundener Dateiparameter: lekt3"});
    const std::vector<std::string>& lines = rig.logged[1];
    ASSERT_EQ(lines.size(), 20u);
    EXPECT_EQ(lines[0], de("Name des zugehörigen Quorel-Projektes               : Vosk_Tal"));
    EXPECT_EQ(lines[8], "Verzeichnis der aktuellen *.key-Datei               : " + rig.dir("start"));
    EXPECT_EQ(lines[14], de("Pfad für Quorel                                     : /opt/quorel/"));
    EXPECT_EQ(lines[17], "Der voreingestellte Modus                           : " + modeName(4));
    EXPECT_EQ(lines[19], "Sound ja=1 nein=0                                   : 1");
}

TEST(Logging, NamesAMissingFile) {
    SettingsRig rig;
    TProgParams params = defaultProgParams(rig.host);
    ASSERT_EQ(readSettings({"/D", "lekt9.key"}, params, rig.host), kKeyFileOpenError);
    // The entries are the file parameter line, the not-found line, then the settings.
    ASSERT_EQ(rig.logged.size(), 3u);
    EXPECT_EQ(rig.logged[1], std::vector<std::string>{"Datei lekt9.key nicht gefunden!"});
}

TEST(Logging, StaysSilentWithoutTheSwitch) {
    SettingsRig rig;
    TProgParams params = defaultProgParams(rig.host);
    readSettings({"lekt9"}, params, rig.host);
    // Without "/D" nothing is logged, not even the missing file.
    EXPECT_TRUE(rig.logged.empty());
}

TEST(CurrentFolder, FollowsTheKeyFile) {
    SettingsRig rig;
    rig.write("course/sub/lekt3.key", kKey);
    TProgParams params = defaultProgParams(rig.host);
    ASSERT_EQ(readSettings({rig.dir("course/sub") + "lekt3.key"}, params, rig.host), 0);
    // changeDirectory runs exactly once, with the KEY file's folder.
    EXPECT_EQ(rig.changedTo, std::vector<std::string>{rig.dir("course/sub")});
}

TEST(ModeNames, MatchWithoutCaseAndWithBlanksAdded) {
    EXPECT_EQ(modeByName(de("trainierendes Üben")), 4);
    EXPECT_EQ(modeByName(de(" TRAINIERENDES üBEN ")), 4);
    EXPECT_EQ(modeByName("LERNEN ohne Hilfe"), 1);
    EXPECT_EQ(modeByName("Einzelfragen "), 9);
    // A prefix of a mode name does not match, and neither does the empty string.
    EXPECT_EQ(modeByName("Lernen"), std::nullopt);
    EXPECT_EQ(modeByName(""), std::nullopt);
    EXPECT_EQ(modeName(0), de(" unterstütztes Lernen "));
    // A mode outside 0..9 has an empty name.
    EXPECT_EQ(modeName(10), "");
}

}  // namespace
}  // namespace nerq::player
