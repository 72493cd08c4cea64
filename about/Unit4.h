#pragma once
// The about window. Its destroy step releases the audio layer, before the
// main window's destroy step runs.

#include "platform/Audio.h"

#include <QDialog>

namespace vbm {

class TForm4 : public QDialog {
    Q_OBJECT
public:
    TForm4(TAudio& audio, QWidget* parent = nullptr);
    ~TForm4() override;

    void FormDestroy();

private:
    TAudio& FAudio;
};

}  // namespace vbm
