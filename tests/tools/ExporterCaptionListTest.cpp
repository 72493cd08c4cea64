// --captions lists read and checked: a name a user could not type or tell
// apart is refused with its line, and a huge line is named without being
// copied whole into the message.

#include "platform/Errors.h"
#include "tools/vantro-export/Exporter.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <vector>

namespace vbm {
namespace {

// Puts a text through ReadCaptionList by way of a real file and turns a thrown EPlatformError into
// its message. Each test gets a fresh fixture and so its own two folders.
class CaptionList : public ::testing::Test {
protected:
    // The list's problems, or an empty text when it is taken.
    QString Problems(const QString& text, std::vector<TBatchButton>* buttons = nullptr)
    {
        // The same file serves every call within a test, so the previous list is truncated away.
        QFile f(lists.filePath(QStringLiteral("list.txt")));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text.toUtf8());
        f.close();
        try {
            const std::vector<TBatchButton> read = ReadCaptionList(f.fileName(), out.path(), false);
            // Reached only when the list was taken; after a refusal the caller's vector is as it
            // was.
            if (buttons)
                *buttons = read;
            return QString();
        } catch (const EPlatformError& e) {
            return e.Message();
        }
    }
    QTemporaryDir lists, out;
};

TEST_F(CaptionList, ANameOfBlanksOrWithCharactersNoOneCanTypeIsRefusedWithItsLine)
{
    // The octal escapes \001 and \177 are the bytes 0x01 and 0x7F. An octal escape ends after
    // three digits, whereas "\x01B" would take the B as a hex digit.
    const struct {
        const char* Line;
        const char* Problem;
    } kCases[] = {
        {"   =Blank", "line 2: the name \"   \" is only blanks"},
        {"\u3000=Wide blank", "line 2: the name \"\u3000\" is only blanks"},
        {"A\tB=Tab", "line 2: the name \"A\\x09B\" holds a tab"},
        {"A\001B=Control", "line 2: the name \"A\\x01B\" holds a control character"},
        {"A\177B=Delete", "line 2: the name \"A\\x7fB\" holds a control character"},
        {"A\u0085B=Next line", "line 2: the name \"A\\x85B\" holds a control character"},
        {"A\u2028B=Line separator", "line 2: the name \"A\\u2028B\" holds a line or paragraph separator"},
        {"A\u2029B=Paragraph separator", "line 2: the name \"A\\u2029B\" holds a line or paragraph separator"},
        {" Lead=Leading blank", "line 2: the name \" Lead\" begins or ends with a blank"},
        {"Trail =Trailing blank", "line 2: the name \"Trail \" begins or ends with a blank"},
        {"Trail\u00a0=No-break blank", "line 2: the name \"Trail\u00a0\" begins or ends with a blank"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.Line);
        // A good line before, so that the problem names its own line.
        const QString problems = Problems(QStringLiteral("Fine\n") + QString::fromUtf8(c.Line) + QLatin1Char('\n'));
        // The list's path in the middle changes with each run, so the message is checked from both
        // ends. The end check also proves that this is the only problem listed.
        EXPECT_TRUE(problems.startsWith(QStringLiteral("Nothing was written; the caption list \"")))
            << problems.toStdString();
        EXPECT_TRUE(problems.endsWith(QStringLiteral(" has these problems:\n  ") + QString::fromUtf8(c.Problem)))
            << problems.toStdString();
    }
    // Blanks and other characters inside a name, and captions of any kind, are fine.
    std::vector<TBatchButton> buttons;
    // The second line has no "=", so its name comes from the caption: the outer blanks go and the
    // tab becomes "-", giving "Save-as". A tab or U+2028 after the "=" is kept, though a name may
    // not hold it.
    EXPECT_EQ(Problems(QStringLiteral("Two words=A caption\n  Save\tas  \nTab=A\tB\n\u00c4pfel=\u2028\n"), &buttons),
              QString());
    // An assertion that stops the test, since the lines below index the vector.
    ASSERT_EQ(buttons.size(), 4u);
    EXPECT_EQ(buttons[0].Name, QStringLiteral("Two words"));
    EXPECT_EQ(buttons[1].Name, QStringLiteral("Save-as"));
    EXPECT_EQ(buttons[2].Caption, QStringLiteral("A\tB"));
    EXPECT_EQ(buttons[3].Name, QStringLiteral("\u00c4pfel"));
}

TEST_F(CaptionList, AHugeLineIsNamedByItsLineAndShownCut)
{
    // 5 + 99992 + 3 makes exactly 100000 characters, with both ends recognisable.
    const QString huge = QStringLiteral("BEGIN") + QString(100000 - 8, QLatin1Char('x')) + QStringLiteral("END");
    // Neither a letter nor a digit, so no name can be made from this line.
    const QString noName = QStringLiteral("!!!") + QString(100000, QLatin1Char('-'));
    const struct {
        QString Text;
        const char* Problem;
    } kCases[] = {
        {noName + QLatin1Char('\n'), "line 1: \"!!!"},
        {huge + QStringLiteral("=A\n") + huge + QStringLiteral("=B\n"), "line 2: the name \"BEGIN"},
        {QStringLiteral("sub/") + huge + QStringLiteral("=A\n"), "line 1: the name \"sub/BEGIN"},
        {QStringLiteral(" ") + huge + QStringLiteral("=A\n"), "line 1: the name \" BEGIN"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.Problem);
        const QString problems = Problems(c.Text);
        EXPECT_TRUE(problems.contains(QLatin1String(c.Problem))) << problems.left(300).toStdString();
        // The bound covers the whole message, path included, so a single uncut copy would break
        // it.
        EXPECT_LT(problems.size(), 400) << problems.left(300).toStdString();
    }
}

}  // namespace
}  // namespace vbm
