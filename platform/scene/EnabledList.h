#pragma once

#include <vector>

#include "platform/scene/Component.h"

/// Running components, in the order they were added. Add one from its OnEnable; it drops out by itself when it stops
/// running.
template <class T>
class EnabledList {
public:
    void Add(T& component) {
        // A list that nobody walks must not grow for ever.
        if (_walkers == 0 && _entries.size() == _entries.capacity()) Sweep();
        _entries.push_back({&component, component._runningRound});
    }

    /// Calls `visit(component)`, which may add to the list or switch anything; what it adds waits for the next walk.
    template <class Visit>
    void ForEach(Visit&& visit) {
        if (_walkers == 0) Sweep();
        ++_walkers;
        const Walk walk{_walkers};
        for (size_t i = 0, count = _entries.size(); i < count; ++i) {
            if (T* component = _entries[i].Get()) visit(*component);
        }
    }

    /// Drops those for which `unwanted(component)` holds. Not during a walk.
    template <class Predicate>
    void RemoveIf(Predicate unwanted) {
        std::erase_if(_entries, [&](const Entry& entry) { return !entry.Get() || unwanted(*entry.Get()); });
    }

    bool IsEmpty() const {
        for (const Entry& entry : _entries) {
            if (entry.Get()) return false;
        }
        return true;
    }

private:
    struct Entry {
        Handle<T> component;
        uint32_t round;

        T* Get() const {
            T* alive = component;
            return alive && alive->_runningRound == round ? alive : nullptr;
        }
    };
    struct Walk {
        int& walkers;
        ~Walk() { --walkers; }
    };

    void Sweep() {
        RemoveIf([](const T&) { return false; });
    }

    std::vector<Entry> _entries;
    int _walkers = 0;
};
