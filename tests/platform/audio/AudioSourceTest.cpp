/*
 * Checks what a source asks of the mixer, without rendering sound. The mixer's list of playbacks
 * and its count of plays per clip are the evidence, and the scene's frames move the playbacks
 * along. Together the tests fix when a playback starts, when it ends, and which requests are
 * dropped.
 */
#include "platform/audio/AudioSource.h"
#include "platform/audio/Mixer.h"
#include "tests/support/SceneFixture.h"

using AudioSourceTest = SceneFixture;

TEST_F(AudioSourceTest, PlaysForTheClipsLengthOverItsPitchWhileTheGameStandsStill) {
    Load("children: [{name: A, AudioSource: {clip: sounds/thunder, pitch: 2}}]");
    auto& source = At<AudioSource>("A");
    // Stops game time only; the playback below must run on and end all the same.
    Time::SetScale(0);
    EXPECT_FALSE(source.IsPlaying());

    source.Play();
    // Pitch 2 halves the clip's length. The checks lie 0.05 s before and after that moment.
    RunFor(source.clip->Seconds() / 2 - 0.05f);
    EXPECT_TRUE(source.IsPlaying());
    RunFor(0.1f);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, SwitchingOffStopsItAndDropsRequestsAndSwitchingOnStartsOnlyAMarkedOne) {
    Load(R"(
children:
  - {name: Marked, AudioSource: {clip: sounds/hoofs, loop: true, playOnActivation: true}}
  - {name: Plain, AudioSource: {clip: sounds/rain, loop: true}}
)");
    auto& marked = At<AudioSource>("Marked");
    auto& plain = At<AudioSource>("Plain");
    plain.Play();
    RunFor(10);
    EXPECT_TRUE(marked.IsPlaying() && plain.IsPlaying());

    for (AudioSource* source : {&marked, &plain}) {
        source->node->SetActive(false);
        // Both requests come while the node is inactive. They must neither play now nor be made up
        // for on activation, so they are missing from the counts below.
        source->Play();
        source->PlayOneShot(source->clip);
        EXPECT_FALSE(source->IsPlaying());
        source->node->SetActive(true);
    }
    EXPECT_TRUE(marked.IsPlaying());
    EXPECT_FALSE(plain.IsPlaying());
    // Once at loading and once on being switched on again; the rain counts only the call made
    // before the loop.
    EXPECT_EQ(Mixer::Current().TimesPlayed("sounds/hoofs"), 2);
    EXPECT_EQ(Mixer::Current().TimesPlayed("sounds/rain"), 1);
}

TEST_F(AudioSourceTest, PlayReplacesItsClipButNotItsOneShots) {
    Load("children: [{name: A, AudioSource: {clip: music/hub, loop: true, playOnActivation: true}}]");
    auto& source = At<AudioSource>("A");
    source.PlayOneShot(Asset<AudioClip>("sounds/thunder"));
    source.clip = Asset<AudioClip>("music/rider");
    // Assigning the clip does not touch what is playing. Play ends the old tune and starts the new
    // one, which therefore stands after the thunder in the list.
    source.Play();

    std::vector<std::pair<std::string, bool>> heard;
    for (const Playback& playback : Mixer::Current().Playbacks())
        heard.emplace_back(playback.clip->Name(), playback.loop);
    EXPECT_THAT(heard, testing::ElementsAre(std::pair("sounds/thunder", false), std::pair("music/rider", true)));

    // Unlike Play, Stop ends the one-shots too.
    source.Stop();
    EXPECT_TRUE(Mixer::Current().Playbacks().empty());
}

TEST_F(AudioSourceTest, AnUnknownClipIsBadData) {
    // The name is looked up at loading, so a misspelt clip fails here and not at its first Play.
    EXPECT_THAT([&] { Load("AudioSource: {clip: sounds/nothing}"); },
                testing::ThrowsMessage<DataError>(testing::HasSubstr("sounds/nothing")));
}
