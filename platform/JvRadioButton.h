#pragma once
// The radio button preview: the platform's radio button in the preview style,
// its caption left of the circle, sized and coloured as the check box preview.

#include "platform/JvCheckBox.h"

#include <QRadioButton>

namespace vbm {

class TJvRadioButton : public TMarkButton<QRadioButton> {
    Q_OBJECT
public:
    explicit TJvRadioButton(QWidget* parent = nullptr);

protected:
    // A click selects; only the program clears it.
    void nextCheckState() override { setChecked(true); }
};

}  // namespace vbm
