#pragma once
// The line that names the running operating system and its version, in the
// form "name (version)". Windows systems are named from their version record
// by a fixed table; Linux has no such record, so its line is the
// distribution's name from os-release with the kernel release.

#include <QString>

#include <cstdint>

namespace vbm {

// The basic version record a Windows system reports about itself.
struct TOsVersionRecord {
    std::uint32_t MajorVersion = 0;
    std::uint32_t MinorVersion = 0;
    // Kept whole: the 9x family packs its version into the high word.
    std::uint32_t BuildNumber = 0;
    std::uint32_t PlatformId = 0;
    // Service-pack text, at most 128 characters, as the system reports it.
    QString ServicePack;
};

// The platform identifiers of the record.
inline constexpr std::uint32_t VER_PLATFORM_WIN32s = 0;
inline constexpr std::uint32_t VER_PLATFORM_WIN32_WINDOWS = 1;
inline constexpr std::uint32_t VER_PLATFORM_WIN32_NT = 2;

// A system the table does not know gives " ()".
QString WindowsSystemLine(const TOsVersionRecord& record);

// One value of an os-release text (shell-style KEY=value lines, values may be
// quoted); empty when the key is absent.
QString OsReleaseValue(const QString& osRelease, const QString& key);
// PRETTY_NAME, else NAME, else "Linux", followed by the kernel release in parentheses.
QString LinuxSystemLine(const QString& osRelease, const QString& kernelRelease);

// The line for the system this program runs on.
QString SystemLine();

}  // namespace vbm
