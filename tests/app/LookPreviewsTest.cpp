// The previews the exporter saves from, without a window, against the
// window's own: at start and after the same settings given in the same order,
// both hold the same settings and make the same pictures.

#include "export/CapturePictures.h"
#include "export/LookPreviews.h"
#include "platform/Application.h"
#include "platform/Errors.h"
#include "settings/PageTables.h"
#include "tests/app/MainWindowFixture.h"

#include <functional>
#include <map>

namespace vbm {
namespace {

// Holds the main window's previews and a window-free TLookPreviews to the same behaviour by giving
// both the same settings changes and comparing the results. TPage stores the member functions that
// read and set one page on either side, so a single templated Run serves pages with different
// settings types. A TCase joins such a page with a look and an ordered list of changes. Run
// compares pictures at the start, then after every change compares the settings both sides hold
// and their pictures again. Both sides keep their state between changes, so the order within a
// list is part of what is tested.
template <class S>
struct TPage {
    S (TForm1::*Read)();
    void (TForm1::*Apply)(const S&, const TGiven&);
    // Returns a reference where Read returns a value, so Run copies the result before a change
    // edits it.
    const S& (TLookPreviews::*Shown)() const;
    void (TLookPreviews::*Show)(const S&, const TGiven&);
};

const TPage<TGradientSettings> kGradient{&TForm1::GradientSettings, &TForm1::ApplyGradientSettings,
                                         &TLookPreviews::Gradient, &TLookPreviews::ShowGradient};
const TPage<TXPSettings> kXP{&TForm1::XPSettings, &TForm1::ApplyXPSettings, &TLookPreviews::XP, &TLookPreviews::ShowXP};
const TPage<TGlassSettings> kGlass{&TForm1::GlassSettings, &TForm1::ApplyGlassSettings, &TLookPreviews::Glass,
                                   &TLookPreviews::ShowGlass};
const TPage<TOfficeSettings> kOffice{&TForm1::OfficeSettings, &TForm1::ApplyOfficeSettings, &TLookPreviews::Office,
                                     &TLookPreviews::ShowOffice};
// The check box and the radio button share TMarkSettings, so the compiler would accept one's
// functions in the other's entry; only the names listed here keep the two apart.
const TPage<TMarkSettings> kCheckBox{&TForm1::CheckBoxSettings, &TForm1::ApplyCheckBoxSettings,
                                     &TLookPreviews::CheckBox, &TLookPreviews::ShowCheckBox};
const TPage<TMarkSettings> kRadioButton{&TForm1::RadioButtonSettings, &TForm1::ApplyRadioButtonSettings,
                                        &TLookPreviews::RadioButton, &TLookPreviews::ShowRadioButton};

// One change of one page's settings, given to both sides alike.
template <class S>
struct TChange {
    // Edits settings just read from one side, so fields it leaves alone keep what earlier changes
    // put there. The folder arrives with a closing slash, and a file name can be appended
    // directly.
    std::function<void(S&, const QString& folder)> Change;
    // Names the fields the change sets, and must list each of them: a value equal to the one
    // already held, such as the XP width of 73, can only be told from an untouched field by this.
    TGiven Given;
    // The window refuses it with a message (the previews with the same one as
    // an error), keeping what was set before.
    bool Refused = false;
};

template <class S>
struct TCase {
    const char* Name;
    // Must be the look that Page's functions set: the settings go through Page, but the pictures
    // are taken by Look.
    TLook Look;
    TPage<S> Page;
    std::vector<TChange<S>> Changes;
};

class LookPreviewsTest : public MainWindowTest {
protected:
    // Writes the solid red 6 by 5 glyph that the XP, glass and office changes load. No missing.bmp
    // is made, which the refused XP change relies on.
    void SetUp() override
    {
        MainWindowTest::SetUp();
        TBitmap glyph(6, 5);
        glyph.Canvas().Brush.Color = clRed;
        glyph.Canvas().FillRect(Rect(0, 0, 6, 5));
        ASSERT_NO_THROW(glyph.SaveToFile(folder.filePath(QStringLiteral("g.bmp"))));
    }

    // Settings and pictures alike on both sides; the pictures as a save takes them.
    void ExpectSame(TLook look, const char* step)
    {
        SCOPED_TRACE(step);
        // As a save from the look's page, the one the window shows: only a
        // control on the page shown can take the focus, and the office look
        // is over the window's preview only then.
        const auto& ui = form->Controls();
        // Needs an entry for each look passed in, because at() throws on a missing key.
        const std::map<TLook, QWidget*> pages{{TLook::Windows, ui.TabSheet2},  {TLook::XP, ui.TabSheet3},
                                              {TLook::Glass, ui.TabSheet4},    {TLook::Office, ui.TabSheet1},
                                              {TLook::CheckBox, ui.TabSheet5}, {TLook::RadioButton, ui.TabSheet6}};
        ui.PageControl1->setCurrentWidget(pages.at(look));
        const std::vector<TBitmap> window = ShotPictures(TakeShot(*form, look));
        const std::vector<TBitmap> alone = ShotPictures(TakeShot(previews, look));
        // Ends only this comparison, not the test, and guards the loop below, which indexes both
        // lists by the window's count.
        ASSERT_EQ(window.size(), alone.size());
        // Two empty lists would otherwise pass as alike.
        ASSERT_FALSE(window.empty());
        for (std::size_t i = 0; i < window.size(); ++i)
            EXPECT_TRUE(test::SamePixels(window[i], alone[i])) << "picture " << i + 1;
    }

