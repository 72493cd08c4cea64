// The three-states window after a change: a caption typed on the page shown,
// then the window's refresh, which makes the three pictures from the
// snapshot of the preview and shows them. One frame at 60 Hz is 16 ms.

#include "app/ThreeStatesWindow.h"
#include "app/Unit1.h"
#include "export/CapturePictures.h"
#include "export/LookPreviews.h"
#include "platform/Audio.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

namespace {

using namespace vbm;

// The page's caption field.
QLineEdit* CaptionOf(TForm1& f, int page)
{
    const auto& ui = f.Controls();
    QLineEdit* const edits[] = {ui.Edit2, ui.Edit3, ui.Edit4, ui.OfficeEdit, ui.Edit1, ui.Edit5};
    return edits[page];
}

void BM_ThreeStatesAfterChange(benchmark::State& state)
{
    QTemporaryDir folder;
    TNullAudio audio;
    TForm1 form(audio, folder.path() + QLatin1Char('/'));
    const int page = int(state.range(0));
    form.Controls().PageControl1->setCurrentIndex(page);
    form.show();
    form.ThreeStates1Click();
    QApplication::processEvents();
    TThreeStatesWindow& view = *form.ThreeStatesWindow;
    QLineEdit* caption = CaptionOf(form, page);
    bool other = false;
    for (auto _ : state) {
        caption->setText(other ? QStringLiteral("Button") : QStringLiteral("Buttons"));
        view.Refresh();
        other = !other;
        benchmark::DoNotOptimize(view.Pictures().data());
    }
    state.SetLabel(std::string(LookName(view.StyleTag().value())) + " " +
                   std::to_string(view.Pictures().at(0).Width()) + "x" +
                   std::to_string(view.Pictures().at(0).Height()));
}
// The six pages at the previews' start sizes (65 x 33 and the like).
BENCHMARK(BM_ThreeStatesAfterChange)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);

// The three pictures of a look at its start size, at scale 1 and at scale 2
// (what Three States and the "@2x" files of a save take on a screen of scale 2).
void BM_PicturesAtScale(benchmark::State& state)
{
    TLookPreviews previews;
    const TLook look = kLooks[std::size_t(state.range(0))];
    const int scale = int(state.range(1));
    const TLookShot shot = AsNextSaveSees(TakeShot(previews, look));
    for (auto _ : state)
        benchmark::DoNotOptimize(ShotPictures(shot, scale).data());
    state.SetLabel(std::string(LookName(look)) + " at scale " + std::to_string(scale));
}
BENCHMARK(BM_PicturesAtScale)->ArgsProduct({{0, 1, 2, 3, 4, 5}, {1, 2}})->Unit(benchmark::kMicrosecond);

}  // namespace
