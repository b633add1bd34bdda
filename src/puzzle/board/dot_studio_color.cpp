#include "puzzle/board/dot_studio_color.h"

#include "engine/runtime.h"
#include "puzzle/board/dot_style.h"
#include "theme/constants.h"

namespace {
// A runtime ended without removing its objects must not leave the next one a
// palette that no longer exists.
engine::ResetRegistration reset([] { DotStudioColor::instance = nullptr; });
}  // namespace

void DotStudioColor::Awake() {
    instance = this;
    // The one place a stored style is read on entering a screen: an index
    // that names no style is reported here, once.
    dot_style::reportStoredStyle(runtime().settings());
}

void DotStudioColor::OnDestroy() {
    if (instance == this) instance = nullptr;
}

DotStudioColor& DotStudioColor::create(engine::Runtime& rt) {
    auto* palette = rt.createObject("DotStudioColor").addComponent<DotStudioColor>();
    for (int i = 0; i < dot_style::kStyleCount; ++i) palette->dotStudioColor.push_back(Constants::getSotStudioColor(i));
    return *palette;
}