    template <class S>
    void Run(const TCase<S>& c)
    {
        SCOPED_TRACE(c.Name);
        const TPage<S>& p = c.Page;
        ExpectSame(c.Look, "start");
        for (std::size_t i = 0; i < c.Changes.size(); ++i) {
            const TChange<S>& change = c.Changes[i];
            // Each side's request is built from its own current settings, not copied from the
            // other, so a difference left by an earlier change is not papered over.
            S w = (form.get()->*p.Read)();
            change.Change(w, folder.path() + QLatin1Char('/'));
            S a = (previews.*p.Shown)();
            change.Change(a, folder.path() + QLatin1Char('/'));
            if (change.Refused) {
                QStringList shown;
                // Collects the message and answers with the default button, so that no real box
                // waits for a user.
                Application()->MessageBoxHook = [&shown](const TMessageBoxRequest& r) {
                    shown << r.Text;
                    return r.DefaultButton;
                };
                // The window may report a refusal through a message box or by throwing; both end
                // up in the same list.
                try {
                    (form.get()->*p.Apply)(w, change.Given);
                } catch (const EProgramError& e) {
                    shown << e.Message();
                }
                // The hook refers to the local list above, so it must be gone before this block
                // ends.
                Application()->MessageBoxHook = nullptr;
                try {
                    (previews.*p.Show)(a, change.Given);
                    // Reached only when the previews accept settings that were to be refused.
                    ADD_FAILURE() << "change " << i + 1 << " taken";
                } catch (const EProgramError& e) {
                    // Compares whole lists: a window that reported nothing, or the same message
                    // twice, fails as well as one with other words.
                    EXPECT_EQ(shown, QStringList{e.Message()});
                }
            } else {
                (form.get()->*p.Apply)(w, change.Given);
                (previews.*p.Show)(a, change.Given);
            }
            // Reads both sides anew, since w and a are only what was asked for; a frame of 30, for
            // one, is asked for and not taken.
            EXPECT_TRUE((form.get()->*p.Read)() == (previews.*p.Shown)()) << "after change " << i + 1;
            ExpectSame(c.Look, "after a change");
        }
    }

