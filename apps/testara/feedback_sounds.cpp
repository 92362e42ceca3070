/*
 * Plays a named feedback sound: soundFile looks for "<name>.wav" in each ';'-separated folder of
 * the wave path, then in the working folder, and play hands a found file to the waver. When none
 * is found, or playing it fails or throws, the synthesised builtInSound is queued instead. The
 * device check runs once in the constructor; without a device only the terminal bell is left.
 */
#include "apps/testara/feedback_sounds.h"

#include <sys/stat.h>

#include <cstdio>
#include <unistd.h>

#include "apps/testara/built_in_sounds.h"

namespace nerq::testara {
namespace {

bool isRegularFile(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::string inFolder(std::string folder, const std::string& file) {
    // The separator is added only when missing, so "a" and "a/" both give "a/x.wav".
    if (!folder.empty() && folder.back() != '/') folder += '/';
    return folder + file;
}

}  // namespace

FeedbackSounds::FeedbackSounds(loop::EventLoop& loop, audio::WaveDevice& device, std::string wavePath,
                               std::string workDir)
    : waver_(loop, device), wavePath_(std::move(wavePath)), workDir_(std::move(workDir)) {
    hasDevice_ = waver_.CheckDevice();
}

std::string FeedbackSounds::soundFile(const std::string& name) const {
    const std::string file = name + ".wav";
    std::size_t start = 0;
    // The `<=` lets the segment after the last ';' be read: for "a;b" the loop visits "a", then
    // "b", and stops once start passes the size.
    while (start <= wavePath_.size()) {
        std::size_t end = wavePath_.find(';', start);
        if (end == std::string::npos) end = wavePath_.size();
        const std::string folder = wavePath_.substr(start, end - start);
        // Empty segments, as in "a;;b" or after a trailing ';', are skipped.
        if (!folder.empty() && isRegularFile(inFolder(folder, file))) return inFolder(folder, file);
        start = end + 1;
    }
    return isRegularFile(inFolder(workDir_, file)) ? inFolder(workDir_, file) : std::string();
}

void FeedbackSounds::play(const std::string& name) {
    if (!hasDevice_) {
        // The bell rings only when standard error is a terminal.
        if (name != "OK" && ::isatty(STDERR_FILENO)) std::fputs("\a", stderr);
        return;
    }
    waver_.Stop();  // a new answer cuts the last sound short
    const std::string file = soundFile(name);
    try {
        if (!file.empty() && waver_.PlayFile(file, 0)) return;
    } catch (const std::exception&) {
        // A damaged sound file: the built-in sound stands in.
    }
    // For a name without a built-in sound this buffer is empty.
    waver_.AddBuffer(16, 1, nullptr, nullptr, 0, builtInSound(name), kBuiltInRate);
}

}  // namespace nerq::testara
