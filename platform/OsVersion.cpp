/*
 * Builds a one-line system description. SystemLine reads the first os-release file that opens and
 * hands its text with the kernel version to LinuxSystemLine, which looks up the name through
 * OsReleaseValue. WindowsSystemLine is independent of that path and works from the record it is
 * given alone.
 */
#include "platform/OsVersion.h"

#include <QFile>
#include <QStringList>
#include <QSysInfo>

namespace vbm {

namespace {

// Blanks and control characters off both ends, as the version table compares.
QString TrimBlanks(const QString& s)
{
    qsizetype b = 0;
    qsizetype e = s.size();
    // Unlike trimmed(), this bound leaves a no-break space (U+00A0) in place.
    while (b < e && s.at(b).unicode() <= 0x20)
        ++b;
    while (e > b && s.at(e - 1).unicode() <= 0x20)
        --e;
    return s.mid(b, e - b);
}

// The os-release value syntax is a subset of the shell's: one level of
// double or single quotes, and backslash escapes inside double quotes.
QString Unquote(const QString& raw)
{
    QString v = raw.trimmed();
    // The length check stops a lone quote from serving as both the opening and the closing one.
    if (v.size() >= 2 && v.front() == QLatin1Char('\'') && v.back() == QLatin1Char('\''))
        return v.mid(1, v.size() - 2);
    if (v.size() >= 2 && v.front() == QLatin1Char('"') && v.back() == QLatin1Char('"')) {
        QString out;
        for (qsizetype i = 1; i < v.size() - 1; ++i) {
            // An escape drops its backslash and keeps the next character, so "a\"b" gives a"b. The
            // bound spares the closing quote: a backslash right before it is kept as text.
            if (v.at(i) == QLatin1Char('\\') && i + 1 < v.size() - 1)
                ++i;
            out += v.at(i);
        }
        return out;
    }
    return v;
}

}  // namespace

QString WindowsSystemLine(const TOsVersionRecord& r)
{
    QString name;
    bool withVersion = true;
    // Trimmed for the comparisons only; the version text below shows ServicePack as it came.
    const QString pack = TrimBlanks(r.ServicePack);
    switch (r.PlatformId) {
    case VER_PLATFORM_WIN32s:
        name = QStringLiteral("Win 32s na Windows 3.1x");
        withVersion = false;
        break;
    case VER_PLATFORM_WIN32_WINDOWS:
        // Minor versions 0 to 9, 10 to 89 and exactly 90 each have a name; above 90 the name stays
        // empty.
        if (r.MinorVersion < 10)
            name = pack == QLatin1String("B") ? QStringLiteral("Microsoft Windows 95 OSR2")
                                              : QStringLiteral("Microsoft Windows 95");
        else if (r.MinorVersion < 90)
            name = pack == QLatin1String("A") ? QStringLiteral("Microsoft Windows 98 SE")
                                              : QStringLiteral("Microsoft Windows 98");
        else if (r.MinorVersion == 90)
            name = QStringLiteral("Microsoft Windows ME");
        break;
    case VER_PLATFORM_WIN32_NT:
        if (r.MajorVersion == 3)
            name = QStringLiteral("Microsoft Windows NT 3");
        else if (r.MajorVersion == 4)
            name = QStringLiteral("Microsoft Windows NT 4");
        else if (r.MajorVersion == 5 && r.MinorVersion == 0)
            name = QStringLiteral("Microsoft Windows 2000");
        else if (r.MajorVersion == 5 && r.MinorVersion == 1)
            name = QStringLiteral("Microsoft Windows XP");
        break;
    default: break;
    }
    QString version;
    // ServicePack goes in last, so a "%1" inside it is not taken for a placeholder. Version 5.1,
    // build 2600 and "Service Pack 3" give "5.1.2600.Service Pack 3". A build number with its top
    // bit set prints as negative.
    if (!name.isEmpty() && withVersion)
        version = QStringLiteral("%1.%2.%3.%4")
                      .arg(r.MajorVersion)
                      .arg(r.MinorVersion)
                      .arg(static_cast<std::int32_t>(r.BuildNumber))
                      .arg(r.ServicePack);
    return name + QStringLiteral(" (") + version + QLatin1Char(')');
}

QString OsReleaseValue(const QString& osRelease, const QString& key)
{
    // With the "=" included, NAME does not match a line such as NAME_X=1. The first matching line
    // wins, even when its value is empty.
    const QString prefix = key + QLatin1Char('=');
    const QStringList lines = osRelease.split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        const QString l = line.trimmed();
        if (l.startsWith(prefix))
            return Unquote(l.mid(prefix.size()));
    }
    return {};
}

QString LinuxSystemLine(const QString& osRelease, const QString& kernelRelease)
{
    QString name = OsReleaseValue(osRelease, QStringLiteral("PRETTY_NAME"));
    // An empty PRETTY_NAME counts as absent here.
    if (name.isEmpty())
        name = OsReleaseValue(osRelease, QStringLiteral("NAME"));
    if (name.isEmpty())
        name = QStringLiteral("Linux");
    return name + QStringLiteral(" (") + kernelRelease + QLatin1Char(')');
}

QString SystemLine()
{
    // The file's standard place, then the one it falls back to.
    QString text;
    // When neither file opens, text stays empty and the line starts with "Linux".
    for (const char* path : {"/etc/os-release", "/usr/lib/os-release"}) {
        QFile file(QString::fromLatin1(path));
        if (file.open(QIODevice::ReadOnly | QIODevice::Text)) {
            text = QString::fromUtf8(file.readAll());
            break;
        }
    }
    return LinuxSystemLine(text, QSysInfo::kernelVersion());
}

}  // namespace vbm
