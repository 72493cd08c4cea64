#pragma once
// A box of centred text lines that scroll upward, one pixel per Interval
// milliseconds while Animate is on, and start over from just below the box
// after the last line has left it. Each line may begin with codes that style
// the whole line: "&b" bold, "&u" underlined, "&i" italic, "&cR,G,B;" colour;
// "&&" is one ampersand. Codes combine ("&b&u").

#include "platform/Control.h"

#include <QStringList>
#include <QTimer>

namespace vbm {

// One line with its codes taken out.
struct TCreditLine {
    QString Text;
    TFontStyles Style = 0;
    bool HasColor = false;
    TColor Color = clBlack;
    friend bool operator==(const TCreditLine&, const TCreditLine&) = default;
};

// Reads the codes of a line. A code that is not one of the above, or a colour
// without its closing semicolon, stays in the text as written.
TCreditLine ParseCreditLine(const QString& line);

class TScrollingCredits : public TCustomControl {
    Q_OBJECT
public:
    explicit TScrollingCredits(QWidget* owner = nullptr);

    const QStringList& Credits() const { return FCredits; }
    void SetCredits(const QStringList& v);
    const TFont& CreditsFont() const { return FCreditsFont; }
    void SetCreditsFont(const TFont& v);
    TColor BackgroundColor() const { return FBackgroundColor; }
    void SetBackgroundColor(TColor v);
    TColor BorderColor() const { return FBorderColor; }
    void SetBorderColor(TColor v);
    bool ShowBorder() const { return FShowBorder; }
    void SetShowBorder(bool v);
    bool Animate() const { return FAnimate; }
    void SetAnimate(bool v);
    // Milliseconds per step; 0 halts the scrolling where it is.
    int Interval() const { return FInterval; }
    void SetInterval(int v);

    // Back to the start: the first line just below the visible area.
    void Rewind();
    // One step up; after the last line has left the top, the start again.
    void Step();
    // Where the first line's top is, relative to the control's top.
    int Position() const { return FPosition; }
    // The height of all lines together.
    int ContentHeight() const;
    // The pixel height of one line, by its own font.
    int LineHeight(const TCreditLine& line) const;
    // Whether the scroll timer runs.
    bool Scrolling() const { return FTimer.isActive(); }

    TNotifyEvent OnDblClick;
    virtual void DblClick();

    void Paint() override;

protected:
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    // A painted setting: kept, then drawn anew.
    template <typename T>
    void Store(T& field, const T& v)
    {
        field = v;
        Invalidate();
    }
    TFont LineFont(const TCreditLine& line) const;
    void UpdateTimer();

    QStringList FCredits;
    std::vector<TCreditLine> FLines;
    TFont FCreditsFont{QStringLiteral("Tahoma"), -11, 0, clBlue};
    TColor FBackgroundColor = clWhite;
    TColor FBorderColor = clNavy;
    bool FShowBorder = true;
    bool FAnimate = false;
    int FInterval = 50;
    int FPosition = 0;
    QTimer FTimer;
};

}  // namespace vbm
