// The exporter's pictures depend on the program alone: the user's font
// configuration, Qt's font variables and the desktop's settings change no byte,
// and a family that is missing is named with the one that draws it. Fonts
// the user keeps in the home folder never reach a caption, nor do the
// machine's other fonts: a character the program's fonts lack is a box.

#include "platform/Font.h"
#include "tests/tools/ExporterRun.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace vbm {
namespace {

// A file that cannot be opened reads as an empty array, so a picture missing from one folder shows
// as a difference from a picture with bytes in it instead of stopping the test.
QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Starts from the test process's own environment, so PATH, HOME and the rest stay, and takes out
// only what would steer the platform plugin, the fonts or the desktop theme. The result is a
// separate copy; the test process itself keeps its variables.
QProcessEnvironment PlainEnvironment()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // A font variable set on the machine that runs the tests would otherwise reach the plain run
    // as well, and both sides of the comparison would then bend the same way and still agree.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "FONTCONFIG_FILE", "FONTCONFIG_PATH",
                             "FONTCONFIG_SYSROOT", "XDG_CURRENT_DESKTOP", "QT_FONT_DPI"})
        env.remove(QLatin1String(name));
    return env;
}

// What a user's own font set-up commonly holds, and worse: the autohinter,
// full hinting, smoothing with colour fringes, another default sans, and the
// program's families pointed elsewhere.
const char kHostileConfiguration[] = R"(<?xml version="1.0"?>
<fontconfig>
  <include ignore_missing="yes">/etc/fonts/fonts.conf</include>
  <match target="font">
    <edit name="autohint" mode="assign"><bool>true</bool></edit>
    <edit name="hinting" mode="assign"><bool>true</bool></edit>
    <edit name="hintstyle" mode="assign"><const>hintfull</const></edit>
    <edit name="antialias" mode="assign"><bool>true</bool></edit>
    <edit name="rgba" mode="assign"><const>bgr</const></edit>
    <edit name="embeddedbitmap" mode="assign"><bool>true</bool></edit>
  </match>
  <match target="pattern">
    <test name="family"><string>sans-serif</string></test>
    <edit name="family" mode="prepend" binding="strong"><string>DejaVu Serif</string></edit>
  </match>
  <match target="pattern">
    <test name="family" compare="contains"><string>Liberation</string></test>
    <edit name="family" mode="assign" binding="strong"><string>Nimbus Roman</string></edit>
  </match>
  <match target="pattern">
    <test name="family"><string>DejaVu Sans</string></test>
    <edit name="family" mode="assign" binding="strong"><string>Nimbus Sans</string></edit>
  </match>
</fontconfig>
)";

// Look is passed after --look and Options follow it unchanged. The --out folder is not part of a
// case, because each case is exported twice into two different folders.
struct Case {
    const char* Look;
    QStringList Options;
};

