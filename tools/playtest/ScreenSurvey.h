#pragma once

#include <optional>
#include <vector>

#include "platform/scene/Node.h"
#include "platform/ui/Placement.h"

class Label;
class ScrollList;

/// Every node that the screen canvases show at one moment, from back to front, with what lists have scrolled away.
class ScreenSurvey {
public:
    struct Item {
        Node* node;
        Placement placement;
        /// It keeps the pointer from what is beneath.
        bool covers;

        /// Its running label, if that has something to read.
        const Label* Text() const;
        /// Round the glyphs of that label, in the world; empty without any.
        std::optional<Box2> Ink() const;
    };

    ScreenSurvey();

    const std::vector<Item>& Items() const { return _items; }

    /// A point at which a finger meets the item as things stand.
    std::optional<Vec2> TouchPoint(const Item& item) const;
    bool IsReachableByScrolling(const Item& item) const;
    /// Whether a later blocking picture of at least that opacity lies over the item at a point.
    bool IsBehindPicture(const Item& item, Vec2 point, float opacity) const;

    /// The lists that a node scrolls with, from the innermost out.
    static std::vector<ScrollList*> ListsAround(const Node& node);

private:
    std::span<const Item> Above(const Item& item) const { return {&item + 1, _items.data() + _items.size()}; }

    std::vector<Item> _items;
};
