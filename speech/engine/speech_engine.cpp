/*
 * Interprets the batches of lines the viewer sends. A line starting with '[' is a command; any
 * other line is text spoken through the dictionary into the waver. executeBatch stops any output,
 * resets the speech state and caps the lines. It either runs them at once or hands a speech-only
 * batch to afterAnswer to run later. The host window named by an H command is told when a line has
 * been queued and, via the waver callbacks, when each tagged segment starts and when playback
 * closes. poke handles D, H and Q lines for lookups without speaking and leaves its answer in
 * itemValue_.
 */
#include "speech/engine/speech_engine.h"

#include <algorithm>
#include <cctype>
#include <memory>

#include "common/env/course_file.h"
#include "common/text/codepage.h"
#include "common/text/nerq_error.h"
#include "speech/engine/start_dictionary.h"

namespace nerq::speech::engine {
namespace {

// The protocol is cleared at the start of a batch once it holds more than this many lines.
constexpr std::size_t kMaxCommandLinesKept = 50;
// The viewer sends a handful of lines at a time. A batch of hundreds of thousands kept the
// engine deaf to every other call for most of a minute.
constexpr std::size_t kMaxBatchLines = 1000;
// A spoken sentence is a few dozen bytes; hundreds of thousands of words in one call kept the
// engine busy for many seconds although the line limit was met.
constexpr std::size_t kMaxSpeechBytesPerBatch = 10000;
// The protocol shows the start of a longer line: a line of a megabyte took seconds to lay out.
constexpr std::size_t kMaxProtocolLineBytes = 500;
// Silence queued in place of a file that could not be played.
constexpr int kUnplayableFileSilenceMs = 200;
constexpr const char* kFitaKey = "\xF4\xE8\xF2\\acu \xE0";  // фит\acu а
// The key that testMissingWordSound speaks.
constexpr const char* kMissingWordKey = "%%fehlt";

bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::string withoutLeadingBlanks(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first);
}

// A decimal number at the start; none without digits.
std::optional<long long> leadingNumber(const std::string& text, std::size_t& end) {
    end = 0;
    long long value = 0;
    while (end < text.size() && isDigit(text[end]) && value < 0x7fffffffLL) value = value * 10 + (text[end++] - '0');
    if (end == 0) return std::nullopt;
    while (end < text.size() && isDigit(text[end])) ++end;
    return value;
}

// Only one pair of quotes that encloses the whole path is removed.
std::string unquoted(std::string path) {
    if (path.size() >= 2 && path.front() == '"' && path.back() == '"') return path.substr(1, path.size() - 2);
    return path;
}

std::string cyrillicUtf8(const std::string& cp1251) { return text::toUtf8(cp1251, text::CodePage::Cyrillic1251); }

}  // namespace

// Splits at CR, LF or CRLF and drops empty lines, so every line has a first character.
// "a\r\n\r\nb" gives {"a", "b"}.
std::vector<std::string> batchLines(const std::string& batch) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start <= batch.size()) {
        std::size_t end = batch.find_first_of("\r\n", start);
        if (end == std::string::npos) end = batch.size();
        if (end > start) lines.push_back(batch.substr(start, end - start));
        if (end < batch.size() && batch[end] == '\r' && end + 1 < batch.size() && batch[end + 1] == '\n') ++end;
        start = end + 1;
    }
    return lines;
}

// Lines are never empty here, so line[0] is safe. A command counts as "speaking" only when it is
// [H...] or [|...] with at least three characters.
bool onlySpeaks(const std::vector<std::string>& lines) {
    return std::all_of(lines.begin(), lines.end(), [](const std::string& line) {
        return line[0] != '[' || (line.size() > 2 && (line[1] == 'H' || line[1] == '|'));
    });
}

// The waver's callbacks capture this engine, so the engine must outlive any call the waver makes
// to them.
SpeechEngine::SpeechEngine(TPronDict& dictionary, audio::TWaver& waver, Ports ports)
    : dictionary_(dictionary), waver_(waver), ports_(ports) {
    dictionary_.setWaver(&waver_);
    waver_.OnClose = [this](unsigned) { onWaverClosed(); };
    waver_.OnSegPlayStart = [this](int tag) { onSegmentStart(tag); };
}

// Without sound, runLines speaks nothing and runCommand ignores every command except C.
void SpeechEngine::setSoundAvailable(bool available) {
    soundAvailable_ = available;
    if (!available)
        ports_.window.showMessage("Es ist kein Soundgerät für 16-Bit-Sound verfügbar.\n"
                                  "Abspielen und Aufnehmen von Sound ist deshalb nicht möglich.");
}

