#include "platform/Application.h"

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv)
{
    // Tests never need a display: the offscreen platform must be chosen before
    // the application object exists.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    testing::InitGoogleTest(&argc, argv);
    vbm::TApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
