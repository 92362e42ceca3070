#pragma once
// The keys the dictionary engine knows, in their fixed order. A key's position is its request
// number; position 0 is the empty name and also stands for every name that is not a key.
// Names are bytes as stored in the dictionary ("\xB0" is the degree sign of CP1252/CP1251).
#include <array>
#include <cstddef>
#include <string_view>

namespace nerq::dictionary {

inline constexpr std::size_t kKeyCount = 256;

inline constexpr std::array<std::string_view, kKeyCount> kKeyNames = {
    "", "~", "\xB0", "A", "AA", "AB", "AB1", "AB2", "AB3", "AB4", "AB5", "AB6", "ABK", "AC", "AD", "ADV",
    "AEU", "AF", "AG", "AH", "AIM", "AIP", "AM", "AN", "AO", "AP", "APF", "AQ", "AR", "AS", "ASP", "AU",
    "AUD", "AV", "AVK", "AVN", "AW", "AZ", "B", "BI", "BSP", "BV", "C", "CHG", "CM", "D", "DA", "DD", "DDF",
    "DDQ", "DKQ", "DKT", "DOF", "DTA", "DUB", "DUI", "DUP", "E", "EK", "EKW", "EW", "F", "F1", "F2", "F3",
    "F4", "F5", "F6", "FF", "FG", "FGG", "FLG", "FO", "FQ", "FST", "FW", "G", "G1P", "G1S", "G2", "G2P",
    "G2S", "G3P", "G3S", "GEN", "GS1", "GS2", "H", "HE", "HF", "HYN", "I", "IMP", "INO", "IP", "IPL", "IST",
    "IWX", "K", "K1", "K2", "K3", "K4", "K5", "K6", "KA", "KE", "KFF", "KFM", "KFN", "KFP", "KL", "KLA",
    "KMB", "KMD", "KMG", "KMI", "KMP", "KMQ", "KMR", "KMV", "KTX", "KU1", "KU2", "KU3", "KU4", "KU5", "KU6",
    "KW", "KWP", "KX", "L", "LA", "LAT", "LNM", "LOK", "LV", "M1", "M2", "M3", "M4", "M5", "M6", "N", "N1",
    "N2", "N3", "N4", "N5", "N6", "NCK", "NE", "NOF", "O", "P1", "P2", "P2P", "P2S", "P3", "P3P", "P3S", "P4",
    "P4P", "P4S", "P5", "P5P", "P5S", "P6", "PAR", "PLZ", "PP", "PRF", "PRP", "PSS", "PST", "PSX", "PT", "PX",
    "Q", "R", "RAW", "RDF", "RDQ", "REF", "REK", "RKQ", "RKT", "RTA", "S1", "S2", "S3", "S4", "S5", "S6",
    "SC", "SE", "SEP", "SGB", "SL", "SP", "SST", "ST", "STI", "SUP", "SY", "T", "TM", "TO", "TOA", "U", "UR",
    "UW", "V", "VAG", "VAP", "VGF", "VGM", "VGN", "VGP", "VST", "VZ", "VZX", "W", "WEX", "WF", "WG", "X", "Y",
    "Z", "ZB", "ZG2", "ZGA", "ZGF", "ZGM", "ZGN", "ZGP", "ZV2", "ZVA", "ZVF", "ZVM", "ZVN", "ZVP", "ZY",
    "ZZ1", "ZZ2", "ZZ3", "ZZ4", "ZZ5", "ZZ6", "ZZ7", "ZZ8", "ZZ9", "ZZA", "ZZB", "ZZC", "ZZD",
};

// The request number of a key spelled in code; a misspelt name does not compile.
consteval int key(std::string_view name) {
    for (std::size_t i = 1; i < kKeyCount; ++i)
        if (kKeyNames[i] == name) return int(i);
    throw "not a dictionary key";
}

// The request number of a stored or requested key (exact, case-sensitive); 0 when it is none.
int requestNumber(std::string_view name);

inline std::string_view keyName(int number) {
    return number > 0 && number < int(kKeyCount) ? kKeyNames[std::size_t(number)] : std::string_view();
}

}  // namespace nerq::dictionary
