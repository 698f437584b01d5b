#pragma once

#include "platform/core/Log.h"
#include "platform/scene/Handle.h"

/// What Instance() logs when there is none.
enum class WhenMissing { Error, Warning, Silent };

/// Gives a component class a static slot: `class Bag : public Component, public Single<Bag>`. The component takes the
/// slot just before it wakes, and the slot empties when the component or its scene goes.
template <class T, WhenMissing Missing = WhenMissing::Error>
class Single {
public:
    static Handle<T> Instance() {
        if (Missing != WhenMissing::Silent && !_instance) {
            Log::Write(Missing == WhenMissing::Error ? LogType::Error : LogType::Warning,
                       fmt::format("[{}] error!", WithoutScope(TypeName<T>())));
        }
        return _instance;
    }
    /// For code that can do without one: nothing is logged.
    static T* InstanceIfAny() { return _instance; }

    static void ClaimInstanceSlot(T* component) { _instance = component; }

private:
    static inline Handle<T> _instance;
};
