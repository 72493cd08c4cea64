#pragma once
// An advisory lock for a whole read-change-write of a file that other
// programs (another copy of this one, the exporter) may change at the same
// moment: without it two writers each keep only their own change.

#include <QByteArray>
#include <QString>

#include <chrono>

namespace vbm {

// The lock is the file "<target>.lock", holding the lines QLockFile writes
// (process id, program name, host name, machine id, boot id), so that copies
// of this program built on QLockFile and this one wait for each other. It
// appears with its content already in it (written unnamed, then linked to
// its name), and its holder keeps an flock() on it that a taker-over checks.
//
// What stands under the lock's name decides what happens:
// - a lock of a live process: waited for, then "It is in use by another
//   program (process N)." (or "... (process N on <host>)." for another host);
// - a lock whose process has ended on this host: taken over;
// - a link (even to a lock), a FIFO, a device, a socket, a folder: refused at
//   once, never opened through, read or blocked on;
// - a regular file that is empty, longer than a lock ever is, or not in the
//   lock's form: waited for like a held lock (an older copy makes its lock
//   empty first and fills it at once), then "It is not a lock file of this
//   program; remove it if nothing uses it." It is never removed: only the user
//   knows whose it is.
// Every message is EFOpenError "Cannot open file "<full path of the lock>". <reason>".
class TFileLock {
public:
    static constexpr std::chrono::milliseconds DefaultWait{10000};

    // Holds "<target>.lock" beside the target until destroyed, waiting at most
    // `wait` for another holder; a SIGINT or SIGTERM recorded meanwhile ends
    // the wait with EInterrupted (see InterruptWritesOnSignals()). A lock that
    // cannot be made because the folder is not writable is skipped (nothing can
    // be written there, and the write says why).
    explicit TFileLock(const QString& target, std::chrono::milliseconds wait = DefaultWait);
    ~TFileLock();
    TFileLock(const TFileLock&) = delete;
    TFileLock& operator=(const TFileLock&) = delete;

    bool Held() const;

private:
    int FFd = -1;
    QByteArray FPath;
};

}  // namespace vbm
