/*
 * Turns live particles into polygons in the batches of Passes. Paint skips those that are empty or
 * out of view, and PaintOne lays a Card through each of the rest and picks the method for its
 * look. Most looks are unlit shapes in the translucent batch, while chunks are lit boxes among the
 * solids. The translucent order is set once per call, so nothing else may change it while the
 * particles are being added.
 */
#include "platform/render/passes/ParticlePainter.h"

#include <numbers>

#include "platform/render/ColorVector.h"
#include "platform/render/View.h"
#include "platform/render/model/Solid.h"
#include "platform/render/passes/Lighting.h"
#include "platform/render/passes/Passes.h"

namespace {

/// Points round the unit circle, every second one at `notch` of the radius.
std::vector<Vec2> Circle(int points, float notch = 1) {
    std::vector<Vec2> circle;
    for (int i = 0; i < points; ++i) {
        const float angle = 2 * std::numbers::pi_v<float> * i / points;
        circle.push_back(Vec2(std::cos(angle), std::sin(angle)) * (i % 2 ? notch : 1));
    }
    return circle;
}

// Sizes are diameters, so a disc of 0.3 or more gets twelve corners and a smaller one six.
constexpr float kLargeDisc = 0.3f;
// As a share of the outer radius, which leaves a band one fifth of the radius wide.
constexpr float kRingHole = 0.8f;
const std::vector<Vec2> kSquare{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
const std::vector<Vec2> kSmallCircle = Circle(6);
const std::vector<Vec2> kLargeCircle = Circle(12);
const std::vector<Vec2> kRing = Circle(24);
// Four tips at the full radius, with the four points between them drawn in to 0.3.
const std::vector<Vec2> kStar = Circle(8, 0.3f);
// Leans away from all three axes of the box, so a tumbling chunk shows different faces. It has
// unit length because angleAxis needs that.
const Vec3 kTumbleAxis = glm::normalize(Vec3(1, 0.6f, 0.3f));

}  // namespace

ParticlePainter::ParticlePainter(const View& view, const Lighting& lighting, Passes& passes)
    : _view(view), _lighting(lighting), _passes(passes) {}

void ParticlePainter::Paint(Particles& particles) {
    // After all translucent meshes, and among themselves in the order they were switched on.
    _passes.translucent.SetOrder(std::numeric_limits<float>::max());
    for (const Particle& particle : particles.Alive()) {
        const float streak = particles.look == Particles::Look::Streak ? particles.stretch : 0;
        // A streak trails behind its particle and must not vanish while the tail is in view. At
        // size 0.2, speed 5 and stretch 0.1 the reach is 0.7.
        const float reach = particle.size + glm::length(particle.velocity) * streak;
        if (particle.size > 0 && _view.Sees(particle.position, reach)) PaintOne(particles, particle);
    }
}

void ParticlePainter::PaintOne(const Particles& particles, const Particle& particle) {
    // Flat particles lie along fixed world axes; the others turn to face the view.
    const Vec3 right = particles.flat ? kRight : _view.Right();
    const Vec3 up = particles.flat ? kForward : _view.Up();
    // Holds the half size along with the turn. At angle 0 the card's axes are right and up; after
    // a quarter turn they are up and the reverse of right.
    const Vec2 turn = Vec2(std::cos(particle.angle), std::sin(particle.angle)) * particle.size / 2.0f;
    const float alpha = particle.color.a;
    const Card card{particle.position, right * turn.x + up * turn.y, up * turn.x - right * turn.y,
                    Batch::Pack(Rgb(particle.color) * alpha, particles.additive ? 0 : alpha)};
    switch (particles.look) {
        case Particles::Look::Disc: return PaintOutline(card, particle.size < kLargeDisc ? kSmallCircle : kLargeCircle);
        case Particles::Look::Square: return PaintOutline(card, kSquare);
        // The rim has no colour and no cover, so smooth shading fades the glow out from its
        // centre.
        case Particles::Look::Glow: return PaintFan(card, kLargeCircle, 0);
        case Particles::Look::Star: return PaintFan(card, kStar, card.color);
        case Particles::Look::Ring: return PaintRing(card);
        case Particles::Look::Streak: return PaintStreak(particle, particles.stretch, card.color);
        case Particles::Look::Chunk: return PaintChunk(particle);
    }
}

void ParticlePainter::PaintOutline(const Card& card, std::span<const Vec2> outline) {
    Batch::Vertex* vertex = _passes.translucent.AddPolygon(outline.size());
    for (Vec2 point : outline) *vertex++ = {card.At(point), card.color};
}

void ParticlePainter::PaintFan(const Card& card, std::span<const Vec2> rim, Batch::PackedColor rimColor) {
    // One vertex more for the centre and one for repeating the first rim point, which closes the
    // fan: 14 for the large circle.
    Batch::Vertex* vertex = _passes.translucent.AddPolygon(rim.size() + 2);
    *vertex++ = {card.centre, card.color};
    for (Vec2 point : rim) *vertex++ = {card.At(point), rimColor};
    *vertex = {card.At(rim.front()), rimColor};
}

// A polygon cannot have a hole, so the band is made of 24 quads, and the last one wraps round to
// the first point.
void ParticlePainter::PaintRing(const Card& card) {
    for (size_t i = 0; i < kRing.size(); ++i) {
        const Vec2 from = kRing[i];
        const Vec2 to = kRing[(i + 1) % kRing.size()];
        PaintOutline(card, std::array{from, to, to * kRingHole, from * kRingHole});
    }
}

void ParticlePainter::PaintStreak(const Particle& particle, float stretch, Batch::PackedColor color) {
    // At right angles to both the movement and the view, so the streak turns its broad side to the
    // eye. It is zero for a particle that rests or flies straight along the view, and normalising
    // that would divide by zero.
    const Vec3 across = glm::cross(particle.velocity, _view.Forward());
    if (across == Vec3(0)) return;
    const Card card{particle.position, glm::normalize(across) * particle.size / 2.0f, particle.velocity * stretch,
                    color};
    // A triangle with its base across the particle and its tip behind it, where it was `stretch`
    // units of time ago.
    PaintOutline(card, std::array{Vec2(-1, 0), Vec2(1, 0), Vec2(0, -1)});
}

// Chunks are opaque: the alpha of the particle's colour is not used.
void ParticlePainter::PaintChunk(const Particle& particle) {
    static const Solid kChunk = Solid::Box({1, 0.7f, 0.85f});
    const glm::mat3 turn = glm::mat3_cast(glm::angleAxis(particle.angle, kTumbleAxis));
    // With an eye.w of 0 the position drops out and the eye is a direction, as in MeshPainter.
    const Vec3 towardsEye = Vec3(_view.Eye()) - particle.position * _view.Eye().w;
    const Vec3 surface = Rgb(particle.color);
    for (const Solid::Face& face : kChunk.faces) {
        // Turning is enough for the normals, since the box is scaled by the same size along every
        // axis.
        const Vec3 normal = turn * face.normal;
        if (glm::dot(normal, towardsEye) <= 0) continue;
        const Batch::PackedColor shade = Batch::Pack(surface * _lighting.Daylight(normal), 1);
        const Batch::PackedColor torchlight =
            _lighting.torch ? Batch::PackTorchlight(surface * _lighting.Torchlight(particle.position, normal)) : 0;
        Batch::Vertex* vertex = _passes.solids.AddPolygon(face.corners.size());
        for (Vec3 corner : face.corners)
            *vertex++ = {particle.position + turn * corner * particle.size, shade, torchlight};
    }
}
