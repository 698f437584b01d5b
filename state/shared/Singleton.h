#pragma once

#include "platform/scene/Scene.h"

/// A base for a component that is made on demand and of which a scene keeps only one. The game's managers are authored,
/// and use Single instead.
template <class T>
class Singleton : public Component {
public:
    static T& Instance() {
        Node& root = Scene::Current().Root();
        if (!_instance) _instance = root.GetInChildren<T>();
        if (!_instance) _instance = &root.AddChild(std::string(TypeName<T>())).template Add<T>();
        return *_instance;
    }

protected:
    void OnWake() override {
        if (!_instance) _instance = static_cast<T*>(this);
        if (_instance.Get() != this) node->Destroy();
    }

private:
    static inline Handle<T> _instance;
};
