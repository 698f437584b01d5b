/*
 * Follows booster cards from purchase through reveal and upgrade to a place in a slot, checking
 * gems, copies and labels on the way. Tests set up cards directly in the database, act through
 * buttons, and often use ComeBack before the final checks to see what was kept. Invoke calls a
 * handler even when its button cannot be pressed, which shows that the handler itself refuses what
 * the button no longer offers.
 */
#include "state/items/PriceLabel.h"
#include "tests/hub/EconomyFixture.h"

class HubCardsPanelTest : public EconomyFixture {
protected:
    HubCardsPanelTest() : EconomyFixture("CARDS") {}

    // Overwrites level and copies in place without paying, so it works both in a prepare step and
    // in the middle of a test.
    static BoosterCard& Own(int index, int level, int copies) {
        BoosterCard& card = Db().boosterCards[index];
        card.cardLevel = level;
        card.cardCount = copies;
        return card;
    }
    static void MaxOutAll() {
        // A card at the top level with one copy has no further use for copies, so afterwards
        // nothing is left to sell.
        for (int i = 0; i < Card::Count; ++i) Own(i, BoosterCard::kTopLevel, 1);
    }
    int Copies() { return Invoke("HubCardsPanel.GetTotalCardsBuyedCount"); }
    void Reveal() {
        WaitAndPress("HubCardsPanel.StartCardRotate");
        WaitAndPress("HubCardsPanel.HideGetCardProcess");
    }
};

TEST_F(HubCardsPanelTest, BoughtCardsAreRevealedAndKept) {
    // One gem short: three cards cost 65 and a single one 25. The 26 added below make 90, which
    // pays for both purchases exactly.
    Enter({.gems = 64});
    EXPECT_TRUE(State().hubCardsUnlockIndicatorShowed);
    EXPECT_EQ(ColorAt("ButtonThree/Icon/_price"), kRed);
    Press("HubCardsPanel.BuyThreeCards");
    EXPECT_EQ(Copies(), 0);

    Wallet().AddGem(26);
    const int points = BattlePassBD::Instance()->GetTotalProgressPoints();
    Press("HubCardsPanel.BuyThreeCards");
    // Escape must not skip the reveal; it can be closed only after the cards have been turned.
    PressKey("Escape");
    EXPECT_FALSE(CanPress("HubCardsPanel.HideGetCardProcess"));
    WaitAndPress("HubCardsPanel.StartCardRotate");
    Wait(2.5);
    EXPECT_TRUE(IsActive("PANEL/Card3/Face"));
    EXPECT_EQ(TextAt("BattlePass/value"), "+6");
    EXPECT_EQ(BattlePassBD::Instance()->GetTotalProgressPoints(), points + 6);
    Press("HubCardsPanel.HideGetCardProcess");

    Press("HubCardsPanel.BuyOneCard");
    Wait(1);
    EXPECT_TRUE(IsActive("PANEL/Card1/Back"));
    EXPECT_FALSE(IsActive("PANEL/Card1/Face") || IsActive("PANEL/Card2"));
    Reveal();
    PressKey("Escape");
    EXPECT_FALSE(IsOpen());

    ComeBack();
    EXPECT_EQ(Copies(), 4);
    EXPECT_EQ(State().totalCardsBuyed, 4);
    EXPECT_EQ(Wallet().gem, 0);
    EXPECT_FALSE(ReportedAttribute("Cards Buyed").empty());
}

