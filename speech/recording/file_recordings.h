#pragma once
// The learner's recordings as the viewer asks for them: deleting a page's recordings and the
// clean-up by age. Recording itself, import and export are not part of this yet and say so.
#include <ctime>
#include <functional>

#include "speech/engine/engine_ports.h"

namespace nerq::speech::recording {

class FileRecordings : public engine::RecordingPort {
public:
    using Clock = std::function<std::time_t()>;
    explicit FileRecordings(Clock clock = [] { return std::time(nullptr); }) : clock_(std::move(clock)) {}

    void stopRecording() override {}
    std::string startRecording(const std::string& file) override;
    std::string deleteOld(const std::string& argument) override;
    std::string pageCommand(char letter, const std::string& path) override;

private:
    Clock clock_;
};

}  // namespace nerq::speech::recording
