#pragma once

#include <cstdint>

#include "platform/data/Codec.h"

/// A set of the 32 layers that nodes lie on. In data it is "all", one layer or a list of them.
struct Layers {
    uint32_t bits = ~0u;

    static constexpr int kCount = 32;
    static constexpr Layers All() { return {}; }
    static constexpr Layers Only(int layer) { return {1u << layer}; }
    /// The layer that a number or a name from data/layers.yaml stands for.
    static int Number(const Data& layer);

    bool Has(int layer) const { return (bits >> layer & 1) != 0; }
};

template <>
struct Codec<Layers> {
    static void Read(Layers& layers, const Data& data, Node*);
    static Data Write(Layers layers);
};
