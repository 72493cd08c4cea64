// --captions: the list of buttons to write, every name checked before anything is written.

#include "tools/vantro-export/Exporter.h"

#include "platform/Errors.h"
#include "platform/Files.h"
#include "settings/ShownValue.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStringDecoder>

#include <algorithm>

namespace vbm {

namespace {

constexpr qint64 kCaptionListLimit = 16 * 1024 * 1024;

// Lines end at LF, CR LF or a lone CR, as every editor writes them.
QStringList SplitLines(const QString& text)
{
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != QLatin1Char('\n') && text[i] != QLatin1Char('\r'))
            continue;
        lines << text.mid(start, i - start);
        if (text[i] == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n'))
            ++i;
        start = i + 1;
    }
    lines << text.mid(start);
    return lines;
}

bool IsSeparator(QChar c) { return c == QChar::LineSeparator || c == QChar::ParagraphSeparator; }

// Why a name makes files no one can type or tell apart from another; empty
// when it makes none such. A blank inside a name is fine ("Two words"), one at
// either end is not: it cannot be seen in a listing and is lost on typing.
QString NoNameProblem(const QString& name)
{
    if (name.contains(QLatin1Char('\t')))
        return QStringLiteral("holds a tab");
    for (const QChar c : name)
        if (c.category() == QChar::Other_Control)
            return QStringLiteral("holds a control character");
    if (std::any_of(name.begin(), name.end(), IsSeparator))
        return QStringLiteral("holds a line or paragraph separator");
    if (name.trimmed().isEmpty())
        return QStringLiteral("is only blanks");
    if (name.front().isSpace() || name.back().isSpace())
        return QStringLiteral("begins or ends with a blank");
    return QString();
}

}  // namespace

QString Escaped(const QString& text)
{
    // A NUL would cut the message short on the terminal, other control
    // characters move the cursor or hide what follows; a line or paragraph
    // separator, though no control character, breaks the line it is shown on.
    QString out;
    for (const QChar c : text) {
        if (c.category() == QChar::Other_Control)
            out += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        else if (IsSeparator(c))
            out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        else
            out += c;
    }
    return out;
}

QString BaseNameOf(const QString& caption)
{
    // "&" marks the accelerator: it is no part of the word. Every run of other
    // characters becomes one "-".
    QString name;
    bool gap = false;
    for (const QChar c : caption) {
        if (c == QLatin1Char('&'))
            continue;
        if (c.isLetterOrNumber()) {
            if (gap && !name.isEmpty())
                name += QLatin1Char('-');
            name += c;
            gap = false;
        } else {
            gap = true;
        }
    }
    return name;
}

std::vector<TBatchButton> ReadCaptionList(const QString& listFile, const QString& dir, bool overwrite)
{
    // A FIFO or a device is refused at once, a huge file after 16 MiB.
    const QByteArray bytes = ReadWholeFile(listFile, kCaptionListLimit);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(bytes);
    if (utf8.hasError())
        throw EPlatformError(QStringLiteral("The caption list \"%1\" is not UTF-8 text").arg(ShownPath(listFile)));

    std::vector<TBatchButton> buttons;
    QStringList problems;
    QHash<QString, int> lineOfName;
    const QStringList lines = SplitLines(text);
    for (int i = 0; i < lines.size(); ++i) {
        const QString& line = lines[i];
        if (line.trimmed().isEmpty())
            continue;
        TBatchButton b;
        b.Line = i + 1;
        const int eq = line.indexOf(QLatin1Char('='));
        if (eq >= 0) {
            b.Name = line.left(eq);
            b.Caption = line.mid(eq + 1);
        } else {
            b.Caption = line;
            b.Name = BaseNameOf(line);
        }
        const QString where = QStringLiteral("line %1").arg(b.Line);
        if (b.Name.isEmpty()) {
            problems << where + (eq >= 0 ? QStringLiteral(": the name before \"=\" is empty")
                                         : QStringLiteral(": \"%1\" gives no name; write NAME=CAPTION")
                                               .arg(Escaped(ShownValue(line))));
            continue;
        }
        // The pictures go into DIR itself: no folder part, nothing that steps out of it.
        if (b.Name.contains(QLatin1Char('/')) || b.Name.contains(QChar(0))) {
            problems << where + QStringLiteral(": the name \"%1\" leaves the folder").arg(Escaped(ShownValue(b.Name)));
            continue;
        }
        if (const QString problem = NoNameProblem(b.Name); !problem.isEmpty()) {
            problems << where + QStringLiteral(": the name \"%1\" %2").arg(Escaped(ShownValue(b.Name)), problem);
            continue;
        }
        if (lineOfName.contains(b.Name)) {
            problems << where + QStringLiteral(": the name \"%1\" is already used on line %2")
                                    .arg(Escaped(ShownValue(b.Name)))
                                    .arg(lineOfName[b.Name]);
            continue;
        }
        lineOfName.insert(b.Name, b.Line);
        if (!overwrite)
            for (int n = 1; n <= 3; ++n) {
                const QString file = QDir(dir).filePath(b.Name + QString::number(n) + QStringLiteral(".bmp"));
                if (QFileInfo::exists(file) || QFileInfo(file).isSymLink())
                    problems << where +
                                    QStringLiteral(": \"%1\" exists (--overwrite replaces it)").arg(ShownPath(file));
            }
        buttons.push_back(b);
    }
    if (buttons.empty() && problems.isEmpty())
        problems << QStringLiteral("no captions in it");
    if (!problems.isEmpty())
        throw EPlatformError(QStringLiteral("Nothing was written; the caption list \"%1\" has these problems:\n  %2")
                                 .arg(ShownPath(listFile), problems.join(QStringLiteral("\n  "))));
    return buttons;
}

}  // namespace vbm
