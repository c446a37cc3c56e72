#include "controls/CEditHelper.h"

#include <QFocusEvent>
#include <QKeyEvent>

#include "common/UserMessages.h"
#include "controls/UserMessageEvent.h"

namespace tarnholt {

namespace {
bool isEnter(const QKeyEvent* event) {
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}
}  // namespace

CEditHelper::CEditHelper(QWidget* parent, QObject* listBox) : QLineEdit(parent), listBox_(listBox) {}

void CEditHelper::tellListBox(bool commit) {
    sendUserMessage(listBox_, WM_EDIT_HELPER_END, commit ? 1 : 0, 0);
}

void CEditHelper::keyPressEvent(QKeyEvent* event) {
    // The edit ends when the key comes up; until then the key must not reach the dialog.
    if (isEnter(event) || event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void CEditHelper::keyReleaseEvent(QKeyEvent* event) {
    if (!event->isAutoRepeat()) {
        if (isEnter(event)) tellListBox(true);
        if (event->key() == Qt::Key_Escape) tellListBox(false);
    }
    QLineEdit::keyReleaseEvent(event);
}

void CEditHelper::focusOutEvent(QFocusEvent* event) {
    // A pop-up menu takes no focus from the editor in the sense of ending the edit.
    if (event->reason() != Qt::PopupFocusReason) tellListBox(true);
    QLineEdit::focusOutEvent(event);
}

}  // namespace tarnholt
