#include "platform/Application.h"

#include "platform/Accessibility.h"
#include "platform/Color.h"
#include "platform/Errors.h"
#include "platform/Font.h"
#include "platform/WindowSystem.h"

#include <QDialogButtonBox>
#include <QInputDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStyleFactory>
#include <QWidget>

#include <cstdio>
#include <dlfcn.h>
#if QT_CONFIG(xcb)
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>
#endif

namespace vbm {

namespace {
TApplication* gApplication = nullptr;
}

TApplication* Application() { return gApplication; }

void HandleExceptionNow(const std::exception_ptr& error) noexcept
{
    QString message;
    try {
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            if (gApplication) {
                gApplication->HandleException(e);
                return;
            }
            const auto* pe = dynamic_cast<const EProgramError*>(&e);
            message = pe ? pe->Message() : QString::fromUtf8(e.what());
        } catch (...) {
            const std::runtime_error unknown("Unknown error");
            if (gApplication) {
                gApplication->HandleException(unknown);
                return;
            }
            message = QString::fromUtf8(unknown.what());
        }
    } catch (...) {
        // The handler itself failed (e.g. no memory for the box): the message
        // still reaches the user's terminal.
        message = QStringLiteral("An error could not be shown.");
    }
    std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
}

namespace {
// Runs before Qt's base class reads any font setting.
int& WithProgramFonts(int& argc)
{
    UseProgramFontConfiguration();
    return argc;
}
}  // namespace

TApplication::TApplication(int& argc, char** argv) : QApplication(WithProgramFonts(argc), argv)
{
    gApplication = this;
    RegisterFontSubstitutions();
    setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    setPalette(SystemPalette());
    InstallAccessibleControls();
    const QScreen* screen = primaryScreen();
    setFont(WidgetFont(screen ? screen->depth() : 24, devicePixelRatio()));
    KeepFixedSizeWindowsUnmaximised(this);
    connect(this, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        CallGuarded([&] {
            if (FocusMoved)
                FocusMoved(old, now);
        });
    });
}

TApplication::~TApplication()
{
    if (gApplication == this)
        gApplication = nullptr;
}

void TApplication::SetTitle(const QString& title)
{
    FTitle = title;
    setApplicationName(title);
}

bool TApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        if (OfferToWindow && OfferToWindow(receiver, event))
            return true;
        return QApplication::notify(receiver, event);
    } catch (...) {
        // The last line: handlers catch their own errors (CallGuarded) before Qt sees them.
        HandleExceptionNow(std::current_exception());
        return true;
    }
}

namespace {

// The window a box belongs to: the active one, or where the window system
// activates none (a compositor that has not given the focus yet) the shown
// main window, so that the box is placed over it.
QWidget* OwnerWindow()
{
    if (QWidget* w = QApplication::activeWindow())
        return w;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->inherits("QMainWindow"))
            return w;
    return nullptr;
}

}  // namespace

void TApplication::HandleException(const std::exception& e)
{
    const auto* pe = dynamic_cast<const EProgramError*>(&e);
    FLastError = pe ? pe->Message() : QString::fromUtf8(e.what());
    TMessageBoxRequest r;
    r.Text = FLastError;
    r.Caption = FTitle;
    r.Icon = TMsgIcon::Error;
    r.Buttons = TMsgButtons::OK;
    r.Owner = OwnerWindow();
    MessageBox(r);
}

namespace {

// For an empty title Qt writes the application's name into the window's
// _NET_WM_NAME, which is what window managers show: write the empty name on
// the X window itself. The X library is the one Qt has already loaded, so a
// run on another platform needs nothing of it.
void ShowEmptyTitle(QWidget* window)
{
#if QT_CONFIG(xcb)
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    void* lib = x11 ? dlopen("libxcb.so.1", RTLD_LAZY | RTLD_NOLOAD) : nullptr;
    if (!lib)
        return;
    // The box's own X window only: its siblings in the owner stay plain widgets.
    QCoreApplication::setAttribute(Qt::AA_DontCreateNativeWidgetSiblings, true);
    const auto internAtom = reinterpret_cast<decltype(&xcb_intern_atom)>(dlsym(lib, "xcb_intern_atom"));
    const auto internAtomReply =
        reinterpret_cast<decltype(&xcb_intern_atom_reply)>(dlsym(lib, "xcb_intern_atom_reply"));
    const auto changeProperty = reinterpret_cast<decltype(&xcb_change_property)>(dlsym(lib, "xcb_change_property"));
    const auto flush = reinterpret_cast<decltype(&xcb_flush)>(dlsym(lib, "xcb_flush"));
    xcb_connection_t* c = x11->connection();
    if (internAtom && internAtomReply && changeProperty && flush && c) {
        const char name[] = "_NET_WM_NAME";
        const char type[] = "UTF8_STRING";
        xcb_intern_atom_reply_t* nameReply = internAtomReply(c, internAtom(c, 0, sizeof name - 1, name), nullptr);
        xcb_intern_atom_reply_t* typeReply = internAtomReply(c, internAtom(c, 0, sizeof type - 1, type), nullptr);
        if (nameReply && typeReply) {
            changeProperty(c, XCB_PROP_MODE_REPLACE, xcb_window_t(window->winId()), nameReply->atom, typeReply->atom, 8,
                           0, nullptr);
            flush(c);
        }
        free(nameReply);
        free(typeReply);
    }
    dlclose(lib);
#else
    Q_UNUSED(window);
#endif
}

}  // namespace

