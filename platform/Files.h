#pragma once
// Whole-file writes that never leave a half-written file behind, and reads
// that never block on something that is not a file.

#include <QByteArray>
#include <QString>

#include <memory>
#include <vector>

class QFile;

namespace vbm {

// The full path as the messages show it.
QString FullFileName(const QString& fileName);

// A file name given as bytes (a command-line argument), read in the
// file-name encoding. False when the bytes do not come back unchanged from
// the decoded name (not valid UTF-8): the name would then point at another
// file, so the caller refuses it rather than write there.
bool DecodeFileName(const char* localName, QString& name);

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
// with the system's reason, and leaves the target as it was.
void SaveBytesToFile(const QString& fileName, const QByteArray& data);

// While one is alive, SaveBytesToFile writes each file beside its target and
// leaves it there; Commit() then flushes them all to the disk and only then
// renames each into place. One flush serves many files, where each file alone
// waits for a flush of its own. A group ended without Commit() removes what it
// wrote: no target changes. Groups do not nest.
class TWriteGroup {
public:
    TWriteGroup();
    ~TWriteGroup();
    TWriteGroup(const TWriteGroup&) = delete;
    TWriteGroup& operator=(const TWriteGroup&) = delete;
    // Failure raises EFCreateError naming the file; files renamed before it stay.
    void Commit();

    struct TPending;

private:
    std::vector<std::unique_ptr<TPending>> FPending;
    friend void SaveBytesToFile(const QString& fileName, const QByteArray& data);
};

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
