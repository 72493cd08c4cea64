#pragma once
// The music file beside the program: written from the embedded module when
// missing, left as it is when present, whatever it holds.

#include <QByteArray>
#include <QString>

namespace vbm {

// Raises EFCreateError when the file cannot be written; nothing half-written stays.
void WriteMusicFile(const QString& path, const QByteArray& module);

}  // namespace vbm
