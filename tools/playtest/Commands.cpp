/*
 * Turns lines of text into calls on the running game. The first word of a line picks an entry from
 * one of two tables, and the rest goes to that entry as its argument. Queries return a Json value,
 * while actions return nothing and are answered with null. Errors travel as exceptions up to
 * AnswerCommands, which reports them in the answer and goes on with the next line.
 */
#include "tools/playtest/Commands.h"

#include <fmt/format.h>

#include <iostream>
#include <map>
#include <sstream>

#include "platform/core/Strings.h"
#include "tools/playtest/Audit.h"
#include "tools/playtest/Controls.h"
#include "tools/playtest/Inspect.h"
#include "tools/playtest/Playtest.h"

namespace {

using Text = const std::string&;

/// Does something to the game, given the rest of the line.
using Action = void (*)(Playtest& game, Text rest);
/// Tells something about the game.
using Query = Json (*)(Playtest& game, Text rest);

// Reads exactly Count numbers. For "X Y", the text "3 4" gives 3 and 4, while "3", "3 4 5" and "3
// 4x" throw.
template <size_t Count>
std::array<double, Count> Numbers(Text text, const char* form) {
    std::array<double, Count> numbers{};
    std::istringstream stream(text);
    for (double& number : numbers) stream >> number;
    // Failure is tested first, because skipping space at the end of the text can itself set the
    // fail bit; after that only eof() counts.
    if (stream.fail() || !(stream >> std::ws).eof()) throw PlaytestError(fmt::format("expected {}", form));
    return numbers;
}

double Seconds(Text text) {
    const double seconds = Numbers<1>(text, "SECONDS")[0];
    if (seconds < 0) throw PlaytestError("time does not run backwards");
    return seconds;
}

Vec2 Point(Text text) {
    const auto [x, y] = Numbers<2>(text, "X Y");
    return Vec2(x, y);
}

void Pick(Playtest& game, Text rest) {
    // Only the text up to the first space is read, so "3 HubUI" picks position 3. Positions count
    // from 0 in the list as it is now, not as it was last printed.
    const auto index = ParseNumber<size_t>(rest.substr(0, rest.find(' ')));
    if (!index) throw PlaytestError("expected a position in the list of controls");
    PressControlAt(game, *index);
}

void Drag(Playtest& game, Text rest) {
    const auto [x, y, toX, toY] = Numbers<4>(rest, "X Y X Y");
    game.Drag(Vec2(x, y), Vec2(toX, toY));
}

void Wheel(Playtest& game, Text rest) {
    const auto [x, y, notches] = Numbers<3>(rest, "X Y NOTCHES");
    game.Wheel(Vec2(x, y), static_cast<float>(notches));
}

const std::map<std::string, Action> kActions = {
    {"wait", [](Playtest& game, Text rest) { game.Wait(Seconds(rest)); }},
    {"lag", [](Playtest& game, Text rest) { game.Lag(Seconds(rest)); }},
    {"suspend", [](Playtest& game, Text rest) { game.Suspend(Seconds(rest)); }},
    {"restart", [](Playtest& game, Text rest) { game.Restart(rest.empty() ? 0 : Seconds(rest)); }},
    {"press", PressControl},
    {"pick", Pick},
    {"tap", [](Playtest& game, Text rest) { game.Tap(Point(rest)); }},
    {"down", [](Playtest& game, Text rest) { game.Down(Point(rest)); }},
    {"move", [](Playtest& game, Text rest) { game.Move(Point(rest)); }},
    {"up", [](Playtest& game, Text rest) { game.Up(Point(rest)); }},
    {"drag", Drag},
    {"wheel", Wheel},
    {"key", [](Playtest& game, Text rest) { game.PressKey(rest); }},
    {"hold", [](Playtest& game, Text rest) { game.HoldKey(rest); }},
    {"release", [](Playtest& game, Text rest) { game.ReleaseKey(rest); }},
    {"type", [](Playtest& game, Text rest) { game.Type(rest); }},
    {"link", [](Playtest& game, Text rest) { game.OpenLink(rest); }},
    {"shot", [](Playtest& game, Text rest) { game.Shot(rest); }},
};

// "call" belongs here although it may change the game, because its result is the answer.
const std::map<std::string, Query> kQueries = {
    {"controls", [](Playtest&, Text) { return ListControls(); }},
    {"texts", [](Playtest&, Text) { return ListTexts(); }},
    {"audit", [](Playtest&, Text) { return AuditScreen(); }},
    {"node", [](Playtest& game, Text rest) { return DescribeNode(game.NodeAt(rest)); }},
    {"get", [](Playtest& game, Text rest) { return game.Get(rest); }},
    {"call", [](Playtest& game, Text rest) { return game.Invoke(rest); }},
    {"log", [](Playtest& game, Text) { return game.TakeLog(); }},
    {"links", [](Playtest& game, Text) { return Json(game.GetDevice().host.openedUrls); }},
};

}  // namespace

Json ExecuteCommand(Playtest& game, const std::string& line) {
    std::istringstream stream(line);
    std::string name;
    std::string rest;
    // Stopping at '\r' drops the end of a Windows line: "wait 2\r" gives "wait" and "2". Without
    // an argument, rest stays empty.
    std::getline(stream >> name >> std::ws, rest, '\r');
    // Text to type keeps its trailing spaces; the leading ones are already gone.
    if (name != "type") rest = std::string(Trim(rest));

    if (const auto query = kQueries.find(name); query != kQueries.end()) return query->second(game, rest);
    const auto action = kActions.find(name);
    if (action == kActions.end()) throw PlaytestError(fmt::format("unknown command \"{}\"", name));
    action->second(game, rest);
    return nullptr;
}

void AnswerCommands(Playtest& game) {
    // The state of the game is tested before reading, so that a game that has quit does not wait
    // for one more line.
    for (std::string line; game.IsRunning() && !game.HasQuit() && std::getline(std::cin, line);) {
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        std::string answer;
        try {
            answer = R"("ok": true, "value": )" + ToLine(ExecuteCommand(game, line));
        } catch (const std::exception& error) {
            answer = R"("ok": false, "error": )" + ToLine(error.what());
        }
        // The flush lets a program at the other end of a pipe read this answer before it sends its
        // next line.
        std::cout << "{" << answer << "}" << std::endl;
    }
}
