/*
 * Runs the game in-process and turns a test's steps into input events and simulated frames. Start
 * builds a Session that owns the device, the game loop and, once something is drawn, the renderer;
 * Close destroys it, while the options and the profile folder live on for the next Start. Waits,
 * steps and input end in RunFrames, which calls the virtual RunFrame, where the clock moves before
 * the game does. Running gives access to the session and throws when there is none.
 */
#include "tools/playtest/Playtest.h"

#include <chrono>
#include <fstream>
#include <thread>

#include "platform/core/Random.h"
#include "platform/desktop/GlSurface.h"
#include "platform/device/GameLoop.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Rect.h"
#include "tools/playtest/Commands.h"
#include "tools/playtest/Controls.h"
#include "tools/playtest/Inspect.h"

namespace {

constexpr int kDragFrames = 8;
constexpr double kSlowFrameSeconds = 0.1;
/// Looking through the controls costs more than a frame does.
constexpr int kFramesBetweenLooks = 6;

Key KeyNamed(const std::string& name) {
    return Decode<Key>(name);
}

// Tool points count y down from the top, the game's input counts it up from the bottom: on a
// screen 1280 high, y = 100 becomes 1180.
Vec2 FromBottom(Vec2 point) {
    return {point.x, Screen::Size().y - point.y};
}

/// A window's file has no canvas of its own, and alone it would not show.
void GiveCanvasIfLacking(Node& root) {
    if (root.Get<Rect>() && !root.Get<Canvas>()) root.Add<Canvas>();
}

}  // namespace

/// One run of the game, from start to close.
struct Playtest::Session {
    Session(const DeviceOptions& options, const Data& scene) : device(options), game(scene) {}

    // Members are destroyed in reverse, so the renderer goes before its framebuffer, and the game
    // before the device it runs on.
    SimulatedDevice device;
    GameLoop game;
    double away = 0;
    std::optional<gl::Framebuffer> screen;
    std::optional<Renderer> renderer;
};

Playtest::Playtest(PlaytestOptions options) : options(std::move(options)) {
    // The session is declared after the hook and the lists, so it is destroyed first, and what the
    // game logs while it closes still has somewhere to go.
    _logHook = Log::Listen([this](const LogEntry& entry) {
        _log.push_back({{"type", NameOf(entry.type)}, {"message", entry.message}});
        if (entry.type == LogType::Error) _errors.push_back(entry.message);
    });
}

Playtest::~Playtest() = default;

void Playtest::Start() {
    // The old session has to go first: make_unique would otherwise build the new game while the
    // old one still lived.
    Close();
    // Called for its side effect: it fills options.profile, which the Session takes with the other
    // options.
    Profile();
    Random::Seed(options.seed);
    Screen::Resize(options.size.x, options.size.y);
    _session =
        std::make_unique<Session>(options, options.scene.empty() ? GameLoop::kRootScene : SceneSource(options.scene));
    GiveCanvasIfLacking(GetScene().Root());
}

void Playtest::Close() {
    if (_session) options.now = _session->device.clock.UtcNow();
    _session.reset();
}

void Playtest::Restart(double secondsLater) {
    Close();
    options.now = options.now + secondsLater;
    Start();
}

bool Playtest::HasQuit() {
    return IsRunning() && Device::Current().IsQuitting();
}

Scene& Playtest::GetScene() {
    return Running().game.GetScene();
}

SimulatedDevice& Playtest::GetDevice() {
    return Running().device;
}

Json Playtest::Execute(const std::string& line) {
    return ExecuteCommand(*this, line);
}

void Playtest::Step(int frames) {
    RunFrames(frames, kFrameSeconds);
}

void Playtest::RunFrame(double seconds) {
    Session& session = Running();
    session.device.clock.Advance(seconds);
    // The suspended time is handed over once and set back to 0, so the frames after it see none.
    session.game.RunFrame(seconds, std::exchange(session.away, 0));
}

void Playtest::Wait(double seconds) {
    RunFor(seconds, kFrameSeconds);
}

void Playtest::Lag(double seconds) {
    RunFor(seconds, kSlowFrameSeconds);
}

void Playtest::RunFrames(int frames, double secondsEach) {
    Session& session = Running();
    for (int i = 0; i < frames && !HasQuit(); ++i) {
        // While a request is under way the frames last as long as they claim, or the simulated
        // clock would run far ahead of the reply.
        if (session.device.http.IsBusy()) std::this_thread::sleep_for(std::chrono::duration<double>(secondsEach));
        RunFrame(secondsEach);
    }
}

void Playtest::RunFor(double seconds, double secondsAFrame) {
    // 0.4 s at 1/60 s a frame gives 24 frames; 0.001 s rounds to 0 but still runs one, and zero or
    // less runs none. The limit is tested as a double, because casting a value too large for int
    // is undefined.
    const double frames = std::round(seconds / secondsAFrame);
    if (frames > std::numeric_limits<int>::max()) throw PlaytestError("that is too long to wait; suspend instead");
    RunFrames(seconds > 0 ? std::max(1, static_cast<int>(frames)) : 0, secondsAFrame);
}

