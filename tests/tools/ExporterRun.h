#pragma once
// Runs the exporter program built beside the test program, as a script would.

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace vbm {

inline QString ExporterPath() { return QCoreApplication::applicationDirPath() + QStringLiteral("/vantro-export"); }

struct RunResult {
    int ExitCode = -1;  // -2: it crashed; -1: it did not start or end in time
    QString Out;
    QString Err;
};

// Runs it in the given environment.
inline RunResult RunExporterWith(const QStringList& args, const QProcessEnvironment& env)
{
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(ExporterPath(), args);
    RunResult r;
    if (!p.waitForStarted(10000) || !p.waitForFinished(60000)) {
        r.Err = p.errorString();
        p.kill();
        return r;
    }
    r.ExitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -2;
    r.Out = QString::fromLocal8Bit(p.readAllStandardOutput());
    r.Err = QString::fromLocal8Bit(p.readAllStandardError());
    return r;
}

inline RunResult RunExporter(const QStringList& args)
{
    // No display and no platform choice inherited: the tool must pick its own.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QLatin1String(name));
    return RunExporterWith(args, env);
}

// The files of a folder, by name.
inline QStringList Files(const QString& dir)
{
    return QDir(dir).entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
}

}  // namespace vbm
