#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "platform/data/Asset.h"
#include "platform/ui/Sprite.h"

class Atlas;
class Scene;

/// Does ahead, one drawing at a time, what the first frame that shows a drawing would otherwise wait for: it finds
/// the colour of a sliced one's middle, and bakes a large picture for the atlas. That is a picture of each image of a
/// fixed size in the scene, and a large drawing that only templates show, at its own size.
class SpritesAhead {
public:
    /// The first call finds them. `scale` is pixels to an interface unit. Tells whether there was any work.
    bool PrepareNext(Scene& scene, Atlas& atlas, float scale);

private:
    /// Each with how much it is stretched, if at all.
    using Step = std::pair<Asset<Sprite>, float>;

    std::vector<Step> Find(Scene& scene, float scale) const;

    std::optional<std::vector<Step>> _waiting;
};