TEST_F(HubCardsPanelTest, TheDetailsKeepWorkingThroughUpgradesToTheTop) {
    // Upgrading from level 2 takes 4 of the 11 copies, leaving 7 of the 5 needed next. The second
    // upgrade reaches the top level, 4, and uses up the last of the 55 gems.
    Enter({.gems = 55, .prepare = [] { Own(Card::Defence, 2, 11); }});
    Press("CardFab.OnPointerClick");
    EXPECT_EQ(ColorAt("Info/Window/Card/Count/Text"), kGreen);
    Press("HubCardsPanel.InfoPanelUpgrade");
    EXPECT_EQ(TextAt("Info/Window/Card/Count/Text"), "7 / 5");
    EXPECT_EQ(TextAt("Window/EffectPanel/Text"), "Effect: +5%\nNext level: +7%");
    Press("HubCardsPanel.InfoPanelUpgrade");
    EXPECT_EQ(Wallet().gem, 0);
    EXPECT_FALSE(IsActive("Info/Window/Card/Count") || CanPress("HubCardsPanel.InfoPanelUpgrade"));
    EXPECT_TRUE(IsActive("Info/Window/Card/Stars/Star5/Filled"));

    Wallet().AddGem(100);
    // Copies and gems are plentiful again, so only the top level can be the reason for the refused
    // upgrade.
    Own(Card::Defence, 4, 9);
    Invoke("HubCardsPanel.InfoPanelUpgrade");
    EXPECT_EQ(Wallet().gem, 100);
    Press("HubCardsPanel.InfoPanelEquip");
    ComeBack();
    EXPECT_EQ(Db().GetCardEffectValue(Card::Defence), 7);
}

TEST_F(HubCardsPanelTest, CardsNeedAFreeSlotWhichIsPaidOnce) {
    Enter({.gems = 80, .prepare = [] {
               Own(Card::Defence, 0, 1);
               Own(Card::Evasion, 0, 4);
           }});
    Press("Deck/Card");
    Press("HubCardsPanel.InfoPanelEquip");
    Press("Deck/Card");
    // Defence holds the only open slot, and Evasion has 4 of 5 copies, so both hints apply to the
    // one card.
    EXPECT_TRUE(Shows("No free slot") && Shows("Collect 5 copies"));
    Invoke("HubCardsPanel.InfoPanelEquip");
    Invoke("HubCardsPanel.InfoPanelUpgrade");
    PressKey("Escape");
    EXPECT_TRUE(IsOpen());

    Press("HubCardsPanel.BuyCardSlot(3)");
    // A slot costs 40, and the 40 left would pay for it again, so a second charge would show as an
    // empty wallet.
    Invoke("HubCardsPanel.BuyCardSlot(3)");
    EXPECT_EQ(Wallet().gem, 40);
    Press("Deck/Card");
    Press("HubCardsPanel.InfoPanelEquip");
    Press("Slot1/OPEN/Holder/Card");
    Press("HubCardsPanel.InfoPanelUnEquip");

    ComeBack();
    EXPECT_EQ(State().cardSlots[0].currCard, nullptr);
    EXPECT_EQ(State().cardSlots[3].currCard, &Db().boosterCards[Card::Evasion]);
    EXPECT_FALSE(Db().boosterCards[Card::Defence].isActive);
    // Evasion sits in slot 3, so the deck holds only the Defence card that was taken out of slot
    // 0.
    EXPECT_EQ(NodeAt("Content/Deck").ChildCount(), 1);
}

TEST_F(HubCardsPanelTest, CardsAreSoldOnlyWhileOneNeedsCopies) {
    Enter({.gems = 500, .prepare = [] {
               MaxOutAll();
               Own(Card::Defence, 3, 30);
               Own(Card::Evasion, 3, 4);
           }});
    // Evasion lacks a single copy, 4 of the 5 that level 3 takes, and Defence has plenty; that is
    // too little need for the offer of three.
    EXPECT_FALSE(CanPress("HubCardsPanel.BuyThreeCards"));
    // Leaves Evasion as the only card below the top, so the outcome of the purchase does not
    // depend on chance.
    Own(Card::Defence, BoosterCard::kTopLevel, 1);
    Press("HubCardsPanel.BuyOneCard");
    Reveal();
    EXPECT_EQ(Db().boosterCards[Card::Evasion].cardCount, 5);
    EXPECT_FALSE(CanPress("HubCardsPanel.BuyOneCard"));

    MaxOutAll();
    Invoke("HubCardsPanel.BuyOneCard");
    EXPECT_EQ(Wallet().gem, 475);
}
