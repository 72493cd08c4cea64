/*
 * Gives Qt's accessibility layer a role, name, state and press action for the program's own
 * controls. Qt hands a widget to the factory, which picks a role from a property set on the widget
 * or else from the class name, and wraps the widget in one shared interface class. That interface
 * reads caption, focus policy and checked state afresh at each query, so changes need no notice to
 * it. Separate helpers keep a box's description in step with its visible control and a combo box's
 * list selection in step with its choice.
 */
#include "platform/Accessibility.h"

#include "platform/Application.h"
#include "platform/ColorLabel.h"
#include "platform/Control.h"
#include "platform/StdCtrls.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QPointer>
#include <QRadioButton>

namespace vbm {

namespace {

// These dynamic properties carry the setters' values to the interface and the factory, so the
// widget itself holds them and they go when it goes.
constexpr char kPrefixProperty[] = "vbmAccessibleCaptionPrefix";
constexpr char kRoleProperty[] = "vbmAccessibleRole";

// Must accept the same kinds as CaptionOf: a kind accepted here alone would get an empty name
// instead of Qt's own.
bool HasCaption(const QWidget* w)
{
    return qobject_cast<const TCustomControl*>(w) || qobject_cast<const QAbstractButton*>(w) ||
           qobject_cast<const QLabel*>(w);
}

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

    // For a TLabel the focus policy decides at each query, and the role given to the constructor
    // or set by SetAccessibleRole is not used.
    QAccessible::Role role() const override
    {
        // A label is a link (or, with a swatch, a colour button) only while it takes the focus.
        if (auto* l = qobject_cast<const TLabel*>(widget()))
            return !(l->focusPolicy() & Qt::TabFocus)    ? QAccessible::StaticText
                   : qobject_cast<const TColorLabel*>(l) ? QAccessible::Button
                                                         : QAccessible::Link;
        return QAccessibleWidget::role();
    }

    QString text(QAccessible::Text t) const override
    {
        // A window without a caption of its own is named by its title.
        if (t != QAccessible::Name || !widget()->accessibleName().isEmpty() || !HasCaption(widget()))
            return QAccessibleWidget::text(t);
        const QString caption = AccessibleCaption(CaptionOf(widget()));
        // An unset property reads as an empty string, which leaves the caption alone as the name.
        const QString prefix = widget()->property(kPrefixProperty).toString();
        return prefix.isEmpty() ? caption : prefix + QStringLiteral(": ") + caption;
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        if (auto* b = qobject_cast<const QAbstractButton*>(widget()); b && b->isCheckable()) {
            s.checkable = true;
            s.checked = b->isChecked();
        }
        return s;
    }

    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        // Goes through the virtual role(), so a label that takes no focus offers no press, and
        // offers one once its focus policy changes.
        if (widget()->isEnabled() && role() != QAccessible::StaticText)
            names.prepend(pressAction());
        return names;
    }

