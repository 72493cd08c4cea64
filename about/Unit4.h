#pragma once
// The about window: fades in, plays the music, scrolls the credits and names
// the running system; a close request fades it out first. It lives from
// start-up to exit and is shown again on every request. Its destroy step
// releases the audio layer, before the main window's destroy step runs.

#include "platform/Audio.h"
#include "platform/Control.h"
#include "platform/ScrollingCredits.h"
#include "widgets/JvXPButton.h"

#include <QDialog>
#include <QLabel>
#include <QTimer>

#include <cstdint>

namespace vbm {

class TForm4 : public QDialog {
    Q_OBJECT
public:
    TForm4(TAudio& audio, QWidget* parent = nullptr);
    ~TForm4() override;

    TScrollingCredits* ScrollingCredits1;
    QLabel* Label1;
    QLabel* Image1;
    TJvXPButton* dxButton1;
    QTimer* fadetimer;

    // The module file each showing loads and plays.
    const QString& MusicFile() const { return FMusicFile; }
    void SetMusicFile(const QString& v) { FMusicFile = v; }
    // What the audio layer returned for the music of the latest showing.
    std::uint32_t MusicHandle() const { return FMusicHandle; }

    // The fade state: while alpha blending is on, the window's opacity is
    // the alpha value (0 transparent, 255 opaque); off, the window is opaque.
    bool AlphaBlend() const { return FAlphaBlend; }
    void SetAlphaBlend(bool v);
    std::uint8_t AlphaBlendValue() const { return FAlphaBlendValue; }
    void SetAlphaBlendValue(std::uint8_t v);
    bool FadingOut() const { return FFadingOut; }

    void FormCreate();
    void FormShow();
    void fadetimerTimer();
    void FormCloseQuery(TObject* Sender, bool& CanClose);
    void FormClose();
    void FormHide();
    void FormDestroy();
    void ScrollingCredits1Click();
    void ScrollingCredits1DblClick();
    void dxButton1Click();

public slots:
    // A rejection (Escape reaching the window) is a close request like any other.
    void reject() override;

protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void StartFadeIn();
    void ApplyOpacity();

    TAudio& FAudio;
    QString FMusicFile;
    std::uint32_t FMusicHandle = 0;
    bool FFadingOut = false;
    bool FAlphaBlend = false;
    std::uint8_t FAlphaBlendValue = 255;
};

}  // namespace vbm
