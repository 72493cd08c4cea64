#pragma once
// The application object: the event loop with the platform's default error
// handler, the program's message and input boxes, and pending-event processing.

#include "platform/Types.h"

#include <QApplication>
#include <QString>
#include <exception>
#include <functional>
#include <utility>

class QWidget;

namespace vbm {

enum class TMsgIcon { None, Information, Warning, Error, Question };
enum class TMsgButtons { OK, OKCancel, YesNo };

struct TMessageBoxRequest {
    QString Text;
    // An empty Caption leaves the title to the system (the application's
    // name); with EmptyTitle the box shows no title at all.
    QString Caption;
    bool EmptyTitle = false;
    TMsgIcon Icon = TMsgIcon::None;
    TMsgButtons Buttons = TMsgButtons::OK;
    TModalResult DefaultButton = mrOk;
    QWidget* Owner = nullptr;
};

struct TInputBoxRequest {
    QString Caption;
    QString Prompt;
    QString Default;
};

class TApplication : public QApplication {
    Q_OBJECT
public:
    TApplication(int& argc, char** argv);
    ~TApplication() override;

    const QString& Title() const { return FTitle; }
    void SetTitle(const QString& title);

    // Every event goes through here: an exception that escapes a handler ends
    // that handler only, is shown by HandleException and the loop carries on.
    bool notify(QObject* receiver, QEvent* event) override;
    void HandleException(const std::exception& e);
    // The message of the last exception shown (empty before the first one).
    const QString& LastErrorMessage() const { return FLastError; }

    // Modal message box; returns the button pressed.
    TModalResult MessageBox(const TMessageBoxRequest& request);
    // Modal input box; false when cancelled.
    bool InputBox(const TInputBoxRequest& request, QString& value);

    // Runs the events that are waiting, then returns.
    static void ProcessMessages();
    static void Beep();

    // Where the program's messages go instead of a box, when set: the
    // exporter writes them to standard error, the tests record them.
    std::function<TModalResult(const TMessageBoxRequest&)> MessageBoxHook;

    // The window's controls get the first offer of the user's keys (true:
    // taken) and hear where the focus moved. The control base sets both when
    // its first control is made, so this object knows nothing of controls.
    std::function<bool(QObject* receiver, QEvent* event)> OfferToWindow;
    std::function<void(QWidget* old, QWidget* now)> FocusMoved;

private:
    QString FTitle;
    QString FLastError;
};

// The one application object (null before it exists).
TApplication* Application();

// Hands an error to the application's handler (to standard error when there
// is no application object yet). Never throws.
void HandleExceptionNow(const std::exception_ptr& error) noexcept;

// Runs fn where Qt calls into the program (an event handler, a slot, a
// dialog callback): an exception it throws is handed to the application's
// handler here, so that none unwinds through Qt, which is not exception-safe.
// True when fn returned normally.
template <class F>
bool CallGuarded(F&& fn) noexcept
{
    try {
        std::forward<F>(fn)();
        return true;
    } catch (...) {
        HandleExceptionNow(std::current_exception());
        return false;
    }
}

// Walks the controls of a window: used by dialog keys and focus broadcasts.
void ForEachWidget(QWidget* root, const std::function<void(QWidget*)>& visit);

// The program's buttons carry no icons: strips them from a dialog's button
// boxes now and whenever it is shown, whatever the desktop's style adds.
void RemoveButtonIcons(QWidget* dialog);

}  // namespace vbm
