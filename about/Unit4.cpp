#include "about/Unit4.h"

#include "about/AboutImage.h"
#include "about/Credits.h"
#include "platform/Connect.h"
#include "platform/OsVersion.h"
#include "platform/WindowSystem.h"

#include <QCloseEvent>
#include <QPixmap>
#include <QShowEvent>

namespace vbm {

namespace {

constexpr int kClientWidth = 390;
constexpr int kClientHeight = 195;
constexpr int kFadeInterval = 3;  // ms per fade step
// From 0 to 255 in steps of 3 takes 85 ticks, about a quarter of a second; fading out in steps of
// 5 takes 51.
constexpr int kFadeInStep = 3;
constexpr int kFadeOutStep = 5;
constexpr int kCreditsInterval = 50;
constexpr int EASTEUROPE_CHARSET = 238;

}  // namespace

TForm4::TForm4(TAudio& audio, QWidget* parent) : QDialog(parent), FAudio(audio)
{
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(QStringLiteral(" About - Vantro Button Maker"));
    // A tool window of fixed size with the system menu alone.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(kClientWidth, kClientHeight);
    // Placed by the program at every showing: Qt's own first placement
    // would tell the window manager a frame position the showing then
    // overrides with a client position.
    setAttribute(Qt::WA_Moved);
    RefuseMinimising(this);
    setFont(TFont(QStringLiteral("MS Sans Serif"), -11).ToQFont());

    ScrollingCredits1 = new TScrollingCredits(this);
    ScrollingCredits1->setObjectName(QStringLiteral("ScrollingCredits1"));
    ScrollingCredits1->SetBounds(8, 8, 273, 177);
    ScrollingCredits1->setAccessibleName(QStringLiteral("Credits"));
    ScrollingCredits1->SetCreditsFont(TFont(QStringLiteral("Tahoma"), -11, 0, clBlue));
    ScrollingCredits1->SetBackgroundColor(clWhite);
    ScrollingCredits1->SetBorderColor(clNavy);
    ScrollingCredits1->SetShowBorder(true);
    ScrollingCredits1->SetAnimate(false);
    ScrollingCredits1->SetInterval(kCreditsInterval);
    ScrollingCredits1->SetCredits(CreditLines(FAudio.LibrariesText()));
    ScrollingCredits1->OnClick = [this](TObject*) { ScrollingCredits1Click(); };
    ScrollingCredits1->OnDblClick = [this](TObject*) { ScrollingCredits1DblClick(); };

    Label1 = new QLabel(QStringLiteral("<OS Information here>"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setTextFormat(Qt::PlainText);
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    TFont labelFont(QStringLiteral("Arial"), -9);
    labelFont.SetCharset(EASTEUROPE_CHARSET);
    Label1->setFont(labelFont.ToQFont());
    Label1->setGeometry(288, 114, 97, 38);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    // The picture is drawn at the first showing: start-up does not wait for it.
    Image1->setGeometry(302, 8, AboutImageWidth, AboutImageHeight);

    dxButton1 = new TJvXPButton(this);
    dxButton1->setObjectName(QStringLiteral("dxButton1"));
    dxButton1->SetBounds(288, 158, 98, 27);
    dxButton1->SetCaption(QStringLiteral("OK"));
    dxButton1->OnClick = [this](TObject*) { dxButton1Click(); };

    fadetimer = new QTimer(this);
    fadetimer->setObjectName(QStringLiteral("fadetimer"));
    fadetimer->setTimerType(Qt::PreciseTimer);
    fadetimer->setInterval(kFadeInterval);
    Connect(fadetimer, &QTimer::timeout, this, [this] { fadetimerTimer(); });

    FormCreate();
}

TForm4::~TForm4() { FormDestroy(); }

void TForm4::SetAlphaBlend(bool v)
{
    FAlphaBlend = v;
    ApplyOpacity();
}

void TForm4::SetAlphaBlendValue(std::uint8_t v)
{
    FAlphaBlendValue = v;
    ApplyOpacity();
}

void TForm4::ApplyOpacity()
{
    // Where the compositor gives no opacity the window simply appears and goes.
    if (CanSetWindowOpacity())
        setWindowOpacity(FAlphaBlend ? FAlphaBlendValue / 255.0 : 1.0);
}

void TForm4::StartFadeIn()
{
    // Blending goes on before the value, as ApplyOpacity ignores the value while blending is off.
    // The timer then raises it from 0.
    SetAlphaBlend(true);
    SetAlphaBlendValue(0);
    FFadingOut = false;
    fadetimer->start();
}

void TForm4::FormCreate()
{
    // A first fade-in runs unseen while the window is still hidden.
    StartFadeIn();
    Label1->setText(SystemLine());
}

void TForm4::FormShow()
{
    // Makes the window transparent and clears the fade-out flag left by the last closing; without
    // that, the first tick would find the value 0 and close the window again.
    StartFadeIn();
    ScrollingCredits1->Rewind();
    FAudio.Start();
    // A missing or unplayable file gives a failure handle: the window shows in silence.
    FMusicHandle = FAudio.MusicLoad(FMusicFile);
    FAudio.ChannelPlay(FMusicHandle, true);
    ScrollingCredits1->SetAnimate(true);
}

void TForm4::fadetimerTimer()
{
    // FormCloseQuery sets only the value, and a finished fade-in has turned blending off, so the
    // first fade-out tick has to turn it on again.
    SetAlphaBlend(true);
    const int v = FAlphaBlendValue;
    if (!FFadingOut) {
        if (v == 255) {
            fadetimer->stop();
            SetAlphaBlend(false);
        } else {
            // The sum is taken as int and capped before narrowing: 254 + 3 gives 255, where eight
            // bits would wrap to 1.
            SetAlphaBlendValue(std::uint8_t(std::min(255, v + kFadeInStep)));
        }
    } else if (v == 0) {
        SetAlphaBlend(false);
        fadetimer->stop();
        close();
    } else {
        SetAlphaBlendValue(std::uint8_t(std::max(0, v - kFadeOutStep)));
    }
}

// A second request during the fade-out is let through at once, so an impatient user need not wait.
// A request during the fade-in jumps to full opacity and fades from there.
void TForm4::FormCloseQuery(TObject*, bool& CanClose)
{
    if (FFadingOut) {
        CanClose = true;
        return;
    }
    FFadingOut = true;
    SetAlphaBlendValue(255);
    fadetimer->start();
    CanClose = false;
}

void TForm4::FormClose()
{
    FAudio.Stop();
    SetAlphaBlend(false);
    // A window closed in the middle of its fade-out has nothing left to fade.
    fadetimer->stop();
}

void TForm4::FormHide() { ScrollingCredits1->SetAnimate(false); }

void TForm4::FormDestroy() { FAudio.Free(); }

void TForm4::ScrollingCredits1Click() { ScrollingCredits1->SetInterval(kCreditsInterval); }

void TForm4::ScrollingCredits1DblClick() { ScrollingCredits1->SetInterval(0); }

void TForm4::dxButton1Click() { close(); }

// The base version would hide the dialog directly and skip the fade. For the same reason
// closeEvent finishes with done(), since reject() would lead back into close().
void TForm4::reject() { close(); }

void TForm4::showEvent(QShowEvent* e)
{
    if (Image1->pixmap().isNull())
        Image1->setPixmap(QPixmap::fromImage(AboutImage().Image()));
    if (!e->spontaneous()) {
        CentreOnOwnersScreen(this, parentWidget());
        CallGuarded([this] { FormShow(); });
    }
    QDialog::showEvent(e);
}

void TForm4::hideEvent(QHideEvent* e)
{
    if (!e->spontaneous())
        CallGuarded([this] { FormHide(); });
    QDialog::hideEvent(e);
}

void TForm4::closeEvent(QCloseEvent* e)
{
    bool CanClose = true;
    CallGuarded([&] { FormCloseQuery(this, CanClose); });
    if (!CanClose) {
        e->ignore();
        return;
    }
    CallGuarded([this] { FormClose(); });
    e->accept();
    // Hiding ends the modal showing.
    done(QDialog::Rejected);
}

}  // namespace vbm
