#pragma once
// The speech engine's commands: batches of lines from the viewer's execute requests, the
// lines of a poke to ITEMSPEAK, the test bar's actions, and the notifications that tell the
// viewer what is sounding. The window, the bus and the device are behind interfaces.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "audio/waver.h"
#include "speech/engine/engine_ports.h"
#include "speech/pron_dict.h"

namespace nerq::speech::engine {

namespace host_code {
inline constexpr std::int64_t kQueued = 1;    // a speech string or a file has been queued
inline constexpr std::int64_t kFinished = 2;  // the device has closed, nothing more is queued
}  // namespace host_code

inline constexpr std::int64_t kNotifyCommand = 3000;  // wParam of the notifications

class SpeechEngine {
public:
    struct Ports {
        EngineWindow& window;
        HostNotifier& host;
        AnimationPort& animation;
        RecordingPort& recordings;
    };

    // Connects the wave output's close and segment-start events to the notifications. A tag
    // whose sound starts while a speech string is being queued follows that string's "queued"
    // notification.
    SpeechEngine(TPronDict& dictionary, audio::TWaver& waver, Ports ports);

    // The result of the device check at start; without a device the user is told so.
    void setSoundAvailable(bool available);
    bool soundAvailable() const { return soundAvailable_; }
    int defaultCharset() const { return defaultCharset_; }
    void setDefaultCharset(int charset) { defaultCharset_ = charset; }
    std::optional<std::int64_t> hostWindow() const { return hostWindow_; }
    void setHostWindow(std::int64_t window) { hostWindow_ = window; }

    // Opens the dictionary given on the command line; false (after the message) when it is
    // not of version 2 and the program must end.
    bool openStartDictionary(const std::string& name);

    // Takes work to run once the caller has answered the request being served; false when it
    // cannot, and the caller then runs the work itself at once.
    using AfterAnswer = std::function<bool(std::function<void()>)>;

    // An execute request: lines separated by CR LF (or LF). What the last batch left running
    // (sound, animation, recording) is ended at once. When every line only speaks (speech
    // strings, "-", [H…], [|…]) and `afterAnswer` takes them, they are carried out right after
    // the answer: nothing a peer can see before the notifications depends on them, and no
    // other call comes between.
    void executeBatch(const std::string& batch, const AfterAnswer& afterAnswer = {});
    // A poke to ITEMSPEAK; itemValue() then holds the reply.
    void poke(const std::string& data);
    const std::string& itemValue() const { return itemValue_; }

    // The test bar's buttons.
    void testMissingWordSound();
    void testFitaKey();
    // "Eigenschaften": the dictionary's name and folders, as lines for the protocol.
    std::vector<std::string> propertyLines() const;
    // The clean-up timer fired.
    void onQuitTimer();

private:
    void stopEverything();
    std::vector<std::string> limitedLines(const std::string& batch);
    void runBatchLines(const std::vector<std::string>& lines);
    void runLines(const std::vector<std::string>& lines);
    void buildOutputFile(const std::string& name);
    void showingErrors(const std::function<void()>& operation);
    bool runCommand(const std::string& command);
    void speakLine(const std::string& line, int& speaker);
    bool openDictionary(const std::string& argument, int& charset);
    void showDictionaryLabel(int charset);
    void setHost(const std::string& command);
    void playFile(const std::string& name);
    void cleanUp(const std::string& argument);
    void addToProtocol(const std::string& line);
    void report(const std::string& reply);
    void notify(std::int64_t code);
    void sendHeldTags();
    void onSegmentStart(int tag);
    void onWaverClosed();
    void pokeLine(const std::string& line, int& charset, bool& found, bool& stop);

    TPronDict& dictionary_;
    audio::TWaver& waver_;
    Ports ports_;
    bool soundAvailable_ = false;
    int defaultCharset_ = 0;
    std::optional<std::int64_t> hostWindow_;
    int lastPostedTag_ = 0;
    bool queuingString_ = false;
    std::size_t speechBytesLeft_ = 0;  // of the batch being carried out
    bool speechCut_ = false;            // its later speech strings are not spoken
    std::vector<std::int64_t> heldTags_;  // started while queuing, sent after "queued"
    bool quitAfterCleanUp_ = false;
    bool finishWavWhenClosed_ = false;
    std::string itemValue_;
};

// The lines of a batch or poke; empty lines are dropped.
std::vector<std::string> batchLines(const std::string& batch);

// True when the lines only speak: speech strings, "-", and the commands H and | that set what
// the speaking uses.
bool onlySpeaks(const std::vector<std::string>& lines);

}  // namespace nerq::speech::engine
