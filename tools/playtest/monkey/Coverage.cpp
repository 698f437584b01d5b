/*
 * Keeps count of which bound methods have been pressed and which events have been seen. A survey
 * enters the methods of a scene at zero, presses raise them, and the report splits them into
 * pressed and unpressed. Events that last over several looks are counted once, when they begin.
 */
#include "tools/playtest/monkey/Coverage.h"

#include "level/screen/GameUI.h"
#include "platform/scene/Scene.h"
#include "platform/ui/pointer/PointerHandler.h"
#include "platform/ui/widgets/ScrollList.h"
#include "state/player/Provider.h"
#include "tools/playtest/minigames/MiniGameSteps.h"

namespace {

std::string MethodOf(const std::string& call) {
    // Drops the arguments, so that buttons differing only in these share a count. A call without a
    // bracket is kept whole.
    return call.substr(0, call.find('('));
}

}  // namespace

void Coverage::Survey(Scene& scene) {
    scene.Root().ForEachNode([&](const Node& node) {
        const auto* handler = node.Get<PointerHandler>();
        if (!handler || node.Get<ScrollList>()) return;
        // Leaves a count that is already there, so a later survey loses no presses.
        for (const std::string& call : handler->Calls()) _presses.try_emplace(MethodOf(call));
    });
}

void Coverage::CountPress(const Json& control) {
    for (const Json& call : control.at("calls")) ++_presses[MethodOf(call)];
}

int Coverage::PressesOfKind(const Json& control) const {
    const Json& calls = control.at("calls");
    // The first call stands for the whole control.
    const auto found = calls.empty() ? _presses.end() : _presses.find(MethodOf(calls.front()));
    return found == _presses.end() ? 0 : found->second;
}

void Coverage::LookForEvents() {
    const GameUI& ui = *Provider::Instance()->gameUI;
    CountOnset("levels won", ui.victoryPanel->IsActive());
    CountOnset("levels lost", ui.losePanel->IsActive());
    for (int index = 0; index < MiniGameIndex::Count; ++index) {
        const MiniGames::GameEngine& engine = MiniGameEngine(index);
        CountOnset(engine.node->name + " runs", engine.isPlayed);
    }
}

void Coverage::CountOnset(const std::string& event, bool isSo) {
    if (!isSo) {
        // Forgets it once it is over, so that its next beginning counts again.
        _lasting.erase(event);
    } else if (_lasting.insert(event).second) {
        CountEvent(event);
    }
}

Json Coverage::Report() const {
    std::vector<std::string> unpressed;
    for (const auto& [method, presses] : _presses) {
        if (presses == 0) unpressed.push_back(method);
    }
    return {{"bound", _presses.size()},
            {"pressed", _presses.size() - unpressed.size()},
            {"unpressed", unpressed},
            {"seen", _events}};
}
