#pragma once
// "&KEY" in a stored value: a reference to another value. Inside a value it stands for the
// value of KEY of the same entry; at the start of a value it names another entry through KEY
// (the first item of this entry's KEY), whose value of the same key is taken instead.
#include <string>
#include <string_view>

#include "lang/dictionary/jwl_section.h"

namespace nerq::dictionary {

// References to other entries are followed through at most this many entries.
inline constexpr int kMaxReferencedEntries = 10;

// Every "&KEY" (a known key of up to five characters, ended by a blank, "&", ")", ",", ".",
// "]", "}" or the end) replaced by the entry's stored value of KEY.
std::string replaceKeyReferences(const TJwlSection& entry, std::string_view value);

struct ReferencedValue {
    JwlSection entry;   // the entry the value was found in; null when the chain broke off
    std::string value;  // its value of the key; empty when the chain broke off
};

// The entry's value of key; while it begins with "&KEY", the entry named by the first item
// of that entry's KEY is asked instead, through at most kMaxReferencedEntries entries. A null
// entry gives nothing.
ReferencedValue followEntryReferences(const JwlSection& entry, std::string_view key);

}  // namespace nerq::dictionary
