#include "mainwindow/EmulatorNote.h"

namespace tarnholt {

void paintEmulatorNote(Canvas& canvas) {
    canvas.drawText(kEmulatorNote, kEmulatorNoteX, kEmulatorNoteY, kEmulatorNoteColour, kEmulatorNoteHeight, "黑体");
}

}  // namespace tarnholt
