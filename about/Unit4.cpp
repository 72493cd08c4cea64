#include "about/Unit4.h"

namespace vbm {

TForm4::TForm4(TAudio& audio, QWidget* parent) : QDialog(parent), FAudio(audio)
{
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(QStringLiteral(" About - Vantro Button Maker"));
}

TForm4::~TForm4() { FormDestroy(); }

void TForm4::FormDestroy() { FAudio.Free(); }

}  // namespace vbm