    void doAction(const QString& name) override
    {
        // Other actions, such as setting the focus, are left to Qt.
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

// Qt calls this with the widget's most derived class name first, then with each base class name
// while the answer is null. A null therefore means "try the next name", not failure.
QAccessibleInterface* Factory(const QString& className, QObject* object)
{
    auto* w = qobject_cast<QWidget*>(object);
    if (!w)
        return nullptr;
    // Tested before the names, so a role set by the program wins over the class. isValid() tells
    // an unset property from a stored role of 0.
    if (const QVariant role = w->property(kRoleProperty); role.isValid())
        return new AccessibleControl(w, QAccessible::Role(role.toInt()));
    // A panel with no controls in it is a colour swatch: a picture of its
    // colour, not a frame (the role of a top-level window to a screen reader).
    if (className == QLatin1String("vbm::TPanel") && !w->findChild<QWidget*>())
        return new AccessibleControl(w, QAccessible::Graphic);
    if (className == QLatin1String("vbm::TJvCheckBox"))
        return new AccessibleControl(w, QAccessible::CheckBox);
    if (className == QLatin1String("vbm::TJvRadioButton"))
        return new AccessibleControl(w, QAccessible::RadioButton);
    // Scrolling text that a click or double click acts on, not a button.
    if (className == QLatin1String("vbm::TScrollingCredits"))
        return new AccessibleControl(w, QAccessible::Animation);
    // A subclass of TCustomControl with no entry of its own becomes a button here, when Qt comes
    // to the base class name.
    if (className == QLatin1String("vbm::TButton") || className == QLatin1String("vbm::TCustomControl"))
        return new AccessibleControl(w, QAccessible::Button);
    if (className == QLatin1String("vbm::TLabel"))
        return new AccessibleControl(w, QAccessible::StaticText);
    return nullptr;
}

// Renews the box's description when a control it holds repaints, is shown
// or hidden, which it is whenever its caption or look changes.
class ShownControlDescriber : public QObject {
public:
    // The box is the parent and deletes this object, so FBox can be a plain pointer. The controls
    // may go earlier, hence the QPointers in FShown.
    ShownControlDescriber(QWidget* box, const QList<QWidget*>& shown) : QObject(box), FBox(box)
    {
        for (QWidget* w : shown) {
            FShown << w;
            w->installEventFilter(this);
        }
        Describe();
    }

    bool eventFilter(QObject*, QEvent* e) override
    {
        // Shown or hidden inside a window not on screen yet, too.
        const QEvent::Type t = e->type();
        if (t == QEvent::Paint || t == QEvent::ShowToParent || t == QEvent::HideToParent)
            Describe();
        return false;
    }

private:
    void Describe()
    {
        // The first control in list order that is not hidden wins. isHidden() is used rather than
        // isVisible(), which is false for everything in a window not yet shown.
        for (const QPointer<QWidget>& w : FShown) {
            if (!w || w->isHidden())
                continue;
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w.data());
            const QString text = QStringLiteral("Shows ") + (a ? a->text(QAccessible::Name) : QString());
            // This runs at every repaint, and each set sends a change notice to screen readers, so
            // an equal text is not set again.
            if (FBox->accessibleDescription() != text)
                FBox->setAccessibleDescription(text);
            return;
        }
    }

    QWidget* FBox;
    QList<QPointer<QWidget>> FShown;
};

}  // namespace

void ShowComboChoiceAsSelected(QComboBox* combo)
{
    // The selection model is looked up at each call, since a new model or view brings another one.
    // With no choice (index -1) the model index is invalid and the selection is cleared.
    const auto select = [combo] {
        QItemSelectionModel* selection = combo->view()->selectionModel();
        const QModelIndex choice =
            combo->model()->index(combo->currentIndex(), combo->modelColumn(), combo->rootModelIndex());
        if (choice.isValid())
            selection->setCurrentIndex(choice, QItemSelectionModel::ClearAndSelect);
        else
            selection->clear();
    };
    QObject::connect(combo, &QComboBox::currentIndexChanged, combo, select);
    // The signal comes only with a change, so the present choice is selected here.
    select();
}

// Qt keeps the interface it makes for a widget, and the factory reads this property only while
// making it, so a later call changes nothing.
void SetAccessibleRole(QWidget* w, QAccessible::Role role) { w->setProperty(kRoleProperty, int(role)); }

void DescribeByShownControl(QWidget* box, const QList<QWidget*>& shown) { new ShownControlDescriber(box, shown); }

QString AccessibleCaption(const QString& caption)
{
    QString out;
    out.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&')) {
            // The second mark is consumed with the first, or it would be read as a mark itself:
            // "&Save && Close" gives "Save & Close". A single "&" at the end is dropped.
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
    // Read at each name query, so unlike the role it may be set or changed at any time.
    control->setProperty(kPrefixProperty, prefix);
}

// A widget already queried keeps the interface Qt gave it, so this has to run before any control
// is asked for its role. Repeated calls do nothing.
void InstallAccessibleControls()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(Factory);
}

}  // namespace vbm
