// Speaking from an opened talking dictionary: entries, words with their fallbacks, ranges of
// entries, pauses, sound files and whole speech strings.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <limits>

#include "common/env/course_file.h"
#include "common/env/message_box.h"
#include "common/text/codepage.h"
#include "common/text/nerq_error.h"
#include "speech/pron_dict.h"

namespace nerq::speech {
namespace {

using namespace lookup_option;

// Quiet period after a missing-sound message, during which missingSoundMessageDue answers false.
constexpr auto kMissingSoundQuiet = std::chrono::seconds(10);

// Uses the error_code overload, so a path that cannot be examined counts as absent instead of
// throwing. A folder also counts as absent.
bool exists(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

// One time stamp for the whole program: the missing-sound message is not repeated within ten
// seconds, whichever dictionary asks.
std::atomic<std::int64_t> lastShown{std::numeric_limits<std::int64_t>::min()};

// Answers true when no message was shown yet (the stamp still holds the minimum) or when ten
// seconds have passed, and then stores the current steady-clock time in milliseconds. After a
// message at 1000 ms, a call at 9000 ms gets false (8000 < 10000) and one at 11500 ms gets true.
// Callers that read the same old stamp race in the compare-exchange, and only the one whose
// exchange succeeds gets true.
bool missingSoundMessageDue() {
    const std::int64_t now = std::chrono::duration_cast<std::chrono::milliseconds>(
                                 std::chrono::steady_clock::now().time_since_epoch()).count();
    const std::int64_t quiet = std::chrono::milliseconds(kMissingSoundQuiet).count();
    std::int64_t last = lastShown.load();
    if (last != std::numeric_limits<std::int64_t>::min() && now - last < quiet) return false;
    return lastShown.compare_exchange_strong(last, now);
}

// The path comes first, then a carriage return, then the fixed German notice. The tests look for
// exactly this prefix.
std::string missingSoundText(const std::string& path) {
    return path + text::de("\rDie Sound-Dateien sind auf Ihrem PC nicht (komplett) installiert, "
                           "sodass die Sound-Wiedergabe nicht möglich ist. "
                           "Sie können den kompletten Sound nachträglich auf Ihrem PC installieren, "
                           "indem Sie die Installation von Sorvana erneut durchführen "
                           "und dabei die Sound-Übernahme diesmal nicht ablehnen.");
}

// A file named the Windows way, found whatever the case of its elements.
std::string localSoundFile(const std::string& name) {
    // A name that is empty after conversion, or that already exists, is returned as it stands.
    // Otherwise an absolute path is searched from the root with its leading slash dropped, and a
    // relative one from the current folder.
    const std::string local = env::windowsPathToLocal(name);
    if (local.empty() || exists(local)) return local;
    if (local[0] == '/') return env::findCourseFile("/", local.substr(1));
    return env::findCourseFile(".", local);
}

}  // namespace

// Puts the stamp back to its never-shown value, so the next missing sound file is reported at
// once, whatever was shown in the last ten seconds.
void forgetMissingSoundReport() { lastShown = std::numeric_limits<std::int64_t>::min(); }

// PlayEntry asks these prototypes in order for entries of format 32 and above. MP3 is the only one
// registered here.
TPronDict::TPronDict() { codecPrototypes_.push_back(std::make_unique<audio::TCodecMP3>()); }

// The name is the dictionary name, exactly two code characters (not a terminated string) and
// ".rso", so "TESTDE" with "00" gives "TESTDE00.rso". The cache looks for it beside the index
// files and in the RSO folder. A missing file is reported only when report is set and the quiet
// period allows it.
const SoundFileCache::Found& TPronDict::soundFile(const char code[2], bool report) const {
    const std::string name = wbName_ + std::string(code, 2) + ".rso";
    const SoundFileCache::Found& found = soundFiles_.locate(aixPath_ + name, rsoPath_ + name);
    if (!found.exists && report && missingSoundMessageDue()) env::messageBox(missingSoundText(found.path));
    return found;
}

// Gives the path even when the file is missing: the same path the missing-sound message names.
std::string TPronDict::SoundFileName(const char code[2], bool report) const { return soundFile(code, report).path; }

// Queues one entry's bytes on the wave output. Without a wave output nothing is looked up or
// reported.
void TPronDict::PlayEntry(const audio::TAudioSeg& entry, int tag) {
    if (!waver_) return;
    const int bits = entry.sixteenBit() ? 16 : 8;
    const int channels = entry.stereo() ? 2 : 1;
    const SoundFileCache::Found& file = soundFile(entry.soundFileCode, true);
    std::shared_ptr<audio::TCodec> codec;
    // Formats below 32 go out as raw PCM. From 32 up, the first prototype that accepts the entry
    // builds and initialises a fresh codec; if none accepts it, the entry is cut and queued like
    // PCM.
    if (entry.format >= 32) {
        for (const auto& prototype : codecPrototypes_) {
            audio::CodecFactory make;
            if (!prototype->CanDecode(entry, make)) continue;
            codec = make();
            codec->Init(entry);
            break;
        }
    }
    // Worked in 64 bits. Start 100, stop 500 and a 300-byte file give 400, clipped to 200. A
    // missing file leaves the length as it is, and the tests show it then plays as silence of that
    // length.
    std::int64_t length = std::int64_t(entry.stop) - std::int64_t(entry.start);
    // A damaged entry that reaches past the end of its sound file plays what the file holds.
    if (file.exists) length = std::min<std::int64_t>(length, file.size - std::int64_t(entry.start));
    // A 16-bit stereo frame is 4 bytes, so 10 bytes become 8. Data handed to a codec is left
    // uncut.
    if (!codec) length -= length % (bits / 8 * channels);  // whole sample frames only
    waver_->AddSegment(bits, channels, tag, codec, entry.decodedSize, length, entry.start, file.path,
                       entry.sampleRate);
}

// Up to five lookups run, and || stops at the first hit, which fills entry. The first is exact for
// this speaker and charset. The second is accent-tolerant, and also ignores case unless the
// charset is 0 or 33. With fallback, loose lookups follow for any speaker, then for charset 0 with
// this speaker, then for both; the first two are skipped when they would repeat a strict try. A
// "жук" recorded only by speaker 1 and asked for speaker 3 is found only by the any-speaker step.
bool TPronDict::SpeakWord(const std::string& key, int charset, int tag, bool fallback, std::uint8_t speaker) {
    audio::TAudioSeg entry;
    LookupState state;
    const auto find = [&](unsigned options, std::uint8_t who, int set) {
        return lookup(key.c_str(), entry, state, options, who, set);
    };
    const unsigned tolerant = kAccentTolerant | (charset != 0 && charset != 33 ? kCaseInsensitive : 0);
    bool found = find(0, speaker, charset) || find(tolerant, speaker, charset);
    if (!found && fallback) {
        const unsigned loose = kAccentTolerant | kCaseInsensitive;
        found = (speaker != kAnySpeaker && find(loose, kAnySpeaker, charset)) ||
                (charset != 0 && find(loose, speaker, 0)) || find(loose, kAnySpeaker, 0);
    }
    if (found) PlayEntry(entry, tag);
    return found;
}

// Stops what is playing, then finds the first entry from the lower bound and continues through the
// shared lookup state, bounded by last, playing each entry with tag 0. From "б" to "бя" the test
// plays ба, бу and бы. Returns whether at least one entry was played.
bool TPronDict::SpeakRange(const std::string& first, const std::string& last, int charset) {
    if (waver_) waver_->Stop();
    audio::TAudioSeg entry;
    LookupState state;
    bool any = false;
    bool found = lookup(first.c_str(), entry, state, kLowerBound, kAnySpeaker, charset);
    while (found) {
        any = true;
        PlayEntry(entry, 0);
        found = lookup(last.c_str(), entry, state, kContinuation, kAnySpeaker, charset);
    }
    return any;
}

void TPronDict::AddPause(int milliseconds) {
    if (waver_) waver_->AddSilence(milliseconds, 0);
}

// Hands the string to the interpreter with this dictionary as receiver of its words, pauses and
// files. The speaker goes by pointer, so a change made in the string reaches the caller. The same
// speechState_ member is passed on every call.
void TPronDict::Speak(const std::string& text, int charset, std::vector<std::string>* protocol, int& speaker) {
    interpretSpeechString(text, {charset, protocol, &speaker}, speechState_, *this, *textReading_);
}

// A check only: accent-tolerant but case-sensitive, for exactly this speaker and charset, with no
// fallback and nothing played.
bool TPronDict::hasWord(const std::string& key, std::uint8_t speaker, int charset) {
    audio::TAudioSeg entry;
    LookupState state;
    return lookup(key.c_str(), entry, state, kAccentTolerant, speaker, charset);
}

// Unlike AddPause, this keeps the caller's tag.
void TPronDict::addSilence(int milliseconds, int tag) {
    if (waver_) waver_->AddSilence(milliseconds, tag);
}

// A NerqError while playing the file becomes a message box and the string goes on. Any other
// exception still propagates.
void TPronDict::playFile(const std::string& name, int tag) {
    if (!waver_) return;
    try {
        waver_->PlayFile(localSoundFile(name), tag);
    } catch (const NerqError& error) {
        // One bad file must not silence the rest of the string.
        env::messageBox(error.what());
    }
}

}  // namespace nerq::speech
