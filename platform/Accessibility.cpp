/*
 * Tells assistive tools the role, name, state and press action of the program's own controls. Once
 * installed, the factory is handed a class name and an object by Qt; a listed class gets one
 * shared kind of interface, and null leaves the object to Qt's other factories. The interface
 * keeps no copy of caption or check mark: each query reads the widget, so a change shows in the
 * next answer.
 */
#include "platform/Accessibility.h"

#include "platform/Application.h"
#include "platform/ColorLabel.h"
#include "platform/Control.h"
#include "platform/StdCtrls.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QCheckBox>
#include <QRadioButton>

namespace vbm {

namespace {

// Kept as a dynamic property, so the prefix goes away with its widget.
constexpr char kPrefixProperty[] = "vbmAccessibleCaptionPrefix";

QString CaptionOf(const QWidget* w)
{
    if (auto* c = qobject_cast<const TCustomControl*>(w))
        return c->Caption();
    if (auto* b = qobject_cast<const QAbstractButton*>(w))
        return b->text();
    if (auto* l = qobject_cast<const QLabel*>(w))
        return l->text();
    return QString();
}

// One interface for the controls Qt knows no role of, and for the previews
// whose name must follow their caption.
class AccessibleControl : public QAccessibleWidget {
public:
    AccessibleControl(QWidget* w, QAccessible::Role role) : QAccessibleWidget(w, role) {}

    QAccessible::Role role() const override
    {
        // A label is a link (or, with a swatch, a colour button) only while it takes the focus.
        if (auto* l = qobject_cast<const TLabel*>(widget()))
            return !(l->focusPolicy() & Qt::TabFocus)    ? QAccessible::StaticText
                   : qobject_cast<const TColorLabel*>(l) ? QAccessible::Button
                                                         : QAccessible::Link;
        return QAccessibleWidget::role();
    }

    // An accessible name set on the widget wins. Otherwise the caption "&Save" with the prefix
    // "Preview" reads "Preview: Save", and without a prefix "Save".
    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name || !widget()->accessibleName().isEmpty())
            return QAccessibleWidget::text(t);
        const QString caption = AccessibleCaption(CaptionOf(widget()));
        const QString prefix = widget()->property(kPrefixProperty).toString();
        return prefix.isEmpty() ? caption : prefix + QStringLiteral(": ") + caption;
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        // The base class knows nothing of check marks.
        if (auto* b = qobject_cast<const QAbstractButton*>(widget()); b && b->isCheckable()) {
            s.checkable = true;
            s.checked = b->isChecked();
        }
        return s;
    }

    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        // Asks role() afresh, so a label offers a press only while it takes the focus.
        if (widget()->isEnabled() && role() != QAccessible::StaticText)
            names.prepend(pressAction());
        return names;
    }

    void doAction(const QString& name) override
    {
        // A press on a disabled control must not reach its click handlers.
        if (name != pressAction() || !widget()->isEnabled()) {
            QAccessibleWidget::doAction(name);
            return;
        }
        QWidget* w = widget();
        if (auto* c = qobject_cast<TCustomControl*>(w))
            CallGuarded([c] { c->Click(); });
        else if (auto* b = qobject_cast<QAbstractButton*>(w))
            b->click();
        else if (auto* l = qobject_cast<TLabel*>(w); l && l->OnClick)
            CallGuarded([l] { l->OnClick(l); });
    }
};

// Qt asks with the object's own class first, then with its base classes in turn, so an unlisted
// subclass can still be matched by its base's name.
QAccessibleInterface* Factory(const QString& className, QObject* object)
{
    auto* w = qobject_cast<QWidget*>(object);
    if (!w)
        return nullptr;
    if (className == QLatin1String("vbm::TJvCheckBox"))
        return new AccessibleControl(w, QAccessible::CheckBox);
    if (className == QLatin1String("vbm::TJvRadioButton"))
        return new AccessibleControl(w, QAccessible::RadioButton);
    // Scrolling text that a click or double click acts on, not a button.
    if (className == QLatin1String("vbm::TScrollingCredits"))
        return new AccessibleControl(w, QAccessible::Animation);
    if (className == QLatin1String("vbm::TButton") || className == QLatin1String("vbm::TCustomControl"))
        return new AccessibleControl(w, QAccessible::Button);
    // Only a starting role: role() decides again at each query.
    if (className == QLatin1String("vbm::TLabel"))
        return new AccessibleControl(w, QAccessible::StaticText);
    return nullptr;
}

}  // namespace

// Drops the "&" that marks a shortcut letter and keeps one of a pair: "R&&D &List" gives "R&D
// List". A lone "&" at the end is dropped too.
QString AccessibleCaption(const QString& caption)
{
    QString out;
    out.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&')) {
            if (i + 1 < caption.size() && caption[i + 1] == QLatin1Char('&'))
                out += caption[++i];
            continue;
        }
        out += caption[i];
    }
    return out;
}

void SetAccessibleCaptionPrefix(QWidget* control, const QString& prefix)
{
    control->setProperty(kPrefixProperty, prefix);
}

// Call before accessibility is first queried: Qt caches the interface it has made for an object.
void InstallAccessibleControls()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(Factory);
}

}  // namespace vbm
