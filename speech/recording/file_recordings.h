#pragma once
// The learner's recordings as the viewer asks for them: recording into a WAV file, deleting,
// importing and exporting a page's recordings and the clean-up by age.
#include <ctime>
#include <functional>
#include <optional>

#include "audio/capture_device.h"
#include "audio/wav_builder.h"
#include "platform/loop/event_loop.h"
#include "speech/engine/engine_ports.h"
#include "speech/recording/page_transfer.h"

namespace nerq::speech::recording {

// How often a running recording looks whether its device still delivers.
inline constexpr std::chrono::milliseconds kCaptureCheckInterval{250};

class FileRecordings : public engine::RecordingPort {
public:
    using Clock = std::function<std::time_t()>;
    // The loop runs the device checks and the page transfers; it must outlive this object.
    FileRecordings(audio::CaptureDevice& capture, loop::EventLoop& loop, FolderChooser chooseFolder = {},
                   Clock clock = [] { return std::time(nullptr); });
    ~FileRecordings() override;
    FileRecordings(const FileRecordings&) = delete;
    FileRecordings& operator=(const FileRecordings&) = delete;

    // Keeps the recording when it is longer than half a second.
    void stopRecording() override;
    // The target replaces an existing plain file only when the recording is kept; it is
    // written beside it and renamed, so it is never seen half written. A device that fails
    // while recording ends the recording at once, keeping what came before by the same rule,
    // and the learner is told.
    std::string startRecording(const std::string& file) override;
    std::string deleteOld(const std::string& argument) override;
    // 'X', 'I' and 'E' wait for the learner's answers and folder choice, longer than a caller
    // over the bus waits for its answer: they start once the call that asked for them has been
    // answered, one at a time; a command given meanwhile is refused with a protocol line.
    std::string pageCommand(char letter, const std::string& path) override;

    bool recording() const { return wav_.active(); }

private:
    // Stops the device and keeps what it recorded by the rule: the milliseconds kept, 0 when
    // too short, nothing when saving failed (the learner has been told).
    std::optional<std::size_t> finishRecording();
    void checkCapture();
    void stopWatch();

    audio::CaptureDevice& capture_;
    loop::EventLoop& loop_;
    FolderChooser chooseFolder_;
    Clock clock_;
    audio::WavBuilder wav_;
    std::string target_;
    loop::EventLoop::TimerId watch_ = 0;
    char pageCommandRunning_ = 0;  // the page command waiting or running, 0 when none
};

}  // namespace nerq::speech::recording
