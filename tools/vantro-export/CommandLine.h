#pragma once
// The exporter's command line, parsed and checked without opening a window or
// a file: what the program runs, and what the command-line fuzz target feeds.

#include "platform/Bitmap.h"
#include "tools/vantro-export/Exporter.h"

#include <QCommandLineParser>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace vbm {

struct TCommandLine {
    bool Help = false;
    QString Out;
    QString Name = QStringLiteral("BTN");
    const TExportLook* Look = nullptr;
    QString Design, SaveDesign, Captions;
    bool Overwrite = false;
    // Unset options keep what the design (or the dialog's start) chose.
    std::optional<TImageFormat> Format;
    bool Strip = false;
    TCommonOptions Common;
    // Kept for the look's own options, read when its page is set.
    std::shared_ptr<QCommandLineParser> Parser;
};

// The arguments after the program's name; lossy when one of them held bytes
// the file-name encoding cannot carry. A command line that cannot be run
// throws TUsageError.
TCommandLine ParseCommandLine(const QStringList& args, bool lossy);

// The look of the name, and every option given fits it (else TUsageError).
const TExportLook& ChooseLook(const QCommandLineParser& p, const QString& lookName);

}  // namespace vbm
