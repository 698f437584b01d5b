#pragma once

#include "platform/animation/AnimationClip.h"
#include "platform/animation/Channel.h"

/// Everything that the clips of one component move. Clips are blended into it, and then it is written to the scene.
class Pose {
public:
    /// A clip whose tracks have found their properties.
    struct BoundClip {
        struct Link {
            const Track* track;
            Channel* channel;
        };

        Asset<AnimationClip> clip;
        std::vector<Link> links;

        void Blend(float time, float weight) const;
        /// Writes the clip's pose at that time, on its own.
        void Show(float time) const;
        /// The same for its last pose, but nothing is switched on or off.
        void ShowEndQuietly() const;
    };

    /// Looks the properties up on the first call for a clip. One that is missing is logged and left out.
    const BoundClip& Bind(const Asset<AnimationClip>& clip, Node& animated);

    void EndLayer();
    /// Writes what was blended. What was written last time and is not blended now returns to rest.
    void Apply();

private:
    Channel* ChannelFor(const Track& track, Node& animated);

    std::vector<std::unique_ptr<Channel>> _channels;
    std::vector<std::unique_ptr<BoundClip>> _clips;
};
