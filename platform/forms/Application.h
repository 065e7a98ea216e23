// TApplication: the program's application object: it creates and owns the forms, runs the
// message loop until the main form closes, and reports exceptions that leave event handlers.
#pragma once

#include "Form.h"
#include "platform/controls/Component.h"
#include "platform/core/Events.h"

#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

using TExceptionEvent = TEvent<void(TObject* Sender, const std::exception& E)>;
using TIdleEvent = TEvent<void(TObject* Sender, bool& Done)>;
// A help request: Command says what (HELP_CONTEXT: show the topic of context Data). Returns
// whether help was shown; CallHelp false means the handler took care of it.
using THelpEvent = TEvent<bool(std::uint16_t Command, std::intptr_t Data, bool& CallHelp)>;
constexpr std::uint16_t HELP_CONTEXT = 1;
// Data points to the keyword, a NUL-terminated string.
constexpr std::uint16_t HELP_COMMAND = 0x0102;

class THintController;
class THintWindow;

class TApplication : public TComponent {
public:
    explicit TApplication(TComponent* AOwner = nullptr);
    ~TApplication() override;

    std::string ClassName() const override { return "TApplication"; }

    // Chooses the back-end when none is set, routes exceptions from event dispatch to
    // HandleException and installs the popup-menu presenter. Without a back-end to run on
    // (WY_BACKEND names none, no display opens) it says why on stderr and ends the program.
    void Initialize();

    // Constructs a T owned by the application into `reference`; the first form created
    // becomes the main form. Before Initialize (no back-end set) it raises EInvalidOperation.
    template<typename T>
    void CreateForm(T*& reference)
    {
        static_assert(std::is_base_of_v<TComponent, T>, "CreateForm makes components");
        RequireInitialized("CreateForm");
        reference = nullptr;
        T* instance = new T(this);
        reference = instance;
        if constexpr (std::is_base_of_v<TCustomForm, T>) {
            if (!FMainForm)
                SetMainForm(instance);
            instance->AfterConstruction();
        }
    }

    TCustomForm* MainForm() const { return FMainForm; }

    // Shows the main form and handles messages until Terminate. Without a main form it
    // returns at once; before Initialize it raises EInvalidOperation.
    void Run();
    void Terminate();
    bool Terminated() const { return FTerminated; }
    // Handles every pending event and paints, without waiting and without OnIdle.
    void ProcessMessages();
    // Handles pending events; when there were none, idles (OnIdle) and waits for the next.
    void HandleMessage();

    // The message boxes' caption; by default the name of the program's executable.
    std::string Title() const;
    void SetTitle(const std::string& value) { FTitle = value; }

    // OnException when assigned, else ShowException.
    void HandleException(const std::exception& E);
    // A message box with an error icon: the title as caption, the message as text.
    void ShowException(const std::exception& E);
    // Dialogs' MessageBox with this application's title when `caption` is empty.
    int MessageBox(const std::string& text, const std::string& caption, unsigned flags);

    // Asks OnHelp for the topic of `Context` (F1 on a control with a help context comes
    // here). There is no help viewer of the platform's own, so without a handler that shows
    // the topic the answer is false.
    bool HelpContext(THelpContext Context);
    // The same for a keyword (HELP_COMMAND; F1 on a control whose HelpType is htKeyword).
    bool HelpKeyword(const std::string& Keyword);

    // Hints: a control's hint shows HintPause milliseconds after the pointer came to it, for
    // HintHidePause milliseconds (see THintController). ShowHint off shows none. Negative
    // times raise EInvalidOperation.
    int HintPause() const { return FHintPause; }
    void SetHintPause(int value);
    int HintHidePause() const { return FHintHidePause; }
    void SetHintHidePause(int value);
    bool ShowHint() const { return FShowHint; }
    void SetShowHint(bool value);
    // The long part of the hint of the control under the pointer ("" over none); OnHint
    // follows each change.
    const std::string& Hint() const { return FHint; }
    void SetHint(const std::string& value);
    // Hides the hint showing; the control under the pointer shows it again only once the
    // pointer has been elsewhere.
    void CancelHint();
    // The hint window, shown while a hint is; nullptr before the first.
    THintWindow* HintWindow() const;

    TNotifyEvent OnHint;
    TExceptionEvent OnException;
    THelpEvent OnHelp;
    // Runs when the loop has nothing to do; leaving Done false keeps the loop from waiting.
    TIdleEvent OnIdle;

    // Queued by TCustomForm::Release; freed at the next turn of the loop.
    void QueueRelease(TComponent* component);

protected:
    void Notification(TComponent* AComponent, TOperation Operation) override;

private:
    // Raises EInvalidOperation naming `what` while no back-end is set.
    void RequireInitialized(const char* what) const;
    void SetMainForm(TCustomForm* form);
    bool DoIdle();
    void FreeReleased();

    TCustomForm* FMainForm = nullptr;
    bool FTerminated = false;
    std::string FTitle;
    std::vector<TComponent*> FReleased;
    int FHintPause = 500;
    int FHintHidePause = 2500;
    bool FShowHint = true;
    std::string FHint;
    std::unique_ptr<THintController> FHints;
};

// The message text of an exception report: a full stop is added unless there is one.
std::string ExceptionReportText(const std::string& message);

// The application object of the program. Tests may point it at an instance of their own.
extern TApplication* Application;
