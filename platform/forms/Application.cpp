// Sections: the application object; the message loop; hints; help; exception reports; the title.
#include "Application.h"

#include "Dialogs.h"
#include "HintController.h"
#include "PopupMenuWindow.h"
#include "platform/backends/DefaultBackend.h"
#include "platform/core/CodePage.h"
#include "platform/controls/DragObject.h"
#include "platform/controls/Help.h"
#include "platform/controls/IdleProcessing.h"
#include "platform/controls/Menus.h"
#include "platform/controls/MouseState.h"
#include "platform/controls/TimerQueue.h"
#include "platform/controls/WindowHost.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <unistd.h>

namespace {

TApplication* DefaultApplication()
{
    static TApplication instance;
    return &instance;
}

std::string BaseName(std::string path)
{
    auto slash = path.find_last_of('/');
    if (slash != std::string::npos)
        path.erase(0, slash + 1);
    auto dot = path.find_last_of('.');
    if (dot != std::string::npos && dot > 0)
        path.erase(dot);
    return path;
}

std::string ExecutableName()
{
    char buffer[4096];
    ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (n > 0)
        return BaseName(std::string(buffer, std::size_t(n)));
    // The first word of the command line, which is argv[0].
    std::ifstream cmdline("/proc/self/cmdline", std::ios::binary);
    std::string argv0;
    std::getline(cmdline, argv0, '\0');
    return BaseName(argv0);
}

}

TApplication* Application = DefaultApplication();

// ---------------------------------------------------------------------------------------------
// The application object

TApplication::TApplication(TComponent* AOwner)
    : TComponent(AOwner)
{
    // The controls layer's process-wide state is made first, so that it outlives an
    // application object that frees its forms at exit.
    (void)CurrentBackend();
    (void)TWindowHost::All();
    (void)MouseControl();
    (void)TDragManager::AnyDragging();
    (void)NextTimerDue();
    FHints = std::make_unique<THintController>(this);
    // F1 reaches whichever object is the application then.
    SetHelpHandler([](THelpContext context) { return Application && Application->HelpContext(context); });
    SetHelpKeywordHandler([](const std::string& keyword) { return Application && Application->HelpKeyword(keyword); });
}

TApplication::~TApplication()
{
    Destroying();
    FreeReleased();
    DestroyComponents();
    FMainForm = nullptr;
}

// A program that cannot get a screen cannot go on: as other toolkits do at start-up, the
// reason goes to stderr in one line and the program ends, with 2 for a misspelt WY_BACKEND
// or WY_CODEPAGE.
void TApplication::Initialize()
{
    try {
        (void)CodePage(); // WY_CODEPAGE is read now, before any text of the program exists
    } catch (const ECodePageName& e) {
        std::fprintf(stderr, "%s: %s\n", ExecutableName().c_str(), e.what());
        std::exit(2);
    }
    if (!CurrentBackend()) {
        try {
            SetBackend(CreateDefaultBackend());
        } catch (const EBackendName& e) {
            std::fprintf(stderr, "%s: %s\n", ExecutableName().c_str(), e.what());
            std::exit(2);
        } catch (const ENoDisplay& e) {
            std::fprintf(stderr, "%s: %s\n", ExecutableName().c_str(), e.what());
            std::exit(1);
        }
    }
    SetEventExceptionHandler([](const std::exception& e) { Application->HandleException(e); });
    SetInputObserver(FHints.get());
    TPopupMenu::SetPresenter(ShowPopupMenu);
}

void TApplication::RequireInitialized(const char* what) const
{
    if (!CurrentBackend())
        throw EInvalidOperation(std::string("Application->") + what
            + " before Application->Initialize(): there is no back-end to show forms on");
}

void TApplication::SetMainForm(TCustomForm* form)
{
    FMainForm = form;
}

void TApplication::Notification(TComponent* AComponent, TOperation Operation)
{
    TComponent::Notification(AComponent, Operation);
    if (Operation != opRemove)
        return;
    if (AComponent == FMainForm)
        FMainForm = nullptr;
    FReleased.erase(std::remove(FReleased.begin(), FReleased.end(), AComponent), FReleased.end());
}

void TApplication::QueueRelease(TComponent* component)
{
    if (!component || std::find(FReleased.begin(), FReleased.end(), component) != FReleased.end())
        return;
    FReleased.push_back(component);
    if (component->Owner() != this)
        FreeNotification(component);
}

