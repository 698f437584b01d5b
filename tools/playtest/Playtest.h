#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/scene/Input.h"
#include "platform/scene/Scene.h"
#include "tools/playtest/Json.h"
#include "tools/playtest/PlaytestOptions.h"

class Renderer;

/// A step of a play-test that could not be taken.
struct PlaytestError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// Plays the real game on the real data, with no window and a simulated clock. Points are pixels from the top left.
/// Input advances the frames it needs. A step that cannot be taken throws.
class Playtest {
public:
    static constexpr double kFrameSeconds = 1.0 / 60;
    static constexpr double kPatienceSeconds = 30;

    explicit Playtest(PlaytestOptions options = {});
    virtual ~Playtest();

    /// Read by each Start.
    PlaytestOptions options;

    /// Loads the game; no frame has run yet.
    void Start();
    /// Ends the game as closing its window does, and leaves `options.now` at that moment.
    void Close();
    /// Closes the game and starts it again on the same profile, that much later.
    void Restart(double secondsLater = 0);
    bool IsRunning() const { return _session != nullptr; }
    bool HasQuit();

    Scene& GetScene();
    SimulatedDevice& GetDevice();

    /// Runs one line of the command language and returns its value.
    Json Execute(const std::string& line);

    void Step(int frames = 1);
    void Wait(double seconds);
    /// Runs frames until the condition holds. `what` names it in the error.
    void WaitUntil(const std::function<bool()>& condition, double limit = kPatienceSeconds,
                   const std::string& what = "the condition");
    /// Waits as a slow device does, in frames of a tenth of a second.
    void Lag(double seconds);
    void Suspend(double seconds);

    void Down(Vec2 point);
    void Move(Vec2 point);
    void Up(Vec2 point);
    void Tap(Vec2 point);
    void Drag(Vec2 from, Vec2 to);
    void Wheel(Vec2 point, float notches);
    void PressKey(const std::string& name);
    void HoldKey(const std::string& name);
    void ReleaseKey(const std::string& name);
    void Type(const std::string& text);
    void OpenLink(const std::string& url);

    /// Taps the control bound to "Class.Method", to "Class.Method(arguments)", or at that path.
    void Press(const std::string& control);
    bool CanPress(const std::string& control);
    /// Waits until a finger can reach the control, then taps it.
    void WaitAndPress(const std::string& control, double limit = kPatienceSeconds);

    /// "Bag.gold", "BD.worlds[2].bestSector", "Window/Claim > Button.interactable"
    Json Get(const std::string& field);
    /// "HubShopPanel.BuyGold(0)", with no finger.
    Json Invoke(const std::string& call);
    /// The object at a path from a root, or the first whose path ends that way, active ones first.
    Node& NodeAt(const std::string& path);
    bool IsActive(const std::string& path);
    /// The visible texts, without markup.
    std::vector<std::string> Texts();
    /// Whether any visible text contains this.
    bool Shows(const std::string& text);
    /// The visible text at a path that ends that way.
    std::string TextAt(const std::string& path);

    /// Draws the frame as it stands into an off-screen target, which stays bound.
    Renderer& Draw();
    /// The same renderer, with that target bound, and nothing drawn.
    Renderer& GetRenderer();
    void Shot(const std::string& file);

    /// The messages since the last call, as [{"type", "message"}].
    Json TakeLog();
    /// The errors logged since the last call, whatever TakeLog has taken.
    std::vector<std::string> TakeErrors();

protected:
    /// The player's folder, which lasts through restarts.
    const std::string& Profile();
    /// Every frame goes through here, whatever has asked for it.
    virtual void RunFrame(double seconds);

private:
    struct Session;

    Session& Running();
    void RunFrames(int frames, double secondsEach);
    void RunFor(double seconds, double secondsAFrame);
    void Post(InputEvent event);

    std::optional<TemporaryFolder> _temporaryProfile;
    Json _log = Json::array();
    std::vector<std::string> _errors;
    Log::Hook _logHook;
    std::unique_ptr<Session> _session;
};
