#pragma once
// The office look's hook: while active, it paints the office look over every
// push button and bit button of its owner window after each of their own
// paints, from the flags each button's platform hook keeps.

#include "look/OfficeLook.h"
#include "platform/ButtonHook.h"
#include "platform/Buttons.h"

#include <QObject>
#include <vector>

class QWidget;

namespace vbm {

class TXPMenu;

// One per hooked control: the platform hook's flags, and the office look
// drawn from them.
class TControlSubClass : public TButtonHook {
    Q_OBJECT
public:
    TControlSubClass(TButton* control, TXPMenu* menu);

    // What the next paint draws.
    TOfficeButtonLook Look() const;
    // That paint as a picture of the control's size, one pixel per pixel
    // whatever the screen's scale: the overpaint covers the whole control.
    TBitmap Picture() const;

protected:
    void PaintOver() override;

private:
    TXPMenu* FMenu;
};

class TXPMenu : public QObject {
    Q_OBJECT
public:
    // The working colours come from the system colours and the depth of the
    // owner's screen at this moment, for the rest of the run.
    explicit TXPMenu(QWidget* owner);
    ~TXPMenu() override;

    bool Active() const { return FActive; }
    // Hooks (or unhooks) every push button and bit button of the owner, in
    // creation order, and has each repainted. Setting the same value does nothing.
    void SetActive(bool v);

    const TOfficeColors& Colors() const { return FColors; }
    int DimLevel() const { return FColors.DimLevel; }
    int GrayLevel() const { return FColors.GrayLevel; }

    // The hook of a control, null when it is not hooked.
    TControlSubClass* SubClassOf(const QWidget* control) const;
    // The hook of a control by any active menu of its window, null when none.
    static TControlSubClass* HookOf(const QWidget& control);

private:
    QWidget* FOwner;
    TOfficeColors FColors;
    bool FActive = false;
    std::vector<TControlSubClass*> FHooks;
};

}  // namespace vbm