void TApplication::FreeReleased()
{
    while (!FReleased.empty()) {
        TComponent* c = FReleased.front();
        FReleased.erase(FReleased.begin());
        delete c;
    }
}

// ---------------------------------------------------------------------------------------------
// The message loop

void TApplication::Run()
{
    RequireInitialized("Run");
    if (!FMainForm)
        return;
    FMainForm->Show();
    while (!FTerminated)
        HandleMessage();
}

void TApplication::Terminate()
{
    FTerminated = true;
    if (TBackend* b = CurrentBackend())
        b->Wake();
}

void TApplication::ProcessMessages()
{
    try {
        if (TBackend* b = CurrentBackend())
            while (b->ProcessEvents(false, 0)) {
            }
        FireDueTimers(TimerClock());
        FreeReleased();
        ProcessIdle();
    } catch (const std::exception& e) {
        HandleException(e);
    }
}

// Events and due timers first; with none, the idle work, and then a wait for the next event
// or timer, however long that is.
void TApplication::HandleMessage()
{
    try {
        TBackend* b = CurrentBackend();
        bool handled = b && b->ProcessEvents(false, 0);
        handled = FireDueTimers(TimerClock()) > 0 || handled;
        if (!handled && DoIdle() && !FTerminated && b) {
            handled = b->ProcessEvents(true, -1);
            handled = FireDueTimers(TimerClock()) > 0 || handled;
        }
        if (handled) {
            FreeReleased();
            ProcessIdle();
        }
    } catch (const std::exception& e) {
        HandleException(e);
    }
}

bool TApplication::DoIdle()
{
    FreeReleased();
    ProcessIdle();
    bool done = true;
    if (OnIdle)
        OnIdle(this, done);
    return done;
}

// ---------------------------------------------------------------------------------------------
// Hints

void TApplication::SetHintPause(int value)
{
    if (value < 0)
        throw EInvalidOperation("Application: HintPause " + std::to_string(value) + " is negative");
    FHintPause = value;
}

void TApplication::SetHintHidePause(int value)
{
    if (value < 0)
        throw EInvalidOperation("Application: HintHidePause " + std::to_string(value) + " is negative");
    FHintHidePause = value;
}

void TApplication::SetShowHint(bool value)
{
    FShowHint = value;
    if (!value)
        FHints->Cancel();
}

void TApplication::SetHint(const std::string& value)
{
    if (value == FHint)
        return;
    FHint = value;
    // Not while the application goes: the forms going take the pointer's control with them.
    if (OnHint && !ComponentState().Contains(csDestroying))
        OnHint(this);
}

void TApplication::CancelHint()
{
    FHints->Cancel();
}

THintWindow* TApplication::HintWindow() const
{
    return FHints->Window();
}

// ---------------------------------------------------------------------------------------------
// Help

// There is no help viewer to call afterwards, so CallHelp changes nothing.
bool TApplication::HelpContext(THelpContext Context)
{
    bool callHelp = true;
    return OnHelp && OnHelp(HELP_CONTEXT, Context, callHelp);
}

bool TApplication::HelpKeyword(const std::string& Keyword)
{
    bool callHelp = true;
    return OnHelp && OnHelp(HELP_COMMAND, reinterpret_cast<std::intptr_t>(Keyword.c_str()), callHelp);
}

// ---------------------------------------------------------------------------------------------
// Exception reports

std::string ExceptionReportText(const std::string& message)
{
    if (message.empty() || message.back() == '.')
        return message;
    return message + ".";
}

// A report that fails itself (no window could be made) goes to stderr, so the program
// still goes on.
void TApplication::HandleException(const std::exception& E)
{
    try {
        if (OnException)
            OnException(this, E);
        else
            ShowException(E);
    } catch (const std::exception& inner) {
        std::fprintf(stderr, "%s: %s (and the report failed: %s)\n", Title().c_str(), E.what(), inner.what());
    }
}

void TApplication::ShowException(const std::exception& E)
{
    MessageBox(ExceptionReportText(E.what()), Title(), MB_OK | MB_ICONSTOP);
}

int TApplication::MessageBox(const std::string& text, const std::string& caption, unsigned flags)
{
    return ::MessageBox(text, caption.empty() ? Title() : caption, flags);
}

// ---------------------------------------------------------------------------------------------
// The title

std::string TApplication::Title() const
{
    if (!FTitle.empty())
        return FTitle;
    return ExecutableName();
}
