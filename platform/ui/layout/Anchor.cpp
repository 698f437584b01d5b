/*
 * Reads an anchor from data: text is looked up in a table of corner pairs, while a list gives the
 * numbers themselves.
 */
#include "platform/ui/layout/Anchor.h"

namespace {

// Shares are measured with y upward, so {0, 1} is the top left. An empty entry keeps the defaults,
// both corners at 0.5.
const std::map<std::string_view, Anchor> kNamed = {
    {"top-left", {{0, 1}, {0, 1}}},
    {"top", {{0.5f, 1}, {0.5f, 1}}},
    {"top-right", {{1, 1}, {1, 1}}},
    {"left", {{0, 0.5f}, {0, 0.5f}}},
    {"center", {}},
    {"centre", {}},
    {"right", {{1, 0.5f}, {1, 0.5f}}},
    {"bottom-left", {{0, 0}, {0, 0}}},
    {"bottom", {{0.5f, 0}, {0.5f, 0}}},
    {"bottom-right", {{1, 0}, {1, 0}}},
    {"top-fill", {{0, 1}, {1, 1}}},
    {"middle-fill", {{0, 0.5f}, {1, 0.5f}}},
    {"bottom-fill", {{0, 0}, {1, 0}}},
    {"left-fill", {{0, 0}, {0, 1}}},
    {"center-fill", {{0.5f, 0}, {0.5f, 1}}},
    {"right-fill", {{1, 0}, {1, 1}}},
    {"fill", {{0, 0}, {1, 1}}},
    {"screen", {{0, 0}, {1, 1}, true}},
};

}  // namespace

void Codec<Anchor>::Read(Anchor& anchor, const Data& data, Node*) {
    if (data.IsScalar()) {
        const auto named = kNamed.find(data.Text());
        if (named == kNamed.end()) data.Expected("an anchor such as center, top, bottom-left, top-fill or fill");
        anchor = named->second;
    } else if (data.Items().size() == 2) {
        // One point serves as both corners, so [0, 1] stretches along neither axis.
        anchor = {Decode<Vec2>(data), Decode<Vec2>(data)};
    } else {
        const Vec4 corners = Decode<Vec4>(data);
        anchor = {{corners.x, corners.y}, {corners.z, corners.w}};
    }
}
