// Test main for the tests that need a bus and an event loop.
#include <QCoreApplication>
#include <cstdlib>
#include <gtest/gtest.h>

#include "platform/dde/dde_test_util.h"

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QCoreApplication app(argc, argv);
    if (argc > 1 && argv[1] == nerq::dde::testing::kClientProcessFlag)
        return nerq::dde::testing::runClientProcess(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
