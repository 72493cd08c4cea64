// "Save as BMP" pressed again in the same window, nothing changed between:
// the same files, byte for byte, on every page. A save drives the preview
// through its states; none of them may stay behind in the next save's pictures.

#include "tests/app/PageSaveFixture.h"

#include <QFile>

namespace vbm {
namespace {

class SaveAgain : public PageSaveTest {};

QByteArray Bytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST_F(SaveAgain, EveryPageWritesTheSameFilesTwice)
{
    for (const TSaveLook& p : kSaveLooks) {
        SCOPED_TRACE(p.Name);
        form->Controls().PageControl1->setCurrentWidget(form->Controls().*p.Sheet);
        const QString first = QLatin1String(p.Name) + QLatin1Char('a'),
                      second = QLatin1String(p.Name) + QLatin1Char('b');
        Save([this, &p] { ((*form).*p.SaveAsBmp)(); }, first);
        Save([this, &p] { ((*form).*p.SaveAsBmp)(); }, second);
        for (int n = 1; n <= 3; ++n) {
            const QByteArray a = Bytes(out.filePath(first + QString::number(n) + QStringLiteral(".bmp")));
            ASSERT_FALSE(a.isEmpty()) << "image " << n;
            EXPECT_TRUE(a == Bytes(out.filePath(second + QString::number(n) + QStringLiteral(".bmp"))))
                << "image " << n << " differs";
        }
    }
    EXPECT_TRUE(boxes.Shown.empty());
}

}  // namespace
}  // namespace vbm
