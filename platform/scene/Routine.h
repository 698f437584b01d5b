#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "platform/scene/Time.h"

/// What a routine waits for: asked once a frame, from the next frame on, whether the wait is over.
struct Waiting {
    std::function<bool(const Frame&)> isOver;
};

Waiting NextFrame();
/// Seconds of scaled time.
Waiting Wait(float seconds);
Waiting WaitReal(float seconds);

/// Work that spans frames: a coroutine that `co_await`s the waits above, or another routine. Component::Run starts one.
/// Give it its parameters by value, since it outlives the call.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Waiting waiting;
        std::unique_ptr<Routine> inner;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        std::suspend_always await_transform(Waiting wait) {
            waiting = std::move(wait);
            return {};
        }
        std::suspend_always await_transform(Routine routine) {
            inner = std::make_unique<Routine>(std::move(routine));
            return {};
        }
    };

    Routine(Routine&& other) noexcept : _coroutine(std::exchange(other._coroutine, {})) {}
    ~Routine() {
        if (_coroutine) _coroutine.destroy();
    }

    /// Runs on to the next wait if the present one is over. False once it has ended.
    bool Advance(const Frame& frame);

private:
    explicit Routine(std::coroutine_handle<promise_type> coroutine) : _coroutine(coroutine) {}

    std::coroutine_handle<promise_type> _coroutine;
};
