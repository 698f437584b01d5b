/*
 * Works out each particle afresh from the effect's age, its seed and the particle's slot and
 * round. Restart resets the clock and takes a new seed, OnFrame advances the age, and Alive
 * rebuilds the particles by calling Add for each candidate. A trail also keeps the node's past
 * positions, since its particles start where the node was at their birth. Add must draw its random
 * numbers in the same order every time, or particles would jump between frames.
 */
#include "platform/render/Particles.h"

#include <numbers>

#include "platform/core/RandomSource.h"
#include "platform/render/Graphics.h"
#include "platform/render/model/Bounds.h"

REGISTER(Particles)

namespace {

constexpr float kFullTurn = 2 * std::numbers::pi_v<float>;
constexpr double kNever = std::numeric_limits<double>::infinity();
constexpr float kDenseBurst = 1.5f;
constexpr int kDenseLimit = 2;
constexpr float kSwayRate = 2;

/// The numbers of one particle, the same in every frame of its life.
RandomSource SourceFor(std::uint64_t seed, std::uint16_t slot, std::uint64_t round) {
    // The slot fills the lowest 16 bits, the round starts at bit 16 and the seed at bit 40.
    return RandomSource(seed << 40 ^ round << 16 ^ slot);
}

float Roll(Particles::Range range, RandomSource& random) {
    return random.Float(range.x, range.y);
}

template <class T>
T OverLife(const std::vector<T>& keys, float share, T fallback) {
    if (keys.empty()) return fallback;
    // With three keys and a share of 0.75, place is 1.5, halfway between the second and third key.
    // At a share of 1 the index is already the last, so the next one is capped.
    const float place = share * (keys.size() - 1);
    const auto index = static_cast<size_t>(place);
    return Lerp(keys[index], keys[std::min(index + 1, keys.size() - 1)], place - index);
}

/// Evenly spread within `degrees` of the axis.
Vec3 DirectionNear(Vec3 axis, float degrees, RandomSource& random) {
    axis = axis == Vec3(0) ? kUp : glm::normalize(axis);
    if (degrees == 0) return axis;
    // A cross product with a parallel vector has no length to normalize, so a nearly vertical axis
    // is crossed with kRight.
    const Vec3 side = glm::normalize(glm::cross(axis, std::abs(axis.y) < 0.9f ? kUp : kRight));
    // Rolls the cosine rather than the angle, which gives equal areas of the sphere equal chances.
    // At 180 degrees it runs from -1 to 1.
    const float along = random.Float(std::cos(glm::radians(degrees)), 1);
    const float angle = random.Float(0, kFullTurn);
    const Vec3 across = side * std::cos(angle) + glm::cross(axis, side) * std::sin(angle);
    return axis * along + across * std::sqrt(1 - along * along);
}

}  // namespace

template <class Visit>
void Particles::ForEachBelow(Visit visit) {
    node->ForEachNode([&](Node& below) {
        if (Particles* particles = below.Get<Particles>()) visit(*particles);
    });
}

void Particles::Play() {
    ForEachBelow([](Particles& particles) { particles.Restart(); });
}

void Particles::Stop() {
    // The earlier time wins, so a second stop does not prolong the emission. A stop during the
    // delay is negative and prevents every birth.
    ForEachBelow([](Particles& particles) { particles._stopTime = std::min(particles._stopTime, particles.Clock()); });
}

bool Particles::IsPlaying() const {
    // With a longest life of 2, a burst alone plays until the clock reads 2, and a rate with a
    // duration of 3 until it reads 5. A rate without a duration goes on until 2 after a stop.
    return _started && Clock() < (rate > 0 ? EmissionEnd() : 0) + (rate > 0 || burst > 0 ? Longest() : 0);
}

std::vector<Particle> Particles::Alive() {
    std::vector<Particle> alive;
    if (!IsPlaying() || Clock() < 0 || Longest() <= 0) return alive;
    const Mat4 transform = node->WorldMatrix();
    if (trail) RecordFootprint(transform[3]);

    const bool dense = Graphics::Current().IsHighQuality();
    // The burst is born at 0, so it is over once the clock reaches the longest life. A dense burst
    // of 5 becomes 7, as the fraction is cut off.
    const int thrown = Clock() < Longest() && _stopTime >= 0 ? burst * (dense ? kDenseBurst : 1) : 0;
    // As a 16-bit slot, ~i counts down from 65535, away from the slots below, which count up from
    // 0.
    for (int i = 0; i < thrown; ++i) Add(alive, transform, 0, SourceFor(_seed, ~i, 0));

    // Each slot gives birth once a lifetime, at a moment of its own, so a change of rate disturbs no other particle.
    const int slots = std::ceil(std::min<float>(rate * Longest(), limit * (dense ? kDenseLimit : 1)));
    for (int slot = 0; slot < slots; ++slot) {
        // The fractions of multiples of the golden ratio spread births evenly over a lifetime,
        // however many slots there are.
        const double phase = glm::fract(slot * std::numbers::phi);
        // Finds the slot's latest birth. With a longest life of 2, a clock of 5 and a phase of
        // 0.25, round is 2 and birth is 4.5. A negative round means that the first birth is yet to
        // come.
        const double round = std::floor(Clock() / Longest() - phase);
        const double birth = (round + phase) * Longest();
        if (round < 0 || birth > EmissionEnd()) continue;
        Add(alive, transform, birth, SourceFor(_seed, slot, round));
    }
    return alive;
}

