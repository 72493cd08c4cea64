#pragma once
// Answers the real dialogs a page's button opens, as a user would: the
// dialog comes up modal, a timer fills it in and presses OK (or Cancel).
// The page's handler runs all the way, its asking included.

#include "platform/Color.h"
#include "platform/Dialogs.h"
#include "platform/Font.h"
#include "tests/common/TestSupport.h"

#include <QColorDialog>
#include <QComboBox>
#include <QFileDialog>
#include <QTimer>
#include <QVariant>
#include <functional>

namespace vbm::test {

// Runs press() while the dialog of type D it opens is filled by fill(d) and
// then accepted (or rejected). A press that opens no such dialog fails.
template <class D, class Press>
void AnswerDialog(std::function<void(D&)> fill, bool ok, Press press)
{
    bool answered = false;
    AnswerWhenShown<D>([&](D& d) {
        fill(d);
        answered = true;
        // As OK or Cancel end it; a file dialog's own checks (the file must
        // exist, replacing it is confirmed) are left to the program's, as a
        // file may come and go between the choice and its use. done is reached
        // through QDialog, where it is public; it still runs the dialog's own.
        static_cast<QDialog&>(d).done(ok ? QDialog::Accepted : QDialog::Rejected);
    });
    press();
    EXPECT_TRUE(answered) << "the press opened no dialog to answer";
}

// For as long as it lives, answers every modal dialog of type D that comes
// up: answer(d) fills it and says OK (true) or Cancel (false).
template <class D>
class AnswerEvery {
public:
    explicit AnswerEvery(std::function<bool(D&)> answer) : FAnswer(std::move(answer))
    {
        FTimer.setInterval(1);
        QObject::connect(&FTimer, &QTimer::timeout, [this] {
            auto* d = qobject_cast<D*>(QApplication::activeModalWidget());
            if (!d || !d->isVisible())
                return;
            static_cast<QDialog*>(d)->done(FAnswer(*d) ? QDialog::Accepted : QDialog::Rejected);
        });
        FTimer.start();
    }

private:
    std::function<bool(D&)> FAnswer;
    QTimer FTimer;
};

// The colour dialog answered with a colour. It gives plain RGB colours, so a
// system colour arrives resolved.
template <class Press>
void ChooseColor(TColor color, Press press)
{
    AnswerDialog<QColorDialog>([color](QColorDialog& d) { d.setCurrentColor(ToQColor(ColorToRGB(color))); }, true,
                               press);
}

// The colour dialog cancelled; offered gets the colour it came up with.
template <class Press>
void CancelColor(Press press, TColor* offered = nullptr)
{
    AnswerDialog<QColorDialog>(
        [offered](QColorDialog& d) {
            if (offered)
                *offered = FromQColor(d.currentColor());
            d.setCurrentColor(QColor(1, 2, 3));
        },
        false, press);
}

// The font dialog answered: fill(d) changes what a user would change; chosen
// gets what the dialog then gives.
template <class Press>
void AnswerFont(std::function<void(TFontDialogForm&)> fill, Press press, TFont* chosen = nullptr, bool ok = true)
{
    AnswerDialog<QFontDialog>(
        [&fill, chosen](QFontDialog& d) {
            auto& form = static_cast<TFontDialogForm&>(d);
            fill(form);
            if (chosen)
                *chosen = form.ChosenFont();
        },
        ok, press);
}

// The font dialog answered with a caption colour picked in its colour list;
// everything else stays as the dialog was preset.
template <class Press>
void ChooseFontColor(TColor color, Press press)
{
    AnswerFont(
        [color](TFontDialogForm& d) {
            int i = d.ColorBox()->findData(QVariant::fromValue(color));
            ASSERT_GE(i, 0) << "the colour list has no such colour";
            d.ColorBox()->setCurrentIndex(i);
        },
        press);
}

// The open or save dialog answered with a file name.
template <class Press>
void ChooseFile(const QString& fileName, Press press)
{
    AnswerDialog<QFileDialog>([&fileName](QFileDialog& d) { d.selectFile(fileName); }, true, press);
}

template <class Press>
void ChooseSaveFile(const QString& fileName, Press press)
{
    ChooseFile(fileName, press);
}

// The open dialog cancelled.
template <class Press>
void CancelFile(Press press)
{
    AnswerDialog<QFileDialog>([](QFileDialog&) {}, false, press);
}

// The font a page's font dialog gives for a face with a pixel height, which
// the dialog itself (in points) cannot give: handed to the page's apply
// function as the design files and the exporter hand it.
inline TFont Face(const TFont& shown, const QString& family, int pixels, TFontStyles style)
{
    return FontWithFace(shown, TFont(family, -pixels, style));
}

}  // namespace vbm::test
