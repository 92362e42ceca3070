#pragma once
// The buffered byte stream of the data readers and writers: one block buffer, one character
// of push-back, seeking, whole lines, writing through the same buffer, and the position-keyed
// file form. Positions are 32-bit: files of more than 2^31 - 1 bytes are refused at opening,
// and a file that grows beyond that while open ends there for the stream.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <sys/types.h>

namespace nerq::stream {

class TFStream {
public:
    static constexpr std::int32_t kMaxBufferSize = 32752;
    static constexpr std::int32_t kMinBufferSize = 256;
    // Read mode 3: every stored byte is the plain byte XOR the low 8 bits of its offset + 1.
    static constexpr int kPlainMode = 0;
    static constexpr int kPositionKeyedMode = 3;

    // Sizes above kMaxBufferSize give kMaxBufferSize; sizes below 1 give kMinBufferSize.
    // No file is touched and no buffer allocated yet.
    explicit TFStream(std::int32_t bufferSize = kMaxBufferSize, std::string fileName = {});
    virtual ~TFStream();
    TFStream(const TFStream&) = delete;
    TFStream& operator=(const TFStream&) = delete;

    const std::string& fileName() const { return fileName_; }
    void setFileName(std::string name) { fileName_ = std::move(name); }

    // Closes a previous opening (its unwritten bytes are written first) and opens the file for
    // reading. A missing, unreadable or too large file, a directory or any other file that is
    // not a regular one (a FIFO must not block the reader) gives false; the reason (an errno
    // value or kNotRegularFile, 0 on success) is kept in openResult(). A UTF-8 byte order mark is
    // skipped when the buffer is allocated at this opening; positions count after it.
    bool openRead();
    bool openRead(std::string name);
    // Creates or truncates the file; raises "\"name\" kann nicht geschrieben werden" on failure.
    void openWrite(mode_t permissions = 0666);
    void openWrite(std::string name, mode_t permissions = 0666);
    // Writes what is buffered, closes the file and frees the buffer; the end flag is set.
    // Destroying the stream closes it too, but cannot report a refused write.
    void close();

    // The next byte. At the end of the file the end callback answers, or the error
    // "Leseversuch nach Dateiende" is raised.
    char readByte() {
        if (index_ > count_ && !refill()) [[unlikely]] return endOfData();
        const char c = buffer_[index_++];
        ++position_;
        if (index_ > count_) [[unlikely]] noteBufferUsedUp();
        return c;
    }
    // Gives the last byte back. A character the end callback answered needs nothing given
    // back: the next read answers it again.
    void pushBack();
    void seek(std::int32_t position);
    std::int32_t position() const { return position_; }
    // Bytes of the file that positions can reach (after a skipped byte order mark).
    std::int32_t size() const;

    // Reads up to a CR or the end of the file. Stores at most capacity - 1 bytes and a
    // terminating zero (the rest of a longer line is read and dropped) and returns the number
    // stored, which counts zero bytes inside the line too. An LF after the CR is consumed and
    // sets lastLineCrLf(). At the end of the file the line is empty.
    std::int32_t readLine(char* line, std::int32_t capacity);
    // The same without a length limit.
    std::string readLine();
    // The same handing the line's bytes to take(const char* from, std::size_t count) piece by
    // piece as they lie in the buffer, so that a caller can filter them without a copy.
    template <class Take>
    void readLinePieces(Take&& take);
    bool lastLineCrLf() const { return crLf_; }

    void writeByte(char c);
    void writeBlock(const char* data, std::size_t count);
    void writeString(std::string_view text) { writeBlock(text.data(), text.size()); }
    void writeLine(std::string_view text);  // the text and CR LF
    // Raises "Datenträger voll oder schreibgeschützt" when the file takes fewer bytes.
    void flush();

    // A change of mode drops the buffered bytes; reading goes on at the same position.
    void setReadMode(int mode);
    int readMode() const { return readMode_; }

    // Answers reads past the end instead of the error.
    void setEndCallback(std::function<char()> onEnd) { onEnd_ = std::move(onEnd); }
    // Runs each time a block is read or written: the program processes its pending events.
    void setYield(std::function<void()> onBlock) { onBlock_ = std::move(onBlock); }

    bool isOpen() const { return fd_ >= 0; }
    bool eof() const { return eof_; }
    std::int32_t bufferSize() const { return bufferSize_; }
    int openResult() const { return openResult_; }

protected:
    // The buffer allocation; null means out of memory.
    virtual std::unique_ptr<char[]> allocate(std::size_t bytes);

private:
    void allocateBuffer();
    [[noreturn]] void raise(std::string_view text) const;
    // Ends the current opening; false when its unwritten bytes did not all reach the file.
    bool closeFile();
    void closePrevious();
    void resetState();
    std::int64_t fileBytes() const;
    bool atFileEnd() const;
    bool refill();
    void readBlockAt(std::int64_t blockPosition);
    void noteBufferUsedUp();
    char endOfData();
    void advance(std::int32_t count);
    bool writeOut();

    std::string fileName_;
    int fd_ = -1;
    std::unique_ptr<char[]> buffer_;  // [0] and [bufferSize_ + 1] are spare bytes
    std::int32_t bufferSize_;
    std::int32_t index_ = 1;  // 1-based index of the next byte
    std::int32_t count_ = 0;  // valid bytes when reading
    std::int32_t position_ = 0;
    std::int64_t dataStart_ = 0;  // file offset of position 0: 3 after a byte order mark
    bool writing_ = false;
    bool eof_ = true;
    bool dirty_ = false;
    bool crLf_ = false;
    bool endCharAnswered_ = false;
    int readMode_ = kPlainMode;
    int openResult_ = 0;
    std::function<char()> onEnd_;
    std::function<void()> onBlock_;
};

template <class Take>
void TFStream::readLinePieces(Take&& take) {
    crLf_ = false;
    for (;;) {
        if (index_ > count_ && !refill()) return;
        const char* from = &buffer_[index_];
        const auto available = std::size_t(count_ - index_ + 1);
        const auto* cr = static_cast<const char*>(std::memchr(from, '\r', available));
        const std::size_t length = cr ? std::size_t(cr - from) : available;
        take(from, length);
        advance(std::int32_t(cr ? length + 1 : length));
        if (cr) break;
    }
    if (index_ > count_ && !refill()) return;
    if (buffer_[index_] == '\n') {
        advance(1);
        crLf_ = true;
    }
}

}  // namespace nerq::stream
