#pragma once
// The exporter's command line, parsed and checked without opening a window or
// a file (what the command-line fuzz target feeds), and the run of it.

#include "export/CaptureOutput.h"
#include "platform/Bitmap.h"
#include "tools/vantro-export/Exporter.h"

#include <QByteArrayList>
#include <QCommandLineParser>
#include <QString>
#include <QStringList>

#include <functional>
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
    std::optional<TScales> Scales;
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

// The whole exporter on the bytes of its arguments (those after the program's
// name): the help, a usage message or the pictures, every message on standard
// error (the program's boxes among them). Returns the exit status. The help
// and a command line refused on parsing need no application object; before
// anything else is done startApplication is called, and one exists after it.
// filesInPlace, when given, is called once every file of the run is in place:
// where a test puts a signal that comes too late to stop anything.
int RunCommandLine(const QByteArrayList& args, const std::function<void()>& startApplication,
                   const std::function<void()>& filesInPlace = {});

}  // namespace vbm
