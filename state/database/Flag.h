#pragma once

#include "platform/data/Asset.h"
#include "platform/data/Describe.h"
#include "platform/ui/Sprite.h"

/// A cloth for the hero's banner: `texture` goes on the model and `sprite` into panels.
struct FlagColor {
    Asset<Sprite> texture;
    Asset<Sprite> sprite;
    Color shaderColor;
    bool opened = false;

    DESCRIBE(FlagColor, FIELDS(texture, sprite, shaderColor, opened))
};

/// An emblem for the hero's banner.
struct FlagEmblem {
    Asset<Sprite> texture;
    Asset<Sprite> sprite;
    bool opened = false;

    DESCRIBE(FlagEmblem, FIELDS(texture, sprite, opened))
};