    // GoogleTest builds a new fixture for each test, so these previews start fresh there, but two
    // Run calls within one test share them.
    TLookPreviews previews;
};

TFont BigBold()
{
    TFont f(QStringLiteral("DejaVu Sans"), -19, fsBold, clNavy);
    return f;
}

// Run compares only pictures before its first change, so the starting settings are checked here,
// including those that no picture would show.
TEST_F(LookPreviewsTest, StartAsTheWindowStarts)
{
    EXPECT_TRUE(form->GradientSettings() == previews.Gradient());
    EXPECT_TRUE(form->XPSettings() == previews.XP());
    EXPECT_TRUE(form->GlassSettings() == previews.Glass());
    EXPECT_TRUE(form->OfficeSettings() == previews.Office());
    EXPECT_TRUE(form->CheckBoxSettings() == previews.CheckBox());
    EXPECT_TRUE(form->RadioButtonSettings() == previews.RadioButton());
    for (TLook look : {TLook::Windows, TLook::XP, TLook::Glass, TLook::Office, TLook::CheckBox, TLook::RadioButton})
        ExpectSame(look, LookName(look));
}

TEST_F(LookPreviewsTest, GradientSettingsReachBothAlike)
{
    Run(TCase<TGradientSettings>{
        "gradient",
        TLook::Windows,
        kGradient,
        {
            // A frame too large for the start size is not taken; sizes given later keep it so.
            {[](auto& s, auto&) { s.Frame = 30; }, {field::Frame}},
            {[](auto& s, auto&) { s.Common.Width = 200, s.Common.Height = 90; }, {field::Width, field::Height}},
            {[](auto& s, auto&) { s.Frame = 4; }, {field::Frame}},
            {[](auto& s, auto&) {
                 s.Common.Font = BigBold();
                 s.Common.Caption = QStringLiteral("Go &on");
                 s.BeginColor = clYellow;
                 s.EndColor = clBtnFace;
                 s.GradientStyle = gsHorizontal;
                 s.TextStyle = TextStyleItems()[0].Style;
                 s.Heavy = true;
                 s.Justify = jLeft;
                 s.SwapColors = false;
             },
             {field::Font, field::Caption, field::BeginColor, field::EndColor, field::GradientStyle, field::TextStyle,
              field::Heavy, field::Justify, field::SwapColors}},
            {[](auto& s, auto&) { s.Common.Enabled = false; }, {field::Enabled}},
        },
    });
}

// The missing file is asked for while g.bmp is set, so the refusal has an earlier glyph to keep,
// and the last change has one to clear.
TEST_F(LookPreviewsTest, XPSettingsReachBothAlike)
{
    Run(TCase<TXPSettings>{
        "XP",
        TLook::XP,
        kXP,
        {
            // The width field starts at 73 over a 65-pixel preview: given, it is taken.
            {[](auto& s, auto&) { s.Common.Width = 73; }, {field::Width}},
            {[](auto& s, const QString& dir) { s.Glyph = dir + QStringLiteral("g.bmp"); }, {field::Glyph}},
            {[](auto& s, const QString& dir) { s.Glyph = dir + QStringLiteral("missing.bmp"); }, {field::Glyph}, true},
            {[](auto& s, auto&) { s.WordWrap = false, s.Common.Caption = QStringLiteral("A long caption"); },
             {field::WordWrap, field::Caption}},
            {[](auto& s, auto&) { s.Glyph.clear(); }, {field::Glyph}},
        },
    });
}

TEST_F(LookPreviewsTest, GlassSettingsReachBothAlike)
{
    Run(TCase<TGlassSettings>{
        "glass",
        TLook::Glass,
        kGlass,
        {
            {[](auto& s, auto&) { s.Scheme = csSun; }, {field::Scheme}},
            // The scheme rewrites the labels; the colours given after it stay.
            {[](auto& s, auto&) {
                 // An index here must match the one in the names table below: Colors[2] is given
                 // through GlassColorNames()[2], TextColors[1] through GlassTextColorNames()[1].
                 s.Scheme = csGrass;
                 s.Colors[2] = clRed;
                 s.Colors[8] = clBtnFace;
                 s.TextColors[1] = clLime;
             },
             {field::Scheme, GlassColorNames()[2].Given, GlassColorNames()[8].Given, GlassTextColorNames()[1].Given}},
            {[](auto& s, auto&) { s.Scheme = csCustom; }, {field::Scheme}},
            {[](auto& s, auto&) { s.TextColors[0] = clBlack; }, {GlassTextColorNames()[0].Given}},
            {[](auto& s, const QString& dir) {
                 s.Gradient = false;
                 s.Glyph = dir + QStringLiteral("g.bmp");
                 s.TransparentGlyph = false;
             },
             {field::Gradient, field::Glyph, field::TransparentGlyph}},
            {[](auto& s, auto&) { s.Common.Enabled = false; }, {field::Enabled}},
        },
    });
}

// The width of 120 and the new font are compared with the glyph in place, the disabled state after
// it is cleared; the glass list disables its button with the glyph still set.
TEST_F(LookPreviewsTest, OfficeSettingsReachBothAlike)
{
    Run(TCase<TOfficeSettings>{
        "office",
        TLook::Office,
        kOffice,
        {
            {[](auto& s, const QString& dir) { s.Glyph = dir + QStringLiteral("g.bmp"); }, {field::Glyph}},
            {[](auto& s, auto&) { s.Common.Width = 120, s.Common.Font = BigBold(); }, {field::Width, field::Font}},
            {[](auto& s, auto&) { s.Glyph.clear(); }, {field::Glyph}},
            {[](auto& s, auto&) { s.Common.Enabled = false; }, {field::Enabled}},
        },
    });
}

TEST_F(LookPreviewsTest, MarkSettingsReachBothAlike)
{
    const std::vector<TChange<TMarkSettings>> changes{
        {[](auto& s, auto&) { s.Common.Caption = QStringLiteral("Keep &me"), s.Background = clWhite; },
         {field::Caption, field::Background}},
        // Too wide for any picture: refused, the caption before kept.
        {[](auto& s, auto&) { s.Common.Caption = QString(300, QLatin1Char('W')); }, {field::Caption}, true},
        // A font and a caption that fit together, though not the caption with the old font.
        {[](auto& s, auto&) {
             s.Common.Font = BigBold();
             s.Common.Caption = QStringLiteral("Both");
         },
         {field::Font, field::Caption}},
        {[](auto& s, auto&) { s.Common.Enabled = false; }, {field::Enabled}},
    };
    Run(TCase<TMarkSettings>{"check box", TLook::CheckBox, kCheckBox, changes});
    // Runs on the same window and previews the check box run has changed, so its start comparison
    // also shows whether that run left the radio button alike on both sides.
    Run(TCase<TMarkSettings>{"radio button", TLook::RadioButton, kRadioButton, changes});
}

}  // namespace
}  // namespace vbm
