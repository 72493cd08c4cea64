#include "platform/SpinEdit.h"

#include "platform/Application.h"

#include <QLineEdit>
#include <algorithm>

namespace vbm {

TJvSpinEdit::TJvSpinEdit(QWidget* parent) : QAbstractSpinBox(parent)
{
    setKeyboardTracking(true);
    setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
    lineEdit()->setMaxLength(FMaxLength);
    connect(lineEdit(), &QLineEdit::textChanged, this,
            [this](const QString& text) { CallGuarded([&] { TextEdited(text); }); });
    Show(0);
}

void TJvSpinEdit::SetRange(int minValue, int maxValue)
{
    FMinValue = minValue;
    FMaxValue = maxValue;
}

void TJvSpinEdit::Show(int v)
{
    FShowing = true;
    lineEdit()->setText(QString::number(v));
    FShowing = false;
    Hold(v);
}

void TJvSpinEdit::Hold(int v)
{
    // The bridge announces the value after each change of the field's text,
    // once, read through the properties: no announcement of its own here.
    FValue = v;
}

void TJvSpinEdit::SetValue(int v)
{
    // The range is not applied here; stepBy clamps before it calls.
    Show(v);
    Report();
}

void TJvSpinEdit::Report()
{
    if (FValue == FReported)
        return;
    // Stored before the call, so a handler that sets the same value again does not re-enter
    // itself.
    FReported = FValue;
    if (OnChange)
        OnChange(this);
}

void TJvSpinEdit::TextEdited(const QString& text)
{
    if (FShowing)
        return;
    bool ok = false;
    int v = text.toInt(&ok);
    // An empty or unfinished field keeps the last number.
    if (!ok)
        return;
    if (FCheckWhileTyping && (v < FMinValue || v > FMaxValue)) {
        v = std::clamp(v, FMinValue, FMaxValue);
        Show(v);
    }
    Hold(v);
    Report();
}

QValidator::State TJvSpinEdit::validate(QString& input, int&) const
{
    if (input.size() > FMaxLength)
        return QValidator::Invalid;
    for (int i = 0; i < input.size(); ++i) {
        const QChar c = input[i];
        if (!(c.isDigit() || (i == 0 && c == QLatin1Char('-') && FMinValue < 0)))
            return QValidator::Invalid;
    }
    // Numbers outside the range, an empty field and a lone minus all pass, so that typing can go
    // on; TextEdited and focusOutEvent deal with them.
    return QValidator::Acceptable;
}

void TJvSpinEdit::stepBy(int steps)
{
    CallGuarded([&] { SetValue(std::clamp(FValue + steps, FMinValue, FMaxValue)); });
}

QAbstractSpinBox::StepEnabled TJvSpinEdit::stepEnabled() const
{
    StepEnabled e = StepNone;
    if (FValue < FMaxValue)
        e |= StepUpEnabled;
    if (FValue > FMinValue)
        e |= StepDownEnabled;
    return e;
}

void TJvSpinEdit::focusOutEvent(QFocusEvent* e)
{
    QAbstractSpinBox::focusOutEvent(e);
    const int clamped = std::clamp(FValue, FMinValue, FMaxValue);
    // QAbstractSpinBox may have rewritten an empty field; show the number kept.
    // A field that shows it already is left alone: a rewrite would announce it again.
    if (lineEdit()->text() != QString::number(clamped))
        Show(clamped);
    else
        Hold(clamped);
    CallGuarded([&] { Report(); });
}

}  // namespace vbm