TEST(ExporterFonts, EveryLookIsTheSameByteForByteWithTheUsersHostileFontSettings)
{
    // Holds the configuration that the hostile environment points to, so it has to live until the
    // last export has ended; the folder is deleted with this object.
    QTemporaryDir work;
    const QString config = work.filePath(QStringLiteral("fonts.conf"));
    {
        // The inner block closes the file and so flushes it to disk. QFile::copy below reads it
        // from there and would otherwise risk copying a file that is not yet complete.
        QFile f(config);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(kHostileConfiguration);
    }
    // The same rules where a desktop keeps them, for a user whose home is here.
    ASSERT_TRUE(QDir().mkpath(work.filePath(QStringLiteral("home/.config/fontconfig"))));
    // QFile::copy does not create folders, which is why the path is made first.
    ASSERT_TRUE(QFile::copy(config, work.filePath(QStringLiteral("home/.config/fontconfig/fonts.conf"))));

    const QProcessEnvironment plain = PlainEnvironment();
    // Begins as a copy of the plain environment, so the two runs differ in the five variables set
    // below and in nothing else. A difference in the bytes can then be traced to one of them.
    QProcessEnvironment hostile = plain;
    // Fontconfig loads this file in place of its default one. The include at its top still brings
    // in the system's rules, so the installed fonts are found and the hostile rules come on top.
    hostile.insert(QStringLiteral("FONTCONFIG_FILE"), config);
    hostile.insert(QStringLiteral("HOME"), work.filePath(QStringLiteral("home")));
    hostile.insert(QStringLiteral("XDG_CONFIG_HOME"), work.filePath(QStringLiteral("home/.config")));
    hostile.insert(QStringLiteral("XDG_CURRENT_DESKTOP"), QStringLiteral("GNOME"));
    // One and a half times the usual 96, so text measured in points would come out half as large
    // again if the setting got through.
    hostile.insert(QStringLiteral("QT_FONT_DPI"), QStringLiteral("144"));

    const QStringList caption{QStringLiteral("--caption"), QStringLiteral("Save &File Ag")};
    // The check box and radio button cases give no size and so cover the default one. The last
    // case leaves out the shared caption and mixes Greek, Cyrillic, Hebrew, Arabic and Chinese,
    // since letters the chosen face lacks must also come from the same fallback fonts in both
    // runs.
    const Case cases[] = {
        {"Windows", caption + QStringList{"--font", "MS Sans Serif:11", "--width", "140", "--height", "40"}},
        {"Windows",
         caption + QStringList{"--font", "Times New Roman:24:bold:italic", "--width", "260", "--height", "50"}},
        {"XP", caption + QStringList{"--font", "Tahoma:13", "--width", "140", "--height", "40"}},
        {"Glass", caption + QStringList{"--font", "Verdana:16:bold", "--width", "180", "--height", "40"}},
        {"Office", caption + QStringList{"--font", "Arial:11:italic", "--width", "140", "--height", "40"}},
        {"CheckBox", caption + QStringList{"--font", "Courier New:13"}},
        {"RadioButton", caption + QStringList{"--font", "MS Sans Serif:8"}},
        {"Windows", QStringList{"--caption", QString::fromUtf8("Ελα Да שלום مرحبا 你好"), "--font", "Arial:16",
                                "--width", "260", "--height", "40"}},
    };
    for (const Case& c : cases) {
        const QString tag = QLatin1String(c.Look) + QLatin1Char(' ') + c.Options.join(QLatin1Char(' '));
        SCOPED_TRACE(tag.toStdString());
        QTemporaryDir a, b;
        const QStringList common = QStringList{"--look", c.Look} + c.Options;
        const RunResult ra = RunExporterWith(common + QStringList{"--out", a.path()}, plain);
        const RunResult rb = RunExporterWith(common + QStringList{"--out", b.path()}, hostile);
        // A failed run leaves nothing worth comparing, so the test ends here and prints what the
        // exporter wrote to standard error.
        ASSERT_EQ(ra.ExitCode, 0) << ra.Err.toStdString();
        ASSERT_EQ(rb.ExitCode, 0) << rb.Err.toStdString();
        const QStringList files = Files(a.path());
        // With no files the loop below would compare nothing and pass.
        ASSERT_FALSE(files.isEmpty());
        EXPECT_EQ(Files(b.path()), files);
        // Compared with == inside EXPECT_TRUE so that a failure prints the file's name and not the
        // bytes of two pictures.
        for (const QString& f : files)
            EXPECT_TRUE(ReadAll(a.filePath(f)) == ReadAll(b.filePath(f))) << f.toStdString() << " differs";
    }
}

// The bytes of the three pictures of one export, file by file.
QList<QByteArray> Exported(const QStringList& args, const QProcessEnvironment& env)
{
    QTemporaryDir out;
    const RunResult r = RunExporterWith(args + QStringList{"--out", out.path()}, env);
    EXPECT_EQ(r.ExitCode, 0) << r.Err.toStdString();
    QList<QByteArray> pictures;
    for (const QString& f : Files(out.path()))
        pictures << ReadAll(out.filePath(f));
    return pictures;
}

// A home folder of its own: the fonts folders, the configuration and the cache.
QProcessEnvironment WithHome(const QString& home)
{
    QProcessEnvironment env = PlainEnvironment();
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/.cache"));
    return env;
}

