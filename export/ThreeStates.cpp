#include "export/ThreeStates.h"

#include "export/Capture.h"
#include "platform/Buttons.h"
#include "platform/JvCheckBox.h"
#include "platform/JvRadioButton.h"
#include "render/GradBtn.h"
#include "render/JvXPButton.h"
#include "render/XPMenu.h"
#include "render/XiButton.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

#include <memory>

namespace vbm {

namespace {

// A window never shown that holds the copy of one preview on the colours of
// the preview's parent, and answers for the page as the source does.
class TCopySource : public TCaptureSource {
public:
    explicit TCopySource(TCaptureSource& source) : FSource(source)
    {
        // Far from the pointer: a copy is never under the mouse.
        FWindow.move(-100000, -100000);
    }

    std::optional<TLook> CaptureStyleTag() const override { return FSource.CaptureStyleTag(); }

    TGradBtn& GradientPreview() override
    {
        return Copy<TGradBtn>(FSource.GradientPreview(), [](TGradBtn& c, const TGradBtn& s) { c.Assign(s); });
    }
    bool GradientEnabledChecked() const override { return FSource.GradientEnabledChecked(); }
    int GradientFrameSize() const override { return FSource.GradientFrameSize(); }

    TJvXPButton& XPPreview() override
    {
        return Copy<TJvXPButton>(FSource.XPPreview(), [](TJvXPButton& c, const TJvXPButton& s) {
            c.Assign(s);
            // The save sets a held focus aside for image 1 and gives it back:
            // the copy holds it in its own window so that the same happens there.
            if (s.IsActiveControl())
                c.setFocus(Qt::OtherFocusReason);
        });
    }
    bool XPEnabledChecked() const override { return FSource.XPEnabledChecked(); }

    TXiButton& GlassPreview() override
    {
        return Copy<TXiButton>(FSource.GlassPreview(), [](TXiButton& c, const TXiButton& s) { c.Assign(s); });
    }
    bool GlassEnabledChecked() const override { return FSource.GlassEnabledChecked(); }
    TGlassEdgeColors GlassUpColors() const override { return FSource.GlassUpColors(); }
    TGlassEdgeColors GlassOverColors() const override { return FSource.GlassOverColors(); }

    TButton& OfficePreview() override
    {
        TButton& shown = FSource.OfficePreview();
        TButton* copy =
            qobject_cast<TBitBtn*>(&shown) ? static_cast<TButton*>(&OfficeGlyphPreview()) : &CopyOffice<TButton>(shown);
        HookOfficeLook(*copy, shown);
        return *copy;
    }
    TBitBtn& OfficeGlyphPreview() override
    {
        if (!FGlyphCopy) {
            FGlyphCopy = &CopyOffice<TBitBtn>(FSource.OfficeGlyphPreview());
            FGlyphCopy->SetGlyph(FSource.OfficeGlyphPreview().Glyph());
        }
        return *FGlyphCopy;
    }
    bool OfficeEnabledChecked() const override { return FSource.OfficeEnabledChecked(); }
    QWidget& OfficePage() override { return FWindow; }

    TJvCheckBox& CheckBoxPreview() override { return CopyMark<TJvCheckBox>(FSource.CheckBoxPreview()); }
    bool CheckBoxEnabledChecked() const override { return FSource.CheckBoxEnabledChecked(); }
    TJvRadioButton& RadioButtonPreview() override { return CopyMark<TJvRadioButton>(FSource.RadioButtonPreview()); }
    bool RadioButtonEnabledChecked() const override { return FSource.RadioButtonEnabledChecked(); }

private:
    // The window takes the preview's parent colours, which show through.
    void TakeParentLook(const QWidget& preview)
    {
        if (const QWidget* parent = preview.parentWidget()) {
            FWindow.setPalette(parent->palette());
            FWindow.setFont(parent->font());
        }
    }

    template <typename T, typename Assign>
    T& Copy(const T& source, Assign assign)
    {
        TakeParentLook(source);
        auto* copy = new T(&FWindow);
        assign(*copy, source);
        return *copy;
    }

    template <typename T>
    T& CopyOffice(const T& source)
    {
        TakeParentLook(source);
        auto* copy = new T(&FWindow);
        copy->SetCaption(source.Caption());
        copy->SetFont(source.Font());
        copy->SetEnabled(source.Enabled());
        copy->resize(source.size());
        copy->setVisible(!source.isHidden());
        return *copy;
    }

    // The office look over the copy, with the flags it follows on the preview.
    void HookOfficeLook(TButton& copy, const TButton& original)
    {
        const TXPMenu* menu = FSource.OfficeLookMenu();
        if (!menu || !menu->Active() || FMenu)
            return;
        FMenu = std::make_unique<TXPMenu>(&FWindow);
        FMenu->SetActive(true);
        const TControlSubClass* from = menu->SubClassOf(&original);
        if (TControlSubClass* to = FMenu->SubClassOf(&copy); from && to) {
            // "Save as BMP" takes the focus before the save begins: the hot
            // look a focused preview shows goes with the focus.
            to->IsHot = from->IsHot && !original.hasFocus();
            to->IsMouseDown = from->IsMouseDown;
            to->IsSpaceDown = from->IsSpaceDown;
        }
    }

    template <typename T>
    T& CopyMark(const T& source)
    {
        TakeParentLook(source);
        auto* copy = new T(&FWindow);
        copy->SetFont(source.Font());
        copy->SetCaption(source.Caption());
        copy->SetChecked(source.Checked());
        copy->SetEnabled(source.Enabled());
        if (source.Hot()) {
            QEvent enter(QEvent::Enter);
            QApplication::sendEvent(copy, &enter);
        }
        return *copy;
    }

    TCaptureSource& FSource;
    QWidget FWindow;
    TBitBtn* FGlyphCopy = nullptr;
    // Declared after the window: unhooks before the copies go.
    std::unique_ptr<TXPMenu> FMenu;
};

}  // namespace

std::vector<TBitmap> CaptureStatesOfCopies(TCaptureSource& source, std::optional<TLook> styleTag)
{
    std::vector<TBitmap> pictures;
    TCopySource copies(source);
    CaptureLook(copies, styleTag, [&pictures](int, const TBitmap& picture) { pictures.push_back(picture); });
    return pictures;
}

}  // namespace vbm
