#pragma once

#include "platform/device/HttpRequest.h"
#include "platform/scene/Routine.h"

/// Waits until a request is done, or for `timeout` seconds of real time.
inline Waiting WaitForAnswer(const HttpRequest& request, float timeout) {
    return {[&request, deadline = WaitReal(timeout)](const Frame& frame) {
        return request.IsDone() || deadline.isOver(frame);
    }};
}
