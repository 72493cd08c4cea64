#include "platform/JvRadioButton.h"

namespace vbm {

TJvRadioButton::TJvRadioButton(QWidget* parent) : TMarkButton(parent, true, true)
{
    // The preview stands alone: the export clears and sets it whatever its neighbours are.
    setAutoExclusive(false);
}

}  // namespace vbm
