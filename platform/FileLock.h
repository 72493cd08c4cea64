#pragma once
// An advisory lock for a whole read-change-write of a file that other
// programs (another copy of this one, the exporter) may change at the same
// moment: without it two writers each keep only their own change.

#include <QString>

#include <chrono>
#include <memory>

class QLockFile;

namespace vbm {

class TFileLock {
public:
    static constexpr std::chrono::milliseconds DefaultWait{10000};

    // Holds "<target>.lock" beside the target until destroyed, waiting at most
    // `wait` for another holder. A lock that cannot be had in time raises
    // EFOpenError "Cannot open file "<full path>". It is in use by another
    // program."; one that cannot be made because the folder is not writable
    // is skipped (nothing can be written there, and the write says why).
    explicit TFileLock(const QString& target, std::chrono::milliseconds wait = DefaultWait);
    ~TFileLock();
    TFileLock(const TFileLock&) = delete;
    TFileLock& operator=(const TFileLock&) = delete;

    bool Held() const;

private:
    std::unique_ptr<QLockFile> FLock;
};

}  // namespace vbm
