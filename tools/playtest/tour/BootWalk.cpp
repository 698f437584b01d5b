/*
 * Walks the start scene from the title through consent and loading to the update notice, then
 * starts afresh in the hub and brings one perk to its target to show what appears.
 */
#include "state/database/BD.h"
#include "tools/playtest/Boot.h"
#include "tools/playtest/tour/Tour.h"

TOUR_WALK(boot) {
    tour.Start();
    tour.Visit("title");
    tour.WaitUntil([&] { return tour.CanPress("StartScene.ConfirmGDPR"); });
    tour.Visit("consent");
    tour.Press("StartScene.ConfirmGDPR");
    tour.Visit("loading", 2);
    tour.Invoke("StartScene.GameNeedUpdate");
    tour.Visit("update");

    StartInHub(tour);
    BD& bd = *BD::Instance();
    bd.SetPerkProgress(PerkIndex::TreasureHunter, bd.perks[PerkIndex::TreasureHunter].targetProgress);
    tour.Visit("perk", 1);
}
