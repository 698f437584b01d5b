/*
 * Visits the places in the hub where gold and gems are spent or earned, and the buffs window
 * inside a level. Each walk starts its own game with a set amount of money, and its presses build
 * on one another: what is bought, opened or collected in one step decides what the next can press,
 * so steps cannot be swapped freely.
 */
#include "state/database/BD.h"
#include "tools/playtest/Boot.h"
#include "tools/playtest/tour/Tour.h"

TOUR_WALK(cards) {
    StartInHub(tour, {.lastCompletedWorld = WorldIndex::SecondCampaign, .gems = 200});
    tour.Press("HubUI.ShowPanel(\"CARDS\")");
    tour.Visit("empty");
    tour.Press("HubCardsPanel.BuyOneCard");
    tour.Visit("dealt");
    tour.Press("HubCardsPanel.StartCardRotate");
    tour.Visit("one", 2);
    tour.Press("HubCardsPanel.HideGetCardProcess");
    tour.Press("HubCardsPanel.BuyThreeCards");
    // After the purchase the cards may not be ready to turn at once, so this waits for the control
    // where a plain press could come too early.
    tour.WaitAndPress("HubCardsPanel.StartCardRotate");
    tour.Visit("three", 2.5);
    tour.Press("HubCardsPanel.HideGetCardProcess");

    // Gives the deck variety. Levels run from 0 to kTopLevel and begin again, so with a top level
    // of 4 card 7 would get 7 % 5 = 2. Counts fall from Card::Count to 1, so that no card is left
    // without a copy.
    for (int i = 0; i < Card::Count; ++i) {
        BoosterCard& card = BD::Instance()->boosterCards[i];
        card.cardLevel = i % (BoosterCard::kTopLevel + 1);
        card.cardCount = Card::Count - i;
    }
    tour.Press("HubCardsPanel.BuyCardSlot(1)");
    tour.Press("CardFab.OnPointerClick");
    tour.Visit("details");
    tour.Press("HubCardsPanel.InfoPanelEquip");
    tour.Visit("deck", 1);
}

TOUR_WALK(research) {
    const auto unlock = [] {
        for (Achievement& achievement : BD::Instance()->achievements) achievement.currStep = 1;
        // One research stands at its last step, so that the list shows a finished one among the
        // others.
        ResearchItem& finished = BD::Instance()->researches[Research::MaxHealth];
        finished.currStep = finished.steps.LastIndex();
    };
    StartInHub(tour, {.lastCompletedWorld = WorldIndex::SecondCampaign, .gold = 680, .gems = 150, .prepare = unlock});
    tour.Press("HubUI.ShowPanel(\"RESEARCH\")");
    tour.Visit("idle");
    tour.Press("HubResearchPanel.StartResearch");
    tour.Press("HubResearchPanel.UnlockSlot(1)");
    // The pause lets the research get under way, so that the picture shows it partly done.
    tour.Visit("running", 20);
}

TOUR_WALK(mines) {
    StartInHub(tour, {.lastCompletedWorld = WorldIndex::SecondCampaign, .gold = 16000, .gems = 40});
    // An hour away gives the mine something to hand out before its panel is opened.
    tour.Suspend(3600);
    tour.Press("HubUI.ShowPanel(\"MINES\")");
    tour.Visit("closed");
    tour.Press("HubMinePanel.GetGold");
    tour.Press("HubMinePanel.OpenGemMine");
    // The second hour comes after the gem mine was opened, so that this time both mines have
    // worked.
    tour.Suspend(3600);
    tour.Press("HubMinePanel.GetGold");
    tour.Visit("double");
    tour.Press("HubMinePanel.PopUpGetStandartReward");
    tour.Press("HubMinePanel.AddGoldSpeedForAds");
    // The reward depends on the advertisement, so it has to be watched before the mines are shown
    // at work.
    WatchAd(tour);
    tour.Visit("working", 8);
}

TOUR_WALK(buffs) {
    StartInHub(tour, {.lastCompletedWorld = WorldIndex::SecondCampaign, .gems = 40});
    tour.Press("HubUI.ShowPanel(\"BUFFS\")");
    tour.Wait(1);
    tour.Press("HubBuffsPanel.ActivateGoldBonus");
    WatchAd(tour);
    tour.Visit("hub", 1);
}

TOUR_WALK(level_buffs) {
    StartInLevel(tour, WorldIndex::SecondCampaign, {.gems = 40});
    // A level takes a while to become playable, so the button is waited for.
    tour.WaitAndPress("GameUI.ShowBuffsPanel");
    tour.Visit("window");
    tour.Press("GameUI.HideBuffsPanel");
}
