#pragma once
// The main window built offscreen on the null audio output, in a folder of its own.

#include "app/Unit1.h"
#include "platform/Errors.h"
#include "tests/common/AnswerDialogs.h"
#include "tests/common/TestSupport.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

namespace vbm {

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override { Create(); }
    void TearDown() override { form.reset(); }
    void Create() { form = std::make_unique<TForm1>(audio, folder.path() + QLatin1Char('/')); }
    void Show()
    {
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    }
    // A page's glyph "Set" and "Remove": a cancelled dialog changes nothing, a
    // picture is taken and enables "Remove", an unreadable file raises the
    // error and leaves glyph and "Remove" as they were, "Remove" empties it.
    void ExpectGlyphButtons(const std::function<void()>& pressSet, const std::function<void()>& pressRemove,
                            const std::function<const TBitmap&()>& glyph, const std::function<bool()>& removeEnabled)
    {
        const QString good = folder.filePath(QStringLiteral("g.bmp"));
        TBitmap g(4, 3);
        g.SaveToFile(good);
        const QString bad = folder.filePath(QStringLiteral("bad.bmp"));
        {
            QFile f(bad);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("not a picture");
        }
        test::CancelFile(pressSet);
        EXPECT_TRUE(glyph().Empty());
        EXPECT_FALSE(removeEnabled());

        test::ChooseFile(good, pressSet);
        EXPECT_EQ(glyph().Width(), 4);
        EXPECT_TRUE(removeEnabled());

        EXPECT_THROW(test::ChooseFile(bad, pressSet), EInvalidGraphic);
        EXPECT_EQ(glyph().Width(), 4);
        EXPECT_TRUE(removeEnabled());

        pressRemove();
        EXPECT_TRUE(glyph().Empty());
        EXPECT_FALSE(removeEnabled());
    }

    QTemporaryDir folder;
    TNullAudio audio;
    test::MessageBoxRecorder boxes{mrYes};
    std::unique_ptr<TForm1> form;
};

}  // namespace vbm
