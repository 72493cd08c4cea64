#pragma once
// INI profile files: "[section]" headers and "key=value" entries, section and
// key names compared without regard to case. A write changes only the lines it
// must: every other line, comment, blank line and line ending of the file
// survives byte for byte, and new lines end in CR LF.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <utility>
#include <vector>

namespace vbm {

// The text of an INI file held in memory, line by line, each line with its own ending.
// Lines end at CR LF, LF or a lone CR; a UTF-8 byte-order mark is kept but not
// read. A line that is not UTF-8 reads as Latin-1; what is written is UTF-8.
class TIniDocument {
public:
    TIniDocument() = default;
    explicit TIniDocument(const QByteArray& bytes);
    QByteArray Bytes() const;

    // The key names of the first section of that name, in file order (empty when it is missing).
    QStringList ReadSection(const QString& Section) const;
    // The value of the first entry with that key, without surrounding blanks.
    QString ReadString(const QString& Section, const QString& Ident, const QString& Default) const;
    // "key=value" for every entry of the section, in file order.
    QStringList ReadSectionValues(const QString& Section) const;
    // Replaces the value of the first entry with that key in place; otherwise
    // appends the entry after the section's last entry, creating the section
    // at the end when missing. A key that an INI file cannot hold, or a value
    // with a line break, raises EPlatformError and changes nothing.
    void WriteString(const QString& Section, const QString& Ident, const QString& Value);
    // Removes every entry with that key from the section; false when there was none.
    bool DeleteKey(const QString& Section, const QString& Ident);
    // Adds each entry whose key the section does not hold yet (nor an earlier
    // entry of the list), after the section's last entry, in one pass over the
    // file however many there are. A pair that WriteString would refuse raises
    // EPlatformError and changes nothing. Returns how many were added.
    int AddMissing(const QString& Section, const std::vector<std::pair<QString, QString>>& entries);

private:
    struct TLine {
        QByteArray Text;
        QByteArray Ending;
    };
    struct TEntry {
        std::size_t Line;
        QString Key;
        QString Value;
    };
    // The line index of the first header of the section, or -1.
    long FindSection(const QString& Section) const;
    // The entries between a header and the next header.
    std::vector<TEntry> Entries(long header) const;

    bool FByteOrderMark = false;
    std::vector<TLine> FLines;
};

// An INI file on disk. Each operation reads the file anew; reading a missing
// file gives the defaults. A file that is not a regular file (a FIFO, a
// device, a folder) or is larger than the limit is refused with EFOpenError
// "Cannot open file "<full path>". <reason>", never waited on or read whole.
// Every change is made under an advisory lock (TFileLock) on the file, read
// anew under it, so another program's change made meanwhile is kept.
// Writes replace the file in one step
// (a temporary file beside it, then a rename), so a failure or a kill never
// leaves it half-written; a failed write raises EIniFileException
// "Unable to write to <file name>" and leaves the file as it was.
class TIniFile {
public:
    static constexpr qint64 DefaultLimit = 16 * 1024 * 1024;
    explicit TIniFile(const QString& FileName, qint64 maxBytes = DefaultLimit)
        : FFileName(FileName), FMaxBytes(maxBytes)
    {}
    const QString& FileName() const { return FFileName; }

    QStringList ReadSection(const QString& Section) const;
    QString ReadString(const QString& Section, const QString& Ident, const QString& Default) const;
    QStringList ReadSectionValues(const QString& Section) const;
    // Creates the file when missing.
    void WriteString(const QString& Section, const QString& Ident, const QString& Value);
    // Writes only when an entry was removed.
    void DeleteKey(const QString& Section, const QString& Ident);
    // One read-change-write under the lock: change gets the file as it is now
    // and returns whether it changed anything; only then is the file written.
    void Update(const std::function<bool(TIniDocument&)>& change);
    // The file as it is now, as one document.
    TIniDocument Document() const { return Load(); }

private:
    TIniDocument Load() const;
    TIniDocument LoadForWrite() const;
    void Save(const TIniDocument& document) const;
    QString FFileName;
    qint64 FMaxBytes;
};

// Why a key name would not read back as written (empty when it would): empty,
// blanks at either end, "=", a line break or other control character, or a
// first character "[" or ";".
QString IniKeyProblem(const QString& key);

// The blank removal the reader applies to names and values.
QString IniTrim(const QString& text);

}  // namespace vbm
