// The exporter's pictures do not depend on the display: with any of Qt's
// scale variables set, every look writes the bytes it writes at scale 1.

#include "tests/tools/ExporterRun.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <map>

namespace vbm {
namespace {

// Name becomes the last part of the test's name, so it must be unique and hold only letters,
// digits or underscores. Args may hold "@glyph", which Export replaces with the path of a real
// picture.
struct ScaleCase {
    const char* Name;
    QStringList Args;
};

// A glyph picture for the bit button cases, made here once per run.
QString GlyphFile(const QTemporaryDir& dir)
{
    const QString path = dir.filePath(QStringLiteral("glyph.bmp"));
    // The first call makes the file and later ones find it, so the reference run and the scaled
    // runs read the very same picture.
    if (!QFile::exists(path)) {
        QImage g(12, 10, QImage::Format_RGB32);
        g.fill(Qt::white);
        // A green square of 6 by 6 pixels, columns 3 to 8 and rows 2 to 7, on white.
        for (int y = 2; y < 8; ++y)
            for (int x = 3; x < 9; ++x)
                g.setPixel(x, y, qRgb(0, 255, 0));
        g.save(path, "BMP");
    }
    return path;
}

// A file that cannot be opened is left out of the map, so it shows up as a difference in the
// number of files.
std::map<QString, QByteArray> Contents(const QString& dir)
{
    std::map<QString, QByteArray> files;
    for (const QString& n : Files(dir)) {
        QFile f(QDir(dir).filePath(n));
        if (f.open(QIODevice::ReadOnly))
            files[n] = f.readAll();
    }
    return files;
}

class ExporterScale : public testing::TestWithParam<ScaleCase> {
protected:
    // The pictures of one run with the variables given (none: scale 1).
    std::map<QString, QByteArray> Export(const std::vector<std::pair<const char*, const char*>>& vars)
    {
        // Deleted on return, which is why the pictures are handed back as bytes and not as paths.
        QTemporaryDir out;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Inherited scale variables go first and the wanted ones are added afterwards. Without
        // this a scaled desktop would also scale the reference run, and an empty list would no
        // longer mean scale 1.
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "QT_SCALE_FACTOR",
                                 "QT_SCREEN_SCALE_FACTORS", "QT_ENABLE_HIGHDPI_SCALING", "QT_FONT_DPI"})
            env.remove(QLatin1String(name));
        for (const auto& [name, value] : vars)
            env.insert(QLatin1String(name), QLatin1String(value));
        QStringList args = GetParam().Args;
        // The cases are written down before the folder's path is known, so the real path is filled
        // in here, in a copy of the arguments.
        args.replaceInStrings(QStringLiteral("@glyph"), GlyphFile(glyphDir));
        args << QStringLiteral("--out") << out.path();
        const RunResult r = RunExporterWith(args, env);
        EXPECT_EQ(r.ExitCode, 0) << r.Err.toStdString();
        return Contents(out.path());
    }
    // One folder shared by all the cases of the suite, removed when the test program ends.
    static inline QTemporaryDir glyphDir;
};

TEST_P(ExporterScale, EveryScaleWritesTheBytesOfScale1)
{
    const auto reference = Export({});
    // An empty reference would leave the loops with nothing to compare.
    ASSERT_FALSE(reference.empty());
    // The fractional factors matter most for rounding: a width of 110 at 1.25 would be 137.5,
    // which is no whole number of pixels.
    const std::vector<std::vector<std::pair<const char*, const char*>>> scales = {
        {{"QT_SCALE_FACTOR", "2"}},
        {{"QT_SCALE_FACTOR", "1.5"}},
        {{"QT_SCALE_FACTOR", "1.25"}},
        {{"QT_SCREEN_SCALE_FACTORS", "2"}},
    };
    for (const auto& vars : scales) {
        const auto scaled = Export(vars);
        // With equal counts, finding each reference name among the scaled files is enough to show
        // that both runs wrote the same set.
        ASSERT_EQ(scaled.size(), reference.size()) << vars[0].first << "=" << vars[0].second;
        for (const auto& [name, bytes] : reference) {
            const auto it = scaled.find(name);
            ASSERT_NE(it, scaled.end()) << name.toStdString();
            EXPECT_TRUE(it->second == bytes)
                << name.toStdString() << " differs at " << vars[0].first << "=" << vars[0].second;
        }
    }
}

// The lambda names each test after its case, such as EveryScaleWritesTheBytesOfScale1/Glass, where
// the default would be a bare index.
INSTANTIATE_TEST_SUITE_P(
    Looks, ExporterScale,
    testing::Values(ScaleCase{"Windows", {"--look", "Windows", "--caption", "&Go"}}, ScaleCase{"XP", {"--look", "XP"}},
                    ScaleCase{"Glass", {"--look", "Glass"}},
                    ScaleCase{"Office", {"--look", "Office", "--caption", "Sw&ap colors"}},
                    ScaleCase{"OfficeGlyph", {"--look", "Office", "--glyph", "@glyph", "--width", "110"}},
                    ScaleCase{"OfficeDisabled", {"--look", "Office", "--disabled"}},
                    ScaleCase{"CheckBox", {"--look", "CheckBox"}}, ScaleCase{"RadioButton", {"--look", "RadioButton"}}),
    [](const testing::TestParamInfo<ScaleCase>& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace vbm
