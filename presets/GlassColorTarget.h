#pragma once
// What the presets read and write of the glass page. The main window
// implements these; the presets layer never includes the window itself.

#include "platform/Color.h"

#include <QString>
#include <QStringList>

namespace vbm {

// The glass page's 16 colour labels and its "Gradient" box.
class TGlassColorTarget {
public:
    static constexpr int ColorCount = 16;
    virtual ~TGlassColorTarget() = default;

    // Label i in preset field order: GBUpBorder, GBUpDark, GBUpFace, GBUpFocus,
    // GBUpGradient, GBUpLight, GBMoveBorder, GBMoveDark, GBMoveFace,
    // GBMoveGradient, GBMoveLight, GBDownBorder, GBDownDark, GBDownFace,
    // GBDownGradient, GBDownLight (GlassPresetSlot gives each one's slot).
    virtual TColor GlassLabelColor(int i) const = 0;
    // As the label's colour dialog does on OK: the label's colour first, then
    // SetIndexedColor(GlassPresetSlot(i), color) on the preview.
    virtual void SetGlassLabelColor(int i, TColor color) = 0;

    // CheckBox4. Setting it by code runs its click handler when the state changes.
    virtual bool GlassGradientChecked() const = 0;
    virtual void SetGlassGradientChecked(bool checked) = 0;
};

// The presets list ComboBox3.
class TPresetList {
public:
    virtual ~TPresetList() = default;
    virtual QStringList PresetItems() const = 0;
    // -1 when nothing is selected.
    virtual int PresetItemIndex() const = 0;
    // The text the list shows (empty when nothing is selected).
    virtual QString PresetText() const = 0;
    // Replaces the items and selects item 0 by code (none when empty),
    // without applying it: no change handler runs.
    virtual void SetPresetItems(const QStringList& names) = 0;
};

// The whole glass page as the presets manager sees it.
class TPresetsPage : public TGlassColorTarget, public TPresetList {
public:
    // The database the page works on, built anew for every operation.
    virtual QString PresetsDatabasePath() const = 0;
};

}  // namespace vbm
