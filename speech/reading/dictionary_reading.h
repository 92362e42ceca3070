#pragma once
// The text readers of speech strings, speaking through an opened talking dictionary.
#include <memory>
#include <string>
#include <vector>

#include "speech/pron_dict.h"
#include "speech/reading/key_voice.h"
#include "speech/reading/russian_letters.h"
#include "speech/reading/today.h"
#include "speech/text_reading.h"

namespace nerq::speech::reading {

// Keys looked up exactly with any speaker and charset 0, as the dictionary notes them.
class DictionaryVoice : public KeyVoice {
public:
    explicit DictionaryVoice(TPronDict& dictionary) : dictionary_(dictionary) {}
    bool has(const std::string& key) override;
    void speak(const std::string& key) override;
    void missing(const std::string& key) override;
    void pause(int milliseconds) override;
    // The keys said, "<key> ???" for a missing one, ":P<n>" for pauses; none: not noted.
    void setProtocol(std::vector<std::string>* protocol) { protocol_ = protocol; }

private:
    void note(const std::string& line);
    TPronDict& dictionary_;
    std::vector<std::string>* protocol_ = nullptr;
};

class DictionaryReading : public TextReading {
public:
    // The letter-name file "RuSpell.txt" is looked for in the folder above the dictionary's.
    explicit DictionaryReading(TPronDict& dictionary, Clock clock = systemTime);

    void readCommand(char command, std::string_view text, std::uint16_t options, int charset) override;
    void readCharacters(std::string_view text, std::uint16_t options) override;
    std::string russianLetterNames(std::string_view word) override;

    void setProtocol(std::vector<std::string>* protocol) { voice_.setProtocol(protocol); }

private:
    TPronDict& dictionary_;
    DictionaryVoice voice_;
    Clock clock_;
    std::unique_ptr<RussianLetterNames> letters_;  // read on first use
};

}  // namespace nerq::speech::reading
