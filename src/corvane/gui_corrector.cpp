#include "corvane/gui_corrector.h"

#include "engine/runtime.h"

void GuiCorrector::Start() {
    fontSize = fontSize * 0.25f;
    const engine::Camera& cam = runtime().camera();
    pixelFontSize = int(fontSize * float(cam.pixelWidth()));
    // The runtime's text sizes are in world units, so the pixel size is
    // converted at the camera's scale.
    if (auto* text = getComponent<engine::TextRenderer>()) text->fontSize = float(pixelFontSize) / cam.pixelsPerUnit();
}
