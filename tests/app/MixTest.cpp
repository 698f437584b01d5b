/*
 * Plays real scenes frame by frame, renders their sound into memory and compares loudness in
 * decibels. Each test first measures the music alone, then mutes it and measures the effects, so
 * the two levels can be set against each other. Listening also gathers the names of audible clips
 * and the highest peak, and both carry on through the whole test, even across a change of scene.
 * The music has to be measured before it is muted, or there is nothing to compare with.
 */
#include <set>

#include "hub/HubPanel.h"
#include "level/GameLevel.h"
#include "level/hero/Player.h"
#include "platform/audio/AudioOutput.h"
#include "platform/audio/Mixer.h"
#include "platform/ui/widgets/Button.h"
#include "state/database/BD.h"
#include "state/worlds/World.h"
#include "tests/platform/audio/Measure.h"
#include "tests/support/GameFixture.h"
#include "tools/playtest/Boot.h"
#include "tools/playtest/Controls.h"
#include "tools/playtest/LevelScenes.h"

namespace {

using Samples = std::vector<float>;

/// The level in dB of each twentieth of a second.
std::vector<double> Moments(std::span<const float> samples) {
    // Two samples, one for each channel, make up a frame, and a moment is a twentieth of a second
    // of such frames.
    constexpr size_t kMoment = 2 * AudioOutput::kLoopbackRate / 20;
    std::vector<double> levels;
    // A last piece shorter than a moment is dropped, so 1.02 seconds give 20 levels. Input shorter
    // than one moment gives an empty list, on which min and max must not be called.
    for (size_t i = 0; i + kMoment <= samples.size(); i += kMoment)
        levels.push_back(LevelOf(samples.subspan(i, kMoment)));
    return levels;
}

/// Listens to the real game through the loopback device. The figures go into the test's XML report.
class MixTest : public GameFixture {
protected:
    // The margin of a thousandth allows for rounding at full scale.
    static constexpr float kFullScale = 1.001f;

    Samples Listen(double seconds) {
        Samples mix;
        // Game and sound advance by the same frame length: the scene moves first, the output then
        // follows it, and only then is that frame's sound rendered.
        for (long frame = 0; frame < std::lround(seconds / kFrameSeconds); ++frame) {
            Step();
            _output.Follow(GetScene());
            std::ranges::copy(_output.Render(kFrameSeconds), std::back_inserter(mix));
            for (const Playback& playback : Mixer::Current().Playbacks()) {
                // Clips playing at zero gain are left out, so a muted sound does not count as
                // heard.
                if (playback.gain > 0) heard.insert(playback.clip->Name());
            }
        }
        // The peak is never lowered here, so a later check also covers what was played before it.
        peak = std::max(peak, PeakOf(mix));
        return mix;
    }

    /// Listens across the end of the tune that is playing, and gives its level.
    double ListenToWholeTune() {
        const AudioSource& music = NodeAt("/Music").Require<AudioSource>();
        // Listening for one second longer than the clip takes in its end wherever playback stood
        // at the start, and so shows a gap at the seam.
        const Samples mix = Listen(music.clip->Seconds() + 1);
        const double level = LevelOf(mix);
        const double quietest = std::ranges::min(Moments(mix));
        EXPECT_GT(quietest, level - 25) << "a gap in " << music.clip->Name();
        RecordProperty("music", fmt::format("{:.1f} dB, quietest moment {:.1f}", level, quietest));
        return level;
    }

    static void MuteMusic() { Mixer::Current().SetVolume("Music_Volume", Mixer::kSilentDecibels); }

    /// Presses a button of the panel whose calls have not been made yet, those that close something last, and names it.
    std::optional<std::string> PressNewButton(const Node& panel, std::set<std::string>& pressed) {
        const Json controls = ListControls();
        // The first pass takes buttons whose path does not end in Close, the second those that do.
        // Closing early would hide the panel before its other buttons had their turn.
        for (const bool closing : {false, true}) {
            for (size_t i = 0; i < controls.size(); ++i) {
                const std::string path = controls[i]["path"];
                if (!path.starts_with(panel.Path()) || path.ends_with("Close") != closing) continue;
                if (!NodeAt(path).Get<Button>() || controls[i]["calls"].empty()) continue;
                const std::string call = controls[i]["calls"][0];
                // Ordinary buttons are told apart by the call without its arguments, so BuyGold(0)
                // and BuyGold(1) count as one. Closing buttons go by path, so one is pressed in
                // each panel even where panels share the call.
                if (!pressed.insert(closing ? path : call.substr(0, call.find('('))).second) continue;
                // The index is still valid because nothing has been pressed since the list was
                // read.
                PressControlAt(*this, i);
                return path;
            }
        }
        return std::nullopt;
    }

