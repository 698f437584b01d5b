/*
 * A component for scene tests that turns each lifecycle callback into a line of text such as "A
 * wake", so that a test can compare the exact order of events. The lines of all probes go into one
 * static list, which outlives any scene and must be emptied between tests. The described fields
 * and methods let scene data set up a probe and call it by name.
 */
#pragma once

#include "platform/scene/Event.h"
#include "platform/scene/Single.h"
#include "platform/scene/Template.h"

/// A component that writes down what the scene does to it.
class Probe : public Component, public Single<Probe> {
public:
    enum class Mood { Calm, VeryAngry };
    struct Step {
        int cost = 0;
        Handle<Node> place;

        DESCRIBE(Step, FIELDS(cost, place))
    };

    static inline std::vector<std::string> story;

    int number = 0;
    std::string text;
    Color color;
    Mood mood = Mood::Calm;
    Handle<Probe> other;
    std::vector<Handle<Node>> nodes;
    std::vector<Step> steps;
    Template<Probe> spawn;
    Event event;
    std::function<void()> onFrame;

    int Add(int amount) { return number += amount; }
    void Ping() { Note("ping"); }
    void Note(std::string_view what) const { story.push_back(node->name + " " + std::string(what)); }

    DESCRIBE(Probe, FIELDS(number, text, color, mood, other, nodes, steps, spawn, event), METHODS(Add, Ping))

private:
    void OnWake() override { Note("wake"); }
    void OnEnable() override { Note("on"); }
    void OnDisable() override { Note("off"); }
    void OnStart() override { Note("start"); }
    void OnDestroy() override { Note("destroy"); }
    void OnFrame(const Frame&) override {
        Note("step");
        // Runs after the note, so "step" is on record even when the hook fails.
        if (onFrame) onFrame();
    }
};
