#pragma once

#include <fmt/format.h>

#include <exception>
#include <functional>
#include <memory>
#include <string>

enum class LogType { Message, Warning, Error };

struct LogEntry {
    LogType type = LogType::Message;
    std::string message;
    /// The calls that led to the message; only errors have one.
    std::string stackTrace;
};

/// The process's log. It keeps nothing and prints nothing itself: whoever wants the messages listens.
class Log {
public:
    using Listener = std::function<void(const LogEntry&)>;
    /// The listener is called for as long as this is kept.
    using Hook = std::shared_ptr<Listener>;

    [[nodiscard]] static Hook Listen(Listener listener);
    static void Write(LogType type, std::string message);

    template <class... Args>
    static void Message(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogType::Message, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogType::Warning, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogType::Error, fmt::format(format, std::forward<Args>(args)...));
    }
};

/// Runs game code for the engine: what it throws ends that one call and is logged, and the game goes on.
template <class Action>
void Guarded(Action&& action) {
    try {
        action();
    } catch (const std::exception& error) {
        Log::Write(LogType::Error, error.what());
    }
}
