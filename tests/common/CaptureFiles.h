#pragma once
// Runs a capture sequence into folder + "/" + name + n + ".bmp", as one set,
// the way the save dialog writes BMP files.

#include "export/CaptureOutput.h"

#include <QString>

namespace vbm::test {

template <class TCapture>
void CaptureToFiles(const QString& folder, const QString& name, TCapture capture)
{
    TCaptureWriter writer(folder, name, TCaptureOutput{});
    capture(writer.Sink());
    writer.Finish();
}

}  // namespace vbm::test
