/*
 * Draws the emulator notice caption at its fixed place and colour in the title bar.
 */
#include "mainwindow/EmulatorNote.h"

namespace tarnholt {

void paintEmulatorNote(Canvas& canvas) {
    drawCaption(canvas, kEmulatorNote, kEmulatorNoteColour);
}

}  // namespace tarnholt
