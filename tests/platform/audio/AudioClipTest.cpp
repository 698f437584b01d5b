/*
 * Decodes the sound files in the data folder and measures them, so that a new or changed file is
 * held to common limits of loudness, length and looping. ClipsIn finds the names, SamplesOf turns
 * a clip into samples of full scale 1, and PeakOf and LevelOf judge them. A file added to either
 * folder is covered without a change here.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "platform/audio/AudioClip.h"
#include "tests/platform/audio/Measure.h"

namespace {

std::vector<std::string> ClipsIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const std::filesystem::path& file : std::filesystem::recursive_directory_iterator(Assets::DataPath(folder))) {
        // Entries without an extension, such as subfolders, are passed over. The name is relative
        // to the data root, like sounds/rain, as Asset expects it.
        if (file.has_extension()) names.push_back(file.lexically_relative(Assets::DataPath("")).replace_extension());
    }
    // With no files, the loops of the tests would pass without having checked a thing.
    EXPECT_FALSE(names.empty());
    return names;
}

std::vector<float> SamplesOf(const std::string& name) {
    const std::vector<std::int16_t> stereo = Asset<AudioClip>(name)->Decode().stereo;
    std::vector<float> samples(stereo.size());
    // The float parameter keeps this from being an integer division, which would turn almost every
    // sample into 0; 16384 becomes 0.5.
    std::ranges::transform(stereo, samples.begin(), [](float sample) { return sample / 32768; });
    return samples;
}

/// A loop may neither click where its end meets its beginning nor fall silent there.
void ExpectSeamless(std::span<const float> samples) {
    constexpr size_t kEdge = 2000;
    // Samples alternate left and right, so the last one belongs to the right channel and is
    // compared with the first right one, at index 1.
    EXPECT_LT(std::abs(samples.back() - samples[1]), 0.05f);
    EXPECT_GT(LevelOf(samples.first(kEdge)), LevelOf(samples) - 20);
    EXPECT_GT(LevelOf(samples.last(kEdge)), LevelOf(samples) - 20);
}

TEST(AudioClipTest, EffectsAreAudibleAndLeaveHeadroom) {
    for (const std::string& name : ClipsIn("sounds")) {
        EXPECT_THAT(PeakOf(SamplesOf(name)), testing::AllOf(testing::Gt(0.1f), testing::Lt(0.85f))) << name;
    }
    ExpectSeamless(SamplesOf("sounds/rain"));
}

TEST(AudioClipTest, TunesAreLongMatchedAndSeamless) {
    for (const std::string& name : ClipsIn("music")) {
        SCOPED_TRACE(name);
        const std::vector<float> samples = SamplesOf(name);
        EXPECT_LT(PeakOf(samples), 0.85f);
        // These two are held only to the peak limit, not to the length, level and seam required of
        // the others.
        if (name == "music/victory" || name == "music/defeat") continue;
        EXPECT_GE(Asset<AudioClip>(name)->Seconds(), 45);
        EXPECT_NEAR(LevelOf(samples), -30, 1);
        ExpectSeamless(samples);
    }
}

}  // namespace
