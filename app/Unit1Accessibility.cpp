// The main window for the keyboard and for screen readers: which labels take
// the focus, the focus marks of the boxes, every control's name, and tooltips
// where a caption alone does not say what a control does. Nothing here moves
// or resizes a control or changes what a preview paints.

#include "app/Unit1.h"
#include "platform/Accessibility.h"
#include "platform/FocusFrame.h"

#include <QTabBar>

#include <algorithm>
#include <utility>
#include <vector>

namespace vbm {

namespace {

void Name(QWidget* w, const QString& name, const QString& tip = QString())
{
    w->setAccessibleName(name);
    if (!tip.isEmpty())
        w->setToolTip(tip);
}

}  // namespace

void TForm1::SetUpAccessibility()
{
    const auto& u = FUi;
    u.PageControl1->setAccessibleName(QStringLiteral("Pages"));
    u.PageControl1->tabBar()->setAccessibleName(QStringLiteral("Page tabs"));
    // A combo box reads its current choice as its name: the label beside it is its heading.
    u.Label21->setBuddy(u.ComboBox2);

    // The links: reached by Tab, clicked by Space or Enter.
    for (TLabel* link : {u.Label12, u.Label22, u.Label24, u.Label25, u.Label5, u.Label6, u.Label23})
        link->setFocusPolicy(Qt::TabFocus);
    for (TLabel* clear : {u.Label12, u.Label22, u.Label24, u.Label25})
        clear->setToolTip(QStringLiteral("Empty the button text"));
    u.Label5->setToolTip(QStringLiteral("Empty the check box caption"));
    u.Label6->setToolTip(QStringLiteral("Empty the radio button caption"));
    u.Label23->setToolTip(QStringLiteral("Add, delete or merge presets"));

    // The boxes that take the focus draw no mark of their own.
    for (QFrame* box :
         {static_cast<QFrame*>(u.ScrollBox2), static_cast<QFrame*>(u.ScrollBox3), static_cast<QFrame*>(u.ScrollBox4),
          static_cast<QFrame*>(u.ScrollBox5), static_cast<QFrame*>(u.ScrollBox1), static_cast<QFrame*>(u.ScrollBox6),
          static_cast<QFrame*>(u.ScrollBox7)})
        ShowFocusOnFrame(box);
    // A preview box stays a Tab stop: it scrolls a preview grown larger than
    // itself by the arrow keys. A listener who reaches it learns what it shows.
    const std::pair<QWidget*, QList<QWidget*>> previewBoxes[] = {
        {u.ScrollBox2, {u.Button10}},   {u.ScrollBox3, {u.dxButton1}},
        {u.ScrollBox4, {u.XiButton1}},  {u.ScrollBox1, {u.OfficeButton, u.OfficeButtonGlyph}},
        {u.ScrollBox6, {u.CheckBox10}}, {u.ScrollBox7, {u.JvRadioButton1}},
    };
    for (const auto& [box, shown] : previewBoxes) {
        Name(box, QStringLiteral("Preview area"));
        DescribeByShownControl(box, shown);
    }
    Name(u.ScrollBox5, QStringLiteral("Button colors"));

    // The previews: their look, then their caption as it changes.
    SetAccessibleCaptionPrefix(u.Button10, QStringLiteral("Gradient button preview"));
    SetAccessibleCaptionPrefix(u.dxButton1, QStringLiteral("XP button preview"));
    SetAccessibleCaptionPrefix(u.XiButton1, QStringLiteral("Glass button preview"));
    SetAccessibleCaptionPrefix(u.OfficeButton, QStringLiteral("Office button preview"));
    SetAccessibleCaptionPrefix(u.OfficeButtonGlyph, QStringLiteral("Office button preview"));
    SetAccessibleCaptionPrefix(u.CheckBox10, QStringLiteral("Check box preview"));
    SetAccessibleCaptionPrefix(u.JvRadioButton1, QStringLiteral("Radio button preview"));

    // Text fields and spin edits: their own label; the group around them is read with them.
    for (QWidget* edit : {static_cast<QWidget*>(u.Edit2), static_cast<QWidget*>(u.Edit3),
                          static_cast<QWidget*>(u.Edit4), static_cast<QWidget*>(u.OfficeEdit)})
        Name(edit, QStringLiteral("Button text"));
    Name(u.Edit1, QStringLiteral("Check box caption"));
    Name(u.Edit5, QStringLiteral("Radio button caption"));
    for (TJvSpinEdit* e : {u.JvSpinEdit1, u.JvSpinEdit4, u.JvSpinEdit6, u.JvSpinEdit8})
        Name(e, QStringLiteral("Height"));
    for (TJvSpinEdit* e : {u.JvSpinEdit2, u.JvSpinEdit5, u.JvSpinEdit7, u.JvSpinEdit9})
        Name(e, QStringLiteral("Width"));
    Name(u.JvSpinEdit3, QStringLiteral("Button frame size"));
    Name(u.ListBox1, QStringLiteral("Gradient style"));

    // Buttons whose caption is shared on a page ("Set", "Remove") say what they set.
    for (TJvXPButton* b : {u.Button11, u.Button5, u.dxButton2, u.JvXPButton3, u.JvXPButton5, u.JvXPButton9})
        Name(b, QStringLiteral("Set font"));
    for (TJvXPButton* b : {u.Button15, u.dxButton7, u.JvXPButton1})
        Name(b, QStringLiteral("Set glyph"));
    for (TJvXPButton* b : {u.Button18, u.dxButton8, u.JvXPButton4})
        Name(b, QStringLiteral("Remove glyph"));
    for (TJvXPButton* b : {u.JvXPButton7, u.JvXPButton8})
        Name(b, QStringLiteral("Set back color"));
    const std::pair<TJvXPButton*, TPanel*> fontColors[] = {
        {u.dxButton3, u.Panel4}, {u.dxButton5, u.Panel5}, {u.dxButton4, u.Panel6}};
    for (const auto& [button, swatch] : fontColors) {
        // The state's label sits above its swatch and button.
        const QString state = (button == u.dxButton3   ? u.Label13
                               : button == u.dxButton5 ? u.Label15
                                                       : u.Label14)
                                  ->text();
        Name(button, QStringLiteral("Set font color, ") + state);
        Name(swatch, QStringLiteral("Font color, ") + state, QStringLiteral("Font color ") + state);
    }
    Name(u.Panel2, QStringLiteral("Begin color swatch"), QStringLiteral("Begin color of the gradient"));
    Name(u.Panel3, QStringLiteral("End color swatch"), QStringLiteral("End color of the gradient"));

    // The glass colour labels: the state of their heading, then their part.
    std::vector<TColorLabel*> labels;
    for (QObject* child : u.ScrollBox5->widget()->children())
        if (auto* l = qobject_cast<TColorLabel*>(child))
            labels.push_back(l);
    std::sort(labels.begin(), labels.end(), [](const QWidget* a, const QWidget* b) { return a->y() < b->y(); });
    QString state;
    for (TColorLabel* l : labels) {
        if (!l->SwatchVisible()) {
            state = l->text();
            continue;
        }
        l->setFocusPolicy(Qt::TabFocus);
        Name(l, state + QStringLiteral(", ") + l->text(),
             QStringLiteral("Choose the %1 color of %2").arg(l->text(), state));
    }

    for (QComboBox* combo : {u.ComboBox2, u.ComboBox3, u.ComboBox4})
        ShowComboChoiceAsSelected(combo);
    Name(u.ComboBox2, QStringLiteral("Default scheme"), QStringLiteral("A built-in glass color scheme"));
    Name(u.ComboBox3, QStringLiteral("Presets"), QStringLiteral("A glass color set kept in the presets database"));
    Name(u.ComboBox4, QStringLiteral("Text style"), QStringLiteral("How the caption is drawn: flat, raised or inset"));
    u.CheckBox7->setToolTip(QStringLiteral("A stronger shade for raised or inset text"));
    u.CheckBox1->setToolTip(QStringLiteral("The pressed button shows its colors the other way round"));
}

}  // namespace vbm
