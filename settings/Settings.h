#pragma once
// One value per look: what its page's controls hold. The pages read their
// controls into it and set them from it; design files and the exporter fill
// it through the page's settings table (PageTables.h).

#include "look/GradBtnLook.h"
#include "look/XiButtonLook.h"
#include "platform/Color.h"
#include "platform/Font.h"

#include <QString>

#include <array>
#include <set>
#include <string_view>

namespace vbm {

// A button's size on every page, and the gradient button's frame.
inline constexpr int kMinButtonSize = 10;
inline constexpr int kMaxButtonSize = 999;
inline constexpr int kMinFrameSize = 0;
inline constexpr int kMaxFrameSize = 999;

// What every page holds. The check box and radio button pages size their
// previews by the caption, so they hold no size.
struct TCommonSettings {
    QString Caption;
    TFont Font;
    int Height = 0;
    int Width = 0;
    bool Enabled = true;
    friend bool operator==(const TCommonSettings&, const TCommonSettings&) = default;
};

struct TGradientSettings {
    TCommonSettings Common;
    TColor BeginColor = 0;
    TColor EndColor = 0;
    TGradientStyle GradientStyle = gsVertical;
    TTextStyle TextStyle = tsInset;
    bool Heavy = false;
    TJustification Justify = jCenter;
    int Frame = 0;
    bool SwapColors = true;
    friend bool operator==(const TGradientSettings&, const TGradientSettings&) = default;
};

struct TXPSettings {
    TCommonSettings Common;
    // The file the glyph was loaded from; empty for none.
    QString Glyph;
    bool WordWrap = true;
    friend bool operator==(const TXPSettings&, const TXPSettings&) = default;
};

struct TGlassSettings {
    TCommonSettings Common;
    TColorScheme Scheme = csNeoSky;
    // The colour labels, in the order of kGlassColorNames.
    std::array<TColor, 16> Colors{};
    // The caption colours of the normal, over and down states, in the order of kGlassTextColorNames.
    std::array<TColor, 3> TextColors{};
    bool Gradient = true;
    QString Glyph;
    bool TransparentGlyph = true;
    friend bool operator==(const TGlassSettings&, const TGlassSettings&) = default;
};

struct TOfficeSettings {
    TCommonSettings Common;
    QString Glyph;
    friend bool operator==(const TOfficeSettings&, const TOfficeSettings&) = default;
};

// The check box and radio button pages.
struct TMarkSettings {
    TCommonSettings Common;
    TColor Background = 0;
    friend bool operator==(const TMarkSettings&, const TMarkSettings&) = default;
};

// The settings a design or a command line gives, by their design-file field:
// a page sets only those, in its own order.
using TGiven = std::set<std::string_view>;

// The design-file fields the pages' set-up steps look for.
namespace field {
inline constexpr std::string_view Caption = "caption";
inline constexpr std::string_view Font = "font";
inline constexpr std::string_view Height = "height";
inline constexpr std::string_view Width = "width";
inline constexpr std::string_view Enabled = "enabled";
inline constexpr std::string_view BeginColor = "beginColor";
inline constexpr std::string_view EndColor = "endColor";
inline constexpr std::string_view GradientStyle = "gradientStyle";
inline constexpr std::string_view TextStyle = "textStyle";
inline constexpr std::string_view Heavy = "heavy";
inline constexpr std::string_view Justify = "justify";
inline constexpr std::string_view Frame = "frame";
inline constexpr std::string_view SwapColors = "swapColors";
inline constexpr std::string_view Glyph = "glyph";
inline constexpr std::string_view WordWrap = "wordWrap";
inline constexpr std::string_view Scheme = "scheme";
inline constexpr std::string_view Colors = "colors";
inline constexpr std::string_view TextColors = "textColors";
inline constexpr std::string_view Gradient = "gradient";
inline constexpr std::string_view TransparentGlyph = "transparentGlyph";
inline constexpr std::string_view Background = "background";
}  // namespace field

inline bool Given(const TGiven& given, std::string_view f) { return given.count(f) != 0; }

}  // namespace vbm
