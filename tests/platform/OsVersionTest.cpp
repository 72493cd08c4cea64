/*
 * Checks the one-line description of the operating system, built as a name followed by version
 * details in brackets. Windows records run through a table of fixed inputs, and Linux lines are
 * built from os-release text and a kernel release passed in as strings, so both can be tested on
 * any system. Only the last test asks the running machine, and it therefore checks the form of the
 * line rather than its wording.
 */
#include "platform/OsVersion.h"

#include "tests/common/TestSupport.h"

#include <gtest/gtest.h>

#include <QSysInfo>

namespace vbm {
namespace {

// One version record with the complete line expected for it. What only labels a failure.
struct SystemLineCase {
    const char* What;
    TOsVersionRecord Record;
    const char* Line;
};

// The brackets hold major, minor, build and service-pack text joined by dots, and the last dot
// stays when that text is empty, as in "(5.0.2195.)". Records without a match give " ()". A packed
// build prints as one decimal number: 0x04000457 is 67108864 + 1111 = 67109975. Builds print as
// signed 32-bit values, so 0xC0000000 becomes 3221225472 - 4294967296 = -1073741824.
const SystemLineCase kSystemLines[] = {
    {"XP with its service pack",
     {5, 1, 2600, VER_PLATFORM_WIN32_NT, QStringLiteral("Service Pack 3")},
     "Microsoft Windows XP (5.1.2600.Service Pack 3)"},
    {"2000", {5, 0, 2195, VER_PLATFORM_WIN32_NT, QString()}, "Microsoft Windows 2000 (5.0.2195.)"},
    {"NT 4",
     {4, 0, 1381, VER_PLATFORM_WIN32_NT, QStringLiteral("Service Pack 6")},
     "Microsoft Windows NT 4 (4.0.1381.Service Pack 6)"},
    {"NT 3", {3, 51, 1057, VER_PLATFORM_WIN32_NT, QString()}, "Microsoft Windows NT 3 (3.51.1057.)"},
    {"a newer NT is outside the table", {6, 1, 7601, VER_PLATFORM_WIN32_NT, QStringLiteral("Service Pack 1")}, " ()"},
    {"5.2 is outside the table", {5, 2, 3790, VER_PLATFORM_WIN32_NT, QString()}, " ()"},
    // The 9x family packs major and minor into the build field's high word;
    // the whole field is printed, and the service-pack text as reported.
    {"95 OSR2 by its trimmed letter",
     {4, 0, 0x04000457, VER_PLATFORM_WIN32_WINDOWS, QStringLiteral(" B ")},
     "Microsoft Windows 95 OSR2 (4.0.67109975. B )"},
    {"95 with another letter",
     {4, 0, 0x040003B6, VER_PLATFORM_WIN32_WINDOWS, QStringLiteral(" C")},
     "Microsoft Windows 95 (4.0.67109814. C)"},
    {"the letter compares with its case",
     {4, 0, 950, VER_PLATFORM_WIN32_WINDOWS, QStringLiteral("b")},
     "Microsoft Windows 95 (4.0.950.b)"},
    {"98 SE",
     {4, 10, 0x040A08AE, VER_PLATFORM_WIN32_WINDOWS, QStringLiteral(" A\t")},
     "Microsoft Windows 98 SE (4.10.67766446. A\t)"},
    {"98", {4, 10, 1998, VER_PLATFORM_WIN32_WINDOWS, QString()}, "Microsoft Windows 98 (4.10.1998.)"},
    {"98 up to minor 89",
     {4, 89, 1, VER_PLATFORM_WIN32_WINDOWS, QStringLiteral("A")},
     "Microsoft Windows 98 SE (4.89.1.A)"},
    {"ME", {4, 90, 3000, VER_PLATFORM_WIN32_WINDOWS, QStringLiteral(" ")}, "Microsoft Windows ME (4.90.3000. )"},
    {"9x beyond minor 90", {4, 91, 3000, VER_PLATFORM_WIN32_WINDOWS, QString()}, " ()"},
    {"Win32s has no version text", {3, 10, 0, VER_PLATFORM_WIN32s, QStringLiteral("x")}, "Win 32s na Windows 3.1x ()"},
    {"an unknown platform", {10, 0, 19045, 3, QString()}, " ()"},
    {"a build field with its top bit set is signed",
     {5, 1, 0xC0000000u, VER_PLATFORM_WIN32_NT, QString()},
     "Microsoft Windows XP (5.1.-1073741824.)"},
};

TEST(OsVersion, WindowsRecordsFollowTheTable)
{
    for (const SystemLineCase& c : kSystemLines)
        EXPECT_EQ(WindowsSystemLine(c.Record), QString::fromUtf8(c.Line)) << c.What;
}

// The sample holds both PRETTY_NAME and NAME, so the first check also settles which one wins.
TEST(OsVersion, LinuxLineIsTheDistributionAndKernel)
{
    const QString debian = QStringLiteral(
        "PRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\n"
        "NAME=\"Debian GNU/Linux\"\n"
        "VERSION_ID=\"12\"\n"
        "ID=debian\n");
    EXPECT_EQ(LinuxSystemLine(debian, QStringLiteral("6.1.0-13-amd64")),
              QStringLiteral("Debian GNU/Linux 12 (bookworm) (6.1.0-13-amd64)"));
    // Without a pretty name the plain one serves; single quotes and escapes are undone.
    EXPECT_EQ(LinuxSystemLine(QStringLiteral("# comment\nNAME='Tiny OS'\n"), QStringLiteral("5.4")),
              QStringLiteral("Tiny OS (5.4)"));
    // Once C++ has read the literal, the value is "Say \"hi\"" with its quotes and backslashes;
    // the outer quotes go and the escaped ones stay.
    EXPECT_EQ(OsReleaseValue(QStringLiteral("NAME=\"Say \\\"hi\\\"\"\n"), QStringLiteral("NAME")),
              QStringLiteral("Say \"hi\""));
    // The key must match in full: PRETTY_NAME ends in NAME but doesn't answer for it.
    EXPECT_EQ(OsReleaseValue(QStringLiteral("PRETTY_NAME=x\n"), QStringLiteral("NAME")), QString());
    // No os-release at all still names the system.
    EXPECT_EQ(LinuxSystemLine(QString(), QStringLiteral("6.1.0")), QStringLiteral("Linux (6.1.0)"));
}

TEST(OsVersion, RunningSystemLineEndsWithTheKernelRelease)
{
    const QString line = SystemLine();
    EXPECT_TRUE(line.endsWith(QStringLiteral(" (") + QSysInfo::kernelVersion() + QLatin1Char(')')))
        << line.toStdString();
    // Position 0 would mean an empty name, as in the " ()" lines of the table, and -1 no bracket
    // at all.
    EXPECT_GT(line.indexOf(QLatin1String(" (")), 0) << "the system's name comes first";
}

}  // namespace
}  // namespace vbm
