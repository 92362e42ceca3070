#pragma once
// The wave output: callers queue parts of sound files, silences, buffers and whole WAV or MP3
// files, and it streams them to the wave device with at most two buffers at the device,
// reopening the device when the format changes, decoding MP3 parts through their codec, and
// reporting which tagged segment starts to sound. It can collect what it plays into a WAV file.
// Everything runs on the thread of the main loop given; the device's notifications are moved
// onto that loop.
#include <cstdint>
#include <deque>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <utility>

#include "audio/play_queue.h"
#include "audio/sound_file_reader.h"
#include "audio/wav_builder.h"
#include "audio/wave_device.h"
#include "platform/loop/event_loop.h"

namespace nerq::audio {

enum class TPlayMode {
    twPlayImmediately,  // play only
    twBuildWavFile,     // and append each file part and silence to OutFileName when queued
    twBuildWavFileD,    // and append each buffer to OutFileName when it goes to the device
};

class TWaver {
public:
    using TOpenCloseEvent = std::function<void(unsigned device)>;
    using TDoneEvent = std::function<void(Bytes buffer, int toPlayCount, const UserObject& userData)>;
    using T1BufferEvent = std::function<void(int tag)>;
    using TNotifyEvent = std::function<void()>;

    TWaver(loop::EventLoop& loop, WaveDevice& device);
    ~TWaver();
    TWaver(const TWaver&) = delete;
    TWaver& operator=(const TWaver&) = delete;

    // Queues part of a sound file (true: it plays or waits its turn).
    bool AddSegment(int bits, int channels, int tag, std::shared_ptr<TCodec> codec, std::int64_t decodedLimit,
                    std::int64_t length, std::int64_t fileOffset, const std::string& fileName, std::uint32_t rate);
    // Queues a silence in the format of the last queued segment (16-bit mono at the current rate
    // when nothing is queued).
    bool AddSilence(int milliseconds, int tag);
    // Queues a buffer in memory; the queue takes it over. With a user object the buffer comes
    // back through OnPlayDone.
    bool AddBuffer(int bits, int channels, std::shared_ptr<TCodec> codec, UserObject userData,
                   std::int64_t decodedLimit, Bytes data, std::uint32_t rate);
    // Queues a copy of a segment the caller has filled, and 100 ms of silence after it.
    bool QueuePreparedSegment(const TPlaySeg& seg);
    // Queues a whole WAV or MP3 file. False when a WAV file holds no sound. Raises NerqError
    // (file name, CR, "ist nicht auffindbar, beschädigt oder keine .WAV-Datei") for a file that
    // is neither or whose format cannot be played, and the getMP3FormatEx error for an MP3
    // format outside the table.
    bool PlayFile(const std::string& fileName, int tag);
    // Feeds the device from the queue; false when playing cannot start.
    bool PlaySegment();
    // Drops everything queued and playing and closes the device, at once: it never runs the
    // loop, so no other handler runs inside the caller's.
    void Stop();
    // True when a device for 16-bit mono 22050 Hz exists.
    bool CheckDevice();
    // Writes the header of the WAV file being built and publishes it.
    bool FinishWavFile();
    // Opens the device in the current format; the device code.
    int OpenWaveOut(bool report);

    unsigned DeviceToOpen() const { return deviceToOpen_; }
    // A number not below the number of devices becomes the wave mapper.
    void SetDeviceToOpen(unsigned device);
    TPlayMode PlayMode() const { return playMode_; }
    void SetPlayMode(TPlayMode mode);
    bool playing() const { return open_; }
    const std::string& OutFileName() const { return outFileName_; }
    // Starts building `name` (an empty name builds nothing); false when no file can be made
    // there (a missing folder, no permission, a name taken by something other than a plain
    // file), and OutFileError() says why. Nothing is ever written elsewhere instead.
    bool SetOutFileName(const std::string& name);
    // "kann Ausgabedatei „NAME“ nicht öffnen: <reason>" after a refused name, else empty.
    std::string OutFileError() const;
    const PcmFormat& CurrentFormat() const { return format_; }
    std::size_t QueuedSegments() const { return queue_.size(); }
    int BuffersAtDevice() const { return count_; }

    TOpenCloseEvent OnOpen;
    TOpenCloseEvent OnClose;  // the device has closed and nothing is queued
    TDoneEvent OnPlayDone;
    T1BufferEvent OnSegPlayStart;
    T1BufferEvent On1Buffer;
    TNotifyEvent OnPlayStop;

private:
    struct DeviceBuffer {
        std::uint64_t id;
        Bytes data;
        TPlaySegUserData userData;
    };

    bool queueSegment(TPlaySeg seg);
    void queueSilence(int milliseconds, int tag);
    bool playFront();
    void prepareFront();
    void sendFront();
    void finishBuffer(std::list<DeviceBuffer>::iterator buffer);
    void closeDevice(bool report);
    void reportDeviceError(int code, const std::string& text);
    void dropQueue();
    void appendFileBytes(const TPlaySeg& seg);
    void noteBuilt(bool appended);
    // Device events on their way to the loop: one pass of the loop takes all that come
    // meanwhile, as stopping, closing and opening the device for the next sound report three.
    // The event being delivered stays first until it is done.
    struct DeviceEvents {
        std::mutex mutex;
        std::deque<std::pair<DeviceEvent, std::uint64_t>> pending;  // event, buffer id
    };

    DeviceNotify notifier();
    void postDeviceEvents();
    void deliverDeviceEvents();
    bool dropDeliveredEvent();
    void onDeviceEvent(DeviceEvent event, std::uint64_t bufferId);
    void onOpened();
    void onDone(std::uint64_t bufferId);
    void onClosed();

    loop::EventLoop& loop_;
    WaveDevice& device_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
    std::shared_ptr<DeviceEvents> deviceEvents_ = std::make_shared<DeviceEvents>();
    unsigned deviceToOpen_ = kWaveMapper;
    TPlayMode playMode_ = TPlayMode::twPlayImmediately;
    std::string outFileName_;
    WavBuilder builder_;
    bool buildShortReported_ = false;  // the user heard once that the file misses sound
    PcmFormat format_;
    bool open_ = false;
    int count_ = 0;
    std::list<DeviceBuffer> buffers_;
    std::uint64_t nextBufferId_ = 1;
    TPlayQueue queue_;
    int lastTag_ = -1;
    std::shared_ptr<TCodec> codecInUse_;
    SoundFileReader soundFiles_;
    bool openPending_ = false;
    bool deviceFailed_ = false;
};

}  // namespace nerq::audio
