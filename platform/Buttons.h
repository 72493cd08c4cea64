#pragma once
// The platform's push button and the push button with a glyph picture left of
// its caption, with the properties and event slots the window's handlers use.
// Their click and mouse slots can be taken over like a custom control's.

#include "platform/Bitmap.h"
#include "platform/Control.h"
#include "platform/Font.h"

#include <QPushButton>
#include <QString>

namespace vbm {

class TButton : public QPushButton, public TMouseEventSlots {
    Q_OBJECT
public:
    explicit TButton(QWidget* parent = nullptr);

    QString Caption() const { return text(); }
    void SetCaption(const QString& v) { setText(v); }
    const TFont& Font() const { return FFont; }
    void SetFont(const TFont& v);
    // The control's own flag; a disabled parent does not change it.
    bool Enabled() const { return !testAttribute(Qt::WA_ForceDisabled); }
    void SetEnabled(bool v) { setEnabled(v); }
    bool Visible() const { return !isHidden(); }
    void SetVisible(bool v) { setVisible(v); }
    int Left() const { return x(); }
    int Top() const { return y(); }
    int Width() const { return width(); }
    int Height() const { return height(); }
    void SetWidth(int v) { resize(v, height()); }
    void SetHeight(int v) { resize(width(), v); }
    void SetBounds(int l, int t, int w, int h) { setGeometry(l, t, w, h); }
    TCursor Cursor() const { return FCursor; }
    void SetCursor(TCursor v);
    void Invalidate() { update(); }
    void Repaint() { repaint(); }

    // The slots fire after the button's own handling of each event; a click
    // (by mouse or key) comes before the release's OnMouseUp. Moves arrive
    // with no mouse button held too.
    // Enter (or keypad Enter) clicks the focused button on its press, in any
    // window, once however long it is held; Space clicks on its release.

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    TFont FFont;
    TCursor FCursor = TCursor::crDefault;
};

class TBitBtn : public TButton {
    Q_OBJECT
public:
    explicit TBitBtn(QWidget* parent = nullptr);

    const TBitmap& Glyph() const { return FGlyph; }
    // The whole picture is one glyph; an empty bitmap removes it.
    void SetGlyph(const TBitmap& v);
    int NumGlyphs() const { return 1; }
    // Pixels between the glyph and the caption.
    int Spacing() const { return 4; }

private:
    TBitmap FGlyph;
};

}  // namespace vbm
