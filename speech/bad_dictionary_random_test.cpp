// Damaged dictionaries spoken from: truncated and corrupted index files, entries that point
// past the end of their sound file, key lengths beyond the file, a missing sound file and a
// property file of garbage. Every outcome is sound, silence or a NerqError; nothing crashes,
// hangs or reads past a buffer (the sanitizer build runs this too).
#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "audio/audio_test_util.h"
#include "common/text/nerq_error.h"
#include "speech/dictionary_format.h"
#include "speech/pron_dict.h"
#include "speech/pron_dict_test_util.h"

namespace nerq::speech {
namespace {

const std::vector<test::Word> kWords{{"дом", 204, 0}, {"да", 204, 0}, {"%%fehlt", 0, 0},
                                     {"дым", 204, 1}, {"Haus", 0, 0}, {"два", 204, 0}};

using Random = std::mt19937;

std::string damaged(std::string data, Random& random) {
    if (data.empty()) return data;
    switch (random() % 5) {
    case 0: data.resize(random() % data.size()); break;  // truncated
    case 1:                                              // bytes flipped
        for (int n = 1 + int(random() % 4); n > 0; --n) data[random() % data.size()] = char(random());
        break;
    case 2:  // Start and Stop of the first entry far past the sound file
        if (data.size() > entry_layout::kStop + 4)
            for (std::size_t i = entry_layout::kStart; i < entry_layout::kStop + 4; ++i) data[i] = char(0xF0 + random() % 16);
        break;
    case 3:  // a key length beyond the file
        if (data.size() > entry_layout::kKeyLength + 2) data[entry_layout::kKeyLength + 1] = char(0x7F);
        break;
    default: data += std::string(random() % 40, char(random()));  // trailing garbage
    }
    return data;
}

TEST(BadDictionary, DamagedFilesGiveSoundSilenceOrAnErrorNeverACrash) {
    Random random(21);
    const std::vector<std::string> strings{"дом_да", "два_.._дом", ":s<2_дым_:P1", ":c0_Haus_дым", "нет", "д_.._я"};
    for (int round = 0; round < 300; ++round) {
        audio::WaverRig rig;
        const std::string name = test::buildWords(rig.folder, kWords);
        // Without its sound file a damaged entry could ask for hours of silence, rightly.
        const bool soundMissing = random() % 4 == 0;
        if (soundMissing) std::filesystem::remove(rig.folder.path("TESTDE00.rso"));
        for (const auto& file : std::filesystem::directory_iterator(rig.folder.path(""))) {
            if (soundMissing) break;
            const std::string path = file.path().string();
            const bool index = path.ends_with(".AIX");
            if ((index && random() % 2) || (!index && path.ends_with(".rso") && random() % 4 == 0))
                rig.folder.write(file.path().filename().string(), damaged(audio::readFile(path), random));
        }
        if (random() % 4 == 0) {
            std::string garbage(random() % 300, '\0');
            for (char& c : garbage) c = char(random());
            rig.folder.write("TESTDE.ini", "[File]\r\n" + garbage + "\r\n[SpkPict]\r\nOrder=" + garbage);
        }
        TPronDict dict;
        dict.setFileName(name);
        dict.setWaver(&rig.waver);
        for (const std::string& utf8 : strings) {
            int speaker = kAnySpeaker;
            try {
                dict.Speak(keyFromUtf8(utf8, 204), 204, nullptr, speaker);
            } catch (const NerqError&) {
            }
            rig.playOut();
        }
    }
}

}  // namespace
}  // namespace nerq::speech
