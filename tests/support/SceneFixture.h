#pragma once

#include <gmock/gmock.h>

#include "platform/core/Random.h"
#include "platform/data/Assets.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Screen.h"
#include "tests/support/LogWatcher.h"

/// A test on a small scene written in the test itself. Assets::Define adds files for it to use.
class SceneFixture : public testing::Test {
protected:
    static constexpr float kFrame = 1.f / 60;

    SceneFixture() {
        Random::Seed(1);
        Screen::Resize(720, 1280);
    }
    ~SceneFixture() override {
        scene.reset();
        Assets::Forget();
    }

    /// Starts a new scene whose root is the node that `yaml` describes.
    void Load(std::string_view yaml) {
        scene.emplace();
        scene->Load(Data::Parse(yaml, "test"));
    }

    void Step(int frames = 1, float seconds = kFrame) {
        for (int i = 0; i < frames; ++i) scene->Step(seconds);
    }
    void RunFor(float seconds) { Step(static_cast<int>(std::lround(seconds / kFrame))); }

    Node& At(std::string_view path) const { return scene->Root().At(path); }
    template <class T>
    T& At(std::string_view path) const {
        return scene->Root().At<T>(path);
    }

    LogWatcher log;
    std::optional<Scene> scene{std::in_place};
};