void Particles::OnEnable() {
    Graphics::Current().particles.Add(*this);
    if (playOnEnable) Restart();
}

void Particles::OnDisable() {
    // Enabled again without playOnEnable, it stays idle until Play.
    _started = false;
}

void Particles::OnFrame(const Frame& frame) {
    if (!_started) return;
    _age += realTime ? frame.realDelta : frame.delta;
    if (whenDone == WhenDone::Stay || IsPlaying()) return;
    bool busy = false;
    // Hiding or removing the node takes the effects below it along, so it waits for those still
    // playing.
    ForEachBelow([&](const Particles& particles) { busy |= particles.IsRunning() && particles.IsPlaying(); });
    if (busy) return;
    if (whenDone == WhenDone::Remove) {
        node->Destroy();
    } else {
        node->SetActive(false);
    }
}

void Particles::Restart() {
    _started = true;
    _age = 0;
    _stopTime = kNever;
    _seed = Graphics::Current().NextEffectSeed();
    _footprints.clear();
}

double Particles::EmissionEnd() const {
    return std::min(duration > 0 ? duration : kNever, _stopTime);
}

// Keeps the times strictly rising by replacing a footprint of the same moment; PositionAt divides
// by their differences. One footprint older than the longest life may stay, so that the oldest
// births still have a position before them.
void Particles::RecordFootprint(Vec3 position) {
    if (!_footprints.empty() && _footprints.back().time >= Clock()) _footprints.pop_back();
    _footprints.push_back({Clock(), position});
    while (_footprints.size() > 1 && _footprints[1].time < Clock() - Longest()) _footprints.pop_front();
}

// Needs at least one footprint, which Alive records before it adds particles. Between footprints
// at 1 and 1.5, a time of 1.25 gives the midpoint; times outside the record get the nearest end.
Vec3 Particles::PositionAt(double time) const {
    const auto next = std::ranges::lower_bound(_footprints, time, {}, &Footprint::time);
    if (next == _footprints.end()) return _footprints.back().position;
    if (next == _footprints.begin()) return next->position;
    const Footprint& last = next[-1];
    return glm::mix(last.position, next->position, static_cast<float>((time - last.time) / (next->time - last.time)));
}

void Particles::Add(std::vector<Particle>& alive, const Mat4& transform, double birth, RandomSource random) const {
    const float age = std::max(Clock() - birth, 0.0);
    const float lifetime = Roll(life, random);
    if (age >= lifetime) return;

    const float bearing = random.Float(0, kFullTurn);
    const Vec3 away(std::cos(bearing), 0, std::sin(bearing));
    const Vec3 start = box * (Vec3{random.Float(), random.Float(), random.Float()} - 0.5f) + away * radius;
    Vec3 velocity = DirectionNear(direction, spread, random);
    velocity *= Roll(speed, random);
    velocity += away * Roll(outward, random);
    const float slowed = drag > 0 ? std::exp(-drag * age) : 1;
    // The distance covered while speed decays as exp(-drag * age). With a drag of 2 and an age of
    // 1 it is about 0.43 times the velocity. Without drag the formula would divide by 0.
    Vec3 position = start + velocity * (drag > 0 ? (1 - slowed) / drag : age);
    if (sway != 0) position += away * sway * std::sin(age * kSwayRate + random.Float(0, kFullTurn));

    const float scale = LargestScale(transform);
    // Stays out of the node's transform, so that it pulls straight down in the world however the
    // node is turned.
    const Vec3 fall(0, -gravity * scale * age, 0);
    Particle& particle = alive.emplace_back();
    particle.position = Vec3(transform * Vec4(position, 1)) + fall * age / 2.0f;
    // Swaps the node's present position for the one it had at the birth.
    if (trail) particle.position += PositionAt(birth) - Vec3(transform[3]);
    particle.velocity = Vec3(transform * Vec4(velocity * slowed, 0)) + fall;
    particle.size = Roll(size, random) * scale * OverLife(sizes, age / lifetime, 1.0f);
    const bool turns = spin != Range(0) || look == Look::Chunk;
    particle.angle = turns ? bearing + glm::radians(Roll(spin, random)) * age : 0;
    particle.color = OverLife(colors, age / lifetime, kWhite);
    if (!tints.empty()) particle.color = particle.color * tints[random.Int(0, std::ssize(tints))];
}
