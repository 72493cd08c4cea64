#include "platform/IniFile.h"

#include "platform/Errors.h"
#include "platform/FileLock.h"
#include "platform/Files.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>

namespace vbm {

namespace {

const QByteArray kByteOrderMark("\xEF\xBB\xBF");
const QByteArray kLineEnd("\r\n");

bool SameName(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

bool IsLineBreakOrControl(QChar c)
{
    return c.category() == QChar::Other_Control || c.category() == QChar::Separator_Line ||
           c.category() == QChar::Separator_Paragraph;
}

}  // namespace

QString IniTrim(const QString& text) { return text.trimmed(); }

QString IniKeyProblem(const QString& key)
{
    if (IniTrim(key).isEmpty())
        return QStringLiteral("A name cannot be empty or blank.");
    for (QChar c : key)
        if (IsLineBreakOrControl(c))
            return QStringLiteral("A name cannot contain a line break or another control character.");
    if (IniTrim(key) != key)
        return QStringLiteral("A name cannot begin or end with a blank.");
    if (key.contains(QLatin1Char('=')))
        return QStringLiteral("A name cannot contain \"=\".");
    if (key.startsWith(QLatin1Char('[')) || key.startsWith(QLatin1Char(';')))
        return QStringLiteral("A name cannot begin with \"[\" or \";\".");
    return {};
}

// --- TIniDocument -----------------------------------------------------------

namespace {

// How a line reads: a section header, an entry, or anything else (comments,
// blank lines and text without "=" are kept but never read).
struct TLineMeaning {
    enum { Other, Header, Entry } Kind = Other;
    QString Name;  // section name or key
    QString Value;
};

// Lines that are not UTF-8 come from programs that wrote the system's 8-bit
// code page; Latin-1 reads every byte of them as a character. Deciding line by
// line keeps a line's meaning whatever is written or removed elsewhere.
QString Decode(const QByteArray& line)
{
    return line.isValidUtf8() ? QString::fromUtf8(line) : QString::fromLatin1(line);
}

TLineMeaning Read(const QString& text)
{
    TLineMeaning m;
    const QString t = IniTrim(text);
    if (t.startsWith(QLatin1Char('['))) {
        m.Kind = TLineMeaning::Header;
        const qsizetype close = t.lastIndexOf(QLatin1Char(']'));
        m.Name = IniTrim(close > 0 ? t.mid(1, close - 1) : t.mid(1));
        return m;
    }
    if (t.startsWith(QLatin1Char(';')))
        return m;
    const qsizetype eq = t.indexOf(QLatin1Char('='));
    if (eq <= 0)
        return m;
    m.Name = IniTrim(t.left(eq));
    if (m.Name.isEmpty())
        return m;
    m.Kind = TLineMeaning::Entry;
    m.Value = IniTrim(t.mid(eq + 1));
    return m;
}

}  // namespace

TIniDocument::TIniDocument(const QByteArray& bytes)
{
    qsizetype pos = 0;
    if (bytes.startsWith(kByteOrderMark)) {
        FByteOrderMark = true;
        pos = kByteOrderMark.size();
    }
    while (pos < bytes.size()) {
        qsizetype end = pos;
        while (end < bytes.size() && bytes[end] != '\n' && bytes[end] != '\r')
            ++end;
        TLine line{bytes.mid(pos, end - pos), {}};
        if (end < bytes.size()) {
            const qsizetype endLength =
                (bytes[end] == '\r' && end + 1 < bytes.size() && bytes[end + 1] == '\n') ? 2 : 1;
            line.Ending = bytes.mid(end, endLength);
            end += endLength;
        }
        FLines.push_back(std::move(line));
        pos = end;
    }
}

QByteArray TIniDocument::Bytes() const
{
    QByteArray out;
    if (FByteOrderMark)
        out += kByteOrderMark;
    for (const TLine& l : FLines)
        out += l.Text + l.Ending;
    return out;
}

long TIniDocument::FindSection(const QString& Section) const
{
    for (std::size_t i = 0; i < FLines.size(); ++i) {
        const TLineMeaning m = Read(Decode(FLines[i].Text));
        if (m.Kind == TLineMeaning::Header && SameName(m.Name, Section))
            return long(i);
    }
    return -1;
}

std::vector<TIniDocument::TEntry> TIniDocument::Entries(long header) const
{
    std::vector<TEntry> entries;
    if (header < 0)
        return entries;
    for (std::size_t i = std::size_t(header) + 1; i < FLines.size(); ++i) {
        TLineMeaning m = Read(Decode(FLines[i].Text));
        if (m.Kind == TLineMeaning::Header)
            break;
        if (m.Kind == TLineMeaning::Entry)
            entries.push_back(TEntry{i, std::move(m.Name), std::move(m.Value)});
    }
    return entries;
}

QStringList TIniDocument::ReadSection(const QString& Section) const
{
    QStringList keys;
    for (const TEntry& e : Entries(FindSection(Section)))
        keys << e.Key;
    return keys;
}

QString TIniDocument::ReadString(const QString& Section, const QString& Ident, const QString& Default) const
{
    for (const TEntry& e : Entries(FindSection(Section)))
        if (SameName(e.Key, Ident))
            return e.Value;
    return Default;
}

QStringList TIniDocument::ReadSectionValues(const QString& Section) const
{
    QStringList pairs;
    for (const TEntry& e : Entries(FindSection(Section)))
        pairs << e.Key + QLatin1Char('=') + e.Value;
    return pairs;
}

void TIniDocument::WriteString(const QString& Section, const QString& Ident, const QString& Value)
{
    // Without these checks the file would read back otherwise than written.
    if (const QString problem = IniKeyProblem(Ident); !problem.isEmpty())
        throw EPlatformError(problem);
    if (const QString problem = IniKeyProblem(Section); !problem.isEmpty() || Section.contains(QLatin1Char(']')))
        throw EPlatformError(
            QStringLiteral("A section name cannot be empty, blank-edged, hold \"]\" or a control character."));
    for (QChar c : Value)
        if (IsLineBreakOrControl(c) && c != QLatin1Char('\t'))
            throw EPlatformError(QStringLiteral("A value cannot contain a line break or another control character."));

    const long header = FindSection(Section);
    if (header < 0) {
        if (!FLines.empty() && FLines.back().Ending.isEmpty())
            FLines.back().Ending = kLineEnd;
        FLines.push_back(TLine{(QLatin1Char('[') + Section + QLatin1Char(']')).toUtf8(), kLineEnd});
        FLines.push_back(TLine{(Ident + QLatin1Char('=') + Value).toUtf8(), kLineEnd});
        return;
    }
    const std::vector<TEntry> entries = Entries(header);
    for (const TEntry& e : entries)
        if (SameName(e.Key, Ident)) {
            // Everything up to the "=" keeps its text (and its bytes, in a UTF-8 line).
            QByteArray& text = FLines[e.Line].Text;
            const QString line = Decode(text);
            text = (line.left(line.indexOf(QLatin1Char('=')) + 1) + Value).toUtf8();
            return;
        }
    const std::size_t after = entries.empty() ? std::size_t(header) : entries.back().Line;
    if (FLines[after].Ending.isEmpty())
        FLines[after].Ending = kLineEnd;
    FLines.insert(FLines.begin() + long(after) + 1, TLine{(Ident + QLatin1Char('=') + Value).toUtf8(), kLineEnd});
}

int TIniDocument::AddMissing(const QString& Section, const std::vector<std::pair<QString, QString>>& entries)
{
    // Every pair is checked as WriteString checks it, on a scratch document,
    // before this one changes.
    for (const auto& [key, value] : entries)
        TIniDocument().WriteString(Section, key, value);

    long header = FindSection(Section);
    QHash<QString, bool> held;
    std::vector<TEntry> existing = Entries(header);
    for (const TEntry& e : existing)
        held.insert(e.Key.toCaseFolded(), true);
    std::vector<TLine> added;
    for (const auto& [key, value] : entries) {
        const QString folded = key.toCaseFolded();
        if (held.contains(folded))
            continue;
        held.insert(folded, true);
        added.push_back(TLine{(key + QLatin1Char('=') + value).toUtf8(), kLineEnd});
    }
    if (added.empty())
        return 0;
    if (header < 0) {
        if (!FLines.empty() && FLines.back().Ending.isEmpty())
            FLines.back().Ending = kLineEnd;
        FLines.push_back(TLine{(QLatin1Char('[') + Section + QLatin1Char(']')).toUtf8(), kLineEnd});
        header = long(FLines.size()) - 1;
    }
    const std::size_t after = existing.empty() ? std::size_t(header) : existing.back().Line;
    if (FLines[after].Ending.isEmpty())
        FLines[after].Ending = kLineEnd;
    FLines.insert(FLines.begin() + long(after) + 1, added.begin(), added.end());
    return int(added.size());
}

bool TIniDocument::DeleteKey(const QString& Section, const QString& Ident)
{
    const std::vector<TEntry> entries = Entries(FindSection(Section));
    bool removed = false;
    for (auto e = entries.rbegin(); e != entries.rend(); ++e)
        if (SameName(e->Key, Ident)) {
            FLines.erase(FLines.begin() + long(e->Line));
            removed = true;
        }
    return removed;
}

// --- TIniFile ---------------------------------------------------------------

TIniDocument TIniFile::Load() const
{
    // Only a missing file reads as the defaults: a FIFO, a device or a huge
    // file is refused at once rather than waited on or read into memory.
    try {
        return TIniDocument(ReadWholeFile(FFileName, FMaxBytes));
    } catch (const EFOpenError&) {
        if (!QFileInfo::exists(FFileName))
            return {};
        throw;
    }
}

TIniDocument TIniFile::LoadForWrite() const
{
    // A file that exists but cannot be read must not be replaced by one built
    // from nothing: Load raises for it.
    return Load();
}

void TIniFile::Save(const TIniDocument& document) const
{
    // The one checked write path: a folder, FIFO or device in the file's place
    // is refused, a link is followed, and nothing half-written stays.
    try {
        SaveBytesToFile(FFileName, document.Bytes());
    } catch (const EFCreateError& e) {
        throw EIniFileException(QStringLiteral("Unable to write to %1: %2").arg(FFileName, e.Reason()));
    }
}

QStringList TIniFile::ReadSection(const QString& Section) const { return Load().ReadSection(Section); }

QString TIniFile::ReadString(const QString& Section, const QString& Ident, const QString& Default) const
{
    return Load().ReadString(Section, Ident, Default);
}

QStringList TIniFile::ReadSectionValues(const QString& Section) const { return Load().ReadSectionValues(Section); }

void TIniFile::Update(const std::function<bool(TIniDocument&)>& change)
{
    // Held from the read to the rename: another writer's change lands either
    // before the read (and is kept) or after the rename.
    const TFileLock lock(FFileName);
    TIniDocument document = LoadForWrite();
    if (change(document))
        Save(document);
}

void TIniFile::WriteString(const QString& Section, const QString& Ident, const QString& Value)
{
    Update([&](TIniDocument& document) {
        document.WriteString(Section, Ident, Value);
        return true;
    });
}

void TIniFile::DeleteKey(const QString& Section, const QString& Ident)
{
    Update([&](TIniDocument& document) { return document.DeleteKey(Section, Ident); });
}

}  // namespace vbm
