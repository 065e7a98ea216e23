// StartAtkBridge: the adaptor, atk_bridge_adaptor_init and the GLib loop in one source.
#include "AtkBridge.h"

#include "AtkAdaptor.h"
#include "GlibLoop.h"

#include <atk-bridge.h>

#include <cstdlib>
#include <cstring>

namespace {

class TAtkBridge : public TLoopSource {
public:
    explicit TAtkBridge(std::function<void()> wake)
        : FLoop(std::move(wake))
    {
    }
    ~TAtkBridge() override
    {
        if (FStarted)
            atk_bridge_adaptor_cleanup();
    }
    bool Start()
    {
        FStarted = atk_bridge_adaptor_init(nullptr, nullptr) == 0;
        return FStarted;
    }
    int BeforeWait(int timeoutMs) override { return FLoop.BeforeWait(timeoutMs); }
    bool AfterWait() override { return FLoop.AfterWait(); }
    bool Dispatch() override { return FLoop.Dispatch(); }

private:
    TGlibLoop FLoop;
    TAtkAdaptor FAdaptor;
    bool FStarted = false;
};

bool Set(const char* name)
{
    const char* v = std::getenv(name);
    return v && *v;
}

// The bridge's own messages while it looks for a bus that is not there are of no use to the
// program's user; its other messages pass.
void QuietLog(const gchar* domain, GLogLevelFlags level, const gchar* message, gpointer)
{
    if (level & (G_LOG_LEVEL_ERROR | G_LOG_LEVEL_CRITICAL))
        g_log_default_handler(domain, level, message, nullptr);
}

} // namespace

std::unique_ptr<TLoopSource> StartAtkBridge(std::function<void()> wake)
{
    // NO_AT_BRIDGE=1 turns it off, as for other programs of the desktop.
    const char* off = std::getenv("NO_AT_BRIDGE");
    if (off && std::strcmp(off, "1") == 0)
        return nullptr;
    // Without a session bus (nor an accessibility bus named directly) there is nobody to
    // listen; asking would start a bus of its own or print warnings.
    if (!Set("DBUS_SESSION_BUS_ADDRESS") && !Set("AT_SPI_BUS_ADDRESS"))
        return nullptr;
    auto bridge = std::make_unique<TAtkBridge>(std::move(wake));
    const gchar* domains[] = {"atk-bridge", "dbind", "Atspi", "GLib-GIO"};
    guint handlers[std::size(domains)];
    for (std::size_t i = 0; i < std::size(domains); ++i)
        handlers[i] = g_log_set_handler(domains[i], GLogLevelFlags(G_LOG_LEVEL_MASK), QuietLog, nullptr);
    bool started = bridge->Start();
    for (std::size_t i = 0; i < std::size(domains); ++i)
        g_log_remove_handler(domains[i], handlers[i]);
    if (!started)
        return nullptr;
    return bridge;
}
