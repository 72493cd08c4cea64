#include "platform/Application.h"

#include <gtest/gtest.h>

#include <QCursor>

#include <cstdlib>

namespace {

// The offscreen cursor stays where a test left it: park it away from every
// window so that no control starts a test already under the mouse.
class ParkCursor : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { QCursor::setPos(QPoint(-10000, -10000)); }
};

}  // namespace

int main(int argc, char** argv)
{
    // Tests never need a display: the offscreen platform must be chosen before
    // the application object exists.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    testing::InitGoogleTest(&argc, argv);
    vbm::TApplication app(argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new ParkCursor);
    return RUN_ALL_TESTS();
}
