// The program's own messages: settings loaded (0x77B), key event (0x778), slider moved (0x779),
// tray balloon (0x406).
#include "app/CVelmoraDlg.h"

#include <QDebug>
#include <QHelpEvent>
#include <QToolTip>
#include <utility>

#include "common/UserMessages.h"
#include "controls/UserMessageEvent.h"
#include "keys/HostAction.h"
#include "keys/KeyFunctionText.h"
#include "mainwindow/KeyRects.h"
#include "settings/StateFile.h"
#include "update/VersionCheck.h"

namespace tarnholt {

// Four program messages are unpacked from their UserMessageEvent and sent to their handlers, and
// each is consumed by returning true, so QDialog never sees them; tooltip events are answered here
// too, and every other event goes on to QDialog.
bool CVelmoraDlg::event(QEvent* event) {
    const auto type = static_cast<std::uint32_t>(event->type());
    if (type == WM_SLIDER_CHANGED || type == WM_SETTINGS_LOADED || type == WM_DEVICE_EVENT ||
        type == WM_TRAY_BALLOON) {
        const UserMessage& message = static_cast<UserMessageEvent*>(event)->message();
        if (type == WM_SLIDER_CHANGED) onSliderChanged(static_cast<int>(message.wParam));
        if (type == WM_SETTINGS_LOADED) onSettingsLoaded(message.lParam);
        // Only the low byte of wParam reaches onDeviceEvent as the key code; higher bits are
        // dropped, so 0x1A5 arrives as 0xA5.
        if (type == WM_DEVICE_EVENT) onDeviceEvent(static_cast<std::uint8_t>(message.wParam & 0xFF));
        if (type == WM_TRAY_BALLOON) onTrayBalloon(message.wParam);
        return true;
    }
    if (event->type() == QEvent::ToolTip) {
        // Hovering a key tells its present function.
        auto* help = static_cast<QHelpEvent*>(event);
        // Nothing is known of a key before the read-out arrived.
        const std::uint8_t key =
            state_.readOutPending ? kNoKey : hitTestKey(help->pos().x(), help->pos().y());
        // kNoKey stands both for a pending read-out and for a point outside every key; the tooltip
        // is hidden and the event ignored, yet true is still returned so QDialog does no tooltip
        // work of its own.
        if (key == kNoKey) {
            QToolTip::hideText();
            event->ignore();
        } else {
            std::string text;
            {
                // The writers' lock lives only in this block, so it is held while the text is
                // built from the settings and the macro library and is released before the tooltip
                // is shown.
                const auto writers = settings_->lockWriters();
                text = keyFunctionText(key, *settings_, *macroLibrary_);
            }
            QToolTip::showText(help->globalPos(), QString::fromStdString(text), this);
        }
        return true;
    }
    return QDialog::event(event);
}

void CVelmoraDlg::onSettingsLoaded(std::intptr_t mode) {
    // std::exchange clears the flag and returns its old value, so the busy cursor from start-up is
    // removed by the first load after the read-out and left alone on later loads.
    if (std::exchange(state_.readOutPending, false)) unsetCursor();
    setSlidersFromImage(settings_->image, *this);
    settings_->computeKeyMarks();
    // Only mode 0 reads the lighting and may check the firmware; applyProfile passes 1, so a
    // profile load does neither.
    if (mode == 0 && !link_->readLighting()) qWarning("Tarnholt: the lighting could not be read");
    setSlidersFromImage(settings_->image, *this);
    // The state file is written on every load; a failure is only logged, and the repaint, the
    // firmware check and the signal still follow.
    if (!saveStateFile(services_.folders.data, *settings_, StateBlocks::Current)) {
        qWarning("Tarnholt: cannot write %s", kStateFileName);
    }
    update();
    // A keyboard whose version is unknown (its read-out failed) is never offered an update.
    if (mode == 0 && settings_->deviceVersionRead) {
        (void)checkFirmwareVersion(
            {fileVersion_, settings_->deviceVersion, services_.folders.program, services_.folders.data},
            services_.prompter, services_.shell);
    }
    // Loads are counted in two slots: index 0 for mode 0 and index 1 for any other mode, so modes
    // 1 and 5 both raise settingsLoaded_[1].
    ++settingsLoaded_[mode == 0 ? 0 : 1];
    emit settingsLoaded(static_cast<int>(mode));
}

// The code's action is looked up in keyFunctionTable and run through the shell launcher; a failure
// is only logged at debug level, with the code printed as two hex digits.
void CVelmoraDlg::onDeviceEvent(std::uint8_t code) {
    const Status started = runHostAction(settings_->keyFunctionTable, code, services_.shell);
    if (!started) qDebug("Tarnholt: key 0x%02X: %s", code, started.error().c_str());
}

}  // namespace tarnholt
