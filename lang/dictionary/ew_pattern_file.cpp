/*
 * Loads the inhabitant-name pattern list on first demand and keeps it current. ensure resolves the
 * course directory once, and load reads the file into the list and arms the watch on its path.
 * Later ensure calls reload only when the watch reports that path. reset returns the source to its
 * unstarted state; the library-wide source is a single function-local static built on first use.
 */
#include "lang/dictionary/ew_pattern_file.h"

#include "common/env/course_file.h"
#include "common/env/message_box.h"
#include "common/env/settings.h"
#include "common/stream/file_time.h"
#include "lang/transcription/rule_file.h"
#include "platform/watch/file_watch.h"

namespace nerq::dictionary {

EwPatternSource::EwPatternSource() : watch_(std::make_unique<platform::FileWatch>()) {}
EwPatternSource::~EwPatternSource() = default;

const TEWPatternList& EwPatternSource::ensure(const std::function<std::string()>& courseDir) {
    if (!started_) {
        // Set before the checks, so a missing course or a missing file is reported by the first
        // call only.
        started_ = true;
        const std::string dir = env::withTrailingSlash(env::windowsPathToLocal(courseDir()));
        if (dir.empty()) {
            env::messageBox(kNoCourseMessage);
            return list_;
        }
        path_ = env::findCourseFile(dir, kEwPatternFile);
        // The watch is armed even when the file is missing, so a file that appears later is read
        // by a later ensure.
        load();
        if (list_.fileTime() == stream::kNoFileTime) env::messageBox(path_ + " nicht gef.");
    } else if (!path_.empty() && watch_->mayHaveChanged(path_)) {
        load();
    }
    return list_;
}

void EwPatternSource::load() {
    watch_->watch(path_);
    const std::int32_t time = stream::fileTime(path_);
    const auto lines = transcription::readRuleFileLines(path_);
    // A failed read gives an empty list stamped kNoFileTime, which is exactly what ensure takes as
    // a missing file.
    list_.load(lines ? *lines : std::vector<std::string>(), path_, lines ? time : stream::kNoFileTime);
}

void EwPatternSource::reset() {
    list_.clear();
    started_ = false;
    path_.clear();
    watch_->clear();
}

namespace {

EwPatternSource& librarySource() {
    static EwPatternSource source;
    return source;
}

}  // namespace

const TEWPatternList& ensurePatterns() {
    return librarySource().ensure([] { return env::readString("R\\Quorel.exe\\Projects\\Vosk_tal\\Dir", ""); });
}

void resetPatterns() { librarySource().reset(); }

}  // namespace nerq::dictionary
