// What a screen reader reads beyond a name: a spin edit's number and range,
// a closed combo box's choice as the selected item of its list, a swatch's
// role, a plain window's role and name, and what a scrolling box shows.

#include "platform/Accessibility.h"
#include "platform/SpinEdit.h"
#include "platform/StdCtrls.h"

#include <gtest/gtest.h>

#include <functional>

#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QWidget>

namespace vbm {
namespace {

// Builds Qt widgets on the stack, changes them and compares what accessibility code would read
// with the expected value. Depending on the feature, that is the widget's accessible interface, a
// list view's selection model or the widget's description. The tests of roles and of the
// description call InstallAccessibleControls before they build any widget. Where a value changes
// during a test, the helper or the interface is obtained once, and later reads must follow the
// change.
TEST(AccessibleValues, SpinEditReadsItsNumberRangeAndStepAsItChanges)
{
    TJvSpinEdit e;
    e.SetRange(10, 999);
    e.SetValue(65);
    QAccessibleValueInterface* v = QAccessible::queryAccessibleInterface(&e)->valueInterface();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->minimumValue().toInt(), 10);
    EXPECT_EQ(v->maximumValue().toInt(), 999);
    EXPECT_EQ(v->minimumStepSize().toInt(), 1);
    // The cases run in order on one edit, so each starts from the number the last one left:
    // stepping up from 65 gives 66. Typing 5 must read as 5 although the minimum is 10, so a
    // number being typed is reported as it stands, not clamped.
    struct Case {
        const char* What;
        std::function<void()> Do;
        int Want;
    } cases[] = {
        {"stepped up", [&] { e.stepBy(1); }, 66},
        {"typed", [&] { e.Editor()->setText(QStringLiteral("120")); }, 120},
        {"typed past the range", [&] { e.Editor()->setText(QStringLiteral("5")); }, 5},
        {"set", [&] { e.SetValue(33); }, 33},
    };
    for (const Case& c : cases) {
        c.Do();
        EXPECT_EQ(v->currentValue().toInt(), c.Want) << c.What;
    }
}

TEST(AccessibleValues, ComboBoxChoiceIsTheOneSelectedItemOfItsList)
{
    QComboBox combo;
    combo.addItems({QStringLiteral("Desert"), QStringLiteral("Grass"), QStringLiteral("NeoSky")});
    ShowComboChoiceAsSelected(&combo);
    const auto selected = [&combo] {
        QStringList names;
        for (const QModelIndex& i : combo.view()->selectionModel()->selectedIndexes())
            names << i.data().toString();
        return names;
    };
    // Adding items to an empty combo box makes the first one current, so there is a choice before
    // any index is set.
    EXPECT_EQ(selected(), QStringList{QStringLiteral("Desert")});
    combo.setCurrentIndex(2);
    EXPECT_EQ(selected(), QStringList{QStringLiteral("NeoSky")});
    combo.clear();
    EXPECT_TRUE(selected().isEmpty());
}

TEST(AccessibleValues, SwatchIsAPictureAndAPanelHoldingControlsIsNot)
{
    InstallAccessibleControls();
    QWidget window;
    auto* swatch = new TPanel(&window);
    auto* holder = new TPanel(&window);
    // The two panels differ only in this child, so the role has to come from what a panel holds,
    // not from its class.
    new QPushButton(QStringLiteral("OK"), holder);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(swatch)->role(), QAccessible::Graphic);
    EXPECT_NE(QAccessible::queryAccessibleInterface(holder)->role(), QAccessible::Graphic);
}

TEST(AccessibleValues, PlainWidgetGivenTheWindowRoleIsNamedByItsTitle)
{
    InstallAccessibleControls();
    QWidget tool(nullptr, Qt::Tool);
    tool.setWindowTitle(QStringLiteral("Three States"));
    SetAccessibleRole(&tool, QAccessible::Window);
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(&tool);
    EXPECT_EQ(a->role(), QAccessible::Window);
    EXPECT_EQ(a->text(QAccessible::Name), QStringLiteral("Three States"));
}

TEST(AccessibleValues, BoxDescribesTheControlItShowsAndFollowsWhichIsShown)
{
    InstallAccessibleControls();
    QScrollArea box;
    auto* content = new QWidget(&box);
    auto* plain = new QPushButton(QStringLiteral("Button"), content);
    auto* glyph = new QPushButton(QStringLiteral("With glyph"), content);
    // The box itself is never shown, so isVisible() is false for both buttons; only the explicit
    // hide tells them apart.
    glyph->hide();
    DescribeByShownControl(&box, {plain, glyph});
    EXPECT_EQ(box.accessibleDescription(), QStringLiteral("Shows Button"));
    plain->hide();
    glyph->show();
    EXPECT_EQ(box.accessibleDescription(), QStringLiteral("Shows With glyph"));
}

}  // namespace
}  // namespace vbm
