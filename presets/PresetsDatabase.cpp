#include "presets/PresetsDatabase.h"

#include "platform/Errors.h"
#include "platform/Files.h"
#include "platform/IniFile.h"

#include <QDir>
#include <QFile>
#include <array>

namespace vbm {

namespace {

// Field order: up Border, Dark, Face, Focus, Gradient, Light; over Border,
// Dark, Face, Gradient, Light; down Border, Dark, Face, Gradient, Light.
constexpr std::array<int, TGlassColorTarget::ColorCount> kSlots = {4, 2, 0, 24, 1,  3,  10, 8,
                                                                   6, 7, 9, 16, 14, 12, 13, 15};

const QString kChecked = QStringLiteral("-1");

QString Field(const QStringList& fields, int k)
{
    if (k < 0 || k >= fields.size())
        throw EListError(QStringLiteral("List index out of bounds (%1)").arg(k));
    return fields[k];
}

// A presets file is refused beyond this size: some thousands of times the
// largest database seen, and still quick to read.
constexpr qint64 kPresetsFileLimit = TIniFile::DefaultLimit;

// The lines as a line list reads them: CR LF, LF and a lone CR end a line.
QStringList Lines(const QByteArray& bytes)
{
    QString text = QString::fromUtf8(bytes);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text.split(QLatin1Char('\n'));
}

}  // namespace

QString PresetsSection() { return QStringLiteral("1Presets"); }

QString DatabasePath(const QString& executableFolder)
{
    return QDir(executableFolder).filePath(QStringLiteral("Database.ini"));
}

int GlassPresetSlot(int i) { return kSlots.at(std::size_t(i)); }

QString ColorToText(TColor color) { return ColorToString(color); }

TColor TextToColor(const QString& text) { return StringToColor(text); }

QStringList SplitToList(const QString& Text, const QString& Separator)
{
    if (Separator.isEmpty())
        return {QLatin1Char(' ') + Text};
    QString s = Text;
    s.replace(Separator, Separator + QLatin1Char(' '));
    s = QLatin1Char(' ') + s + Separator;
    QStringList list;
    qsizetype pos = 0;
    while (pos < s.size()) {
        const qsizetype next = s.indexOf(Separator, pos);
        if (next < 0) {
            list << s.mid(pos);
            break;
        }
        list << s.mid(pos, next - pos);
        pos = next + Separator.size();
    }
    return list;
}

QString ListValue(const QString& element)
{
    const qsizetype eq = element.indexOf(QLatin1Char('='));
    return eq >= 0 ? element.mid(eq + 1) : element.mid(1);
}

QString PresetLine(const TGlassColorTarget& page)
{
    QStringList fields;
    for (int i = 0; i < TGlassColorTarget::ColorCount; ++i)
        fields << ColorToText(page.GlassLabelColor(i));
    fields << (page.GlassGradientChecked() ? kChecked : QStringLiteral("0"));
    return fields.join(QLatin1Char('|'));
}

void ApplyPresetValue(TGlassColorTarget& page, const QString& value)
{
    const QStringList fields = SplitToList(value, QStringLiteral("|"));
    for (int k = 0; k < TGlassColorTarget::ColorCount; ++k)
        page.SetGlassLabelColor(k, TextToColor(ListValue(Field(fields, k))));
    page.SetGlassGradientChecked(ListValue(Field(fields, TGlassColorTarget::ColorCount)) == kChecked);
}

QString MissingPresetMessage(const QString& name)
{
    return QStringLiteral("There is no preset named \"%1\" in the presets database.").arg(name);
}

void ApplyPreset(TGlassColorTarget& page, const QString& database, const QString& name)
{
    const TIniDocument document = TIniFile(database, kPresetsFileLimit).Document();
    // Without this the "Error" default would fail as a colour, naming no preset.
    if (!document.ReadSection(PresetsSection()).contains(name, Qt::CaseInsensitive))
        throw EPlatformError(MissingPresetMessage(name));
    ApplyPresetValue(page, document.ReadString(PresetsSection(), name, QStringLiteral("Error")));
}

QStringList PresetNames(const QString& database)
{
    return TIniFile(database, kPresetsFileLimit).ReadSection(PresetsSection());
}

void ApplySelectedPreset(TGlassColorTarget& page, const TPresetList& list, const QString& database)
{
    ApplyPreset(page, database, Field(list.PresetItems(), list.PresetItemIndex()));
}

void LoadPresetNames(TPresetList& list, const QString& database) { list.SetPresetItems(PresetNames(database)); }

QString PresetNameProblem(const QString& name)
{
    QString problem = IniKeyProblem(name);
    // Other INI readers take "#x" for a comment and "a:b" for the key "a".
    if (problem.isEmpty() && name.startsWith(QLatin1Char('#')))
        problem = QStringLiteral("A name cannot begin with \"#\".");
    if (problem.isEmpty() && name.contains(QLatin1Char(':')))
        problem = QStringLiteral("A name cannot contain \":\".");
    return problem.isEmpty() ? problem : QStringLiteral("This name cannot be used for a preset. ") + problem;
}

void WritePreset(const TGlassColorTarget& page, const QString& database, const QString& name)
{
    if (const QString problem = PresetNameProblem(name); !problem.isEmpty())
        throw EPlatformError(problem);
    TIniFile(database, kPresetsFileLimit).WriteString(PresetsSection(), name, PresetLine(page));
}

bool DeletePreset(const QString& database, const QString& name)
{
    bool found = false;
    TIniFile(database, kPresetsFileLimit).Update([&](TIniDocument& document) {
        found = document.ReadString(PresetsSection(), name, QStringLiteral("Error")) != QLatin1String("Error");
        return found && document.DeleteKey(PresetsSection(), name);
    });
    return found;
}

TMergeResult MergePresets(const QString& database, const QString& otherFile)
{
    const QByteArray theirBytes = ReadWholeFile(otherFile, kPresetsFileLimit);
    {
        // Only opened to make sure the database exists and can be opened.
        QFile ours;
        OpenFileForReading(ours, database);
    }
    const QString header = QLatin1Char('[') + PresetsSection() + QLatin1Char(']');
    if (!Lines(theirBytes).contains(header, Qt::CaseInsensitive))
        return TMergeResult::IncorrectFile;

    const TIniDocument theirs(theirBytes);
    const QStringList theirNames = theirs.ReadSection(PresetsSection());
    const QStringList theirPairs = theirs.ReadSectionValues(PresetsSection());
    std::vector<std::pair<QString, QString>> entries;
    entries.reserve(std::size_t(theirNames.size()));
    for (qsizetype i = 0; i < theirNames.size(); ++i)
        entries.emplace_back(theirNames[i], ListValue(theirPairs[i]));
    // All of them in one change of the file, against the database as it is
    // under the lock.
    TIniFile(database, kPresetsFileLimit).Update([&](TIniDocument& ours) {
        return ours.AddMissing(PresetsSection(), entries) > 0;
    });
    return TMergeResult::Merged;
}

}  // namespace vbm
