#pragma once

// Glyphs of the main menu's bottom buttons (white on transparent, tinted
// where used): "MenuIconRate", "MenuIconFeedback", "MenuIconCredits",
// "MenuIconMoreGames". Registered once; later calls do nothing.
void registerMenuIcons();