// The label is shown only when a file name resulted. The call succeeds only for a version-2 index;
// any other case shows startDictionaryProblem's message.
bool SpeechEngine::openStartDictionary(const std::string& name) {
    dictionary_.setFileName(env::windowsPathToLocal(name));
    if (!dictionary_.fileName().empty()) showDictionaryLabel(defaultCharset_);
    if (dictionary_.aixVersion() == aix_version::kVersion2) return true;
    ports_.window.showMessage(startDictionaryProblem(dictionary_, name));
    return false;
}

void SpeechEngine::executeBatch(const std::string& batch, const AfterAnswer& afterAnswer) {
    EngineWindow& window = ports_.window;
    // Holding Shift keeps the previous batch's spoken words in the list.
    if (window.commandLineCount() > kMaxCommandLinesKept) window.clearCommandLines();
    if (!window.shiftHeld()) window.clearSpokenWords();
    showingErrors([&] { stopEverything(); });
    SpeechState& state = dictionary_.speechState();
    state = SpeechState{};
    // Resetting lastPostedTag_ lets the first tag of this batch through even if it equals the
    // previous batch's last tag.
    lastPostedTag_ = 0;
    // The lines are shared with `run`, so a run deferred through afterAnswer still has them after
    // this call returns.
    const auto lines = std::make_shared<const std::vector<std::string>>(limitedLines(batch));
    const auto run = [this, lines] { runBatchLines(*lines); };
    // Only a batch that merely speaks may be deferred, and only when afterAnswer accepts it;
    // otherwise the batch runs now.
    if (afterAnswer && onlySpeaks(*lines) && afterAnswer(run)) return;
    run();
}

void SpeechEngine::runBatchLines(const std::vector<std::string>& lines) {
    // An error ends the batch; what was queued before it still sounds.
    showingErrors([&] { runLines(lines); });
    // The WAV file gets its header once everything queued has been written to it.
    if (waver_.playing()) finishWavWhenClosed_ = true;
    else waver_.FinishWavFile();
}

void SpeechEngine::stopEverything() {
    waver_.Stop();
    ports_.animation.stop();
    ports_.recordings.stopRecording();
    // Leaves the waver in play mode, so a WAV build started by an F command lasts only until the
    // next batch.
    waver_.SetPlayMode(audio::TPlayMode::twPlayImmediately);
}

// At most kMaxBatchLines of a batch or poke; the protocol says how many were left out.
std::vector<std::string> SpeechEngine::limitedLines(const std::string& batch) {
    std::vector<std::string> lines = batchLines(batch);
    if (lines.size() <= kMaxBatchLines) return lines;
    // ASCII only: the protocol shows its lines in the Cyrillic code page.
    report("Zu viele Zeilen: nur die ersten " + std::to_string(kMaxBatchLines) + " von " +
           std::to_string(lines.size()) + " werden bearbeitet.");
    // A batch of 1500 lines is reported and then cut to its first 1000.
    lines.resize(kMaxBatchLines);
    return lines;
}

void SpeechEngine::runLines(const std::vector<std::string>& lines) {
    // One speaker value carries across the lines of the batch through speakLine. The speech byte
    // budget and the cut flag are reset here for each batch.
    int speaker = kAnySpeaker;
    speechBytesLeft_ = kMaxSpeechBytesPerBatch;
    speechCut_ = false;
    for (const std::string& line : lines) {
        addToProtocol(line);
        if (line[0] == '[') {
            // A command returning false ends the batch. A "-" line only goes to the protocol.
            if (!runCommand(line)) break;
        } else if (line != "-" && soundAvailable_) {
            speakLine(line, speaker);
        }
    }
}

void SpeechEngine::speakLine(const std::string& line, int& speaker) {
    // Once one line exceeds the budget, every later speech line of the batch is skipped as well,
    // even a short one. With 9990 bytes used, a 20-byte line is cut and a following 5-byte line is
    // also not spoken.
    if (speechCut_ || line.size() > speechBytesLeft_) {
        if (!speechCut_)
            report("Zu viel Sprechtext in einem Aufruf (Grenze " + std::to_string(kMaxSpeechBytesPerBatch) +
                   " Bytes): diese und die weiteren Sprechzeilen werden nicht gesprochen.");
        speechCut_ = true;
        return;
    }
    speechBytesLeft_ -= line.size();
    std::vector<std::string> said;
    // While this is set, onSegmentStart holds tags back, so none of them can reach the host before
    // kQueued.
    queuingString_ = true;
    try {
        dictionary_.Speak(line, defaultCharset_, &said, speaker);
    } catch (...) {
        // Held tags are still sent when Speak throws, so none is lost; the error then ends the
        // batch.
        sendHeldTags();
        throw;
    }
    ports_.window.addSpokenWords(said);
    // kQueued precedes the tags that started during queuing.
    notify(host_code::kQueued);
    sendHeldTags();
}

