#include "puzzle/board/dot_style.h"

#include "theme/constants.h"

namespace dot_style {

engine::Color worldColor(int world) {
    if (world < 0 || world >= int(Constants::dotColor.size())) return Constants::defaultColor;
    return Constants::dotColor[size_t(world)];
}

engine::Color studioColor(int styleIndex) {
    if (styleIndex < 0 || styleIndex >= int(Constants::dotStudioColor.size())) return Constants::defaultColor;
    return Constants::getSotStudioColor(styleIndex);
}

engine::SpriteRef studioShape(int styleIndex) {
    return engine::SpriteLibrary::find(Constants::spriteNameOfIndex(styleIndex));
}

}  // namespace dot_style
