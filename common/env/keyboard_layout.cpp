/*
 * Translates typed characters through five 256-byte tables read from one layout file. Every call
 * of table asks the path source for the path and compares path and modification time with the
 * stamp of the last load, reloading only when either changed. A file of the wrong size leaves all
 * tables zero. translate reduces accented vowels first, then looks the byte up in the chosen
 * table, keeping the typed character where the entry is zero.
 */
#include "common/env/keyboard_layout.h"

#include <string_view>
#include <system_error>

#include "common/env/decimal_text.h"
#include "common/env/settings.h"
#include "common/stream/regular_file.h"
#include "common/text/codepage.h"

namespace nerq::env {
namespace {

// The whole file when it has exactly the size of the five tables, else nothing: a short or
// long file is no layout file (or one caught half written), and a wrong table is worse than none.
std::optional<std::string> layoutBytes(const std::string& path) {
    int error = 0;
    std::optional<std::string> bytes = stream::readRegularFile(path, error, kLayoutFileSize + 1);
    // The read error is discarded: missing, unreadable and wrongly sized files all give no tables.
    if (!bytes || bytes->size() != kLayoutFileSize) return std::nullopt;
    return bytes;
}

}  // namespace

char plainVowel(char typed) {
    static const std::string accented = text::de("ÀÁÈÉÌÍÒÓÙÚÝàáèéìíòóùúý");
    static constexpr std::string_view plain = "AAEEIIOOUUYaaeeiioouuy";
    // The position found in accented indexes plain, so both strings must list their vowels in the
    // same order, one byte each.
    const std::size_t at = accented.find(typed);
    return at == std::string::npos ? typed : plain[at];
}

KeyboardLayout::KeyboardLayout(PathSource path) : path_(std::move(path)) {}

KeyboardLayout::Stamp KeyboardLayout::stampOf(std::string path) {
    std::error_code error;
    const auto time = std::filesystem::last_write_time(path, error);
    // A missing file gets a stamp without a time, which differs from any loaded stamp, so removing
    // or recreating the file forces a reload.
    return {std::move(path), error ? std::nullopt : std::optional(time)};
}

void KeyboardLayout::refresh() {
    Stamp now = stampOf(path_());
    // Same path and same time keep the old tables, even if the contents changed within that
    // timestamp.
    if (loaded_ == now) return;
    // Clearing first means a failed read leaves zeros, not the previous file's tables.
    tables_ = {};
    if (const auto bytes = layoutBytes(now.path)) {
        for (std::size_t i = 0; i < kLayoutFileSize; ++i)
            tables_[i / kLayoutTableSize][i % kLayoutTableSize] = static_cast<unsigned char>((*bytes)[i]);
    }
    // The stamp is stored even when the read failed, so a bad file is not read again until its
    // stamp changes.
    loaded_ = std::move(now);
}

const KeyboardLayout::Table& KeyboardLayout::table(int layout) {
    refresh();
    // at throws std::out_of_range for a layout outside 0..4.
    return tables_.at(std::size_t(layout));
}

int KeyboardLayout::selectedLayout() {
    const auto number = parseDecimal(readString("E\\_kyrKeySel", "", "0"));
    // A number outside 0..kLastLayout, or text that is no number, keeps the previous selection,
    // which starts at 0.
    if (number && *number >= 0 && *number <= kLastLayout) selected_ = int(*number);
    return selected_;
}

char KeyboardLayout::translate(char typed, int layout) {
    const unsigned char result = table(layout)[static_cast<unsigned char>(plainVowel(typed))];
    // The fallback is the typed byte, not the reduced vowel, so an accented vowel without an entry
    // stays accented.
    return result != 0 ? static_cast<char>(result) : typed;
}

}  // namespace nerq::env
