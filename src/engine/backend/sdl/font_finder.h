#pragma once
#include <string>

namespace engine::sdl {

// Path of a TrueType font for the game's texts, found at run time: the file
// named by TESSALINE_FONT, else DejaVu Sans (bold or regular) in the usual
// system font folders, else any DejaVu Sans below /usr/share/fonts. Empty
// when none is found.
std::string findFont(bool bold);

// Why the texts could not be drawn, as the one line to show, or empty when
// the font they will use opens: a TESSALINE_FONT that names no readable font
// file, a found font that does not open, or no font at all.
std::string fontProblem();

// The one line shown when no font is found.
inline constexpr const char* kNoFontMessage =
    "no font found for the game's texts: install the fonts-dejavu-core package, or set TESSALINE_FONT to a .ttf file";

}  // namespace engine::sdl
