/*
 * Tests the sprites that ship with the program: every drawing must give visible pixels, every
 * baked picture must be large enough for its scale, and an unknown name must throw.
 */
#include <filesystem>

#include "platform/ui/PngRows.h"
#include "platform/ui/Sprite.h"
#include "tests/support/SceneFixture.h"

using SpriteTest = SceneFixture;

TEST_F(SpriteTest, EveryDrawingIsBakedToSomethingVisible) {
    const std::filesystem::path folder = Assets::DataPath("sprites");
    for (const auto& file : std::filesystem::recursive_directory_iterator(folder)) {
        if (file.path().extension() != ".svg") continue;
        // The name is the path below the folder without its ending, so icons/star.svg becomes
        // icons/star.
        const std::string name = file.path().lexically_relative(folder).replace_extension();
        EXPECT_THAT(Asset<Sprite>(name)->Pixels({8, 8}), testing::Contains(testing::Gt(0))) << name;
    }
}

TEST_F(SpriteTest, EveryBakeOfADrawingHasThePixelsThatItIsChosenFor) {
    const struct {
        float scale;
        std::string ending;
    } bakes[] = {{Sprite::kBakedScale, ".png"}, {1, ".small.png"}, {0.5f, ".tiny.png"}};
    for (const std::string& name : Sprite::Names()) {
        const Vec2 size = Asset<Sprite>(name)->Size();
        for (const auto& [scale, ending] : bakes) {
            PngRows baked(Assets::BakedPath("sprites/" + name + ending));
            // Rounding down allows for part pixels: 15 units at scale 0.5 need at least 7 pixels.
            EXPECT_TRUE(glm::all(glm::greaterThanEqual(Vec2(baked.Size()), glm::floor(size * scale))))
                << name << ending;
        }
    }
}

TEST_F(SpriteTest, AnUnknownNameIsBadData) {
    EXPECT_THROW(Asset<Sprite>("icons/nothing"), DataError);
}
