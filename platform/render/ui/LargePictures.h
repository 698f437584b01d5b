#pragma once

#include <optional>
#include <vector>

#include "platform/data/Asset.h"
#include "platform/ui/Sprite.h"

class Atlas;

/// Bakes the largest drawings for the atlas ahead, one at a time, at their own size, since each would hold up the
/// first frame that shows it by several milliseconds.
class LargePictures {
public:
    /// The first call finds them. `scale` is pixels to an interface unit. Tells whether there was any work.
    bool PrepareNext(Atlas& atlas, float scale);

private:
    std::optional<std::vector<Asset<Sprite>>> _waiting;
};
