#pragma once
// Test support: a keyboard layout file of a few keys (layout 0, the one selected by default),
// in a fresh registry and folder.
#include <gtest/gtest.h>

#include <string>

#include "common/env/keyboard_layout.h"
#include "common/stream/test_folder.h"
#include "common/text/cyrillic_letters.h"
#include "common/registry/registry_test_folder.h"

namespace nerq::widgets::testing {

class KyrLayoutFixture : public ::testing::Test {
protected:
    KyrLayoutFixture() {
        std::string bytes(env::kLayoutFileSize, '\0');
        const auto at = [&bytes](char typed) -> char& { return bytes[static_cast<unsigned char>(typed)]; };
        at('q') = text::cyr(U'я');
        at('a') = text::cyr(U'а');
        at('w') = text::cyr(U'в');
        at('^') = text::cyr(U'ё');
        at('\xB0') = text::cyr(U'Ё');
        files.write("klavimo.klo", bytes);
    }

    registry::testing::RegistryTestFolder registryFolder;
    stream::TestFolder files;
    env::KeyboardLayout layout{[this] { return files.path("klavimo.klo"); }};
};

}  // namespace nerq::widgets::testing
