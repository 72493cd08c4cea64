#include "platform/IniFile.h"

#include "platform/Errors.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>

namespace vbm {

namespace {

const QByteArray kByteOrderMark("\xEF\xBB\xBF");
const QByteArray kLineEnd("\r\n");

bool SameName(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

bool IsValidUtf8(const QByteArray& bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString ignored = decoder(bytes);
    return !decoder.hasError();
}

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

// Files that are not UTF-8 come from programs that wrote the system's 8-bit
// code page; Latin-1 reads every byte of them as a character.
struct TCodec {
    bool Utf8 = true;
    QString Decode(const QByteArray& b) const { return Utf8 ? QString::fromUtf8(b) : QString::fromLatin1(b); }
    QByteArray Encode(const QString& s) const { return Utf8 ? s.toUtf8() : s.toLatin1(); }
};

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

TCodec CodecOf(bool utf8) { return TCodec{utf8}; }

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
            const qsizetype endLength = (bytes[end] == '\r' && end + 1 < bytes.size() && bytes[end + 1] == '\n') ? 2 : 1;
            line.Ending = bytes.mid(end, endLength);
            end += endLength;
        }
        FLines.push_back(std::move(line));
        pos = end;
    }
    FUtf8 = IsValidUtf8(bytes);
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
    const TCodec codec = CodecOf(FUtf8);
    for (std::size_t i = 0; i < FLines.size(); ++i) {
        const TLineMeaning m = Read(codec.Decode(FLines[i].Text));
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
    const TCodec codec = CodecOf(FUtf8);
    for (std::size_t i = std::size_t(header) + 1; i < FLines.size(); ++i) {
        TLineMeaning m = Read(codec.Decode(FLines[i].Text));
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
        throw EPlatformError(QStringLiteral("A section name cannot be empty, blank-edged, hold \"]\" or a control character."));
    for (QChar c : Value)
        if (IsLineBreakOrControl(c) && c != QLatin1Char('\t'))
            throw EPlatformError(QStringLiteral("A value cannot contain a line break or another control character."));

    const TCodec codec = CodecOf(FUtf8);
    const long header = FindSection(Section);
    if (header < 0) {
        if (!FLines.empty() && FLines.back().Ending.isEmpty())
            FLines.back().Ending = kLineEnd;
        FLines.push_back(TLine{codec.Encode(QLatin1Char('[') + Section + QLatin1Char(']')), kLineEnd});
        FLines.push_back(TLine{codec.Encode(Ident + QLatin1Char('=') + Value), kLineEnd});
        return;
    }
    const std::vector<TEntry> entries = Entries(header);
    for (const TEntry& e : entries)
        if (SameName(e.Key, Ident)) {
            // Everything up to the "=" stays as it was; "=" is one byte in every code page used.
            QByteArray& text = FLines[e.Line].Text;
            text = text.left(text.indexOf('=') + 1) + codec.Encode(Value);
            return;
        }
    const std::size_t after = entries.empty() ? std::size_t(header) : entries.back().Line;
    if (FLines[after].Ending.isEmpty())
        FLines[after].Ending = kLineEnd;
    FLines.insert(FLines.begin() + long(after) + 1, TLine{codec.Encode(Ident + QLatin1Char('=') + Value), kLineEnd});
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
    QFile file(FFileName);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return TIniDocument(file.readAll());
}

TIniDocument TIniFile::LoadForWrite() const
{
    // A file that exists but cannot be read must not be replaced by one built from nothing.
    QFile file(FFileName);
    if (!file.exists())
        return {};
    if (!file.open(QIODevice::ReadOnly))
        throw EIniFileException(QStringLiteral("Unable to write to %1").arg(FFileName));
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw EIniFileException(QStringLiteral("Unable to write to %1").arg(FFileName));
    return TIniDocument(bytes);
}

void TIniFile::Save(const TIniDocument& document) const
{
    const QByteArray bytes = document.Bytes();
    QSaveFile file(FFileName);
    // A small write only fails when flushed, and commit() alone would not
    // report it: every step is checked, and the temporary file is dropped on failure.
    const bool written = file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
    if (!written) {
        file.cancelWriting();
        throw EIniFileException(QStringLiteral("Unable to write to %1").arg(FFileName));
    }
    if (!file.commit())
        throw EIniFileException(QStringLiteral("Unable to write to %1").arg(FFileName));
}

QStringList TIniFile::ReadSection(const QString& Section) const { return Load().ReadSection(Section); }

QString TIniFile::ReadString(const QString& Section, const QString& Ident, const QString& Default) const
{
    return Load().ReadString(Section, Ident, Default);
}

QStringList TIniFile::ReadSectionValues(const QString& Section) const { return Load().ReadSectionValues(Section); }

void TIniFile::WriteString(const QString& Section, const QString& Ident, const QString& Value)
{
    TIniDocument document = LoadForWrite();
    document.WriteString(Section, Ident, Value);
    Save(document);
}

void TIniFile::DeleteKey(const QString& Section, const QString& Ident)
{
    TIniDocument document = LoadForWrite();
    if (document.DeleteKey(Section, Ident))
        Save(document);
}

}  // namespace vbm
