#include "tools/playtest/tour/Tour.h"

// These screens lie over whatever is showing, so the walks load the services alone.

TOUR_WALK(ads) {
    tour.options.scene = "scenes/services";
    tour.Start();
    tour.Call("AdsManager.Initialize");
    tour.Wait(1);
    tour.Call("AdsManager.LoadBanner");
    tour.Call("GooglePlayServicesManager.ShowLeaderboardUiPanel");
    tour.Visit("banner-and-toast", 1);
    tour.Wait(2);

    tour.GetDevice().http.offline = true;
    tour.Call("AdsManager.ShowRewarded(null, None, null, true)");
    tour.Visit("no-network");
    tour.Press("AdsManager.HideLoadAdUI");

    tour.GetDevice().http.offline = false;
    tour.Call("AdsManager.ShowRewarded(null, None, null, true)");
    tour.Visit("loading", 0.1);
    tour.Visit("rewarded", 1);
    tour.Visit("earned", 5);
    tour.Press("AdStandIn.Close");
}

TOUR_WALK(console) {
    tour.options.scene = "scenes/services";
    tour.Start();
    tour.Call("VORN::Debugger::DebuggerEngine.StartDebugger");
    tour.Call("AdsManager.Initialize");
    tour.Visit("button", 7);
    tour.Press("VORN::Debugger::DebuggerEngine.OnExtraOpenButtonClick");
    tour.Press("VORN::Debugger::DebuggerConsoleLogFab.OnPointerClick");
    tour.Visit("panel");
}
