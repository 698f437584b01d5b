/*
 * Plays the whole game as one simulated person and reports how far he got and how long it took.
 * Each world is tried until it is won or his patience ends, and before each try he collects gifts,
 * dresses and perhaps shops in the hub. His time is split into sittings that start at fixed
 * intervals on the game's clock, and the time between them is skipped by a restart. The helpers
 * share one person, one diary and one view of the hub.
 */
#include "state/database/Indices.h"
#include "tools/playtest/campaign/Collector.h"
#include "tools/playtest/campaign/LevelPlayer.h"
#include "tools/playtest/campaign/Outfitter.h"
#include "tools/playtest/campaign/Person.h"
#include "tools/playtest/campaign/Shopper.h"
#include "tools/playtest/runs/Run.h"

namespace {

constexpr double kHour = 3600;
constexpr int kSittingsPerDay = 3;
// From the start of one sitting to the start of the next: 86400 / 3 = 28800 seconds, or 8 hours.
constexpr double kSecondsBetweenSittings = 24 * kHour / kSittingsPerDay;
/// He begins no run after this much of a sitting.
constexpr double kSittingSeconds = 15 * 60;
/// So that no two sittings draw the same numbers.
constexpr uint32_t kSeedStride = 1000;

std::string IdentOf(int world) {
    // Both parts count from 0 and the name from 1, so the first campaign world is "Level1_1" and
    // the first of the next region "Level2_1".
    const auto [region, level] = std::div(world - WorldIndex::FirstCampaign, WorldIndex::kLevelsPerRegion);
    return fmt::format("Level{}_{}", region + 1, level + 1);
}

/// Plays from a fresh profile until the last castle falls or a level wears the player's patience out.
class Campaign {
public:
    explicit Campaign(const RunRequest& request) : _game(request.options), _person(_game, request.habits) {}

    Json Play() {
        Json problems = Json::array();
        // A failed step ends the campaign but not the report, which then tells what was reached
        // before it.
        try {
            PlayLevels();
        } catch (const PlaytestError& error) {
            problems.push_back(error.what());
        }
        for (const std::string& error : _game.TakeErrors()) problems.push_back(error);
        // The current sitting is added here because _secondsPlayed holds only those before it.
        // Hours are rounded to hundredths: 5430 seconds give 1.51.
        return {{"won", _diary.Has(Diary::kEndGame)},
                {"days", _diary.day},
                {"hours", std::round((_secondsPlayed + SecondsOfSitting()) / kHour * 100) / 100},
                {"levels", _diary.Levels()},
                {"reached", _diary.Milestones()},
                {"problems", problems}};
    }

private:
    void PlayLevels() {
        _game.Start();
        _game.WaitAndPress("StartScene.ConfirmGDPR");
        _diary.BeginLevel("TutorialWorld");
        // The outcome is not looked at: the tutorial is played once, and the campaign follows
        // either way.
        PlayRun();
        _collector.TendMinesAndBuffs();
        for (int world = WorldIndex::FirstCampaign; world < WorldIndex::Count; ++world) {
            if (!Conquer(IdentOf(world))) return;
        }
    }

    bool Conquer(const std::string& ident) {
        _diary.BeginLevel(ident);
        while (_diary.Tries() < _person.habits.Patience()) {
            // Checked only between tries, so a run that has begun is played to its end even if it
            // passes the 15 minutes.
            if (SecondsOfSitting() > kSittingSeconds) ComeBackLater();
            ShowProgress(fmt::format("day {}, {}, try {}", _diary.day, ident, _diary.Tries() + 1));
            Prepare();
            _hub.OpenMap();
            _person.Tap(HubScreen::kMap + "/Panel/ButtonStart");
            if (PlayRun()) return true;
        }
        return false;
    }

    void Prepare() {
        _collector.CollectGifts();
        _outfitter.Dress();
        if (!_person.habits.shopsInHub) return;
        _shopper.Shop();
        _outfitter.PlayCards();
    }

    // Expects a level to be on its way in and ends back in the hub, where the next preparation
    // starts.
    bool PlayRun() {
        _person.WaitFor("GameUI");
        const Diary::Run run = LevelPlayer(_person, _diary).Play();
        _diary.Add(run);
        _hub.Arrive();
        _game.TakeLog();
        return run.won;
    }

    void ComeBackLater() {
        // Read before _sitting goes up, since SecondsOfSitting depends on it.
        const double played = SecondsOfSitting();
        _secondsPlayed += played;
        // Sittings count from 0, so 0 to 2 fall on day 1 and number 3 opens day 2.
        _diary.day = 1 + ++_sitting / kSittingsPerDay;
        _game.options.seed += kSeedStride;
        // Skips what is left of the 8 hours: after 960 seconds of play, 27840. The new seed is set
        // before this so that the restarted game gets it.
        _game.Restart(kSecondsBetweenSittings - played);
        _hub.Arrive();
        _collector.TendMinesAndBuffs();
    }

    // Measured from the sitting's planned start: number 2 starts at 57600, so at 58000 it has
    // lasted 400 seconds.
    double SecondsOfSitting() const { return _person.Now() - _sitting * kSecondsBetweenSittings; }

    // Members are built in this order, and the later ones are given the earlier ones, so the order
    // has to stay.
    Playtest _game;
    Person _person;
    Diary _diary;
    HubScreen _hub{_person, _diary};
    Collector _collector{_person, _hub};
    Outfitter _outfitter{_person, _diary, _hub};
    Shopper _shopper{_person, _diary, _hub};
    int _sitting = 0;
    /// In the sittings before this one.
    double _secondsPlayed = 0;
};

}  // namespace

Json RunCampaign(const RunRequest& request) {
    return Campaign(request).Play();
}
