#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Math.h"

class Playtest;

/// The screen and the language of a player, for the tests of the hands that lessons and hints show.
struct Reader {
    glm::ivec2 size;
    std::string language;
};

/// Every language on the shortest screen, and English on a tall one.
std::vector<Reader> Readers();
void PrintTo(const Reader& reader, std::ostream* out);
std::string ReaderName(const testing::TestParamInfo<Reader>& info);

/// Expects each hand on the screen to come down on its control and on no other, and to hide no text. Returns how many
/// hands there are.
int ExpectHandsOnTheirControls(Playtest& game);
