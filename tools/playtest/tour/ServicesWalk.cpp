/*
 * Shows the advertisement screens and the debug console without loading a level or the hub. Both
 * walks choose the services scene, start it and initialize the services through Invoke, then go on
 * to the visits. The ads walk also switches the device's network off and on to get both outcomes
 * of the same request.
 */
#include "tools/playtest/tour/Tour.h"

// These screens lie over whatever is showing, so the walks load the services alone.

TOUR_WALK(ads) {
    // Must be set before Start, which loads the scene.
    tour.options.scene = "scenes/services";
    tour.Start();
    tour.Invoke("AdsManager.Initialize");
    tour.Wait(1);
    tour.Invoke("AdsManager.LoadBanner");
    tour.Invoke("GooglePlayServicesManager.ShowLeaderboardUiPanel");
    tour.Visit("banner-and-toast", 1);
    tour.Wait(2);

    // The flag has to change before the request, so that the same ShowRewarded call fails here and
    // goes through below.
    tour.GetDevice().http.offline = true;
    tour.Invoke("AdsManager.ShowRewarded(null, None, null, true)");
    tour.Visit("no-network");
    tour.Press("AdsManager.HideLoadAdUI");

    tour.GetDevice().http.offline = false;
    tour.Invoke("AdsManager.ShowRewarded(null, None, null, true)");
    tour.Visit("loading", 0.1);
    // The settling times add up: after 0.1 for loading, this comes 1 later and "earned" another 5
    // after that, with no press between.
    tour.Visit("rewarded", 1);
    tour.Visit("earned", 5);
    tour.Press("AdStandIn.Close");
}

TOUR_WALK(console) {
    tour.options.scene = "scenes/services";
    tour.Start();
    tour.Invoke("VORN::Debugger::DebuggerEngine.StartDebugger");
    tour.Invoke("AdsManager.Initialize");
    tour.Visit("button", 7);
    tour.Press("VORN::Debugger::DebuggerEngine.OnExtraOpenButtonClick");
    tour.Press("VORN::Debugger::DebuggerConsoleLogFab.OnPointerClick");
    tour.Visit("panel");
}
