#pragma once
// The main window with its save dialog: a page's "Save as BMP" opens the
// dialog modally, and "Save" is pressed inside it.

#include "export/Unit2.h"
#include "tests/app/MainWindowFixture.h"

#include <QDir>
#include <QTimer>

#include <functional>

namespace vbm {

// Every look with its page and the page's "Save as BMP".
struct TSaveLook {
    const char* Name;  // the StyleTag it saves as
    QWidget* Ui::TForm1::*Sheet;
    void (TForm1::*SaveAsBmp)();
};
inline const TSaveLook kSaveLooks[] = {
    {"Windows", &Ui::TForm1::TabSheet2, &TForm1::Button12Click},
    {"XP", &Ui::TForm1::TabSheet3, &TForm1::Button16Click},
    {"Glass", &Ui::TForm1::TabSheet4, &TForm1::dxButton6Click},
    {"Office", &Ui::TForm1::TabSheet1, &TForm1::JvXPButton2Click},
    {"CheckBox", &Ui::TForm1::TabSheet5, &TForm1::JvXPButton6Click},
    {"RadioButton", &Ui::TForm1::TabSheet6, &TForm1::JvXPButton10Click},
};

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
