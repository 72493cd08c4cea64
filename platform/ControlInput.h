#pragma once
// Controls set as a user's typing and clicking set them, so that their
// handlers run: the design files and the exporter reach the switches and
// sizes of a page this way.

#include "platform/SpinEdit.h"

#include <QAbstractButton>

namespace vbm {

// Sets a spin edit as typing the number would; reached() reads back what the
// control it feeds took. A change is reported only when the number differs
// from the one last reported, and a field may already show the number while
// its control differs (the XP page starts at 73 over a 65-pixel preview):
// step off the number and back, as a user would, so the control takes it.
template <class Reached>
void TypeSpinValue(TJvSpinEdit* edit, int value, Reached reached)
{
    edit->SetValue(value);
    if (reached() != value) {
        edit->SetValue(value < edit->MaxValue() ? value + 1 : value - 1);
        edit->SetValue(value);
    }
}

// The check box or radio button as a click leaves it, so its handler runs.
inline void SetCheck(QAbstractButton* box, bool checked)
{
    if (box->isChecked() != checked)
        box->click();
}

}  // namespace vbm
