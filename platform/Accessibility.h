#pragma once
// What a screen reader learns of the custom-drawn controls, the links and the
// preview controls: a role, a name that follows the caption, and a press
// action. Installed once by the application object.

#include <QAccessible>
#include <QList>
#include <QString>

class QComboBox;
class QWidget;

namespace vbm {

void InstallAccessibleControls();

// A control named "<prefix>: <caption>" as long as its caption changes
// (the previews: "Gradient button preview: Button").
void SetAccessibleCaptionPrefix(QWidget* control, const QString& prefix);

// A widget whose class says nothing of what it is to a listener (a tool
// window made of a plain QWidget) gets this role. Set before it is first asked for.
void SetAccessibleRole(QWidget* w, QAccessible::Role role);

// A box that takes the focus only to scroll what it holds says what that is:
// its description follows the name of the one of those controls not hidden
// ("Shows Gradient button preview: Button"), caption changes included.
void DescribeByShownControl(QWidget* box, const QList<QWidget*>& shown);

// A closed combo box's choice is the selected item of its list, where a
// screen reader looks for the value (Qt selects it only while the list is open).
void ShowComboChoiceAsSelected(QComboBox* combo);

// The name a caption gives: accelerator marks removed, "&&" read as "&".
QString AccessibleCaption(const QString& caption);

}  // namespace vbm
