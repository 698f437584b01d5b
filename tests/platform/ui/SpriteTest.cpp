#include <filesystem>

#include "platform/ui/Sprite.h"
#include "tests/support/SceneFixture.h"

using SpriteTest = SceneFixture;

TEST_F(SpriteTest, EveryDrawingIsBakedToSomethingVisible) {
    const std::filesystem::path folder = Assets::DataPath("sprites");
    for (const auto& file : std::filesystem::recursive_directory_iterator(folder)) {
        if (file.path().extension() != ".svg") continue;
        const std::string name = file.path().lexically_relative(folder).replace_extension();
        EXPECT_THAT(Asset<Sprite>(name)->Pixels({8, 8}), testing::Contains(testing::Gt(0))) << name;
    }
}

TEST_F(SpriteTest, AnUnknownNameIsBadData) {
    EXPECT_THROW(Asset<Sprite>("icons/nothing"), DataError);
}
