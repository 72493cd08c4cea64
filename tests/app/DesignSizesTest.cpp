// A design holds the sizes the pictures have, whatever the page's fields show
// and whatever the window did before it was opened: its pictures are those of
// a fresh window opening it.

#include "tests/app/PageSaveFixture.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

namespace vbm {
namespace {

// Saves and opens designs through the main window's own menu handlers and compares the picture
// files byte by byte.
class DesignSizes : public PageSaveTest {
protected:
    // A new main window with its own save dialog.
    void Fresh()
    {
        // The order matters: the form lets go of the dialog before it is deleted, and the dialog
        // goes before the form that is its parent, which would otherwise delete it a second time.
        form->Form2 = nullptr;
        dialog.reset();
        form.reset();
        Create();
        dialog = std::make_unique<TForm2>(*form, form.get());
        form->Form2 = dialog.get();
    }
    void SaveDesign(const QString& file)
    {
        test::ChooseSaveFile(file, [this] { form->SaveDesign1Click(); });
    }
    void OpenDesign(const QString& file)
    {
        test::ChooseFile(file, [this] { form->OpenDesign1Click(); });
    }
    void SavePage(const TSaveLook& p, const QString& name)
    {
        // The page is made the current one first, as it would be for a user who saves from it.
        form->Controls().PageControl1->setCurrentWidget(form->Controls().*p.Sheet);
        Save([this, &p] { ((*form).*p.SaveAsBmp)(); }, name);
    }
    QByteArray Bytes(const QString& file) const
    {
        QFile f(out.filePath(file));
        // A file that cannot be opened reads as empty, which ExpectSameFiles turns into a failure
        // for the first of the two files.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void ExpectSameFiles(const QString& a, const QString& b) const
    {
        // A name stands for three files: "XPStart" for XPStart1.bmp to XPStart3.bmp.
        for (int n = 1; n <= 3; ++n) {
            const QString suffix = QString::number(n) + QStringLiteral(".bmp");
            const QByteArray first = Bytes(a + suffix);
            ASSERT_FALSE(first.isEmpty()) << "image " << n;
            // Compared inside EXPECT_TRUE so that a failure does not print the files' bytes.
            EXPECT_TRUE(first == Bytes(b + suffix)) << "image " << n << " differs";
        }
    }
    // A missing page or field comes back as an empty object, whose numbers read as 0 and so fail
    // the size checks.
    QJsonObject Page(const QString& designFile, const char* page) const
    {
        QFile f(designFile);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return QJsonDocument::fromJson(f.readAll())
            .object()[QStringLiteral("pages")]
            .toObject()[QLatin1String(page)]
            .toObject();
    }
};

TEST_F(DesignSizes, ADesignSavedAtStartOpensToTheStartPictures)
{
    for (const TSaveLook& p : kSaveLooks) {
        SCOPED_TRACE(p.Name);
        const QString design = out.filePath(QLatin1String(p.Name) + QStringLiteral(".vbmdesign"));
        const QString start = QLatin1String(p.Name) + QStringLiteral("Start"),
                      opened = QLatin1String(p.Name) + QStringLiteral("Opened");
        Fresh();
        form->Controls().PageControl1->setCurrentWidget(form->Controls().*p.Sheet);
        // Saved before the pictures, so the design holds the sizes of an untouched window.
        SaveDesign(design);
        SavePage(p, start);
        Fresh();
        OpenDesign(design);
        SavePage(p, opened);
        ExpectSameFiles(start, opened);
    }
    // The XP field starts wider than its preview; the design keeps the preview's size.
    const QJsonObject xp = Page(out.filePath(QStringLiteral("XP.vbmdesign")), "XP");
    EXPECT_EQ(xp[QStringLiteral("width")].toInt(), 65);
    EXPECT_EQ(xp[QStringLiteral("height")].toInt(), 33);
    EXPECT_TRUE(boxes.Shown.empty());
}

TEST_F(DesignSizes, ASizeOpenedAfterASaveGivesTheFreshWindowsPictures)
{
    const struct {
        const char* Name;
        // Measured against the start size of 65 by 33: each row changes the width, the height or
        // both.
        int Width, Height;
    } sizes[] = {{"wider", 90, 33}, {"narrower", 50, 33}, {"taller", 65, 45}, {"both", 120, 60}};
    const TSaveLook& xp = kSaveLooks[1];
    // The index above depends on the table's order; this stops the test if another look moves into
    // its place.
    ASSERT_STREQ(xp.Name, "XP");
    for (const auto& s : sizes) {
        SCOPED_TRACE(s.Name);
        const QString design = out.filePath(QLatin1String(s.Name) + QStringLiteral(".vbmdesign"));
        Fresh();
        form->Controls().JvSpinEdit5->SetValue(s.Width);
        form->Controls().JvSpinEdit4->SetValue(s.Height);
        SaveDesign(design);
        // A save leaves the preview focused, as the user meets it after the dialog.
        Fresh();
        // This save comes before the design is opened and is the only difference between the two
        // windows compared; its own pictures are not looked at.
        SavePage(xp, QLatin1String(s.Name) + QStringLiteral("Before"));
        OpenDesign(design);
        const QString afterSave = QLatin1String(s.Name) + QStringLiteral("AfterSave");
        SavePage(xp, afterSave);
        Fresh();
        OpenDesign(design);
        const QString fresh = QLatin1String(s.Name) + QStringLiteral("Fresh");
        SavePage(xp, fresh);
        ExpectSameFiles(fresh, afterSave);
    }
    EXPECT_TRUE(boxes.Shown.empty());
}

}  // namespace
}  // namespace vbm