void Playtest::WaitUntil(const std::function<bool()>& condition, double limit, const std::string& what) {
    // The condition is tried before any frame runs. Time is counted here rather than read from the
    // clock, so the loop ends even after the game has quit and Step runs nothing.
    for (double waited = 0; !condition(); waited += kFramesBetweenLooks * kFrameSeconds) {
        if (waited >= limit) throw PlaytestError(fmt::format("waited {} s in vain for {}", limit, what));
        Step(kFramesBetweenLooks);
    }
}

void Playtest::Suspend(double seconds) {
    Running().device.clock.Advance(seconds);
    Running().away += seconds;
    Step();
}

void Playtest::Down(Vec2 point) {
    Post({.type = InputEvent::Type::PointerDown, .position = FromBottom(point)});
}

void Playtest::Move(Vec2 point) {
    Post({.type = InputEvent::Type::PointerMove, .position = FromBottom(point)});
}

void Playtest::Up(Vec2 point) {
    Post({.type = InputEvent::Type::PointerUp, .position = FromBottom(point)});
}

void Playtest::Tap(Vec2 point) {
    Down(point);
    Up(point);
}

void Playtest::Drag(Vec2 from, Vec2 to) {
    Down(from);
    // The moves go by eighths and the last one lands on `to`, so the release happens where the
    // pointer already is. With the press and the release a drag takes ten frames.
    for (int frame = 1; frame <= kDragFrames; ++frame) Move(Lerp(from, to, static_cast<float>(frame) / kDragFrames));
    Up(to);
}

void Playtest::Wheel(Vec2 point, float notches) {
    Post({.type = InputEvent::Type::Wheel, .position = FromBottom(point), .wheel = notches});
}

void Playtest::PressKey(const std::string& name) {
    HoldKey(name);
    ReleaseKey(name);
}

void Playtest::HoldKey(const std::string& name) {
    Post({.type = InputEvent::Type::KeyDown, .key = KeyNamed(name)});
}

void Playtest::ReleaseKey(const std::string& name) {
    Post({.type = InputEvent::Type::KeyUp, .key = KeyNamed(name)});
}

void Playtest::Type(const std::string& text) {
    Post({.type = InputEvent::Type::Text, .text = text});
}

void Playtest::OpenLink(const std::string& url) {
    Running();
    if (const auto& listener = Device::Current().onDeepLink) Guarded([&] { listener(url); });
    Step();
}

void Playtest::Press(const std::string& control) {
    Execute("press " + control);
}

bool Playtest::CanPress(const std::string& control) {
    return CanReachControl(control);
}

void Playtest::WaitAndPress(const std::string& control, double limit) {
    WaitUntil([&] { return CanPress(control); }, limit, control);
    Press(control);
}

Json Playtest::Get(const std::string& field) {
    return ReadField(GetScene(), field);
}

Json Playtest::Invoke(const std::string& call) {
    Json result = CallMethod(GetScene(), call);
    Device::Current().EndFrame();
    return result;
}

Node& Playtest::NodeAt(const std::string& path) {
    return FindNode(GetScene(), path);
}

bool Playtest::IsActive(const std::string& path) {
    return NodeAt(path).IsActive();
}

std::vector<std::string> Playtest::Texts() {
    std::vector<std::string> texts;
    for (const Json& text : Execute("texts")) texts.push_back(text.at("text"));
    return texts;
}

bool Playtest::Shows(const std::string& text) {
    return std::ranges::any_of(Texts(), [&](const std::string& shown) { return shown.find(text) != shown.npos; });
}

std::string Playtest::TextAt(const std::string& path) {
    for (const Json& text : Execute("texts")) {
        if (PathEndsWith(text.at("path").get<std::string>(), path)) return text.at("text");
    }
    throw PlaytestError(fmt::format("no text shows at \"{}\"", path));
}

Renderer& Playtest::GetRenderer() {
    Session& session = Running();
    // The context has to be open before the framebuffer and renderer are made. Both are kept for
    // the rest of the session, but the target is bound again at each call.
    if (!session.renderer) {
        GlSurface::OpenOffscreen();
        session.screen.emplace(Screen::Size());
        session.renderer.emplace();
    }
    session.screen->Bind();
    return *session.renderer;
}

Renderer& Playtest::Draw() {
    Renderer& renderer = GetRenderer();
    renderer.Draw(GetScene());
    return renderer;
}

void Playtest::Shot(const std::string& file) {
    if (Time::CurrentFrame().number == 0) Step();
    const std::string png = Draw().ReadPixels().ToPng();
    // The flush forces the bytes out, so a full disk fails here and not unseen in the destructor.
    if (!(std::ofstream(file, std::ios::binary) << png << std::flush)) throw PlaytestError("cannot write " + file);
}

Json Playtest::TakeLog() {
    return std::exchange(_log, Json::array());
}

std::vector<std::string> Playtest::TakeErrors() {
    return std::exchange(_errors, {});
}

const std::string& Playtest::Profile() {
    // The path stays in options, so restarts find the same folder. Clearing options.profile brings
    // a new one at the next call.
    if (options.profile.empty()) options.profile = _temporaryProfile.emplace().Path();
    return options.profile;
}

Playtest::Session& Playtest::Running() {
    if (!_session) throw PlaytestError("the game is not running");
    return *_session;
}

void Playtest::Post(InputEvent event) {
    Input::Post(std::move(event));
    Step();
}
