/*
 * Hands each entry to the listeners whose hooks are still held: the list has only weak pointers,
 * so letting go of the hook ends the listening.
 */
#include "platform/core/Log.h"

#include <execinfo.h>

#include <cstdlib>
#include <vector>

namespace {

std::vector<std::weak_ptr<Log::Listener>> listeners;

std::string StackTrace() {
    constexpr int kDepth = 12;
    void* frames[kDepth];
    const int count = backtrace(frames, kDepth);
    const std::unique_ptr<char*, void (*)(void*)> names(backtrace_symbols(frames, count), std::free);
    // Skips the first name, which is the frame of StackTrace itself.
    return names ? fmt::to_string(fmt::join(names.get() + 1, names.get() + count, "\n")) : "";
}

}  // namespace

Log::Hook Log::Listen(Listener listener) {
    std::erase_if(listeners, [](const auto& weak) { return weak.expired(); });
    Hook hook = std::make_shared<Listener>(std::move(listener));
    listeners.push_back(hook);
    return hook;
}

void Log::Write(LogType type, std::string message) {
    const LogEntry entry{type, std::move(message), type == LogType::Error ? StackTrace() : ""};
    // A copy, since a listener may add another.
    for (const auto& weak : std::vector(listeners)) {
        // The locked hook keeps the listener alive during its call, even if the call lets go of
        // the owner's hook.
        if (const Hook hook = weak.lock()) (*hook)(entry);
    }
}
