#pragma once
// Whole-file writes that never leave a half-written file behind.

#include <QByteArray>
#include <QString>

namespace vbm {

// The full path as the messages show it.
QString FullFileName(const QString& fileName);

// Writes data to a temporary file beside the target and renames it into
// place. Failure raises EFCreateError "Cannot create file "<full path>". <reason>"
// and leaves the target as it was.
void SaveBytesToFile(const QString& fileName, const QByteArray& data);

}  // namespace vbm
