#pragma once
// The skin's colours: the generated pictures are drawn in them, and the windows Qt draws itself
// (message boxes, choosers) take them as their palette so they match the skin.

#include <QColor>
#include <QPalette>

namespace tarnholt::skin {

// The dialogs fill some areas themselves with (35, 35, 35), (53, 53, 53) and (59, 59, 59); the
// skin is built around those greys.
inline const QColor kWindow(0x17, 0x18, 0x1B);
inline const QColor kTitle(0x1E, 0x1F, 0x23);
inline const QColor kPanel(0x20, 0x21, 0x25);
inline const QColor kHeader(0x2B, 0x2D, 0x32);
inline const QColor kBody(0x23, 0x23, 0x23);
inline const QColor kControl(0x3B, 0x3B, 0x3B);
inline const QColor kLine(0x3A, 0x3C, 0x42);
inline const QColor kMuted(0x9A, 0x9C, 0xA3);
inline const QColor kText(0xEE, 0xEF, 0xF2);
inline const QColor kAccent(0xE0, 0x39, 0x3E);
inline const QColor kAccentDark(0x7A, 0x1F, 0x22);
inline const QColor kKeyCap(0x2E, 0x30, 0x35);
inline const QColor kKeyCapLow(0x25, 0x27, 0x2B);
inline const QColor kCase(0x1A, 0x1B, 0x1E);
inline const QColor kPaper(0xE8, 0xEA, 0xEE);

// A dark palette in the skin's colours for the windows Qt draws.
QPalette dialogPalette();

}  // namespace tarnholt::skin
