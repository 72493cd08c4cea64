#pragma once
// The presets manager dialog.

#include <QDialog>

namespace vbm {

class TForm7 : public QDialog {
    Q_OBJECT
public:
    explicit TForm7(QWidget* parent = nullptr);
};

}  // namespace vbm