    std::set<std::string> heard;
    float peak = 0;

private:
    AudioOutput _output{AudioOutput::Kind::Loopback};
};

TEST_F(MixTest, ALevelSoundsEveryEventOverItsMusicAndDoesNotClip) {
    const auto learnSkills = [] {
        for (Skill& skill : BD::Instance()->skills) skill.currLevel = 0;
        BD::Instance()->heroUpgrades[HeroUpgrade::Energy].staticStep = 30;
    };
    StartInLevel(*this, WorldIndex::Tutorial, {.prepare = learnSkills});
    const double music = ListenToWholeTune();

    MuteMusic();
    Press("GameLevel.SwitchPlayable");
    const float health = Player::Instance()->hp;
    // The first loss of health shows that the enemies have arrived; the wait ends after 60 seconds
    // at the latest.
    for (int second = 0; second < 60 && Player::Instance()->hp >= health; ++second) Listen(1);
    HireEscort({"swordsman1", "barbarian1", "swordsman1", "swordsman1", "wizard1", "archer1"});
    // Twenty stretches of two seconds are sorted by their loudest moment and the one at index 10
    // is taken, so a single very loud or quiet stretch does not decide the result.
    std::vector<double> loudest(20);
    for (double& level : loudest) level = std::ranges::max(Moments(Listen(2)));
    std::ranges::sort(loudest);
    const double blows = loudest[loudest.size() / 2];
    EXPECT_GT(blows, music + 8) << "the blows of a typical two seconds";
    RecordProperty("fight", fmt::format("blows of {:.1f} dB", blows));

    // The music returns so that the peak is also measured with skills, blows and tune together.
    Mixer::Current().SetVolume("Music_Volume", Mixer::kFullDecibels);
    for (int skill = 0; skill < std::ssize(BD::Instance()->skills); ++skill) {
        Invoke(fmt::format("ActionPanel.UseSkill({})", skill));
        Listen(0.2);
    }
    for (int second = 0; second < 600 && !GameLevel::Instance()->endLevelComplete; ++second) Listen(1);
    Listen(3);
    EXPECT_LT(peak, 0.95f) << "an ordinary level must not need the limiter";
    RecordProperty("level_peak", fmt::format("{:.2f}", peak));

    // The first level's peak is checked before this, because the storm is allowed to reach full
    // scale and raises the same field.
    Close();
    StageBattleInStorm(*this, 40);
    const Samples storm = Listen(20);
    EXPECT_LT(peak, kFullScale);
    RecordProperty("storm", fmt::format("{:.1f} dB, peak {:.2f}", LevelOf(storm), PeakOf(storm)));

    // The names were gathered in both scenes, so a clip may have come from either the level or the
    // storm.
    for (const char* clip : {"hoofs", "wave_horn", "sword", "axe", "bow", "magic", "enemy_hit", "enemy_death",
                             "drop_coin", "skill_slash", "skill_heal", "skill_defence", "skill_blessing", "rain"}) {
        EXPECT_THAT(heard, testing::Contains(std::string("sounds/") + clip));
    }
    EXPECT_THAT(heard, testing::Contains(testing::StartsWith("sounds/hero_hit")));
    EXPECT_THAT(heard, testing::Contains("music/victory"));
}

TEST_F(MixTest, EveryButtonOfTheHubsPanelsIsHeardOverTheMusic) {
    constexpr int kPressesInAPanel = 25;
    StartInHub(*this, {.lastCompletedWorld = WorldIndex::Of(0, 3), .gold = 20000, .gems = 300});
    const double music = ListenToWholeTune();

    MuteMusic();
    std::set<std::string> pressed;
    // Zero decibels is full scale, so the first quieter button replaces it.
    double faintest = 0;
    for (const Node* panel : NodeAt("[WINDOWS]").Children()) {
        if (!panel->Get<HubPanel>()) continue;
        Invoke(fmt::format("HubUI.ShowPanel({})", panel->name));
        for (int i = 0; i < kPressesInAPanel; ++i) {
            // The pause lets the previous button's sound die away, so that it is not measured as
            // part of the next one.
            Listen(2);
            // The last press may have opened an advertisement, which would cover the panel.
            if (CanPress("AdStandIn.Close")) WatchAd(*this);
            const std::optional<std::string> button = PressNewButton(*panel, pressed);
            if (!button) break;
            const double loudest = std::ranges::max(Moments(Listen(0.4)));
            EXPECT_GT(loudest, music + 6) << *button;
            faintest = std::min(faintest, loudest);
        }
    }
    // Without a lower bound the test would pass even if it found no buttons at all.
    EXPECT_GT(pressed.size(), 40) << "the walk has lost its way";
    EXPECT_LT(peak, 0.95f);
    RecordProperty("buttons", fmt::format("{}, the faintest {:.1f} dB, peak {:.2f}", pressed.size(), faintest, peak));
}

}  // namespace
