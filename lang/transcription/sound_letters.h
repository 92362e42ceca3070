#pragma once
// The letters one sound is spelled with: one letter, or several after sounds are merged.
// Every pass copies and moves sounds, so the letters are held inline rather than in a string:
// the first kKept bytes and the full count. The rules read no more than the first few letters
// of a sound (its first letter, a spelling of one or two letters, a prefix or ending of at most
// five) and the full count, so a long merged run (a row of geminates) keeps its count but not
// its tail.
#include <algorithm>
#include <cstdint>
#include <string_view>

namespace nerq::transcription {

class SoundLetters {
public:
    static constexpr std::size_t kKept = 11;

    SoundLetters() = default;
    explicit SoundLetters(char letter) : size_(1) { bytes_[0] = letter; }

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    char front() const { return bytes_[0]; }
    // The letters kept: all of them unless there are more than kKept.
    std::string_view kept() const { return {bytes_, std::min<std::size_t>(size_, kKept)}; }

    void append(const SoundLetters& more) {
        const std::string_view tail = more.kept();
        std::copy_n(tail.data(), std::min(tail.size(), room()), bytes_ + kept().size());
        size_ += more.size_;
    }

    // Puts `before` in front: its kept bytes, then as many of the own as still fit.
    void prepend(const SoundLetters& before) {
        const std::string_view head = before.kept();
        const std::size_t own = kept().size();
        const std::size_t shift = head.size();
        std::copy_backward(bytes_, bytes_ + std::min(own, kKept - shift), bytes_ + std::min(own + shift, kKept));
        std::copy_n(head.data(), head.size(), bytes_);
        size_ += before.size_;
    }

private:
    std::size_t room() const { return kKept - kept().size(); }

    char bytes_[kKept] = {};
    std::uint32_t size_ = 0;
};

}  // namespace nerq::transcription