void SpeechEngine::sendHeldTags() {
    queuingString_ = false;
    for (const std::int64_t tag : heldTags_) notify(tag);
    heldTags_.clear();
}

// False when the rest of the batch is to be skipped.
bool SpeechEngine::runCommand(const std::string& line) {
    // Removes the opening '[' and the last character. "[]" gives an empty command, which is
    // ignored.
    const std::string command = line.size() >= 2 ? line.substr(1, line.size() - 2) : std::string();
    if (command.empty()) return true;
    const char letter = command[0];
    if (!soundAvailable_ && letter != 'C') return true;
    const std::string argument = withoutLeadingBlanks(command.substr(1));
    // Skips the letter and one separator character: "[F out.wav]" gives "out.wav".
    const std::string afterSeparator = command.size() > 2 ? command.substr(2) : std::string();
    switch (letter) {
    case 'A':
        // "[A!]" or "[A!x]" closes the program and ends the batch. "[A!N...]" is passed to the
        // animation with the letter '!'.
        if (!argument.empty() && argument[0] == '!' && (argument.size() < 2 || argument[1] != 'N')) {
            ports_.window.closeProgram();
            return false;
        }
        if (!argument.empty()) report(ports_.animation.command(argument[0], argument.substr(1)));
        break;
    // Clean-up always ends the batch; the program closes when the quit timer fires.
    case 'C': cleanUp(argument); return false;
    case 'D': return openDictionary(argument, defaultCharset_);
    case 'E': case 'I': case 'X': report(ports_.recordings.pageCommand(letter, unquoted(argument))); break;
    case 'F': buildOutputFile(env::windowsPathToLocal(afterSeparator)); break;
    case 'H': setHost(command); break;
    case 'P': playFile(argument); break;
    case 'R':
        waver_.Stop();
        report(ports_.recordings.startRecording(afterSeparator));
        break;
    case 'S': ports_.window.showWindow(argument.empty() || argument[0] != '-'); break;
    case '|': {
        std::size_t end = 0;
        // A missing number sets the pause unit to 0.
        dictionary_.speechState().pauseUnit = int(leadingNumber(argument, end).value_or(0));
        break;
    }
    default: break;
    }
    return true;
}

// "D[charset<sep>]name": false when no dictionary is open afterwards.
bool SpeechEngine::openDictionary(const std::string& argument, int& charset) {
    std::size_t end = 0;
    std::string name = argument;
    if (const auto number = leadingNumber(argument, end)) {
        charset = int(*number);
        name = argument.substr(std::min(end + 1, argument.size()));
    } else {
        charset = 0;
    }
    dictionary_.setFileName(env::windowsPathToLocal(name));
    showDictionaryLabel(charset);
    return !dictionary_.fileName().empty();
}

void SpeechEngine::showDictionaryLabel(int charset) {
    ports_.window.setDictionaryLabel("Wörterbuch: " + dictionary_.fileName() + " defaultCchs=" + std::to_string(charset));
}

// A file that cannot be made ends the batch with the reason; nothing is built elsewhere.
void SpeechEngine::buildOutputFile(const std::string& name) {
    // A failure throws, and the showingErrors around runLines then ends the batch. An empty name
    // leaves the play mode as it is.
    if (!waver_.SetOutFileName(name)) throw NerqError(waver_.OutFileError());
    if (!name.empty()) waver_.SetPlayMode(audio::TPlayMode::twBuildWavFileD);
}

void SpeechEngine::setHost(const std::string& command) {
    // A command of fewer than three characters leaves the host window unchanged, and so does one
    // without a leading number.
    if (command.size() < 3) return;
    std::size_t end = 0;
    if (const auto number = leadingNumber(withoutLeadingBlanks(command.substr(1)), end)) hostWindow_ = *number;
}

void SpeechEngine::playFile(const std::string& name) {
    waver_.SetPlayMode(audio::TPlayMode::twPlayImmediately);
    bool played = false;
    try {
        // A NerqError counts as not played, and silence is queued instead.
        played = waver_.PlayFile(env::windowsPathToLocal(name), 0);
    } catch (const NerqError&) {
    }
    if (played) notify(host_code::kQueued);
    else waver_.AddSilence(kUnplayableFileSilenceMs, 0);
}

void SpeechEngine::cleanUp(const std::string& argument) {
    ports_.animation.stop();
    // onQuitTimer checks this flag, so only a timer started by clean-up closes the program.
    quitAfterCleanUp_ = true;
    report(ports_.recordings.deleteOld(argument));
    ports_.window.startQuitTimer();
}

