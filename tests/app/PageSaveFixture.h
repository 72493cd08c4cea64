#pragma once
// The main window with its save dialog: a page's "Save as BMP" opens the
// dialog modally, and "Save" is pressed inside it.

#include "export/Unit2.h"
#include "tests/app/MainWindowFixture.h"

#include <QDir>
#include <QTimer>

#include <functional>

namespace vbm {

class PageSaveTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        dialog = std::make_unique<TForm2>(*form, form.get());
        form->Form2 = dialog.get();
    }
    void TearDown() override
    {
        form->Form2 = nullptr;
        dialog.reset();
        MainWindowTest::TearDown();
    }

public:
    // Presses a page's "Save as BMP"; "Save" in the dialog writes into out.
    void Save(const std::function<void()>& pressSaveAsBmp, const QString& name)
    {
        ASSERT_TRUE(out.isValid());
        dialog->SetDirectory(out.path());
        dialog->Edit1->setText(name);
        QTimer::singleShot(0, dialog.get(), [this] { dialog->Button1Click(); });
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, dialog.get(), [this] { dialog->reject(); });
        guard.start(20000);
        pressSaveAsBmp();
        EXPECT_TRUE(guard.isActive()) << "the dialog did not close";
        EXPECT_EQ(dialog->result(), QDialog::Accepted);
    }
    TBitmap Saved(const QString& file) const { return test::LoadBitmap(out.filePath(file)); }
    QStringList SavedFiles() const { return QDir(out.path()).entryList(QDir::Files, QDir::Name); }

    QTemporaryDir out;
    std::unique_ptr<TForm2> dialog;
};

using test::SamePixels;

}  // namespace vbm
