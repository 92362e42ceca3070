#pragma once
// The macros the viewer sends to the waveform comparison window: "[C]" asks it to close when the
// conversation ends, "[SHOW1 ref.wav own.wav]" names the two files, "[OVERLAY]" and
// "[OVERLAY 0]" switch the overlay of both curves on and off, anything else shows it.
#include <optional>
#include <string>

namespace nerq::wavecompare {

struct KurvisMacro {
    enum class Kind { Close, Show, Overlay };
    Kind kind = Kind::Show;
    std::optional<std::string> reference;  // with SHOW1/SHOW2: the files named
    std::optional<std::string> own;
    bool overlay = false;  // with OVERLAY: on or off
    bool operator==(const KurvisMacro&) const = default;
};

// Reads the first line of a batch. Parameters are separated by blanks; a parameter in double
// quotes may hold blanks. Backslashes in the paths become "/".
KurvisMacro parseKurvisMacro(const std::string& batch);

}  // namespace nerq::wavecompare
