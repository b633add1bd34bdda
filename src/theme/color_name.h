#pragma once

// Names the entries of the world colour table: value k is Constants::dotColor[k].
enum class ColorName {
    Color1 = 0,
    Color2,
    Color3,
    Color4,
    Color5,
    Color6,
    Color7,
    Color8,
    Color9,
    Color10,
    Color11,
    Color12,
};
