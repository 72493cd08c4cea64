#pragma once
// Whole-file writes that never leave a half-written file behind, and reads
// that never block on something that is not a file.

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <memory>
#include <vector>

class QFile;

namespace vbm {

// All of data written to fd, whatever the writes take at a time; false with
// errno set (ENOSPC for a write that takes nothing).
bool WriteWhole(int fd, const QByteArray& data);

// The full path as the messages show it.
QString FullFileName(const QString& fileName);

// "Cannot create file "<full path>". <reason>"
QString CreateErrorMessage(const QString& fullPath, const QString& reason);

// The longest name, in bytes, that a file of folder can have and still be
// written safely (the temporary name beside it is longer).
int LongestWritableName(const QString& folder);

// Raises EFCreateError when the file's name leaves no room for the temporary
// name used while writing it; a caller writing several files checks them all first.
void CheckWritableName(const QString& fileName);

// Writes data to a temporary file beside the target and renames it into
// place. Failure raises EFCreateError "Cannot create file "<full path>". <reason>"
// with the system's reason, and leaves the target as it was. A target that
// exists and is not a regular file (a folder, a device, a FIFO, a socket) is
// refused and left alone. A symbolic link is followed (the file it points to
// is replaced and the link stays) only as the kernel follows links under
// protected_symlinks: a link in a sticky folder anyone may write to, owned by
// neither the user nor the folder's owner, is refused, at any step of a chain
// of links; so is a link to a file that does not exist.
void SaveBytesToFile(const QString& fileName, const QByteArray& data);

// A set of files put in place as a whole or not at all. Write() puts each
// file's bytes on the disk under no name of its target: an unnamed file of
// its own while descriptors last (a quarter of the process's), past that one
// unnamed pack file per folder holding the bytes of many, so that a killed
// program leaves nothing behind. Where the file system has no unnamed files
// the bytes wait in memory, up to 64 MiB a group, and past that in named
// temporary files beside the targets, which a kill leaves. Commit() checks
// every target again (links as well), flushes the files of their own once,
// and only then puts each in place, one at a time: a file from a pack gets
// its own file, flushed, named and renamed at once, so that a kill leaves at
// most one temporary file. The files it replaces are kept aside under no
// name until the last is in place: a rename that still fails puts them back.
// A group ended without Commit() leaves every target as it was and no file of
// its own.
class TWriteGroup {
public:
    TWriteGroup();
    ~TWriteGroup();
    TWriteGroup(const TWriteGroup&) = delete;
    TWriteGroup& operator=(const TWriteGroup&) = delete;

    // `set` names the files that belong together ("<folder>/<base name>"):
    // the commit puts them in place holding the lock "<set>.lock", so two
    // programs writing the same set never leave a mix of both. Empty: no lock.
    // A target refused or a file that cannot be written raises EFCreateError.
    void Write(const QString& fileName, const QByteArray& data, const QString& set = QString());
    // Failure raises EFCreateError naming the file; no target is then changed.
    void Commit();
    bool Empty() const;

    struct TPending;
    struct TPack;

private:
    std::vector<std::unique_ptr<TPending>> FPending;
    std::vector<std::shared_ptr<TPack>> FPacks;
    qint64 FHeldBytes = 0;
};

// Called after each file a commit puts in place, with how many are; the seam
// through which a test ends a program at a chosen point of a commit. Null: none.
void SetCommitPlacedHook(void (*hook)(std::size_t placed));

// While set, a program's SIGINT or SIGTERM makes the next TWriteGroup::Write()
// (and InterruptionPending()) raise EInterrupted, so that the groups on the
// stack remove their files as they unwind; a Commit() under way puts back
// what it replaced and raises it too. Installs the handlers.
void InterruptWritesOnSignals();
// The signal that arrived (0: none). Raises nothing.
int InterruptingSignal();
// Raises EInterrupted when a signal arrived.
void ThrowIfInterrupted();

// Opens a regular file for reading without blocking: a folder, a FIFO, a
// socket or a device is refused. Failure raises EFOpenError
// "Cannot open file "<full path>". <reason>".
void OpenFileForReading(QFile& file, const QString& fileName);

// The whole content of a regular file opened as OpenFileForReading does, at
// most maxBytes long: a longer file (or an endless one) raises EFOpenError
// "Cannot open file "<full path>". It is larger than <limit>." after reading
// no more than maxBytes + 1 bytes.
QByteArray ReadWholeFile(const QString& fileName, qint64 maxBytes);

}  // namespace vbm
