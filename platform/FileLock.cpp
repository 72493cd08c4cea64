#include "platform/FileLock.h"

#include "platform/Errors.h"
#include "platform/Files.h"

#include <QLockFile>

namespace vbm {

TFileLock::TFileLock(const QString& target, std::chrono::milliseconds wait)
{
    const QString path = FullFileName(target);
    auto lock = std::make_unique<QLockFile>(path + QStringLiteral(".lock"));
    // Age alone never makes a lock stale: a slow writer keeps it. A lock whose
    // program has died is still taken over (QLockFile checks the process).
    lock->setStaleLockTime(0);
    if (lock->tryLock(int(wait.count()))) {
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
