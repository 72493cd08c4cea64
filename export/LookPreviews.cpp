#include "export/LookPreviews.h"

#include "platform/Bitmap.h"
#include "platform/Buttons.h"
#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "platform/JvCheckBox.h"
#include "platform/JvRadioButton.h"
#include "platform/PreviewStyle.h"
#include "platform/ScrollBox.h"
#include "settings/PageTables.h"
#include "widgets/GradBtn.h"
#include "widgets/JvXPButton.h"
#include "widgets/XPMenu.h"
#include "widgets/XiButton.h"

#include <QFileInfo>
#include <QWidget>

#include <functional>

namespace vbm {

namespace {

// The gradient page's start choices: "Vertical" and "Inset".
constexpr std::size_t kStartGradientStyle = 4;
constexpr std::size_t kStartTextStyle = 2;

// What every page passes on to its preview from the settings all pages share.
struct TCommonPreview {
    std::function<TFont()> Font;
    // The font dialog's answer, checked as the page checks it.
    std::function<void(const TFont&)> ApplyFont;
    // The caption field's text, checked as the page checks it.
    std::function<void(const QString&)> ApplyCaption;
    // Null for a preview that sizes itself by its caption.
    std::function<void(int)> SetHeight;
    std::function<void(int)> SetWidth;
};

// As the page's fields pass them on: a field passes on a text only when it
// changes; a font given is applied, and a size given is taken by the preview.
void ShowCommon(const TCommonPreview& p, TCommonSettings& shown, const TCommonSettings& s, const TGiven& given)
{
    const auto caption = [&p, &shown](const QString& text) {
        if (shown.Caption == text)
            return;
        p.ApplyCaption(text);
        shown.Caption = text;
    };
    // A self-sizing preview refuses a caption too wide for the font it has:
    // with both given, only the pair given is checked.
    if (Given(given, field::Caption) && Given(given, field::Font))
        caption(QString());
    if (Given(given, field::Font))
        p.ApplyFont(GivenFont(p.Font(), s.Font));
    shown.Font = p.Font();
    if (Given(given, field::Caption))
        caption(s.Caption);
    if (p.SetHeight && Given(given, field::Height)) {
        p.SetHeight(s.Height);
        shown.Height = s.Height;
    }
    if (p.SetWidth && Given(given, field::Width)) {
        p.SetWidth(s.Width);
        shown.Width = s.Width;
    }
}

// A switch passes its setting on only when it changes.
template <class T, class Apply>
void ShowSwitch(const TGiven& given, std::string_view f, T& shown, const T& value, Apply apply)
{
    if (!Given(given, f) || shown == value)
        return;
    apply(value);
    shown = value;
}

// A glyph given: its file loaded aside first, so that one that cannot be read
// leaves the preview as it was; none given removes a glyph that is there.
void ShowGlyph(const TGiven& given, QString& shown, const QString& file,
               const std::function<void(const TBitmap&)>& setGlyph)
{
    if (!Given(given, field::Glyph))
        return;
    if (!file.isEmpty()) {
        TBitmap glyph;
        glyph.LoadFromFile(file);
        setGlyph(glyph);
        shown = QFileInfo(file).absoluteFilePath();
    } else if (!shown.isEmpty()) {
        setGlyph(TBitmap());
        shown.clear();
    }
}

// A push button preview takes a font below the font dialog's limit and any caption and size.
template <class TPreview>
TCommonPreview ButtonPreview(TPreview& b)
{
    return {[&b] { return b.Font(); },
            [&b](const TFont& font) {
                TFontDialog::CheckHeight(font);
                b.SetFont(font);
            },
            [&b](const QString& text) { b.SetCaption(text); }, [&b](int h) { b.SetHeight(h); },
            [&b](int w) { b.SetWidth(w); }};
}

template <class TMark>
TCommonPreview MarkPreview(TMark& mark)
{
    return {[&mark] { return mark.Font(); },
            [&mark](const TFont& font) {
                TFontDialog::CheckHeight(font);
                CheckMarkPictureSize(mark.Caption(), font, QStringLiteral("font"));
                mark.SetFont(font);
            },
            [&mark](const QString& text) {
                CheckMarkPictureSize(text, mark.Font(), QStringLiteral("caption"));
                mark.SetCaption(text);
            },
            nullptr, nullptr};
}

template <class TMark>
void ShowMark(TMark& mark, TScrollBox& box, TMarkSettings& shown, const TMarkSettings& s, const TGiven& given)
{
    ShowCommon(MarkPreview(mark), shown.Common, s.Common, given);
    // The colour as the colour dialog gives it, plain RGB.
    if (Given(given, field::Background) && box.Color() != s.Background)
        box.SetColor(ColorToRGB(s.Background));
    shown.Background = box.Color();
    ShowSwitch(given, field::Enabled, shown.Common.Enabled, s.Common.Enabled,
               [&mark](bool on) { mark.SetEnabled(on); });
}

// A preview on the page at the place and size the window gives it.
template <class T>
T* Placed(T* w, int x, int y, int width, int height)
{
    w->setGeometry(x, y, width, height);
    return w;
}

// A scroll box whose content a mark preview sits on, taking its colour.
TScrollBox* MarkBox(QWidget* page)
{
    auto* box = new TScrollBox(page);
    box->setWidget(new QWidget);
    return box;
}

}  // namespace

TFont WindowFont() { return TFont(QStringLiteral("MS Sans Serif"), -11, 0, clBlack); }

void SetUpPreview(TCustomControl* preview)
{
    preview->SetCaption(QStringLiteral("Button"));
    preview->SetCursor(TCursor::crHandPoint);
    preview->SetFont(WindowFont());
    preview->CheckSize();
}

void SetUpGradientPreview(TGradBtn& b)
{
    SetUpPreview(&b);
    b.SetBtnHiliteClr(clWhite);
    b.SetBeginColor(clWhite);
    b.SetEndColor(33023);
    b.SetGradientStyle(gsVertical);
    b.SetTextStyle(tsNormal);
    b.SetTabStop(true);
}

void SetUpXPPreview(TJvXPButton& b)
{
    SetUpPreview(&b);
    b.SetWordWrap(true);
}

void SetUpGlassPreview(TXiButton& b)
{
    // The NeoSky colours, held as custom ones until the scheme list picks one.
    SetUpPreview(&b);
    b.SetColorScheme(csNeoSky);
    b.SetColorScheme(csCustom);
    b.SetCtl3D(true);
    b.SetLayout(TButtonLayout::blGlyphLeft);
    b.SetSpacing(4);
    b.SetTransparentGlyph(true);
    b.SetGradient(true);
    b.SetHotTrack(true);
}

void SetUpOfficePreview(TButton& b)
{
    b.SetCaption(QStringLiteral("Button"));
    b.SetCursor(TCursor::crHandPoint);
    b.SetFont(WindowFont());
}

void SetUpCheckBoxPreview(TJvCheckBox& b)
{
    b.SetFont(WindowFont());
    b.SetCaption(QStringLiteral("CheckBox"));
}

void SetUpRadioButtonPreview(TJvRadioButton& b)
{
    b.SetFont(WindowFont());
    b.SetCaption(QStringLiteral("RadioButton"));
}

void CheckMarkPictureSize(const QString& caption, const TFont& font, const QString& setting)
{
    constexpr int kLargest = 999;
    const TSize size = MarkControlSize(caption, font);
    if (size.cx > kLargest || size.cy > kLargest)
        throw EPlatformError(QStringLiteral("This %1 would make the picture %2 x %3 pixels; it can be at most "
                                            "%4 x %4 pixels.")
                                 .arg(setting)
                                 .arg(size.cx)
                                 .arg(size.cy)
                                 .arg(kLargest));
}

TFont GivenFont(const TFont& previewFont, const TFont& given)
{
    TFont font = FontWithFace(previewFont, given);
    font.SetColor(given.Color());
    return font;
}

TLookPreviews::TLookPreviews() : FPage(std::make_unique<QWidget>())
{
    // Far from any screen: the mouse pointer is never over a preview, as it
    // is over the save dialog's "Save" when the window saves.
    FPage->move(-32000, -32000);
    // Placed and sized as on the window's pages.
    FGradBtn = Placed(new TGradBtn(FPage.get()), 5, 5, 65, 33);
    FXPButton = Placed(new TJvXPButton(FPage.get()), 5, 5, 65, 33);
    FXiButton = Placed(new TXiButton(FPage.get()), 5, 5, 65, 33);
    FOfficeButton = Placed(new TButton(FPage.get()), 5, 5, 73, 33);
    FOfficeGlyph = Placed(new TBitBtn(FPage.get()), 5, 5, 73, 33);
    FCheckBoxBox = MarkBox(FPage.get());
    FCheckBoxMark = Placed(new TJvCheckBox(FCheckBoxBox->widget()), 15, 15, 70, 17);
    FRadioButtonBox = MarkBox(FPage.get());
    FRadioButtonMark = Placed(new TJvRadioButton(FRadioButtonBox->widget()), 15, 15, 70, 17);

    SetUpGradientPreview(*FGradBtn);
    FGradBtn->SetTextStyle(TextStyleItems()[kStartTextStyle].Style);
    SetUpXPPreview(*FXPButton);
    SetUpGlassPreview(*FXiButton);
    for (TButton* b : {FOfficeButton, static_cast<TButton*>(FOfficeGlyph)})
        SetUpOfficePreview(*b);
    FOfficeGlyph->SetVisible(false);
    SetUpCheckBoxPreview(*FCheckBoxMark);
    SetUpRadioButtonPreview(*FRadioButtonMark);
    // The office look over the office previews, as while its page is shown.
    FOfficeMenu = new TXPMenu(FPage.get());
    FOfficeMenu->SetActive(true);

    // What the pages' controls show at start-up.
    const auto common = [](const TFont& font, const QString& caption, int height, int width) {
        return TCommonSettings{caption, font, height, width, true};
    };
    FGradient.Common = common(FGradBtn->Font(), QStringLiteral("Button"), FGradBtn->Height(), FGradBtn->Width());
    FGradient.BeginColor = FGradBtn->BeginColor();
    FGradient.EndColor = FGradBtn->EndColor();
    FGradient.GradientStyle = GradientStyleItems()[kStartGradientStyle].Style;
    FGradient.TextStyle = TextStyleItems()[kStartTextStyle].Style;
    FGradient.Justify = jCenter;
    FGradient.Frame = 1;
    FGradient.SwapColors = true;
    FXP.Common = common(FXPButton->Font(), QStringLiteral("Button"), FXPButton->Height(), FXPButton->Width());
    FXP.WordWrap = true;
    FGlass.Common = common(FXiButton->Font(), QStringLiteral("Button"), FXiButton->Height(), FXiButton->Width());
    FGlass.TextColors.fill(clBlack);
    FOffice.Common =
        common(FOfficeButton->Font(), QStringLiteral("Button"), FOfficeButton->Height(), FOfficeButton->Width());
    FCheckBox = {common(FCheckBoxMark->Font(), QStringLiteral("CheckBox"), 0, 0), FCheckBoxBox->Color()};
    FRadioButton = {common(FRadioButtonMark->Font(), QStringLiteral("RadioButton"), 0, 0), FRadioButtonBox->Color()};
    // The glass scheme as if "NeoSky" had been picked.
    TGlassSettings neoSky;
    neoSky.Scheme = csNeoSky;
    ShowGlass(neoSky, {field::Scheme});
}

TLookPreviews::~TLookPreviews() = default;

void TLookPreviews::SetStyleTag(std::optional<TLook> look) { FStyleTag = look; }

void TLookPreviews::ShowGradient(const TGradientSettings& s, const TGiven& given)
{
    TGradBtn& b = *FGradBtn;
    TGradientSettings& shown = FGradient;
    // Sizes before the frame: the button takes only a frame that fits.
    ShowCommon(ButtonPreview(b), shown.Common, s.Common, given);
    // The colours as the colour dialog gives them, plain RGB.
    if (Given(given, field::BeginColor)) {
        shown.BeginColor = ColorToRGB(s.BeginColor);
        b.SetBeginColor(shown.BeginColor);
    }
    if (Given(given, field::EndColor)) {
        shown.EndColor = ColorToRGB(s.EndColor);
        b.SetEndColor(shown.EndColor);
    }
    // The lists pass on a choice that changes.
    ShowSwitch(given, field::GradientStyle, shown.GradientStyle, s.GradientStyle,
               [&b](TGradientStyle style) { b.SetGradientStyle(style); });
    ShowSwitch(given, field::TextStyle, shown.TextStyle, s.TextStyle,
               [&b](TTextStyle style) { b.SetTextStyle(style); });
    ShowSwitch(given, field::Heavy, shown.Heavy, s.Heavy,
               [&b](bool heavy) { b.SetTextShadeType(heavy ? stHeavy : stLight); });
    ShowSwitch(given, field::Justify, shown.Justify, s.Justify,
               [&b](TJustification justification) { b.SetJustification(justification); });
    ShowSwitch(given, field::Frame, shown.Frame, s.Frame, [&b](int frame) { b.SetBtnFrameSize(frame); });
    ShowSwitch(given, field::SwapColors, shown.SwapColors, s.SwapColors, [&b](bool on) { b.SetSwapColors(on); });
    ShowSwitch(given, field::Enabled, shown.Common.Enabled, s.Common.Enabled, [&b](bool on) { b.SetEnabled(on); });
}

void TLookPreviews::ShowXP(const TXPSettings& s, const TGiven& given)
{
    TJvXPButton& b = *FXPButton;
    ShowCommon(ButtonPreview(b), FXP.Common, s.Common, given);
    ShowGlyph(given, FXP.Glyph, s.Glyph, [&b](const TBitmap& glyph) { b.SetGlyph(glyph); });
    ShowSwitch(given, field::WordWrap, FXP.WordWrap, s.WordWrap, [&b](bool on) { b.SetWordWrap(on); });
    ShowSwitch(given, field::Enabled, FXP.Common.Enabled, s.Common.Enabled, [&b](bool on) { b.SetEnabled(on); });
}

void TLookPreviews::ShowGlass(const TGlassSettings& s, const TGiven& given)
{
    TXiButton& b = *FXiButton;
    TGlassSettings& shown = FGlass;
    ShowCommon(ButtonPreview(b), shown.Common, s.Common, given);
    // The scheme first, as it rewrites the labels; a label or text colour is
    // then set only where it differs, so colours the scheme gave stay exactly
    // as the scheme gave them. Each as its colour dialog gives it, plain RGB.
    if (Given(given, field::Scheme)) {
        b.SetColorScheme(s.Scheme);
        shown.Scheme = s.Scheme;
        for (std::size_t i = 0; i < shown.Colors.size(); ++i)
            shown.Colors[i] = b.IndexedColor(GlassColorSlot(i));
        // Every named scheme writes black text, on the panels too.
        FGlassTextPanels.fill(clBlack);
        shown.Gradient = b.Gradient();
    }
    for (std::size_t i = 0; i < shown.Colors.size(); ++i)
        if (Given(given, GlassColorNames()[i].Given) && shown.Colors[i] != s.Colors[i]) {
            shown.Colors[i] = ColorToRGB(s.Colors[i]);
            b.SetIndexedColor(GlassColorSlot(i), shown.Colors[i]);
        }
    for (std::size_t i = 0; i < shown.TextColors.size(); ++i) {
        const int slot = GlassTextColorSlot(i);
        if (Given(given, GlassTextColorNames()[i].Given) &&
            (b.IndexedColor(slot) != s.TextColors[i] || FGlassTextPanels[i] != s.TextColors[i])) {
            FGlassTextPanels[i] = ColorToRGB(s.TextColors[i]);
            b.SetIndexedColor(slot, FGlassTextPanels[i]);
        }
        // What the preview paints with.
        shown.TextColors[i] = b.IndexedColor(slot);
    }
    ShowSwitch(given, field::Gradient, shown.Gradient, s.Gradient, [&b](bool on) { b.SetGradient(on); });
    ShowGlyph(given, shown.Glyph, s.Glyph, [&b](const TBitmap& glyph) { b.SetGlyph(glyph); });
    ShowSwitch(given, field::TransparentGlyph, shown.TransparentGlyph, s.TransparentGlyph,
               [&b](bool on) { b.SetTransparentGlyph(on); });
    ShowSwitch(given, field::Enabled, shown.Common.Enabled, s.Common.Enabled, [&b](bool on) { b.SetEnabled(on); });
}

void TLookPreviews::ShowOffice(const TOfficeSettings& s, const TGiven& given)
{
    // Every setting is written into both buttons; the bit button is the one shown while there is a glyph.
    TButton* const both[] = {FOfficeButton, FOfficeGlyph};
    const auto each = [&both](const std::function<void(TButton&)>& set) {
        for (TButton* b : both)
            set(*b);
    };
    ShowCommon({[this] { return FOfficeButton->Font(); },
                [&each](const TFont& font) {
                    TFontDialog::CheckHeight(font);
                    each([&font](TButton& b) { b.SetFont(font); });
                },
                [&each](const QString& text) { each([&text](TButton& b) { b.SetCaption(text); }); },
                [&each](int h) { each([h](TButton& b) { b.SetHeight(h); }); },
                [&each](int w) { each([w](TButton& b) { b.SetWidth(w); }); }},
               FOffice.Common, s.Common, given);
    ShowGlyph(given, FOffice.Glyph, s.Glyph, [this](const TBitmap& glyph) {
        FOfficeButton->SetVisible(glyph.Empty());
        FOfficeGlyph->SetVisible(!glyph.Empty());
        FOfficeGlyph->SetGlyph(glyph);
    });
    ShowSwitch(given, field::Enabled, FOffice.Common.Enabled, s.Common.Enabled,
               [&each](bool on) { each([on](TButton& b) { b.SetEnabled(on); }); });
}

void TLookPreviews::ShowCheckBox(const TMarkSettings& s, const TGiven& given)
{
    ShowMark(*FCheckBoxMark, *FCheckBoxBox, FCheckBox, s, given);
}

void TLookPreviews::ShowRadioButton(const TMarkSettings& s, const TGiven& given)
{
    ShowMark(*FRadioButtonMark, *FRadioButtonBox, FRadioButton, s, given);
}

TDesignSettings TLookPreviews::DesignSettings(std::optional<TLook> page, const QString& exportFormat) const
{
    return {FGradient, FXP, FGlass, FOffice, FCheckBox, FRadioButton, page, exportFormat, QString()};
}

void TLookPreviews::ShowDesign(const TDesignSettings& d, const TDesignGiven& given)
{
    const auto givenOf = [&given](TLook look) {
        const auto it = given.Pages.find(look);
        return it == given.Pages.end() ? TGiven() : it->second;
    };
    ShowGradient(d.Gradient, givenOf(TLook::Windows));
    ShowXP(d.XP, givenOf(TLook::XP));
    ShowGlass(d.Glass, givenOf(TLook::Glass));
    ShowOffice(d.Office, givenOf(TLook::Office));
    ShowCheckBox(d.CheckBox, givenOf(TLook::CheckBox));
    ShowRadioButton(d.RadioButton, givenOf(TLook::RadioButton));
}

TGlassEdgeColors TLookPreviews::GlassUpColors() const
{
    const auto& c = FGlass.Colors;
    return {c[0], c[1], c[2], c[4], c[5]};
}

TGlassEdgeColors TLookPreviews::GlassOverColors() const
{
    const auto& c = FGlass.Colors;
    return {c[6], c[7], c[8], c[9], c[10]};
}

TButton& TLookPreviews::OfficePreview() { return FOffice.Glyph.isEmpty() ? *FOfficeButton : *FOfficeGlyph; }

}  // namespace vbm
