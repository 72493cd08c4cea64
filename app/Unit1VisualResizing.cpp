// "Options" > "Enable &Visual Resizing": the mover over the button pages'
// previews, its start and stop, the page changes, and the size it leaves.

#include "app/Unit1.h"

#include <algorithm>
#include <utility>

namespace vbm {

namespace {

// A left press and release at (0, 0) with no keys held, through the handlers
// the control has now: while the mode is on those are the mover's.
void PressAndReleaseHandlers(QWidget* c)
{
    TMouseEventSlots* events = MouseEventSlots(c);
    if (!events)
        return;
    if (events->OnMouseDown)
        events->OnMouseDown(c, TMouseButton::mbLeft, 0, 0, 0);
    if (events->OnMouseUp)
        events->OnMouseUp(c, TMouseButton::mbLeft, 0, 0, 0);
}

// The spin edit takes a size the preview reached by a drag, kept within the
// edit's range; the edit's change handler then sizes the preview from it,
// also when the edit already showed that number, so the two agree again.
void TakeSize(TJvSpinEdit* edit, int size)
{
    const int value = std::clamp(size, edit->MinValue(), edit->MaxValue());
    const bool unchanged = edit->Value() == value;
    edit->SetValue(value);
    if (unchanged && value != size && edit->OnChange)
        edit->OnChange(edit);
}

}  // namespace

std::vector<TForm1::TResizingPage> TForm1::ResizingPages() const
{
    return {
        {FUi.TabSheet2, {FUi.Button10}, FUi.JvSpinEdit1, FUi.JvSpinEdit2, true},
        {FUi.TabSheet3, {FUi.dxButton1}, FUi.JvSpinEdit4, FUi.JvSpinEdit5},
        {FUi.TabSheet4, {FUi.XiButton1}, FUi.JvSpinEdit6, FUi.JvSpinEdit7},
        {FUi.TabSheet1, {FUi.OfficeButton, FUi.OfficeButtonGlyph}, FUi.JvSpinEdit8, FUi.JvSpinEdit9},
    };
}

QWidget* TForm1::TResizingPage::Shown() const
{
    const auto it = std::find_if(Previews.begin(), Previews.end(), [](QWidget* p) { return !p->isHidden(); });
    return it != Previews.end() ? *it : Previews.back();
}

std::optional<TForm1::TResizingPage> TForm1::ShownResizingPage() const
{
    for (TResizingPage& page : ResizingPages())
        if (page.Page == FUi.PageControl1->currentWidget())
            return std::move(page);
    return std::nullopt;
}

void TForm1::EnableVisualResizing1Click()
{
    if (!FUi.EnableVisualResizing1->isChecked()) {
        FUi.EnableVisualResizing1->setText(QStringLiteral("Disable &Visual Resizing"));
        Mover = new TMover(this);
        for (const TResizingPage& page : ResizingPages())
            for (QWidget* preview : page.Previews)
                Mover->Add(preview);
        Mover->OnNodeRelease = [this] { ResizingNodeRelease(); };
        // A glyph set or removed on the office page while the mode is on shows
        // the other preview of the pair: resizing follows it.
        OfficePreviewExchange = [this](QWidget* leaving, QWidget* entering) {
            ExchangeResizingPreview(leaving, entering);
        };
        Mover->SetActive(true);
        ShowNodesOnShownPage();
        FUi.EnableVisualResizing1->setChecked(true);
        return;
    }
    FUi.EnableVisualResizing1->setText(QStringLiteral("Enable &Visual Resizing"));
    if (Mover) {
        // One last press and release through the mover ends any drag: no
        // capture is left and the cursor is the default again.
        const auto page = ShownResizingPage();
        QWidget* last = page ? page->Shown() : Mover->Controls().isEmpty() ? nullptr : Mover->Controls().last().data();
        if (last)
            PressAndReleaseHandlers(last);
        Mover->SetActive(false);
        Mover->Controls().clear();
        delete Mover.data();
    }
    OfficePreviewExchange = nullptr;
    FUi.EnableVisualResizing1->setChecked(false);
}

void TForm1::PageControl1Change()
{
    if (!FUi.EnableVisualResizing1->isChecked() || !Mover)
        return;
    ShowNodesOnShownPage();
}

void TForm1::ShowNodesOnShownPage()
{
    const auto page = ShownResizingPage();
    // The check box and radio button pages: the nodes stay, hidden with their page.
    if (!page)
        return;
    QWidget* preview = page->Shown();
    auto* own = page->OwnPress ? qobject_cast<TCustomControl*>(preview) : nullptr;
    if (!own) {
        PressAndReleaseHandlers(preview);
        return;
    }
    // The preview's own press and release, each of which calls the mover's handler.
    own->MouseDown(TMouseButton::mbLeft, 0, 0, 0);
    own->MouseUp(TMouseButton::mbLeft, 0, 0, 0);
}

void TForm1::ExchangeResizingPreview(QWidget* hidden, QWidget* shown)
{
    if (!FUi.EnableVisualResizing1->isChecked() || !Mover)
        return;
    Mover->Controls().removeOne(hidden);
    Mover->Add(shown);
    PageControl1Change();
}

void TForm1::ResizingNodeRelease()
{
    const auto page = ShownResizingPage();
    if (!page)
        return;
    QWidget* preview = page->Shown();
    TakeSize(page->HeightEdit, preview->height());
    TakeSize(page->WidthEdit, preview->width());
    // A size brought back into range moved the outline away from the nodes.
    if (Mover)
        Mover->PlaceNodes(preview);
}

}  // namespace vbm
