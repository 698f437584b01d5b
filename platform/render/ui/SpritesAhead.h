#pragma once

#include <optional>
#include <vector>

#include "platform/data/Asset.h"
#include "platform/ui/Sprite.h"

class Atlas;

/// Does ahead, one drawing at a time, what the first frame that shows a drawing would otherwise wait for: it finds
/// the colour of a sliced one's middle, and bakes a large one for the atlas at its own size.
class SpritesAhead {
public:
    /// The first call finds them. `scale` is pixels to an interface unit. Tells whether there was any work.
    bool PrepareNext(Atlas& atlas, float scale);

private:
    std::optional<std::vector<Asset<Sprite>>> _waiting;
};
