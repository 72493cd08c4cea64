#include "tools/vantro-export/CommandLine.h"

#include <QRegularExpression>
#include <QSet>

#include <cstddef>

namespace vbm {

namespace {

const TLookOption kGeneralOptions[] = {{"look", true},       {"out", true},         {"name", true},
                                       {"design", true},     {"save-design", true}, {"captions", true},
                                       {"overwrite", false}, {"format", true},      {"strip", false}};
const TLookOption kCommonOptions[] = {
    {"width", true}, {"height", true}, {"caption", true}, {"font", true}, {"disabled", false},
};

bool Offers(const TExportLook& look, const QString& name)
{
    for (const TLookOption& o : look.Options)
        if (name == QLatin1String(o.Name))
            return true;
    return false;
}

template <std::size_t N>
bool Lists(const TLookOption (&options)[N], const QString& name)
{
    for (const TLookOption& o : options)
        if (name == QLatin1String(o.Name))
            return true;
    return false;
}

// The option as the user wrote it, for messages.
QString Dashed(const QString& name) { return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name; }

// Qt's parser reports its errors in sentences of its own; ours keep the
// exporter's wording.
QString ParserError(const QCommandLineParser& p)
{
    if (!p.unknownOptionNames().isEmpty())
        return QStringLiteral("unknown option \"%1\"").arg(Dashed(p.unknownOptionNames().first()));
    static const QRegularExpression kQuoted(QStringLiteral("'([^']*)'"));
    const QString text = p.errorText();
    const QString option = kQuoted.match(text).captured(1);
    if (text.startsWith(QLatin1String("Missing value")))
        return QStringLiteral("%1 needs a value").arg(option);
    if (text.startsWith(QLatin1String("Unexpected value")))
        return QStringLiteral("%1 takes no value").arg(option);
    return text;
}

// One name may serve several looks: it is registered once.
void AddOption(QCommandLineParser& p, QSet<QString>& added, const TLookOption& o)
{
    const QString name = QLatin1String(o.Name);
    if (added.contains(name))
        return;
    added.insert(name);
    p.addOption(o.TakesValue ? QCommandLineOption(name, QString(), QStringLiteral("value")) : QCommandLineOption(name));
}

// The file name as the file system has it: bytes that are not UTF-8 cannot be
// carried through to a file name unchanged, so they are refused, never replaced.
void CheckFileNameBytes(const QString& option, const QString& value, bool lossy)
{
    if (lossy && value.contains(QChar::ReplacementCharacter))
        throw TUsageError{
            QStringLiteral("%1 holds bytes that are not UTF-8, which a file name here cannot keep").arg(option)};
}

}  // namespace

// The look of the name, and every option given fits it.
const TExportLook& ChooseLook(const QCommandLineParser& p, const QString& lookName)
{
    const std::optional<TLook> named = LookOfName(lookName);
    const TExportLook* chosen = nullptr;
    for (const TExportLook& look : ExportLooks())
        if (named == look.Look)
            chosen = &look;
    if (!chosen)
        throw TUsageError{UnknownLookMessage(lookName)};
    for (const QString& name : p.optionNames())
        if (!Lists(kGeneralOptions, name) && !Lists(kCommonOptions, name) && !Offers(*chosen, name))
            throw TUsageError{QStringLiteral("%1 does not apply to the look \"%2\"").arg(Dashed(name), lookName)};
    return *chosen;
}

TCommandLine ParseCommandLine(const QStringList& args, bool lossy)
{
    TCommandLine c;
    c.Parser = std::make_shared<QCommandLineParser>();
    QCommandLineParser& p = *c.Parser;
    p.addOption(QCommandLineOption(QStringList{QStringLiteral("h"), QStringLiteral("help")}));
    // Options are registered on every parse, whatever the look: the look may
    // come last, and an option of another look earns its own message.
    QSet<QString> added;
    for (const TLookOption& o : kGeneralOptions)
        AddOption(p, added, o);
    for (const TLookOption& o : kCommonOptions)
        AddOption(p, added, o);
    for (const TExportLook& look : ExportLooks())
        for (const TLookOption& o : look.Options)
            AddOption(p, added, o);

    if (!p.parse(QStringList{QStringLiteral("vantro-export")} + args))
        throw TUsageError{ParserError(p)};
    if (p.isSet(QStringLiteral("help"))) {
        c.Help = true;
        return c;
    }
    if (!p.positionalArguments().isEmpty())
        throw TUsageError{QStringLiteral("unknown option \"%1\"").arg(p.positionalArguments().first())};

    c.Out = p.value(QStringLiteral("out"));
    if (p.isSet(QStringLiteral("name")))
        c.Name = p.value(QStringLiteral("name"));
    c.Design = p.value(QStringLiteral("design"));
    c.SaveDesign = p.value(QStringLiteral("save-design"));
    c.Captions = p.value(QStringLiteral("captions"));
    c.Overwrite = p.isSet(QStringLiteral("overwrite"));
    if (p.isSet(QStringLiteral("format"))) {
        const QString format = p.value(QStringLiteral("format"));
        if (format == QLatin1String("bmp"))
            c.Format = TImageFormat::Bmp;
        else if (format == QLatin1String("png"))
            c.Format = TImageFormat::Png;
        else
            throw TUsageError{QStringLiteral("--format must be bmp or png, not \"%1\"").arg(format)};
    }
    c.Strip = p.isSet(QStringLiteral("strip"));
    if (!p.isSet(QStringLiteral("look")) && c.Design.isEmpty())
        throw TUsageError{QStringLiteral("--look is required")};
    if (c.Out.isEmpty() && (c.SaveDesign.isEmpty() || !c.Captions.isEmpty()))
        throw TUsageError{QStringLiteral("--out is required")};
    if (!c.Captions.isEmpty()) {
        for (const char* single : {"caption", "name"})
            if (p.isSet(QLatin1String(single)))
                throw TUsageError{QStringLiteral("--%1 cannot go with --captions").arg(QLatin1String(single))};
    } else if (c.Overwrite) {
        throw TUsageError{QStringLiteral("--overwrite goes with --captions")};
    }
    for (const char* file : {"out", "name", "design", "save-design", "captions"})
        CheckFileNameBytes(QStringLiteral("--") + QLatin1String(file), p.value(QLatin1String(file)), lossy);
    // Without --look the design names the look, known once it is read.
    if (p.isSet(QStringLiteral("look")))
        c.Look = &ChooseLook(p, p.value(QStringLiteral("look")));

    TCommonOptions& o = c.Common;
    if (p.isSet(QStringLiteral("width")))
        o.Width = ParseInt(QStringLiteral("--width"), p.value(QStringLiteral("width")));
    if (p.isSet(QStringLiteral("height")))
        o.Height = ParseInt(QStringLiteral("--height"), p.value(QStringLiteral("height")));
    if (p.isSet(QStringLiteral("caption")))
        o.Caption = p.value(QStringLiteral("caption"));
    if (p.isSet(QStringLiteral("font")))
        o.Font = ParseFont(p.value(QStringLiteral("font")));
    o.Disabled = p.isSet(QStringLiteral("disabled"));
    return c;
}

}  // namespace vbm
