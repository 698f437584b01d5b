/*
 * Shows the learned skills as cards and carries out a skill when its button is used. UseSkill
 * takes the energy, updates the counters and passes the index to ApplySkill, which acts here or in
 * Player. Each frame the cooldown images are redrawn from the player's remaining times.
 * InitializePanel must have run before UseSkill or a frame, as both use the player without a
 * check.
 */
#include "level/screen/ActionPanel.h"

#include "level/GameLevel.h"
#include "level/hero/Player.h"
#include "level/hero/SlashSkill.h"
#include "level/screen/GameUI.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "state/database/BD.h"
#include "state/items/PriceLabel.h"
#include "state/numbers/Numbers.h"
#include "state/shared/Common.h"

REGISTER(ActionPanel)

void ActionPanel::InitializePanel() {
    ui = GameUI::Instance();
    bd = BD::Instance();
    player = ui->player;
}

void ActionPanel::ShowPanel() {
    InitializePanel();
    UpdatePanel();
    node->SetActive(true);
}

void ActionPanel::UpdatePanel() {
    for (int i = 0; i < SkillIndex::Count; ++i) {
        // The loop index is also the number in the lock's name, so the order of bd->skills must
        // match the LOCK children.
        const Skill& skill = bd->skills[i];
        if (!skill.IsLearned()) continue;
        Node& card = At(skill.skillIdent);
        card.At<Label>("_descr").SetText(skill.GetDescr());
        card.SetActive(true);
        At(fmt::format("LOCK{}", i)).SetActive(false);
    }
    UpdateEnergyPriceColor();
}

void ActionPanel::UpdateEnergyPriceColor() {
    // The player is unset until InitializePanel has run, and this may be called earlier.
    if (!player) return;
    for (const Skill& skill : bd->skills) {
        if (!skill.IsLearned()) continue;
        ShowPrice(At(skill.skillIdent).At<Label>("ENERGY/_value"), skill.GetEnergyRequired(), player->energy);
    }
}

void ActionPanel::OnFrame(const Frame&) {
    for (int i = 0; i < SkillIndex::Count; ++i) {
        // The image shows the part of the cooldown still left: 3 of 12 seconds fill a quarter.
        // Clamping keeps the value between 0 and 1.
        CooldownImage(i).fillAmount = Clamp01(player->skillsCooldown[i] / bd->skills[i].cooldown);
    }
}

Image& ActionPanel::CooldownImage(int index) const {
    // An index outside 0 to 3 throws instead of reading past the four images.
    return *std::array{cooldown1, cooldown2, cooldown3, cooldown4}.at(index);
}

void ActionPanel::UseSkill(int index) {
    // Nothing is spent or counted before this check, so a refused press has no effect.
    if (!player->IsSkillReady(index)) return;
    const Skill& skill = bd->skills[index];
    // Filled at once, without waiting for the next frame to redraw it.
    CooldownImage(index).fillAmount = 1;
    player->RemoveENERGY(skill.GetEnergyRequired());
    // The energy has just dropped, so other skills may have become too dear.
    UpdateEnergyPriceColor();
    ++GameLevel::Instance()->skillsUsedCount;
    bd->AddAchievementProgress(AchievementIndex::Skills);
    ApplySkill(index);

    ui->HideSkillHelpButton(skill.skillIdent);
    ui->CheckSkillsInSkillsHelper();
    if (index == SkillIndex::Cure) player->OfferSkillHint(SkillIndex::Defence);
}

void ActionPanel::ApplySkill(int index) {
    switch (index) {
        // Slash and Cure start their cooldowns in this class; Defence and Blessing are left wholly
        // to Player.
        case SkillIndex::Slash: ApplySlash(); break;
        case SkillIndex::Defence: player->ApplySkillDefence(); break;
        case SkillIndex::Cure: ApplyCure(); break;
        case SkillIndex::Blessing: player->ApplySkillBlessing(); break;
    }
}

void ActionPanel::ApplySlash() {
    const Node& hero = *player->node;
    Node& slash =
        Common::Instance()->slashFab.Make(hero.Position(), hero.Rotation(), GameLevel::Instance()->effectContainer);
    // A new wave has its template's power, so the current skill value must be set before it meets
    // an enemy.
    slash.Require<SlashSkill>().power = bd->GetSkillEffectValue(SkillIndex::Slash);
    player->StartSkillCooldown(SkillIndex::Slash);
}

void ActionPanel::ApplyCure() {
    // Heals a share of the maximum, not of what is missing: with a maximum of 200 and an effect of
    // 30, it adds 60.
    player->AddHP(PercentOf(player->GetMaxHp(), bd->GetSkillEffectValue(SkillIndex::Cure)));
    player->At("[OTHER]/SkillHeal").SetActive(true);
    player->StartSkillCooldown(SkillIndex::Cure);
}