TModalResult TApplication::MessageBox(const TMessageBoxRequest& request)
{
    if (MessageBoxHook)
        return MessageBoxHook(request);
    QMessageBox box(request.Owner);
    box.setWindowTitle(request.Caption);
    box.setText(request.Text);
    switch (request.Icon) {
    case TMsgIcon::None: box.setIcon(QMessageBox::NoIcon); break;
    case TMsgIcon::Information: box.setIcon(QMessageBox::Information); break;
    case TMsgIcon::Warning: box.setIcon(QMessageBox::Warning); break;
    case TMsgIcon::Error: box.setIcon(QMessageBox::Critical); break;
    case TMsgIcon::Question: box.setIcon(QMessageBox::Question); break;
    }
    struct Choice {
        QMessageBox::StandardButton Button;
        TModalResult Result;
    };
    std::vector<Choice> choices;
    switch (request.Buttons) {
    case TMsgButtons::OK: choices = {{QMessageBox::Ok, mrOk}}; break;
    case TMsgButtons::OKCancel: choices = {{QMessageBox::Ok, mrOk}, {QMessageBox::Cancel, mrCancel}}; break;
    case TMsgButtons::YesNo: choices = {{QMessageBox::Yes, mrYes}, {QMessageBox::No, mrNo}}; break;
    }
    QMessageBox::StandardButtons buttons;
    for (const Choice& c : choices)
        buttons |= c.Button;
    box.setStandardButtons(buttons);
    for (const Choice& c : choices)
        if (c.Result == request.DefaultButton)
            box.setDefaultButton(c.Button);
    RemoveButtonIcons(&box);
    if (request.EmptyTitle && request.Caption.isEmpty())
        ShowEmptyTitle(&box);
    const int pressed = box.exec();
    for (const Choice& c : choices)
        if (pressed == c.Button)
            return c.Result;
    // The close box answers as the last button (Cancel or No).
    return choices.back().Result;
}

bool TApplication::InputBox(const TInputBoxRequest& request, QString& value)
{
    bool ok = false;
    const QString text =
        QInputDialog::getText(OwnerWindow(), request.Caption, request.Prompt, QLineEdit::Normal, request.Default, &ok);
    if (ok)
        value = text;
    return ok;
}

void TApplication::ProcessMessages() { QCoreApplication::processEvents(); }

void TApplication::Beep() { QApplication::beep(); }

namespace {

void StripButtonIcons(QWidget* dialog)
{
    for (QDialogButtonBox* box : dialog->findChildren<QDialogButtonBox*>())
        for (QAbstractButton* b : box->buttons())
            b->setIcon(QIcon());
}

// A dialog may build its buttons after it is made: strip again on every showing.
class ButtonIconStripper : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() == QEvent::Show)
            StripButtonIcons(static_cast<QWidget*>(watched));
        return false;
    }
};

}  // namespace

void RemoveButtonIcons(QWidget* dialog)
{
    StripButtonIcons(dialog);
    static const char* const kStripped = "vbmButtonIconsStripped";
    if (dialog->property(kStripped).toBool())
        return;
    dialog->setProperty(kStripped, true);
    dialog->installEventFilter(new ButtonIconStripper(dialog));
}

void ForEachWidget(QWidget* root, const std::function<void(QWidget*)>& visit)
{
    if (!root)
        return;
    visit(root);
    for (QObject* child : root->children())
        if (auto* w = qobject_cast<QWidget*>(child); w && !w->isWindow())
            ForEachWidget(w, visit);
}

}  // namespace vbm
