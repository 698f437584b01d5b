/*
 * Asks the node's Camera for a picture and writes it as a PNG when the callback receives it.
 */
#include "services/widgets/CreateScreenshotForIcon.h"

#include "platform/device/Device.h"
#include "platform/render/Bitmap.h"
#include "platform/render/Camera.h"
#include "platform/scene/Input.h"

REGISTER(CreateScreenshotForIcon)

void CreateScreenshotForIcon::MakeScreenshot() {
    // The name is fixed and `index` raised at the request, not in the callback, so two quick
    // requests get different files: "Icon" at 0 gives Icon_0.png, then Icon_1.png.
    node->Require<Camera>().Capture([file = fmt::format("{}_{}.png", screenName, index++)](const Bitmap& picture) {
        Files& files = Device::Current().files;
        if (files.Replace(file, picture.ToPng())) {
            Log::Message("Icon Created");
        } else {
            Log::Error("Cannot write {}: {}", file, files.LastError());
        }
    });
}

void CreateScreenshotForIcon::OnFrame(const Frame&) {
    if (Input::WentDown(Key::Space)) MakeScreenshot();
}
