#pragma once
// A page's settings table: each setting declared once, with its design-file
// field, its exporter option and help lines, the values it allows and where
// it lives in the page's settings value. The design reader and writer and the
// exporter's options are driven by the tables; adding a setting is one row.

#include "settings/DesignValues.h"
#include "settings/OptionValues.h"
#include "settings/Settings.h"
#include "settings/ShownValue.h"

#include <QCommandLineParser>
#include <QJsonObject>
#include <QStringList>

#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace vbm {

template <class S>
struct TSettingRow {
    // Its field in a design file, also its name among the settings given; null: none.
    const char* Field = nullptr;
    // Its exporter option, without the "--"; null: none.
    const char* Option = nullptr;
    // False for a switch, which sets a fixed value.
    bool TakesValue = true;
    // Its lines in the look's section of the exporter's --help.
    const char* Help = "";
    // Reads the field, checked, into the value and names what it gave.
    std::function<void(TDesignReader&, S&, TGiven&)> Read;
    std::function<QJsonValue(const S&, const QDir&)> Write;
    // The option's values in the order given (a switch: one empty text).
    std::function<void(const QStringList&, S&, TGiven&)> FromOption;
};

template <class S>
using TSettingsTable = std::vector<TSettingRow<S>>;

// A colour among several kept under one field ("colors": {"up.face": …}),
// each set on its own.
struct TNamedColor {
    const char* Name;
    // Its name among the settings given.
    std::string_view Given;
};

// The parts of rows, shared by every kind of value.
namespace rows {

// A value's problem in an option, as the exporter reports it.
[[noreturn]] void OptionRangeError(const char* option, int min, int max);
TFont FontFromOption(const TFont& shown, const QString& text);
TFont FontFromDesign(TDesignReader& in, const char* field, const TFont& shown);
QString GlyphFromDesign(TDesignReader& in, const char* field);
// "WHAT=C" checked against names: the name's index and the colour.
std::pair<std::size_t, TColor> NamedColorFromOption(const char* option, const QString& text,
                                                    std::span<const TNamedColor> names);

}  // namespace rows

// Row makers; at(s) is where the value lives in S (a generic lambda, for S and const S).
template <class S, class At>
TSettingRow<S> TextRow(const char* field, const char* option, const char* help, At at)
{
    return {field,
            option,
            true,
            help,
            [=](TDesignReader& in, S& s, TGiven& g) { at(s) = in.Text(field), g.insert(field); },
            [=](const S& s, const QDir&) { return QJsonValue(at(s)); },
            [=](const QStringList& v, S& s, TGiven& g) { at(s) = v.last(), g.insert(field); }};
}

template <class S, class At>
TSettingRow<S> IntRow(const char* field, const char* option, const char* help, int min, int max, At at)
{
    return {field,
            option,
            true,
            help,
            [=](TDesignReader& in, S& s, TGiven& g) { at(s) = in.Int(field, min, max), g.insert(field); },
            [=](const S& s, const QDir&) { return QJsonValue(at(s)); },
            [=](const QStringList& v, S& s, TGiven& g) {
                const int n = ParseInt(QStringLiteral("--") + QLatin1String(option), v.last());
                if (n < min || n > max)
                    rows::OptionRangeError(option, min, max);
                at(s) = n, g.insert(field);
            }};
}

// A switch in the design; on the command line an option that sets switchValue.
template <class S, class At>
TSettingRow<S> BoolRow(const char* field, const char* option, bool switchValue, const char* help, At at)
{
    return {field,
            option,
            false,
            help,
            [=](TDesignReader& in, S& s, TGiven& g) { at(s) = in.Bool(field), g.insert(field); },
            [=](const S& s, const QDir&) { return QJsonValue(at(s)); },
            [=](const QStringList&, S& s, TGiven& g) { at(s) = switchValue, g.insert(field); }};
}

template <class S, class At>
TSettingRow<S> ColorRow(const char* field, const char* option, const char* help, At at)
{
    return {field,
            option,
            true,
            help,
            [=](TDesignReader& in, S& s, TGiven& g) { at(s) = in.Color(field), g.insert(field); },
            [=](const S& s, const QDir&) { return ColorValue(at(s)); },
            [=](const QStringList& v, S& s, TGiven& g) {
                at(s) = ParseColor(QStringLiteral("--") + QLatin1String(option), v.last()), g.insert(field);
            }};
}

// One of a list of texts that each name a value: the value kept, the text in
// the design file and on the command line; badOption(text) is the exporter's
// message for another text, given the text as a message shows it.
template <class S, class E, class At>
TSettingRow<S> EnumRow(const char* field, const char* option, const char* help, std::function<QStringList()> allowed,
                       std::function<std::optional<E>(const QString&)> valueOf, std::function<QString(E)> textOf,
                       std::function<QString(const QString&)> badOption, At at)
{
    return {field,
            option,
            true,
            help,
            [=](TDesignReader& in, S& s, TGiven& g) { at(s) = *valueOf(in.Choice(field, allowed())), g.insert(field); },
            [=](const S& s, const QDir&) { return QJsonValue(textOf(at(s))); },
            [=](const QStringList& v, S& s, TGiven& g) {
                const std::optional<E> value = valueOf(v.last());
                if (!value)
                    throw TUsageError{badOption(ShownValue(v.last()))};
                at(s) = *value, g.insert(field);
            }};
}

