#pragma once
// The main window built offscreen on the null audio output, in a folder of its own.

#include "app/Unit1.h"
#include "tests/common/TestSupport.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace vbm {

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override { Create(); }
    void TearDown() override
    {
        form.reset();
        TFontDialog::ExecuteHook = nullptr;
        TColorDialog::ExecuteHook = nullptr;
        TOpenDialog::ExecuteHook = nullptr;
    }
    void Create()
    {
        form = std::make_unique<TForm1>(audio, folder.path() + QLatin1Char('/'));
    }
    void Show()
    {
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    }
    QTemporaryDir folder;
    TNullAudio audio;
    test::MessageBoxRecorder boxes{mrYes};
    std::unique_ptr<TForm1> form;
};

}  // namespace vbm
