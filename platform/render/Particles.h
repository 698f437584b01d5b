#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "platform/scene/Component.h"

class RandomSource;

/// One particle as it is right now, in world space.
struct Particle {
    Vec3 position;
    Vec3 velocity;
    float size;
    float angle;  // radians
    Color color;
};

/// Emits particles (docs/reference/models.md). It keeps only its age: each particle is worked out from that when asked
/// for.
class Particles : public Component {
public:
    enum class Look { Disc, Glow, Square, Star, Ring, Streak, Chunk };
    enum class WhenDone { Stay, Hide, Remove };

    /// The least and the most; one number in data stands for both.
    using Range = Vec2;

    int burst = 0;
    /// Particles a second.
    float rate = 0;
    float delay = 0;
    float duration = 0;
    int limit = 600;

    Vec3 box{0, 0, 0};
    float radius = 0;
    Vec3 direction{0, 1, 0};
    float spread = 180;
    Range speed{1, 1};
    Range outward{0, 0};
    float gravity = 0;
    float drag = 0;
    float sway = 0;
    Range life{1, 1};

    Look look = Look::Disc;
    Range size{0.2f, 0.2f};
    Range spin{0, 0};
    float stretch = 0.05f;
    std::vector<float> sizes;
    std::vector<Color> colors;
    std::vector<Color> tints;
    bool additive = false;
    bool flat = false;
    bool trail = false;

    bool playOnEnable = true;
    bool realTime = false;
    WhenDone whenDone = WhenDone::Stay;

    /// Starts from the beginning, as do all particles under this node.
    void Play();
    /// Emits no more, here and under this node; what is in the air lives on.
    void Stop();
    bool IsPlaying() const;
    std::vector<Particle> Alive();

    DESCRIBE(Particles,
             FIELDS(burst, rate, delay, duration, limit, box, radius, direction, spread, speed, outward, gravity, drag,
                    sway, life, look, size, spin, stretch, sizes, colors, tints, additive, flat, trail, playOnEnable,
                    realTime, whenDone),
             METHODS(Play, Stop))

private:
    struct Footprint {
        double time;
        Vec3 position;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnFrame(const Frame& frame) override;

    template <class Visit>
    void ForEachBelow(Visit visit);
    void Restart();
    double Clock() const { return _age - delay; }
    float Longest() const { return std::max(life.x, life.y); }
    double EmissionEnd() const;
    void RecordFootprint(Vec3 position);
    Vec3 PositionAt(double time) const;
    void Add(std::vector<Particle>& alive, const Mat4& transform, double birth, RandomSource random) const;

    bool _started = false;
    double _age = 0;
    double _stopTime = 0;
    std::uint32_t _seed = 0;
    std::deque<Footprint> _footprints;
};