// Family, height, style and colour, as the font dialog gives them.
template <class S, class At>
TSettingRow<S> FontRow(At at)
{
    const char* field = field::Font.data();
    return {
        field,
        "font",
        true,
        "",
        [=](TDesignReader& in, S& s, TGiven& g) { at(s) = rows::FontFromDesign(in, field, at(s)), g.insert(field); },
        [=](const S& s, const QDir&) { return FontValue(at(s)); },
        [=](const QStringList& v, S& s, TGiven& g) { at(s) = rows::FontFromOption(at(s), v.last()), g.insert(field); }};
}

// The font's colour alone, as picked in the font dialog's colour list; the
// design keeps it in the font.
template <class S, class At>
TSettingRow<S> FontColorRow(const char* help, At at)
{
    return {nullptr, "font-color", true, help, nullptr, nullptr, [=](const QStringList& v, S& s, TGiven& g) {
                at(s).SetColor(ParseColor(QStringLiteral("--font-color"), v.last()));
                g.insert(field::Font);
            }};
}

// A picture file, kept relative to the design's folder; an empty text for none.
template <class S, class At>
TSettingRow<S> GlyphRow(const char* help, At at)
{
    const char* field = field::Glyph.data();
    return {field,
            "glyph",
            true,
            help,
            [=](TDesignReader& in, S& s, TGiven& g) { at(s) = rows::GlyphFromDesign(in, field), g.insert(field); },
            [=](const S& s, const QDir& folder) { return FileNameValue(folder, at(s)); },
            [=](const QStringList& v, S& s, TGiven& g) { at(s) = v.last(), g.insert(field); }};
}

// Colours under one field (an object of names) and one repeatable option "NAME=C".
template <class S, class At>
TSettingRow<S> NamedColorsRow(const char* field, const char* option, const char* help,
                              std::span<const TNamedColor> names, At at)
{
    return {field,
            option,
            true,
            help,
            [=](TDesignReader& in, S& s, TGiven& g) {
                TDesignReader object = in.Object(field);
                for (std::size_t i = 0; i < names.size(); ++i)
                    if (object.Has(names[i].Name))
                        at(s)[i] = object.Color(names[i].Name), g.insert(names[i].Given);
                object.CheckAllRead();
            },
            [=](const S& s, const QDir&) {
                QJsonObject object;
                for (std::size_t i = 0; i < names.size(); ++i)
                    object.insert(QLatin1String(names[i].Name), ColorValue(at(s)[i]));
                return QJsonValue(object);
            },
            [=](const QStringList& values, S& s, TGiven& g) {
                for (const QString& v : values) {
                    const auto [i, color] = rows::NamedColorFromOption(option, v, names);
                    at(s)[i] = color, g.insert(names[i].Given);
                }
            }};
}

// The rows of every page: caption, font, and the sizes where the page has them.
template <class S>
void AddCommonRows(TSettingsTable<S>& t, bool sized)
{
    t.push_back(TextRow<S>(
        field::Caption.data(), "caption", "", [](auto& s) -> auto& { return s.Common.Caption; }));
    t.push_back(FontRow<S>([](auto& s) -> auto& { return s.Common.Font; }));
    if (sized) {
        t.push_back(IntRow<S>(
            field::Height.data(), "height", "", kMinButtonSize, kMaxButtonSize,
            [](auto& s) -> auto& { return s.Common.Height; }));
        t.push_back(IntRow<S>(
            field::Width.data(), "width", "", kMinButtonSize, kMaxButtonSize,
            [](auto& s) -> auto& { return s.Common.Width; }));
    }
}
// "Button Enabled", which the exporter clears with --disabled.
template <class S>
TSettingRow<S> EnabledRow()
{
    return BoolRow<S>(
        field::Enabled.data(), "disabled", false, "", [](auto& s) -> auto& { return s.Common.Enabled; });
}

// A page's fields read from a design object into s; absent ones leave s as it is.
template <class S>
void ReadDesignFields(TDesignReader& in, const TSettingsTable<S>& table, S& s, TGiven& given)
{
    for (const TSettingRow<S>& row : table)
        if (row.Field && row.Read && in.Has(row.Field))
            row.Read(in, s, given);
}

template <class S>
QJsonObject WriteDesignFields(const TSettingsTable<S>& table, const S& s, const QDir& folder)
{
    QJsonObject page;
    for (const TSettingRow<S>& row : table)
        if (row.Field && row.Write)
            page.insert(QLatin1String(row.Field), row.Write(s, folder));
    return page;
}

// The options the command line gives, over s.
template <class S>
void ReadOptions(const QCommandLineParser& p, const TSettingsTable<S>& table, S& s, TGiven& given)
{
    for (const TSettingRow<S>& row : table)
        if (row.Option && row.FromOption && p.isSet(QLatin1String(row.Option)))
            row.FromOption(row.TakesValue ? p.values(QLatin1String(row.Option)) : QStringList{QString()}, s, given);
}

}  // namespace vbm
