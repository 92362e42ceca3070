#pragma once
// The learner's recordings as the viewer asks for them: recording into a WAV file, deleting a
// page's recordings and the clean-up by age. Import and export are not part of this yet and
// say so.
#include <ctime>
#include <functional>

#include "audio/capture_device.h"
#include "audio/wav_builder.h"
#include "speech/engine/engine_ports.h"

namespace nerq::speech::recording {

class FileRecordings : public engine::RecordingPort {
public:
    using Clock = std::function<std::time_t()>;
    explicit FileRecordings(audio::CaptureDevice& capture, Clock clock = [] { return std::time(nullptr); })
        : capture_(capture), clock_(std::move(clock)) {}

    // Keeps the recording when it is longer than half a second.
    void stopRecording() override;
    // The target replaces an existing plain file only when the recording is kept; it is
    // written beside it and renamed, so it is never seen half written.
    std::string startRecording(const std::string& file) override;
    std::string deleteOld(const std::string& argument) override;
    std::string pageCommand(char letter, const std::string& path) override;

    bool recording() const { return wav_.active(); }

private:
    audio::CaptureDevice& capture_;
    Clock clock_;
    audio::WavBuilder wav_;
    std::string target_;
};

}  // namespace nerq::speech::recording
