/*
 * Turns the player's command-line arguments into a ParamSet. Each "/x" or "/x:value" switch is
 * handed by its upper-cased letter to a SwitchReader, which checks the value and writes the
 * matching field. Any other non-empty argument becomes the file. A value that fails a check leaves
 * its field as it was, and the messages go through the host's optional callbacks.
 */
#include "player/settings/command_line.h"

#include <cctype>
#include <limits>
#include <optional>

#include "common/env/course_file.h"
#include "common/env/decimal_text.h"
#include "player/settings/local_files.h"

namespace nerq::player {
namespace {

// Numbers outside the 32-bit range are refused like text rather than cut down.
std::optional<std::int32_t> int32Of(const std::string& text) {
    const auto number = env::parseDecimal(text);
    if (!number || *number < std::numeric_limits<std::int32_t>::min() ||
        *number > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(*number);
}

class SwitchReader {
public:
    SwitchReader(ParamSet& set, const SettingsHost& host) : set_(set), host_(host) {}

    // /D turns logging on whatever its value. /I and /T are taken only for an existing file or
    // folder and are dropped without a message otherwise.
    void read(char letter, const std::string& value) {
        switch (letter) {
            case 'D': set_.logging = true; break;
            case 'F': readInteger(value, set_.startProblem, "/f:-Parameter muss eine ganze Zahl sein!"); break;
            case 'H': set_.project = value; break;
            case 'I':
                if (isRegularFile(value)) set_.iniFile = value;
                break;
            case 'M': readMode(value); break;
            case 'P': readInteger(value, set_.part, "/p:-Parameter muss eine ganze Zahl sein!"); break;
            case 'S': readSound(value); break;
            case 'T':
                if (isFolder(value)) set_.tempDir = env::withTrailingSlash(value);
                break;
            case 'V': readWorkDir(value); break;
            case 'Z': readTimeFactor(value); break;
            default: break;  // other letters mean nothing here
        }
    }

private:
    void say(const std::string& text) const {
        if (host_.showMessage) host_.showMessage(text);
    }

    // On failure the target keeps its earlier value.
    void readInteger(const std::string& value, std::int32_t& target, const char* complaint) {
        if (const auto number = int32Of(value)) {
            target = *number;
        } else {
            say(complaint);
        }
    }

    // Mode numbers beyond 9 name no mode, so they are refused like a text.
    void readMode(const std::string& value) {
        const auto number = int32Of(value);
        if (number && *number >= 0 && *number <= 9) {
            set_.mode = static_cast<std::uint8_t>(*number);
        } else {
            say("/m:-Parameter muss eine ganze Zahl zwischen 0 und 9 sein!");
        }
    }

    // Only 0 and 1 mean something; any other number is answered with the message and sound on.
    void readSound(const std::string& value) {
        const auto number = int32Of(value);
        if (!number) {
            say("/s:-Parameter muss 0 oder 1!");
            return;
        }
        if (*number != 0 && *number != 1) {
            say("/s:-Parameter muss 0 oder 1!");
            set_.sound = 1;
        } else if (*number == 1 && host_.hasWaveOutput && !host_.hasWaveOutput()) {
            say("Keine Soundkarte zum Abspielen vorhanden!");
            set_.sound = 0;
        } else {
            set_.sound = static_cast<std::uint8_t>(*number);
        }
    }

    // The folder also becomes the current one through the host, when the host offers that.
    void readWorkDir(const std::string& value) {
        if (!isFolder(value)) return;
        set_.workDir = env::withTrailingSlash(value);
        if (host_.changeDirectory) host_.changeDirectory(set_.workDir);
    }

    void readTimeFactor(const std::string& value) {
        const auto number = int32Of(value);
        if (number && *number >= 0 && *number <= 100) {
            set_.timeFactor = static_cast<std::uint8_t>(*number);
        } else {
            say("/z:-Parameter muss eine ganze Zahl zwischen 0 und 100 sein!");
        }
    }

    ParamSet& set_;
    const SettingsHost& host_;
};

}  // namespace

// "/f" and "/f:3" are switches; "/fx", "/3" and "/" are not, and count as files.
bool isSwitch(const std::string& arg) {
    return arg.size() >= 2 && arg[0] == '/' && std::isalpha(static_cast<unsigned char>(arg[1])) &&
           (arg.size() == 2 || arg[2] == ':');
}

ParamSet readCommandLine(const std::vector<std::string>& args, const SettingsHost& host) {
    ParamSet set;
    SwitchReader reader(set, host);
    for (const std::string& arg : args) {
        if (isSwitch(arg)) {
            const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(arg[1])));
            // The value starts after "/x:"; a bare "/x" or "/x:" passes an empty value.
            reader.read(letter, arg.size() > 3 ? arg.substr(3) : std::string());
        } else if (!arg.empty()) {
            // A later file name replaces an earlier one; empty arguments are skipped.
            set.file = arg;
        }
    }
    return set;
}

}  // namespace nerq::player
