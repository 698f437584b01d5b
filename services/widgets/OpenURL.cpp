/*
 * Opens the link first, then logs the event, with its parameter if one is named; an empty event
 * name means no report.
 */
#include "services/widgets/OpenURL.h"

#include "platform/device/Device.h"

REGISTER(OpenURL)

void OpenURL::GoToURL() {
    Device::Current().host.OpenUrl(URL);
    if (analyticEvent.empty()) return;
    if (analyticParamName.empty()) {
        CollectAnalytics::Instance()->LogEvent(analyticEvent, false, collectType);
    } else {
        CollectAnalytics::Instance()->LogEvent(analyticEvent, analyticParamName, analyticParam, false, collectType);
    }
}
