#pragma once
// A scroll box with a colour of its own, which the controls inside it take as
// their background.

#include "platform/Color.h"

#include <QScrollArea>

namespace vbm {

class TScrollBox : public QScrollArea {
    Q_OBJECT
public:
    explicit TScrollBox(QWidget* parent = nullptr);
    TColor Color() const { return FColor; }
    // Fills the whole content area: the content widget must be set by then.
    void SetColor(TColor v);

private:
    TColor FColor = clBtnFace;
};

}  // namespace vbm
