#include "presets/Unit7.h"

namespace vbm {

TForm7::TForm7(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form7"));
    setWindowTitle(QStringLiteral("Presets..."));
}

}  // namespace vbm
