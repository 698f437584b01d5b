/*
 * Paints particles through one entry, Paint, which picks those in view; the private methods shape
 * each one by its look and write it to the batches of Passes.
 */
#pragma once

#include "platform/render/Particles.h"
#include "platform/render/passes/Batch.h"

class Passes;
class View;
struct Lighting;

/// Turns particles into polygons.
class ParticlePainter {
public:
    ParticlePainter(const View& view, const Lighting& lighting, Passes& passes);

    void Paint(Particles& particles);

private:
    /// The plane a particle is drawn in; the axes are half its size long.
    struct Card {
        // (0, 0) gives the centre, and (1, 1) a corner of the square around the particle.
        Vec3 At(Vec2 point) const { return centre + right * point.x + up * point.y; }

        Vec3 centre;
        Vec3 right;
        Vec3 up;
        Batch::PackedColor color;
    };

    void PaintOne(const Particles& particles, const Particle& particle);
    void PaintOutline(const Card& card, std::span<const Vec2> outline);
    void PaintFan(const Card& card, std::span<const Vec2> rim, Batch::PackedColor rimColor);
    void PaintRing(const Card& card);
    void PaintStreak(const Particle& particle, float stretch, Batch::PackedColor color);
    void PaintChunk(const Particle& particle);

    // All three are borrowed and must outlive the painter.
    const View& _view;
    const Lighting& _lighting;
    Passes& _passes;
};