void SpeechEngine::onQuitTimer() {
    if (quitAfterCleanUp_) ports_.window.closeProgram();
}

void SpeechEngine::addToProtocol(const std::string& line) {
    // Longer lines show their first 500 bytes followed by " ...".
    if (line.size() <= kMaxProtocolLineBytes) ports_.window.addCommandLine(line);
    else ports_.window.addCommandLine(line.substr(0, kMaxProtocolLineBytes) + " ...");
}

void SpeechEngine::report(const std::string& reply) {
    if (!reply.empty()) ports_.window.addCommandLine(reply);
}

void SpeechEngine::notify(std::int64_t code) {
    // Nothing is sent until an H command has named the host window.
    if (hostWindow_) ports_.host.notify(*hostWindow_, code);
}

// The first sound of a string starts while the string is still being queued; its tag follows
// the "queued" notification, as the viewer expects, and comes before anything of the next
// batch.
void SpeechEngine::onSegmentStart(int tag) {
    // Tag 0 and a repeat of the last tag are not reported. Only the low 16 bits are sent: 0x12345
    // goes out as 0x2345.
    if (!hostWindow_ || tag == 0 || tag == lastPostedTag_) return;
    lastPostedTag_ = tag;
    if (queuingString_) heldTags_.push_back(tag & 0xFFFF);
    else notify(tag & 0xFFFF);
}

void SpeechEngine::onWaverClosed() {
    // Finishes a WAV file that runBatchLines could not finish while sound was still playing, and
    // only then reports kFinished.
    if (finishWavWhenClosed_) {
        finishWavWhenClosed_ = false;
        waver_.FinishWavFile();
    }
    notify(host_code::kFinished);
}

void SpeechEngine::poke(const std::string& data) {
    // The charset belongs to this poke alone and starts at 0 until a D line sets it.
    int charset = 0;
    bool found = false;
    bool stop = false;
    for (const std::string& line : limitedLines(data)) {
        addToProtocol(line);
        try {
            pokeLine(line, charset, found, stop);
        } catch (const std::exception&) {
            // A poke never fails towards the viewer.
        }
        // When a D line opens no dictionary, the rest is skipped and itemValue_ keeps its previous
        // value.
        if (stop) return;
    }
    // "1" when any Q line found its key.
    itemValue_ = found ? "1" : "";
}

void SpeechEngine::pokeLine(const std::string& line, int& charset, bool& found, bool& stop) {
    // Non-command lines, and commands with no letter between the brackets, are ignored.
    if (line[0] != '[' || line.size() < 3) return;
    const std::string command = line.substr(1, line.size() - 2);
    const std::string argument = withoutLeadingBlanks(command.substr(1));
    switch (command[0]) {
    case 'D': stop = !openDictionary(argument, charset); break;
    case 'H': setHost(command); break;
    case 'Q': {
        audio::TAudioSeg entry;
        LookupState state;
        using namespace lookup_option;
        // The lookup ignores accents and case, accepts any speaker, and uses the charset from an
        // earlier D line of the same poke.
        if (dictionary_.lookup(argument.c_str(), entry, state, kAccentTolerant | kCaseInsensitive, kAnySpeaker, charset))
            found = true;
        break;
    }
    default: break;
    }
}

void SpeechEngine::testMissingWordSound() {
    showingErrors([&] {
        if (!dictionary_.SpeakWord(kMissingWordKey, 0, 0, true, kAnySpeaker))
            ports_.window.showMessage(std::string("Eintrag ") + kMissingWordKey + " nicht gef.");
    });
}

void SpeechEngine::testFitaKey() {
    showingErrors([&] {
        if (!dictionary_.SpeakWord(kFitaKey, defaultCharset_, 0, true, kAnySpeaker))
            ports_.window.showMessage("Eintrag " + cyrillicUtf8(kFitaKey) + " nicht gef.");
    });
}

// The program's general error handler: the message of whatever left an operation, in a box.
void SpeechEngine::showingErrors(const std::function<void()>& operation) {
    try {
        operation();
    } catch (const std::exception& error) {
        // The error text is treated as Western code page when it is converted for the box.
        ports_.window.showMessage(text::toDisplayUtf8(error.what(), text::CodePage::Western1252));
    }
}

// Three labelled lines showing the dictionary's name and its index and sound folders.
std::vector<std::string> SpeechEngine::propertyLines() const {
    return {"WBname:  " + dictionary_.wbName(), "AIXpath: " + dictionary_.aixPath(), "RSOpath: " + dictionary_.rsoPath()};
}

}  // namespace nerq::speech::engine
