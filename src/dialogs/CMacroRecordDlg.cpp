/*
 * Runs the skinned macro manager. Two transparent list boxes and a loop-count box sit over a
 * picture that paintMacroManager draws from window_, and every change goes through manager_. Each
 * input (a list selection, an in-place edit, a hook key, a menu command or a click on a painted
 * zone) is passed to manager_ or window_. refresh() then copies names, event lines, selections and
 * the loop text back into the widgets, with refreshing_ set so their own signals are ignored.
 * load() must run before the modal loop: it opens window_ on the library and starts the names
 * timer. done() and the destructor close the manager again.
 */
#include "dialogs/CMacroRecordDlg.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QScrollBar>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QWindow>
#include <utility>

#include "controls/CTransparentListBox.h"
#include "controls/UserMessageEvent.h"
#include "exchange/ExchangeTexts.h"
#include "exchange/WindowTransfer.h"
#include "macros/MacroEventMenu.h"
#include "macros/MacroManagerCaptions.h"
#include "macros/MacroManagerPainter.h"
#include "macros/MacroManagerTexts.h"

namespace tarnholt {

namespace {

// The timer fires manager_.onTimer() every 100 ms for as long as the window is loaded.
constexpr int kNamesPeriodMs = 100;
constexpr int kLoopCountDigits = 5;  // 65535, the largest count a record holds
constexpr Colour kBlack = 0x000000;
constexpr Colour kWhite = 0xFFFFFF;
constexpr Colour kCyan = 0xFFFF00;  // 0xBBGGRR: green and blue

// The length is passed explicitly, so the view does not have to end in a NUL.
QString text(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// The dark skin's scroll bar for both lists.
const char* const kListScrollBarStyle =
    "QScrollBar:vertical { background: #232323; width: 10px; margin: 0; border: none; }"
    "QScrollBar::handle:vertical { background: #3b3b3b; min-height: 20px; border-radius: 4px; margin: 1px; }"
    "QScrollBar::handle:vertical:hover { background: #9a9ca3; }"
    "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; border: none; }"
    "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: none; }";

// Makes the list show exactly `lines` with `selected` as its current line, where it was scrolled.
void fill(CTransparentListBox& list, const std::vector<std::string>& lines,
          std::optional<std::size_t> selected) {
    QStringList wanted;
    for (const std::string& line : lines)
        wanted << QString::fromStdString(line);
    // While rebuilding, the blocker keeps currentRowChanged and the list's other signals from
    // reaching onMacroSelected or selectLine. It lifts when the function returns.
    const QSignalBlocker block(&list);
    // The list is rebuilt only when its texts differ. An unchanged list keeps its items, its
    // scroll position and any open editor.
    if (list.texts() != wanted) {
        const int scrolled = list.verticalScrollBar()->value();
        // An editor still open is closed without committing, because its item is about to be
        // removed by clear().
        if (list.itemBeingEdited() >= 0) list.endEdit(false);
        list.clear();
        for (int i = 0; i < wanted.size(); ++i)
            list.insertText(i, wanted[i]);
        // The old scroll offset is put back after the refill, so a list that only grew or changed
        // one line does not jump to the top.
        list.verticalScrollBar()->setValue(scrolled);
    }
    // No selection maps to row -1, which clears the current row.
    const int row = selected ? static_cast<int>(*selected) : -1;
    if (list.currentRow() != row) {
        list.clearSelection();
        list.setCurrentRow(row);
    }
    if (row >= 0) list.scrollToItem(list.item(row), QAbstractItemView::EnsureVisible);
    list.viewport()->update();
}

// Builds the menu recursively. An item with a command becomes an action whose trigger stores that
// command in `chosen`; any other item becomes a submenu filled from item.submenu. The lambdas hold
// `chosen` by reference, so it must outlive the menu's exec().
void addMenuItems(QMenu& menu, const std::vector<MacroMenuItem>& items,
                  std::optional<MacroMenuCommand>& chosen) {
    for (const MacroMenuItem& item : items) {
        if (item.command) {
            const MacroMenuCommand command = *item.command;
            QObject::connect(menu.addAction(text(item.text)), &QAction::triggered, &menu,
                             [&chosen, command] { chosen = command; });
        } else {
            addMenuItems(*menu.addMenu(text(item.text)), item.submenu, chosen);
        }
    }
}

}  // namespace

// manager_ takes hook_ and counter_, which the header declares before it, so both are constructed
// by the time the manager sees them.
CMacroRecordDlg::CMacroRecordDlg(const SkinFolders& folders, SkinImages& images, Prompter& prompter,
                                 QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint),
      folders_(folders),
      prompter_(prompter),
      canvas_(images),
      manager_(hook_, counter_, prompter) {
    setWindowTitle(text(macro_captions::kTitle.text));
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);

