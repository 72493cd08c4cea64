#pragma once
// Waiting for what an action queued, not for a time: a marker call is queued
// behind everything already posted (a refresh asked for, a move reported by
// the platform) and the test goes on once it has run, then again for what
// those events queued in turn. A slow machine only makes this take longer.

#include <QMetaObject>
#include <QObject>
#include <QTest>

namespace vbm::test {

// True once every event queued so far, and those they queue up to `rounds`
// deep, has been handled (false only if that took more than a minute).
inline bool HandlePendingEvents(int rounds = 2)
{
    QObject marker;
    for (int round = 0; round < rounds; ++round) {
        bool reached = false;
        QMetaObject::invokeMethod(
            &marker, [&reached] { reached = true; }, Qt::QueuedConnection);
        if (!QTest::qWaitFor([&reached] { return reached; }, 60000))
            return false;
    }
    return true;
}

}  // namespace vbm::test
