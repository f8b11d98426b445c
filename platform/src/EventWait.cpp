/*
 * Waits up to the given milliseconds while running Qt events, returning true once the optional
 * predicate holds and false when the deadline passes; negative waits count as zero.
 */
#include "EventWait.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

namespace platform {
bool WaitWithEvents(int milliseconds, const std::function<bool()>& done) {
    QDeadlineTimer deadline(std::max(0, milliseconds));
    for (;;) {
        if (done && done()) return true;
        if (deadline.hasExpired()) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        if (done && done()) return true;
        QThread::msleep(1); // nothing to do: give the processor away
    }
}
} // namespace platform