    // The macro list edits names as plain text; the event list edits delays. The positions are
    // fixed pixel places on the background picture.
    macroList_ = new CTransparentListBox(this, folders_, {ListEditMode::Plain, true, true});
    eventList_ = new CTransparentListBox(this, folders_, {ListEditMode::Delay, false, false});
    macroList_->setGeometry(20, 80, 113, 275);
    eventList_->setGeometry(150, 80, 113, 275);
    for (CTransparentListBox* list : {macroList_, eventList_}) {
        list->SetTextStyle(2, kBlack, 16, QStringLiteral("Arial"), kWhite, kCyan, true);
        list->verticalScrollBar()->setStyleSheet(QString::fromLatin1(kListScrollBarStyle));
    }
    eventList_->setEditMode(ListEditMode::Delay);
    // Filters on both viewports see right presses before the lists do, so the context menus open
    // instead of the lists' own handling.
    eventList_->viewport()->installEventFilter(this);
    macroList_->viewport()->installEventFilter(this);

    loopBox_ = new QLineEdit(this);
    loopBox_->setGeometry(296, 331, 84, 18);
    loopBox_->setMaxLength(kLoopCountDigits);
    // The validator accepts digits only, including an empty box. The length cap is five
    // characters.
    loopBox_->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), loopBox_));

    installPaintedAreasAccessible();
    macroList_->setAccessibleName(text(macro_captions::kMacroListHeading.text));
    eventList_->setAccessibleName(text(macro_captions::kEventListHeading.text));
    loopBox_->setAccessibleName(text(macro_captions::kLoopCount.text));

    connect(macroList_, &QListWidget::currentRowChanged, this, &CMacroRecordDlg::onMacroSelected);
    connect(eventList_, &QListWidget::currentRowChanged, this, [this](int row) {
        // Row -1 reaches the manager as no selection. Changes caused by refresh() itself are
        // ignored.
        if (!refreshing_) manager_.selectLine(row < 0 ? std::nullopt : std::optional<std::size_t>(row));
    });
    connect(macroList_, &CTransparentListBox::editBegun, this, [this] {
        // The row is taken when editing begins, because a committed rename re-sorts the list and
        // the item may come back at another row.
        renameStart_ = macroList_->currentRow();
        manager_.onEditBegun();
        update();
    });
    connect(macroList_, &CTransparentListBox::itemTextChanged, this,
            [this](int newIndex, const QString&) { onMacroRenamed(newIndex); });
    connect(eventList_, &CTransparentListBox::editBegun, this, [this] {
        manager_.onEditBegun();
        update();
    });
    // A delay committed on no line still refreshes, so the list shows the manager's value again.
    connect(eventList_, &CTransparentListBox::delayCommitted, this, [this](int line, int milliseconds) {
        if (line >= 0) manager_.onDelayEdited(static_cast<std::size_t>(line), milliseconds);
        refresh();
    });
    // textEdited fires only for the user's typing, not for the setText in refresh(), so this
    // handler and refresh() do not feed each other.
    connect(loopBox_, &QLineEdit::textEdited, this, [this](const QString& value) {
        manager_.setLoopCountText(value.toStdString());
        refresh();
    });
    namesTimer_.setInterval(kNamesPeriodMs);
    connect(&namesTimer_, &QTimer::timeout, this, [this] { manager_.onTimer(); });

    // The window takes exactly the size of the background picture.
    const Size size = canvas_.imageSize(folders_.skin / kMacroManagerSkinFolder / kMacroManagerBackground);
    setFixedSize(size.width, size.height);
}

// Closing here covers a window that was loaded but never ended through done().
CMacroRecordDlg::~CMacroRecordDlg() {
    manager_.close();
}

int CMacroRecordDlg::run(MacroLibrary& library, MacroKeyUse keyUse) {
    load(library, std::move(keyUse));
    return exec();
}

// window_ is opened before refresh(), so the lists show the library just handed in.
void CMacroRecordDlg::load(MacroLibrary& library, MacroKeyUse keyUse) {
    window_.open(library, std::move(keyUse));
    refresh();
    namesTimer_.start();
}

