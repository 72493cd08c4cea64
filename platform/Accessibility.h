#pragma once
// What a screen reader learns of the custom-drawn controls, the links and the
// preview controls: a role, a name that follows the caption, and a press
// action. Installed once by the application object.

#include <QString>

class QWidget;

namespace vbm {

void InstallAccessibleControls();

// A control named "<prefix>: <caption>" as long as its caption changes
// (the previews: "Gradient button preview: Button").
void SetAccessibleCaptionPrefix(QWidget* control, const QString& prefix);

// The name a caption gives: accelerator marks removed, "&&" read as "&".
QString AccessibleCaption(const QString& caption);

}  // namespace vbm
