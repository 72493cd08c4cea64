#include "platform/Application.h"

#include "platform/Accessibility.h"
#include "platform/Color.h"
#include "platform/Errors.h"
#include "platform/Font.h"
#include "platform/WindowSystem.h"

#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStyleFactory>
#include <QWidget>

#include <algorithm>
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

void TApplication::SetTitle(const QString& title) { FTitle = title; }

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

// The room a box keeps free at each edge of the screen's available area, for
// the window's frame and so that the box is seen as a window over the screen.
constexpr int kScreenMargin = 24;
// The widest a box grows for a long text before it wraps, as is usual for
// message boxes, within the screen.
constexpr int kComfortableWidth = 500;
// A run without spaces longer than this wraps anywhere.
constexpr int kLongestUnbrokenRun = 30;
constexpr char16_t kBreakChance = 0x200B;  // zero-width space
constexpr char16_t kEllipsis = 0x2026;

bool IsSeparator(QChar c) { return c == QLatin1Char('/') || c == QLatin1Char('\\'); }

// The text with chances to wrap a line inside long words: after each path
// separator, and between any two characters of a run too long for a line.
QString WithBreakChances(const QString& text)
{
    QString out;
    out.reserve(text.size() * 2);
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = start;
        while (end < text.size() && !text[end].isSpace())
            ++end;
        const bool anywhere = end - start > kLongestUnbrokenRun;
        for (qsizetype i = start; i < end; ++i) {
            out += text[i];
            if (i + 1 < end && (anywhere || IsSeparator(text[i])) && !text[i].isHighSurrogate())
                out += QChar(kBreakChance);
        }
        for (; end < text.size() && text[end].isSpace(); ++end)
            out += text[end];
        start = end;
    }
    return out;
}

// The longest run without spaces: a path, most often.
std::pair<qsizetype, qsizetype> LongestWord(const QString& text)
{
    qsizetype bestStart = 0, bestLength = 0;
    for (qsizetype i = 0; i < text.size();) {
        qsizetype j = i;
        while (j < text.size() && !text[j].isSpace())
            ++j;
        if (j - i > bestLength) {
            bestStart = i;
            bestLength = j - i;
        }
        i = j + 1;
    }
    return {bestStart, bestLength};
}

// The text with the part from start, length characters long, cut to keep
// characters, its middle given way to an ellipsis: a path keeps its start
// and its file name.
QString ShortenedInTheMiddle(const QString& text, qsizetype start, qsizetype length, qsizetype keep)
{
    if (keep >= length)
        return text;
    qsizetype head = (keep + 1) / 2, tail = keep - head;
    // Never between the halves of a character.
    if (head > 0 && text[start + head - 1].isHighSurrogate())
        --head;
    if (tail > 0 && text[start + length - tail].isLowSurrogate())
        --tail;
    return text.left(start + head) + QChar(kEllipsis) + text.mid(start + length - tail);
}

// The program's message box: never larger than the screen it is on (less a
// margin), its text wrapped inside long paths and words, and shortened in the
// middle only when even wrapped it would not fit. The text is shown by a
// label of its own in the place of the box's, so the box's text (copied with
// Ctrl+C, read by a screen reader) stays the message as it was given.
class TScreenFittedMessageBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

    // After the icon and buttons are set: they rebuild the box's layout.
    void ShowTextInOwnLabel()
    {
        auto* grid = qobject_cast<QGridLayout*>(layout());
        auto* theirs = findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        const int at = grid && theirs ? grid->indexOf(theirs) : -1;
        if (at < 0)
            return;
        int row = 0, column = 0, rows = 0, columns = 0;
        grid->getItemPosition(at, &row, &column, &rows, &columns);
        FLabel = new QLabel(this);
        FLabel->setObjectName(QStringLiteral("vbm_msgbox_text"));
        FLabel->setTextFormat(theirs->textFormat());
        FLabel->setTextInteractionFlags(theirs->textInteractionFlags());
        FLabel->setAlignment(theirs->alignment());
        FLabel->setWordWrap(true);
        grid->addWidget(FLabel, row, column, rows, columns);
        theirs->hide();
        FText = text();
    }