// Builds one area per zone. The record zone's name follows whether recording is on. The delay and
// loop zones become check boxes whose state is read from the manager.
std::vector<PaintedArea> CMacroRecordDlg::paintedAreas() const {
    std::vector<PaintedArea> areas;
    for (const MacroZoneSpec& zone : macroManagerZones()) {
        PaintedArea area{QString(), QAccessible::Button, qRectOf(zone.rect)};
        if (zone.id == kMacroZoneRecord) {
            const Caption& caption =
                manager_.recording() ? macro_captions::kStopRecording : macro_captions::kStartRecording;
            area.name = text(caption.text);
        } else if (zone.id == kMacroZoneRecordDelays) {
            // Its caption takes two lines; the name is the option as one phrase.
            area.name = text(macro_texts::kRecordDelays);
        } else {
            for (const Caption* caption : zone.captions)
                if (caption != nullptr) area.name += text(caption->text);
        }
        if (zone.id == kMacroZoneRecordDelays || zone.id == kMacroZoneLoop) {
            area.role = QAccessible::CheckBox;
            area.checkable = true;
            area.checked = zone.id == kMacroZoneLoop ? manager_.loopEnabled() : manager_.recordDelays();
        }
        areas.push_back(area);
    }
    return areas;
}

// The canvas is tied to the screen this dialog is on before the picture is drawn.
QImage CMacroRecordDlg::render() {
    canvas_.followScreenOf(*this);
    paintMacroManager(canvas_, folders_.skin, window_);
    return canvas_.finish();
}

void CMacroRecordDlg::endOpenEdits() {
    // Passing true commits the edit, unlike the false used when fill() rebuilds a list.
    macroList_->endEdit(true);
    eventList_->endEdit(true);
}

// refreshing_ stays set for the whole sync, so handlers that check it ignore any selection changes
// it causes.
void CMacroRecordDlg::refresh() {
    refreshing_ = true;
    fill(*macroList_, manager_.macroNames(), manager_.selectedMacro());
    // The macros beyond the keyboard's 32 are shown apart: they are kept but never played.
    for (int row = 0; row < macroList_->count(); ++row)
        macroList_->setItemDimmed(row, !manager_.reachesKeyboard(static_cast<std::size_t>(row)));
    fill(*eventList_, manager_.eventLines(), manager_.selectedLine());
    const QString loops = QString::fromStdString(manager_.loopCountText());
    // The text is only replaced when the manager's form differs. For example, typing "12" yields
    // "12" again and the box is left alone.
    if (loopBox_->text() != loops) loopBox_->setText(loops);
    // The box is usable only while looping is on.
    loopBox_->setEnabled(manager_.loopEnabled());
    refreshing_ = false;
    update();
}

void CMacroRecordDlg::onMacroSelected(int row) {
    // While an edit is committed the list re-adds the item itself; the rename follows.
    if (refreshing_ || row < 0 || macroList_->itemBeingEdited() >= 0) return;
    manager_.selectMacro(static_cast<std::size_t>(row));
    refresh();
}

void CMacroRecordDlg::onMacroRenamed(int newIndex) {
    // The list moved the item to its sorted place; the manager moves the record along with it.
    if (renameStart_ >= 0 && newIndex >= 0)
        manager_.renameMacro(static_cast<std::size_t>(renameStart_),
                             macroList_->textAt(newIndex).toStdString());
    // The rename start is reset, so a later edit commit without an editBegun does not rename a
    // stale row.
    renameStart_ = -1;
    refresh();
}

bool CMacroRecordDlg::event(QEvent* event) {
    // Key transitions from the keyboard hook arrive as this user event and are decoded by
    // hookKeyOf.
    if (event->type() == static_cast<QEvent::Type>(WM_HOOK_KEY)) {
        // Keys typed into another window of the program (a message box, a menu) are its own.
        const QWidget* modal = QApplication::activeModalWidget();
        // The event is still consumed while another modal window or a pop-up is active, so it
        // never reaches QDialog.
        if ((modal && modal != this) || QApplication::activePopupWidget()) return true;
        const HookKey key = hookKeyOf(static_cast<UserMessageEvent*>(event)->message());
        manager_.onKeyTransition(key.code, key.release);
        refresh();
        return true;
    }
    return QDialog::event(event);
}

