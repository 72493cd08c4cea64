#include "platform/FileLock.h"

#include "platform/Errors.h"
#include "platform/Files.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QLockFile>

#include <algorithm>

namespace vbm {

TFileLock::TFileLock(const QString& target, std::chrono::milliseconds wait)
{
    const QString path = FullFileName(target);
    auto lock = std::make_unique<QLockFile>(path + QStringLiteral(".lock"));
    // Age alone never makes a lock stale: a slow writer keeps it. A lock whose
    // program has died is still taken over (QLockFile checks the process).
    lock->setStaleLockTime(0);
    const QDeadlineTimer deadline(wait);
    bool held = false;
    for (;;) {
        held = lock->tryLock(0);
        if (held || lock->error() != QLockFile::LockFailedError)
            break;
        // A lock file with nothing in it: its program was killed between making
        // it and writing its name into it (a live one does that at once), and
        // nothing else would ever remove it.
        qint64 pid = 0;
        QString host, program;
        const QFileInfo file(path + QStringLiteral(".lock"));
        if (!lock->getLockInfo(&pid, &host, &program) &&
            file.lastModified().msecsTo(QDateTime::currentDateTime()) > 1000 && lock->removeStaleLockFile()) {
            held = lock->tryLock(0);
            if (held)
                break;
        }
        if (deadline.hasExpired())
            break;
        held = lock->tryLock(int(std::min<qint64>(deadline.remainingTime(), 100)));
        if (held || lock->error() != QLockFile::LockFailedError)
            break;
    }
    if (held) {
        FLock = std::move(lock);
        return;
    }
    if (lock->error() == QLockFile::LockFailedError)
        throw EFOpenError(QStringLiteral("Cannot open file \"%1\". It is in use by another program.").arg(path));
    // Permission or unknown errors: no lock file can live there, so no other
    // writer can be holding one either.
}

TFileLock::~TFileLock() = default;

bool TFileLock::Held() const { return FLock != nullptr; }

}  // namespace vbm
