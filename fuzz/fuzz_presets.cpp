// The INI reader and writer and the preset-applying path on any bytes: reading
// loses nothing, a write or a deletion changes only its own entry, and a
// broken preset fails with the platform's error and nothing else.

#include "platform/Errors.h"
#include "platform/IniFile.h"
#include "presets/PresetsDatabase.h"

#include <QByteArray>
#include <cstdint>
#include <cstdlib>

namespace {

using namespace vbm;

class FuzzPage : public TGlassColorTarget {
public:
    TColor Labels[ColorCount] = {};
    bool Gradient = false;
    TColor GlassLabelColor(int i) const override { return Labels[i]; }
    void SetGlassLabelColor(int i, TColor color) override
    {
        if (i < 0 || i >= ColorCount)
            std::abort();
        Labels[i] = color;
    }
    bool GlassGradientChecked() const override { return Gradient; }
    void SetGlassGradientChecked(bool checked) override { Gradient = checked; }
};

void Check(bool ok)
{
    if (!ok)
        std::abort();
}

// The section's entries other than key, in order.
QStringList Others(const TIniDocument& ini, const QString& section, const QString& key)
{
    QStringList out;
    for (const QString& pair : ini.ReadSectionValues(section))
        if (pair.left(pair.indexOf(QLatin1Char('='))).compare(key, Qt::CaseInsensitive) != 0)
            out << pair;
    return out;
}

void Reparsed(const TIniDocument& ini, const QString& section)
{
    const TIniDocument again(ini.Bytes());
    Check(again.Bytes() == ini.Bytes());
    Check(again.ReadSectionValues(section) == ini.ReadSectionValues(section));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString section = PresetsSection();
    const TIniDocument ini(bytes);
    Check(ini.Bytes() == bytes);
    const QStringList names = ini.ReadSection(section);
    const QStringList pairs = ini.ReadSectionValues(section);
    Check(names.size() == pairs.size());

    FuzzPage page;
    for (qsizetype i = 0; i < names.size() && i < 16; ++i) {
        Check(pairs[i].startsWith(names[i] + QLatin1Char('=')));
        try {
            ApplyPresetValue(page, ini.ReadString(section, names[i], QStringLiteral("Error")));
            // A whole preset writes back as a line that applies the same way.
            FuzzPage copy;
            ApplyPresetValue(copy, PresetLine(page));
            Check(PresetLine(copy) == PresetLine(page));
        } catch (const EPlatformError&) {
        }
    }

    // Write the page's line under each stored name and a new one; delete each.
    QStringList keys = names.mid(0, 4);
    keys << QStringLiteral("Fuzz preset");
    for (const QString& key : keys) {
        TIniDocument written = ini;
        const QStringList others = Others(ini, section, key);
        try {
            written.WriteString(section, key, PresetLine(page));
        } catch (const EPlatformError&) {
            Check(!IniKeyProblem(key).isEmpty());
            Check(written.Bytes() == bytes);
            continue;
        }
        Check(written.ReadString(section, key, {}) == PresetLine(page));
        Check(Others(written, section, key) == others);
        Reparsed(written, section);

        TIniDocument removed = ini;
        Check(removed.DeleteKey(section, key) == ini.ReadSection(section).contains(key, Qt::CaseInsensitive));
        Check(removed.ReadString(section, key, QStringLiteral("\x01none")) == QStringLiteral("\x01none"));
        Check(Others(removed, section, key) == others);
        Reparsed(removed, section);
    }
    return 0;
}
