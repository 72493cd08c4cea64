// How the gradient and XP pages look to a user: the "Clear" links under the
// mouse and the "Text Style" drop-down in its group.

#include "tests/app/MainWindowFixture.h"

#include <QAbstractItemView>
#include <QFontMetrics>
#include <QGroupBox>

namespace vbm {
namespace {

using PageLooks = MainWindowTest;

TEST_F(PageLooks, ClearLinksShowTheirWholeBoldText)
{
    Show();
    for (TLabel* link : {form->Controls().Label12, form->Controls().Label22}) {
        const QPoint topLeft = link->pos();
        auto expectWholeText = [&](const char* when) {
            const QFontMetrics m(link->font());
            EXPECT_GE(link->width(), m.horizontalAdvance(link->text())) << when;
            EXPECT_GE(link->height(), m.height()) << when;
            EXPECT_EQ(link->pos(), topLeft) << when;
            EXPECT_LE(link->geometry().right(), link->parentWidget()->width() - 1) << when;
        };
        expectWholeText("at start");
        link->OnMouseMove(link, 0, 2, 2);
        ASSERT_EQ(link->FontStyle(), fsBold);
        expectWholeText("bold");
        link->OnMouseLeave(link);
        expectWholeText("regular again");
    }
}

TEST_F(PageLooks, TextStyleBoxHasSixteenPixelItemsAndSitsInsideItsGroupFrame)
{
    Show();
    const auto& ui = form->Controls();
    QComboBox* box = ui.ComboBox4;
    // The closed box lies wholly inside the frame, below the group's title.
    EXPECT_TRUE(ui.GroupBox8->contentsRect().contains(box->geometry()))
        << box->geometry().top() << " below " << ui.GroupBox8->contentsRect().top();
    EXPECT_TRUE(ui.GroupBox8->contentsRect().contains(ui.CheckBox7->geometry()));
    box->showPopup();
    for (int row = 0; row < box->count(); ++row)
        EXPECT_EQ(box->view()->visualRect(box->model()->index(row, 0)).height(), 16) << row;
    box->hidePopup();
}

}  // namespace
}  // namespace vbm
