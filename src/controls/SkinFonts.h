#pragma once
// The skins name Windows font faces; map them to the fonts installed here so the Chinese
// captions render.

namespace tarnholt {

// Call once after the application object exists and before the first caption is drawn.
void registerSkinFonts();

}  // namespace tarnholt
