#pragma once
// The spin edit of the pages: whole numbers in a range, at most three typed
// characters. While the user types, every intermediate number is reported
// (also one outside the range); leaving the field replaces an out-of-range
// value by the nearer limit. A change is reported only when the value differs
// from the last one reported.

#include "platform/Control.h"

#include <QAbstractSpinBox>
#include <QLineEdit>

namespace vbm {

class TJvSpinEdit : public QAbstractSpinBox {
    Q_OBJECT
    // What a screen reader reads through the value interface of a spin box.
    Q_PROPERTY(int value READ Value WRITE SetValue)
    Q_PROPERTY(int minimum READ MinValue)
    Q_PROPERTY(int maximum READ MaxValue)
    Q_PROPERTY(int singleStep READ Step)
    // The name some Qt versions read the step by.
    Q_PROPERTY(int stepSize READ Step)
public:
    explicit TJvSpinEdit(QWidget* parent = nullptr);

    int MinValue() const { return FMinValue; }
    int MaxValue() const { return FMaxValue; }
    // An arrow key or button moves the value by one.
    static constexpr int Step() { return 1; }
    void SetRange(int minValue, int maxValue);
    int MaxLength() const { return FMaxLength; }
    void SetMaxLength(int v) { FMaxLength = v; }
    // Correct an out-of-range value already while typing, not only on leaving.
    bool CheckWhileTyping() const { return FCheckWhileTyping; }
    void SetCheckWhileTyping(bool v) { FCheckWhileTyping = v; }

    // The number the field holds (outside the range while the user types one).
    int Value() const { return FValue; }
    void SetValue(int v);

    TNotifyEvent OnChange;

    // The text field, for typing into it.
    QLineEdit* Editor() const { return lineEdit(); }

    QValidator::State validate(QString& input, int& pos) const override;
    void stepBy(int steps) override;

protected:
    StepEnabled stepEnabled() const override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    void TextEdited(const QString& text);
    void Show(int v);
    void Hold(int v);
    void Report();

    int FMinValue = 0;
    int FMaxValue = 999;
    int FMaxLength = 3;
    bool FCheckWhileTyping = false;
    int FValue = 0;
    int FReported = 0;
    bool FShowing = false;
};

}  // namespace vbm
