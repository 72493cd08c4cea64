// The glass page with the presets database: names shown at start, a choice
// applied to labels and preview, the manager opened from "Show Manager".

#include "presets/PresetsDatabase.h"
#include "presets/Unit7.h"
#include "tests/app/MainWindowFixture.h"
#include "widgets/XiButton.h"

#include <QTimer>

namespace vbm {
namespace {

// Turns the form's own settings into a presets file, then checks what listing the names, choosing
// one and opening the manager do to the glass page. MakeDatabase comes before LoadPresetNames,
// because it writes the file that the names are read from and gives the form its path.
class GlassPresets : public MainWindowTest {
protected:
    // A database with two presets made from the page itself: "A" as the page
    // starts, "B" with one colour and the gradient changed.
    QString MakeDatabase()
    {
        QString database = folder.filePath(QStringLiteral("Database.ini"));
        WritePreset(*form, database, QStringLiteral("A"));
        const TColor up = form->GlassLabelColor(0);
        const bool gradient = form->GlassGradientChecked();
        form->SetGlassLabelColor(0, clRed);
        form->SetGlassGradientChecked(!gradient);
        WritePreset(*form, database, QStringLiteral("B"));
        // Back to the state saved as "A", so red on the page later can only come from applying
        // "B".
        form->SetGlassLabelColor(0, up);
        form->SetGlassGradientChecked(gradient);
        form->SetPresetsDatabasePath(database);
        return database;
    }
};

TEST_F(GlassPresets, NamesAreShownNotAppliedAndAChoiceAppliesLabelsPreviewAndGradient)
{
    const QString database = MakeDatabase();
    const auto& ui = form->Controls();
    const TColor before = ui.XiButton1->IndexedColor(GlassPresetSlot(0));
    LoadPresetNames(*form, database);
    EXPECT_EQ(form->PresetItems(), (QStringList{"A", "B"}));
    EXPECT_EQ(ui.ComboBox3->currentText(), QStringLiteral("A"));
    EXPECT_EQ(ui.XiButton1->IndexedColor(GlassPresetSlot(0)), before);

    // A user's choice in the list.
    ui.ComboBox3->setCurrentIndex(1);
    // setCurrentIndex does not emit activated, which Qt keeps for a user's choice, so the test
    // emits it by hand.
    emit ui.ComboBox3->activated(1);
    EXPECT_EQ(ui.GBUpBorder->Color(), clRed);
    EXPECT_EQ(ui.XiButton1->IndexedColor(GlassPresetSlot(0)), clRed);
    EXPECT_EQ(ui.CheckBox4->isChecked(), ui.XiButton1->Gradient());
    for (const auto& l : form->GlassColorLabels())
        EXPECT_EQ(l.Label->Color(), ui.XiButton1->IndexedColor(l.Slot)) << l.Label->objectName().toStdString();
}

TEST_F(GlassPresets, ANameGoneFromTheFileIsNamedAndChangesNothing)
{
    const QString database = MakeDatabase();
    LoadPresetNames(*form, database);
    // The list was filled before the file went, so row 1 can still be chosen.
    QFile::remove(database);
    const auto& ui = form->Controls();
    const TColor before = ui.GBUpBorder->Color();
    ui.ComboBox3->setCurrentIndex(1);
    try {
        // Called directly, so the exception reaches the catch below without passing through Qt's
        // signal delivery.
        form->ComboBox3Change();
        ADD_FAILURE() << "no error for a preset gone from the file";
    } catch (const EPlatformError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("There is no preset named \"%1\" in the presets database.")
                                   .arg(ui.ComboBox3->currentText()));
    }
    EXPECT_EQ(ui.GBUpBorder->Color(), before);
}

TEST_F(GlassPresets, ShowManagerOpensThePresetsManagerModally)
{
    TForm7 manager(form.get());
    manager.SetPage(form.get());
    form->Form7 = &manager;
    bool shown = false;
    // Queued before the click because a modal manager blocks OnClick: its event loop runs this,
    // and reject ends it. Without such a loop, shown stays false.
    QTimer::singleShot(0, &manager, [&] {
        shown = manager.isVisible() && manager.isModal();
        manager.reject();
    });
    form->Controls().Label23->OnClick(form->Controls().Label23);
    EXPECT_TRUE(shown);
    // The manager is a local object, so the form must drop its pointer before the scope ends.
    form->Form7 = nullptr;
}

}  // namespace
}  // namespace vbm