bool CMacroRecordDlg::eventFilter(QObject* watched, QEvent* event) {
    // A right press over the event list opens the menu for the selected line, which it keeps.
    if (watched == eventList_->viewport() && event->type() == QEvent::MouseButtonPress) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::RightButton) {
            showEventMenu(mouse->globalPosition().toPoint());
            return true;
        }
    }
    // A right press over the macro list opens its menu: export the selected macro, import.
    if (watched == macroList_->viewport() && event->type() == QEvent::MouseButtonPress) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::RightButton) {
            showMacroListMenu(mouse->globalPosition().toPoint());
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void CMacroRecordDlg::showMacroListMenu(const QPoint& globalPosition) {
    QMenu menu(this);
    // The title names the pop-up, for example to screen readers.
    menu.setWindowTitle(QStringLiteral("MacroList"));  // the pop-up's name
    QAction* exportAction = menu.addAction(text(exchange_texts::kMacroExportMenu));
    QAction* importAction = menu.addAction(text(exchange_texts::kMacroImportMenu));
    // menu_ points at the stack menu only while exec() blocks, which is the only time eventMenu()
    // returns it.
    menu_ = &menu;
    QAction* chosen = menu.exec(globalPosition);
    menu_ = nullptr;
    // Both exchange actions start in the user's home folder.
    if (chosen == exportAction) exchange::exportSelectedMacro(manager_, prompter_, QDir::homePath().toStdString());
    if (chosen == importAction) exchange::importMacros(manager_, prompter_, QDir::homePath().toStdString());
    refresh();
}

void CMacroRecordDlg::showEventMenu(const QPoint& globalPosition) {
    // Open edits are committed and capture stopped before the menu opens, and refresh() shows that
    // state.
    endOpenEdits();
    // Nothing typed while the menu is open may reach the macro.
    manager_.stopCapture();
    refresh();
    QMenu menu(this);
    std::optional<MacroMenuCommand> chosen;
    addMenuItems(menu, macroEventMenu(), chosen);
    menu_ = &menu;
    menu.exec(globalPosition);
    menu_ = nullptr;
    // A menu dismissed without a choice leaves `chosen` empty and changes nothing.
    if (!chosen) return;
    manager_.runMenuCommand(*chosen);
    refresh();
}

void CMacroRecordDlg::paintEvent(QPaintEvent*) {
    // render() paints the whole picture again on every paint event.
    const QImage& surface = render();
    QPainter painter(this);
    // Source mode copies the picture's pixels without blending. Together with WA_OpaquePaintEvent,
    // nothing is painted underneath first.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    if (!surface.isNull()) painter.drawImage(0, 0, surface);
}

void CMacroRecordDlg::mouseMoveEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    // The window is repainted only when the hover state changed.
    if (window_.mouseMove(p.x(), p.y())) update();
}

void CMacroRecordDlg::leaveEvent(QEvent* event) {
    // A button left straight out of the window shows the pointer off it as well.
    if (window_.mouseMove(-1, -1)) update();
    QDialog::leaveEvent(event);
}

void CMacroRecordDlg::mousePressEvent(QMouseEvent* event) {
    // Any press on the window first commits open edits.
    endOpenEdits();
    const QPoint p = event->position().toPoint();
    if (event->button() == Qt::LeftButton && window_.dragsFrom(p.x(), p.y())) {
        // A left press on a draggable part of the picture hands the move to the window system.
        if (QWindow* handle = windowHandle()) handle->startSystemMove();
    }
}

void CMacroRecordDlg::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    // 确定, 新建 and the rest act on the edit just typed: the library copy is taken after it.
    endOpenEdits();
    const QPoint p = event->position().toPoint();
    // The outcome is read after the edits are committed and refresh() runs, before the dialog may
    // close.
    const MacroWindowOutcome outcome = window_.leftButtonUp(p.x(), p.y());
    refresh();
    if (outcome == MacroWindowOutcome::Accepted) accept();
    if (outcome == MacroWindowOutcome::Cancelled) reject();
}

void CMacroRecordDlg::keyPressEvent(QKeyEvent* event) {
    // Neither Enter nor Escape closes the manager; the in-place editor uses them itself.
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            event->accept();
            return;
        case Qt::Key_Escape:
            // Ends insert mode and recording; never the window.
            manager_.onEscape();
            refresh();
            event->accept();
            return;
        case Qt::Key_Delete:
            // Delete removes the selected line only when the event list has focus and neither
            // recording nor insert mode is on. The key is accepted either way, so it goes no
            // further.
            if (eventList_->hasFocus() && !manager_.recording() && !manager_.insertMode()) {
                manager_.deleteSelectedLine();
                refresh();
            }
            event->accept();
            return;
        default:
            // Any other key is left to QDialog's default handling.
            QDialog::keyPressEvent(event);
    }
}

void CMacroRecordDlg::done(int result) {
    // However the window ends, the hook goes with it.
    manager_.close();
    // The names timer stops with the window; load() starts it again for the next run.
    namesTimer_.stop();
    QDialog::done(result);
}

}  // namespace tarnholt
