/*
 * Turns credit lines with inline style codes into styled text and scrolls it with a timer.
 * SetCredits parses each line once into FLines; every timer tick runs Step, which moves FPosition,
 * the top of the first line, and asks for a repaint. Paint then stacks the lines downward from
 * FPosition. ContentHeight and Paint both measure a line by its LineFont, so the point where the
 * scroll starts over matches what is drawn.
 */
#include "platform/ScrollingCredits.h"

#include "platform/Connect.h"

#include <QFontMetrics>
#include <QMouseEvent>

#include <algorithm>

namespace vbm {

namespace {

// "R,G,B;" at the start of s: the colour and the length read, or 0 when malformed.
int ReadColor(QStringView s, TColor& color)
{
    const qsizetype end = s.indexOf(QLatin1Char(';'));
    if (end < 0)
        return 0;
    const QList<QStringView> parts = s.first(end).split(QLatin1Char(','));
    if (parts.size() != 3)
        return 0;
    int rgb[3];
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        rgb[i] = parts[i].trimmed().toInt(&ok);
        if (!ok)
            return 0;
        // Out-of-range parts are accepted and limited: 300 becomes 255, -5 becomes 0.
        rgb[i] = std::clamp(rgb[i], 0, 255);
    }
    color = RGB(rgb[0], rgb[1], rgb[2]);
    // The length includes the semicolon: "255,0,0;" gives 8.
    return int(end + 1);
}

}  // namespace

// Codes count wherever they stand in the line, in either letter case, and style all of it; a later
// colour replaces an earlier one.
TCreditLine ParseCreditLine(const QString& line)
{
    TCreditLine out;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar ch = line.at(i);
        // An ampersand that ends the line has no code after it and stays as text.
        if (ch != QLatin1Char('&') || i + 1 >= line.size()) {
            out.Text += ch;
            continue;
        }
        const QChar code = line.at(i + 1).toLower();
        if (code == QLatin1Char('&')) {
            out.Text += ch;
            ++i;
        } else if (code == QLatin1Char('b')) {
            out.Style |= fsBold;
            ++i;
        } else if (code == QLatin1Char('u')) {
            out.Style |= fsUnderline;
            ++i;
        } else if (code == QLatin1Char('i')) {
            out.Style |= fsItalic;
            ++i;
        } else if (const int used = code == QLatin1Char('c') ? ReadColor(QStringView(line).mid(i + 2), out.Color) : 0) {
            out.HasColor = true;
            // Lands on the semicolon, and the loop's own step moves past it: in "&c255,0,0;Hi"
            // used is 8, so i goes from 0 to 9 and the next character read is H.
            i += 1 + used;
        } else {
            // Only the ampersand is taken here; the character after it is read as ordinary text in
            // the next pass.
            out.Text += ch;
        }
    }
    return out;
}

TScrollingCredits::TScrollingCredits(QWidget* owner) : TCustomControl(owner)
{
    FTimer.setInterval(FInterval);
    Connect(&FTimer, &QTimer::timeout, this, [this] { Step(); });
}

void TScrollingCredits::SetCredits(const QStringList& v)
{
    FCredits = v;
    FLines.clear();
    for (const QString& line : v)
        FLines.push_back(ParseCreditLine(line));
    // FPosition is left alone, so new credits appear at the current scroll place unless Rewind is
    // called.
    Invalidate();
}

void TScrollingCredits::SetCreditsFont(const TFont& v) { Store(FCreditsFont, v); }

void TScrollingCredits::SetBackgroundColor(TColor v) { Store(FBackgroundColor, v); }

void TScrollingCredits::SetBorderColor(TColor v) { Store(FBorderColor, v); }

void TScrollingCredits::SetShowBorder(bool v) { Store(FShowBorder, v); }

void TScrollingCredits::SetAnimate(bool v)
{
    FAnimate = v;
    UpdateTimer();
}

void TScrollingCredits::SetInterval(int v)
{
    // A negative interval becomes 0, which UpdateTimer treats as halted.
    FInterval = std::max(0, v);
    UpdateTimer();
}

void TScrollingCredits::UpdateTimer()
{
    if (FAnimate && FInterval > 0) {
        // Starting a running timer begins its wait anew, so an unchanged interval leaves it be.
        if (FTimer.interval() != FInterval || !FTimer.isActive())
            FTimer.start(FInterval);
    } else {
        FTimer.stop();
    }
}

void TScrollingCredits::Rewind()
{
    FPosition = Height();
    Invalidate();
}

void TScrollingCredits::Step()
{
    --FPosition;
    // With a box 100 high and 40 pixels of lines, the step that reaches -40 puts the position back
    // to 100.
    if (FPosition + ContentHeight() <= 0)
        FPosition = Height();
    Invalidate();
}

TFont TScrollingCredits::LineFont(const TCreditLine& line) const
{
    TFont f = FCreditsFont;
    // The line's codes add to the styles of the credits font and cannot take one away.
    f.SetStyle(f.Style() | line.Style);
    if (line.HasColor)
        f.SetColor(line.Color);
    return f;
}

int TScrollingCredits::LineHeight(const TCreditLine& line) const
{
    return QFontMetrics(LineFont(line).ToQFont()).height();
}

int TScrollingCredits::ContentHeight() const
{
    int h = 0;
    for (const TCreditLine& line : FLines)
        h += LineHeight(line);
    return h;
}

void TScrollingCredits::Paint()
{
    TCanvas& c = Canvas();
    const TRect box = Rect(0, 0, Width(), Height());
    c.Brush.Style = TBrushStyle::bsSolid;
    c.Brush.Color = FBackgroundColor;
    c.FillRect(box);

    // The brush stays clear for the border too, so that Rectangle draws only its outline over the
    // lines.
    c.Brush.Style = TBrushStyle::bsClear;
    int y = FPosition;
    for (const TCreditLine& line : FLines) {
        c.Font = LineFont(line);
        const int h = QFontMetrics(c.Font.ToQFont()).height();
        // Lines wholly above or below the box are not drawn, but y still advances past them; an
        // empty line leaves a gap of its height.
        if (y + h > 0 && y < Height() && !line.Text.isEmpty()) {
            TRect r = Rect(0, y, Width(), y + h);
            // Ampersands still in the text are literal by now, hence DT_NOPREFIX.
            c.DrawText(line.Text, r, DT_CENTER | DT_SINGLELINE | DT_NOPREFIX);
        }
        y += h;
    }

    if (FShowBorder) {
        c.Pen.Color = FBorderColor;
        c.Pen.Style = TPenStyle::psSolid;
        c.Rectangle(box);
    }
}

void TScrollingCredits::DblClick()
{
    if (OnDblClick)
        OnDblClick(this);
}

void TScrollingCredits::mouseDoubleClickEvent(QMouseEvent* e)
{
    // The second press of a double-click is the double-click alone: it does not
    // arm a click for its release, so a double-click reports one click, then itself.
    if (e->button() != Qt::LeftButton)
        return TCustomControl::mouseDoubleClickEvent(e);
    CallGuarded([&] {
        // The double-click is reported before the press that carries ssDouble.
        DblClick();
        const QPoint p = e->position().toPoint();
        MouseDown(TMouseButton::mbLeft, ShiftFromQt(e->modifiers(), e->buttons()) | ssDouble, p.x(), p.y());
    });
}

}  // namespace vbm
