#pragma once
// A glass page without a window: 16 label colours, the slots they were written
// to, the gradient box and the presets list, with a log of every change in
// the order it was made.

#include "presets/GlassColorTarget.h"
#include "presets/PresetsDatabase.h"

#include <QStringList>
#include <array>
#include <map>

namespace vbm::test {

class FakePresetsPage : public TPresetsPage {
public:
    std::array<TColor, ColorCount> Labels{};
    std::map<int, TColor> Slots;
    bool Gradient = true;
    QStringList Items;
    int ItemIndex = -1;
    QString Database;
    QStringList Log;

    TColor GlassLabelColor(int i) const override { return Labels.at(std::size_t(i)); }
    void SetGlassLabelColor(int i, TColor color) override
    {
        Labels.at(std::size_t(i)) = color;
        Log << QStringLiteral("label %1").arg(i);
        Slots[GlassPresetSlot(i)] = color;
        Log << QStringLiteral("slot %1").arg(GlassPresetSlot(i));
    }
    bool GlassGradientChecked() const override { return Gradient; }
    void SetGlassGradientChecked(bool checked) override
    {
        Gradient = checked;
        Log << QStringLiteral("gradient %1").arg(checked);
    }
    QStringList PresetItems() const override { return Items; }
    int PresetItemIndex() const override { return ItemIndex; }
    QString PresetText() const override { return ItemIndex >= 0 ? Items.at(ItemIndex) : QString(); }
    void SetPresetItems(const QStringList& names) override
    {
        Items = names;
        ItemIndex = names.isEmpty() ? -1 : 0;
        Log << QStringLiteral("items %1").arg(names.join(QLatin1Char(',')));
    }
    QString PresetsDatabasePath() const override { return Database; }
};

}  // namespace vbm::test
