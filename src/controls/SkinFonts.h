#pragma once
// The skins name Windows font faces; map them to the fonts installed here so the Chinese
// captions render.

#include <QFont>
#include <QString>

namespace tarnholt {

// Call once after the application object exists and before the first caption is drawn.
void registerSkinFonts();

// A font of the face whose character cell (ascent plus descent) is `cellHeight` pixels, as the
// skins specify their fonts; Qt sizes a font by its em, so it is scaled by the face's proportions.
QFont cellHeightFont(const QString& face, int cellHeight, QFont::Weight weight);

}  // namespace tarnholt