protected:
    bool event(QEvent* e) override
    {
        const bool result = QMessageBox::event(e);
        // The events after which the box sizes itself by its own rules.
        switch (e->type()) {
        case QEvent::Show:
        case QEvent::LayoutRequest:
        case QEvent::FontChange:
        case QEvent::StyleChange:
        case QEvent::ScreenChangeInternal: CallGuarded([this] { Fit(); }); break;
        default: break;
        }
        return result;
    }

private:
    void Fit()
    {
        if (FFitting || !FLabel || !isVisible() || !screen() || !layout())
            return;
        FFitting = true;
        const QRect screenArea = screen()->availableGeometry();
        const QRect area = screenArea.adjusted(kScreenMargin, kScreenMargin, -kScreenMargin, -kScreenMargin);
        // Known once the window manager has framed the box.
        const QSize frame = frameGeometry().size() - size();
        const QSize room(std::max(1, area.width() - frame.width()), std::max(1, area.height() - frame.height()));

        FLabel->setText(WithBreakChances(FText));
        layout()->activate();
        // What the box adds around the text: its margins, the icon, the spacing.
        const int around = std::max(0, width() - FLabel->width());
        const int buttons = layout()->totalMinimumSize().width();
        const int natural = QFontMetrics(FLabel->font()).size(0, FLabel->text()).width() + 1;
        int w = std::min(std::max(buttons, around + std::min(natural, kComfortableWidth - around)), room.width());
        const auto heightFor = [this](int width) { return layout()->totalHeightForWidth(width); };
        int h = heightFor(w);
        if (h > room.height()) {
            w = std::max(w, std::min(around + natural, room.width()));
            h = heightFor(w);
        }
        // Still too tall: the longest word shortened, and if that is not
        // enough, the whole text; as much of it kept as fits, found by halving.
        const auto [wordStart, wordLength] = LongestWord(FText);
        for (const auto& [start, length] : {std::pair(wordStart, wordLength), std::pair(qsizetype(0), FText.size())}) {
            if (h <= room.height())
                break;
            const auto shown = [&](qsizetype keep) {
                return WithBreakChances(ShortenedInTheMiddle(FText, start, length, keep));
            };
            qsizetype fits = 0, fails = length;
            while (fails - fits > 1) {
                const qsizetype keep = (fits + fails) / 2;
                FLabel->setText(shown(keep));
                (heightFor(w) <= room.height() ? fits : fails) = keep;
            }
            FLabel->setText(shown(fits));
            h = heightFor(w);
        }
        h = std::min(h, room.height());
        const QPoint centre = geometry().center();
        setFixedSize(w, h);
        // Kept where it was put, moved only as far as the screen needs.
        QRect placed(QPoint(0, 0), QSize(w, h));
        placed.moveCenter(centre);
        const QRect inner = area.adjusted(0, frame.height(), -frame.width(), 0);
        placed.moveLeft(std::clamp(placed.left(), inner.left(), std::max(inner.left(), inner.right() - w + 1)));
        placed.moveTop(std::clamp(placed.top(), inner.top(), std::max(inner.top(), inner.bottom() - h + 1)));
        move(placed.topLeft() - (geometry().topLeft() - pos()));
        QCoreApplication::removePostedEvents(this, QEvent::LayoutRequest);
        FFitting = false;
    }

    QLabel* FLabel = nullptr;
    QString FText;
    bool FFitting = false;
};

}  // namespace

TModalResult TApplication::MessageBox(const TMessageBoxRequest& request)
{
    if (MessageBoxHook)
        return MessageBoxHook(request);
    TScreenFittedMessageBox box(request.Owner);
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
    box.ShowTextInOwnLabel();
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
