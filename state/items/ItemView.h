#pragma once

#include "platform/scene/Component.h"

class GameItem;
class Image;
class Label;

/// Draws an item, wherever one is shown; see data/templates/items. All but the frame and the icon may be left out.
class ItemView : public Component {
public:
    /// Takes the grade's colour, as does its first child, the glow. Hidden at the lowest grade.
    Handle<Image> gradeBack;
    Handle<Image> icon;
    /// "+3", or nothing.
    Handle<Label> enchantText;
    /// Weapon, armour or accessory.
    Handle<Label> kindText;
    Handle<Label> nameText;
    bool nameWithEnchant = false;

    void Show(const GameItem& item);
    /// For a gift that is still a template.
    void Show(const GameItem& item, int grade, int enchant);

    DESCRIBE(ItemView, FIELDS(gradeBack, icon, enchantText, kindText, nameText, nameWithEnchant))
};