TEST(ExporterFonts, FontsInTheUsersHomeAndOutsideTheProgramsTableNeverDrawACaption)
{
    // The program's bold serif holds the bold mathematical letters, which
    // its upright faces lack. Copies of it go where the user's fonts live:
    // one as it is (a second copy of a family of the program's) and one under
    // another family name, as a font the user adds would be.
    QString serifBold;
    for (const TProgramFontFile& f : ProgramFontFiles())
        if (QString::fromLatin1(f.Path).endsWith(QLatin1String("/DejaVuSerif-Bold.ttf")))
            serifBold = QString::fromLatin1(f.Path);
    ASSERT_FALSE(serifBold.isEmpty());
    const QByteArray font = ReadAll(serifBold);
    ASSERT_FALSE(font.isEmpty()) << serifBold.toStdString();
    // The family's name in the font's name table, in both of its encodings;
    // same length, so every offset in the file holds.
    QByteArray renamed = font;
    renamed.replace("DejaVu", "QwzxVu");
    renamed.replace(QByteArray("\0D\0e\0j\0a\0V\0u", 12), QByteArray("\0Q\0w\0z\0x\0V\0u", 12));
    ASSERT_NE(renamed, font);

    QTemporaryDir work;
    const QString empty = work.filePath(QStringLiteral("empty"));
    const QString extra = work.filePath(QStringLiteral("extra"));
    ASSERT_TRUE(QDir().mkpath(empty));
    for (const char* folder : {"/.fonts", "/.local/share/fonts"}) {
        const QString dir = extra + QLatin1String(folder);
        ASSERT_TRUE(QDir().mkpath(dir));
        const struct {
            const char* Name;
            const QByteArray& Bytes;
        } copies[] = {{"DejaVuSerif-Bold.ttf", font}, {"QwzxVuSerif-Bold.ttf", renamed}};
        for (const auto& [name, bytes] : copies) {
            QFile f(dir + QLatin1Char('/') + QLatin1String(name));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            ASSERT_EQ(f.write(bytes), bytes.size());
        }
    }
    const QProcessEnvironment plain = WithHome(empty), withFonts = WithHome(extra);

    struct Row {
        const char* Name;
        const char32_t* Text;
        bool Missing;  // no font of the program's has it in an upright face
    };
    const Row rows[] = {
        {"bold mathematical A", U"A\U0001D400B", true},
        {"rocket", U"A\U0001F680B", true},
        {"grinning face", U"A\U0001F600B", false},
        {"Greek and Chinese", U"A\u03A9\u4F60B", false},
    };
    // The box the program draws for any character it has no glyph for.
    const QString box = QString::fromUcs4(U"A\U0010FFFDB");
    for (const char* look : {"Windows", "Glass"}) {
        for (const char* family : {"MS Sans Serif", "Times New Roman"}) {
            const QStringList common{"--look",  look,  "--font",   QLatin1String(family) + QLatin1String(":20"),
                                     "--width", "120", "--height", "40"};
            const QList<QByteArray> boxed = Exported(common + QStringList{"--caption", box}, plain);
            ASSERT_EQ(boxed.size(), 3);
            EXPECT_EQ(Exported(common + QStringList{"--caption", box}, withFonts), boxed);
            for (const Row& r : rows) {
                SCOPED_TRACE(std::string(look) + ", " + family + ", " + r.Name);
                const QStringList args = common + QStringList{"--caption", QString::fromUcs4(r.Text)};
                const QList<QByteArray> alone = Exported(args, plain);
                ASSERT_EQ(alone.size(), 3);
                EXPECT_TRUE(Exported(args, withFonts) == alone) << "the user's fonts changed the pictures";
                if (r.Missing)
                    EXPECT_TRUE(alone == boxed) << "drawn with a font outside the program's";
                else
                    EXPECT_FALSE(alone == boxed) << "drawn as a box";
            }
        }
    }
}

TEST(ExporterFonts, AFamilyThatIsNotInstalledIsNamedOnceWithItsSubstitute)
{
    QTemporaryDir out;
    // Bold and plain of the same family: two fonts, one family, one line.
    const RunResult r = RunExporterWith(
        {"--look", "Windows", "--font", "Qwzx Missing Face:13:bold", "--caption", "Start", "--out", out.path()},
        PlainEnvironment());
    EXPECT_EQ(r.ExitCode, 0) << r.Err.toStdString();
    // The message ends in a newline, and splitting would give an empty last piece; skipping empty
    // parts makes one message count as one line.
    const QStringList lines = r.Err.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Must stop the test on failure, because lines[0] is read next.
    ASSERT_EQ(lines.size(), 1) << r.Err.toStdString();
    EXPECT_TRUE(lines[0].startsWith(QLatin1String("vantro-export: "))) << lines[0].toStdString();
    // The closing quote comes right after the family, so the size and style of the request,
    // ":13:bold", must not be part of the reported name.
    EXPECT_TRUE(lines[0].contains(QLatin1String("\"Qwzx Missing Face\""))) << lines[0].toStdString();
    EXPECT_TRUE(lines[0].contains(QLatin1String("\"Liberation Sans\""))) << lines[0].toStdString();

    // Families the program maps and families that are installed are not reported.
    for (const char* font : {"Tahoma:13", "MS Sans Serif:11:bold", "Liberation Serif:12"}) {
        QTemporaryDir quiet;
        const RunResult q = RunExporterWith(
            {"--look", "Windows", "--font", font, "--caption", "Start", "--out", quiet.path()}, PlainEnvironment());
        EXPECT_EQ(q.ExitCode, 0) << font;
        // Standard error has to be completely empty, so any other warning fails this too, not just
        // one about fonts.
        EXPECT_EQ(q.Err, QString()) << font;
    }
}

}  // namespace
}  // namespace vbm
