/*
 * Turns a whole design into JSON bytes and back, and moves those bytes to and from disk.
 * DesignJson and ReadDesignJson mirror each other: both walk the looks with ForEachPage and
 * resolve picture names against the design file's folder. Reading goes parse, search for repeated
 * keys, format and version, then the optional parts, all into a copy that replaces the caller's
 * settings only at the end. Lower-level failures are rethrown as EDesignError with the file's name
 * in front, so callers show one kind of message.
 */
#include "settings/DesignFile.h"

#include "platform/Errors.h"
#include "platform/Files.h"
#include "settings/ShownValue.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QSet>

#include <vector>

namespace vbm {

namespace {

// One JSON text from its opening quote, escapes undone; i ends past its
// closing quote. The bytes are JSON already checked.
QString ReadJsonString(const QByteArray& json, qsizetype& i)
{
    QString text;
    // Start of the bytes not yet copied. Plain stretches are decoded in one piece, and cutting
    // only at ASCII backslashes and quotes never splits a UTF-8 sequence.
    qsizetype run = ++i;
    for (; i < json.size() && json[i] != '"'; ++i) {
        if (json[i] != '\\')
            continue;
        text += QString::fromUtf8(json.constData() + run, i - run);
        switch (const char c = json[++i]) {
        case 'u':
            // A character beyond the first plane comes as two of these, in order.
            text += QChar(char16_t(json.mid(i + 1, 4).toUShort(nullptr, 16)));
            i += 4;
            break;
        case 'b': text += QLatin1Char('\b'); break;
        case 'f': text += QLatin1Char('\f'); break;
        case 'n': text += QLatin1Char('\n'); break;
        case 'r': text += QLatin1Char('\r'); break;
        case 't': text += QLatin1Char('\t'); break;
        // Quote, backslash and slash stand for themselves.
        default: text += QLatin1Char(c); break;
        }
        run = i + 1;
    }
    text += QString::fromUtf8(json.constData() + run, i - run);
    ++i;
    return text;
}

// The place of the first key an object gives twice ("pages.Windows.frame"),
// else an empty text. The document keeps only the last of them, so a design
// would say two things and be read as one: it is found in the bytes.
QString KeyGivenTwice(const QByteArray& json)
{
    // One open object or array. Path is its own place, empty for the root; Keys is filled for
    // objects and Index counts array elements from 0.
    struct TLevel {
        bool Object;
        QString Path;
        QSet<QString> Keys;
        int Index = 0;
    };
    std::vector<TLevel> levels;
    QString key;
    bool keyNext = false;
    // The place of the value being read, seen from the innermost open level: "pages.XP" for a key,
    // "list[1]" for the second element of an array.
    const auto childPath = [&] {
        if (levels.empty())
            return QString();
        const TLevel& l = levels.back();
        if (!l.Object)
            return l.Path + QStringLiteral("[%1]").arg(l.Index);
        const QString shown = ShownValue(key);
        return l.Path.isEmpty() ? shown : l.Path + QLatin1Char('.') + shown;
    };
    for (qsizetype i = 0; i < json.size();) {
        const char c = json[i];
        if (c == '"') {
            // Texts are consumed whole, so brackets and commas inside them are not taken for
            // structure. i is already past the closing quote, hence the continue that skips the
            // step below.
            const QString text = ReadJsonString(json, i);
            if (keyNext) {
                key = text;
                keyNext = false;
                if (levels.back().Keys.contains(key))
                    return childPath();
                levels.back().Keys.insert(key);
            }
            continue;
        }
        if (c == '{' || c == '[') {
            // childPath() runs before the new level is added, so it names the container through
            // its parent.
            levels.push_back({c == '{', childPath(), {}});
            keyNext = c == '{';
        } else if (c == '}' || c == ']') {
            levels.pop_back();
        } else if (c == ',') {
            if (levels.back().Object)
                keyNext = true;
            else
                ++levels.back().Index;
        }
        ++i;
    }
    return QString();
}

}  // namespace

QByteArray DesignJson(const TDesignSettings& s, const QString& designFile)
{
    const QDir folder = QFileInfo(designFile).absoluteDir();
    QJsonObject pages;
    ForEachPage(s, [&](TLook look, const auto& settings, const auto& table) {
        pages.insert(QLatin1String(LookName(look)), WriteDesignFields(table, settings, folder));
    });
    // QJsonObject keeps its keys sorted, so the order in the file does not follow the order of
    // insertion here.
    QJsonObject root{{"format", QLatin1String(kDesignFormat)},
                     {"version", kDesignVersion},
                     {"page", s.Page ? QString::fromLatin1(LookName(*s.Page)) : QString()},
                     {"pages", pages}};
    // An empty choice is left out altogether, so reading the file back leaves its given flag
    // false.
    if (!s.ExportFormat.isEmpty())
        root.insert(QStringLiteral("exportFormat"), s.ExportFormat);
    if (!s.ExportScale.isEmpty())
        root.insert(QStringLiteral("exportScale"), s.ExportScale);
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

TDesignGiven ReadDesignJson(const QByteArray& bytes, const QString& designFile, const QStringList& exportFormatKeys,
                            TDesignSettings& s)
{
    // Read into a copy: a design refused half-way leaves s as it was.
    TDesignSettings read = s;
    TDesignGiven given;
    // Creates an empty entry per look, so a look the file lacks is still found in the map.
    for (TLook look : kLooks)
        given.Pages[look];
    try {
        QJsonParseError error;
        const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
        if (doc.isNull())
            throw EDesignError(
                QStringLiteral("not a design file (%1 at byte %2)").arg(error.errorString()).arg(error.offset));
        if (!doc.isObject())
            throw EDesignError(QStringLiteral("not a design file"));
        // Must follow the parse: the scan relies on balanced brackets and complete escapes, and
        // indexes without checking.
        if (const QString place = KeyGivenTwice(bytes); !place.isEmpty())
            throw EDesignError(place + QStringLiteral(": is given twice"));
        TDesignReader root(doc.object(), QString(), QFileInfo(designFile).absoluteDir());
        if (!root.Has("format") || root.Text("format") != QLatin1String(kDesignFormat))
            root.Fail(
                "format",
                QStringLiteral("not a design file (the format must be \"%1\")").arg(QLatin1String(kDesignFormat)));
        if (!root.Has("version"))
            root.Fail("version", QStringLiteral("missing"));
        // The wide range lets a version such as 2 reach the comparison below, whose message names
        // both versions.
        const int version = root.Int("version", 0, 1 << 30);
        if (version != kDesignVersion)
            root.Fail("version", QStringLiteral("version %1 is unknown; this program reads version %2")
                                     .arg(version)
                                     .arg(kDesignVersion));
        if (root.Has("page")) {
            read.Page = LookOfName(root.Choice("page", LookNames()));
            given.Page = true;
        }
        if (root.Has("exportFormat")) {
            read.ExportFormat = root.Choice("exportFormat", exportFormatKeys);
            given.ExportFormat = true;
        }
        if (root.Has("exportScale")) {
            QStringList keys;
            for (const char* key : kExportScaleKeys)
                keys << QLatin1String(key);
            read.ExportScale = root.Choice("exportScale", keys);
            given.ExportScale = true;
        }
        if (root.Has("pages")) {
            TDesignReader pages = root.Object("pages");
            ForEachPage(read, [&](TLook look, auto& settings, const auto& table) {
                // A look without an entry keeps its start values and its empty set of given
                // fields.
                if (!pages.Has(LookName(look)))
                    return;
                TDesignReader page = pages.Object(LookName(look));
                ReadDesignFields(page, table, settings, given.Pages[look]);
                page.CheckAllRead();
            });
            pages.CheckAllRead();
        }
        // Each reader is checked after the last lookup made on it: page, then pages, then root. A
        // key read below its check would come too late for it.
        root.CheckAllRead();
    } catch (const EDesignError& e) {
        // Passing both texts to one arg() call fills them in a single pass, so a "%2" inside the
        // path is not replaced.
        throw EDesignError(QStringLiteral("Cannot open the design \"%1\": %2").arg(ShownPath(designFile), e.Message()));
    }
    // Reached only when nothing threw; this is the one place s changes.
    s = std::move(read);
    return given;
}

QByteArray ReadDesignFile(const QString& designFile)
{
    try {
        return ReadWholeFile(designFile, kDesignFileLimit);
    } catch (const EPlatformError& e) {
        throw EDesignError(QStringLiteral("Cannot open the design \"%1\": %2")
                               .arg(ShownPath(designFile), WithPathShown(e.Message(), FullFileName(designFile))));
    }
}

void WriteDesignFile(const QString& designFile, const QByteArray& json, TWriteGroup* group)
{
    try {
        // Only errors raised during this call are translated; one raised later, when the group
        // puts its files in place, does not pass through this catch.
        if (group)
            group->Write(designFile, json);
        else
            SaveBytesToFile(designFile, json);
    } catch (const EFCreateError& e) {
        throw EDesignError(QStringLiteral("Cannot save the design \"%1\": %2")
                               .arg(ShownPath(designFile), WithPathShown(e.Reason(), FullFileName(designFile))));
    }
}

}  // namespace vbm
