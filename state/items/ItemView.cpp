/*
 * Fills one view from an item, with grade and enchantment passed separately so that a template can
 * be shown as the gift it will become. The short overload passes the item's own levels.
 */
#include "state/items/ItemView.h"

#include <array>

#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "services/localization/Tr.h"
#include "state/items/GameItem.h"
#include "state/shared/Common.h"

REGISTER(ItemView)

namespace {

/// By GameItem::ItemType.
constexpr std::array kKindTexts = {214, 215, 216};

}  // namespace

void ItemView::Show(const GameItem& item) {
    Show(item, item.gradeLevel, item.enchantLevel);
}

void ItemView::Show(const GameItem& item, int grade, int enchant) {
    gradeBack->color = gradeBack->At<Image>("#0").color = Common::Instance()->gradeColors.at(grade);
    gradeBack->node->SetActive(grade > 0);
    icon->sprite = item.icon;
    // Level 0 writes an empty text, which clears what an earlier item left.
    if (enchantText) enchantText->SetText(enchant > 0 ? fmt::format("+{}", enchant) : "");
    // The enum value is the index, so ItemType and kKindTexts must keep the same order.
    if (kindText) kindText->SetText(Tr(kKindTexts.at(static_cast<int>(item.itemType))));
    if (nameText) nameText->SetText(item.GetItemName(nameWithEnchant));
}
