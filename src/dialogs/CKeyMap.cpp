#include "dialogs/CKeyMap.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWindow>
#include <vector>

#include "controls/UserMessageEvent.h"
#include "controls/VividTree.h"
#include "keycodes/KeyCodeTable.h"
#include "mainwindow/AccessibleAreas.h"
#include "mainwindow/SkinFolders.h"
#include "keys/KeyMapPainter.h"

namespace tarnholt {

namespace {

// Fields and the macro list: white text on RGB(109, 109, 109).
constexpr const char* kControlStyle = "color: white; background-color: rgb(109, 109, 109); border: none;";
// Scroll bars of the tree and the macro list, dark like the skin around them.
constexpr const char* kScrollBarStyle =
    "QScrollBar:vertical { background: rgb(42, 42, 42); width: 10px; margin: 0; border: none; }"
    "QScrollBar::handle:vertical { background: rgb(96, 96, 100); min-height: 20px; border-radius: 4px;"
    " margin: 1px; }"
    "QScrollBar::handle:vertical:hover { background: rgb(140, 140, 146); }"
    "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; border: none; }"
    "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: none; }";

QString qText(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

template <typename Widget>
void place(Widget* widget, const KeyMapControlRect& rect) {
    widget->setGeometry(rect.x, rect.y, rect.width, rect.height);
}

QLineEdit* makeField(QWidget* parent, const KeyMapControlRect& rect) {
    auto* field = new QLineEdit(parent);
    field->setAlignment(Qt::AlignCenter);
    field->setFrame(false);
    // Keys reach the field only through the hook; an input method must not take them first.
    field->setAttribute(Qt::WA_InputMethodEnabled, false);
    // The field shows what Save writes, so it changes only through capture: no typing, no context
    // menu (its 删除 would empty it while the captured key stayed), no paste, no drop.
    field->setReadOnly(true);
    field->setContextMenuPolicy(Qt::NoContextMenu);
    field->setAcceptDrops(false);
    field->setStyleSheet(kControlStyle);
    place(field, rect);
    return field;
}

}  // namespace

CKeyMap::CKeyMap(KeyAssignmentResult& result, SkinImages& images, const std::filesystem::path& programFolder,
                 QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint),
      imageFolder_(SkinFolders::beside(programFolder).skin / "Custom"),
      resourceFolder_(programFolder / "resources"),
      prompter_(this),
      hook_(this),
      logic_(result, hook_, prompter_, QDir::homePath().toStdString()),
      canvas_(images) {
    // Frameless, but named for the task bar and for whoever looks for the window.
    setWindowTitle(qText(keymap_texts::kTitle));
    setMouseTracking(true);
    QFont font("Arial");
    font.setPixelSize(11);
    setFont(font);

    singleKey_ = makeField(this, kKeyMapSingleKeyRect);
    combination_ = makeField(this, kKeyMapCombinationRect);
    for (QLineEdit* field : {singleKey_, combination_})
        field->installEventFilter(this);

    macroList_ = new QListWidget(this);
    // Declarations without a selector cannot share a sheet with rules: Qt would drop the whole sheet.
    macroList_->setStyleSheet(QStringLiteral("QListWidget { ") + QString::fromUtf8(kControlStyle) +
                              QStringLiteral(" }") + QString::fromUtf8(kScrollBarStyle));
    macroList_->setFrameShape(QFrame::NoFrame);
    macroList_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    place(macroList_, kKeyMapMacroListRect);
    connect(macroList_, &QListWidget::itemSelectionChanged, this, [this] {
        if (filling_) return;
        const int row = macroList_->currentRow();
        const bool selected = row >= 0 && !macroList_->selectedItems().isEmpty();
        logic_.selectMacro(selected ? std::optional<std::size_t>(row) : std::nullopt);
    });

    // Keys the desktop may keep, chosen by name: never the focus, so a field keeps its mode.
    otherKeys_ = new QComboBox(this);
    otherKeys_->setFocusPolicy(Qt::NoFocus);
    otherKeys_->setStyleSheet(kControlStyle);
    otherKeys_->addItem(qText(keymap_texts::kOtherKeysPlaceholder));
    for (const std::uint8_t code : kOtherKeyCodes)
        otherKeys_->addItem(QString::fromStdString(nameOf(code)).trimmed(), code);
    place(otherKeys_, kKeyMapOtherKeysRect);
    connect(otherKeys_, &QComboBox::activated, this, [this](int index) {
        if (index <= 0) return;
        logic_.chooseOtherKey(static_cast<std::uint8_t>(otherKeys_->itemData(index).toUInt()));
        otherKeys_->setCurrentIndex(0);
        // The list's popup took the keyboard over: the capture takes it back.
        if (logic_.hookActive()) hook_.install(HookMode::KeyAssignment);
        sync();
    });

    tree_ = new VividTree(this);
    tree_->verticalScrollBar()->setStyleSheet(QString::fromUtf8(kScrollBarStyle));
    place(tree_, kKeyMapTreeRect);
    connect(tree_, &QTreeWidget::itemSelectionChanged, this, [this] {
        if (filling_) return;
        const auto items = tree_->selectedItems();
        logic_.selectTreeItem(
            items.isEmpty() ? std::nullopt
                            : std::optional<std::size_t>(items.front()->data(0, Qt::UserRole).toULongLong()));
    });
    setTabOrder(singleKey_, combination_);

    installPaintedAreasAccessible();
    singleKey_->setAccessibleName(qText(keymap_texts::kSingleKey));
    combination_->setAccessibleName(qText(keymap_texts::kCombination));
    otherKeys_->setAccessibleName(qText(keymap_texts::kOtherKeys));
    macroList_->setAccessibleName(qText(keymap_texts::kTabLabels[1]));
    tree_->setAccessibleName(qText(keymap_texts::kTabLabels[2]));
}

std::vector<PaintedArea> CKeyMap::paintedAreas() const {
    const auto name = qText;
    auto rect = qRectOf;
    using namespace keymap_buttons;
    std::vector<PaintedArea> areas = {{name(area_text::kClose), QAccessible::Button, rect(kKeyMapButtons[kClose].rect)}};
    for (int tab = 0; tab < kTabCount; ++tab) {
        areas.push_back({name(keymap_texts::kTabLabels[static_cast<std::size_t>(tab)]), QAccessible::PageTab,
                         rect(kKeyMapButtons[static_cast<std::size_t>(kFirstTab + tab)].rect), true,
                         logic_.activeTab() == tab});
    }
    if (logic_.activeTab() == kTabCount - 1) {
        for (int row = 0; row < kActionRows; ++row) {
            const QString label = name(keymap_texts::kRowLabels[static_cast<std::size_t>(row)]);
            const bool chosen = logic_.actionRow() == row;
            // The chosen row's radio also says the path its field shows.
            const std::string& path = logic_.result().actionPath;
            const QString radioName = chosen && !path.empty() ? label + name(keymap_texts::kPathJoin) + name(path) : label;
            areas.push_back({radioName, QAccessible::RadioButton, rect(actionAreaRect(4 * row)), true, chosen});
            // Each row's browse button picks its path: named with its row, as a reader hears it.
            areas.push_back({label + name(keymap_texts::kNameJoin) + name(keymap_texts::kBrowse), QAccessible::Button,
                             rect(actionAreaRect(4 * row + 3))});
        }
    }
    areas.push_back({name(keymap_texts::kDisableKey), QAccessible::CheckBox, rect(kKeyMapButtons[kDisableBox].rect),
                     true, !logic_.result().keyEnabled});
    areas.push_back({name(keymap_texts::kRestore), QAccessible::Button, rect(kKeyMapButtons[kRestore].rect)});
    areas.push_back({name(keymap_texts::kCancel), QAccessible::Button, rect(kKeyMapButtons[kCancel].rect)});
    areas.push_back({name(keymap_texts::kSave), QAccessible::Button, rect(kKeyMapButtons[kSave].rect)});
    return areas;
}

CKeyMap::~CKeyMap() {
    logic_.close();
}

void CKeyMap::initialise(const KeyFunctionRecord& record, bool keyEnabled, const MacroLibrary& library) {
    const QImage background(QString::fromStdString((imageFolder_ / kKeyMapBackground).string()));
    if (!background.isNull()) setFixedSize(background.size());
    tree_->loadPictures(resourceFolder_);
    tree_->backgroundMode = VividTree::Solid;
    // The item Save will take is always seen, also while another control has the focus.
    tree_->showSelectionAlways = true;
    singleKey_->clear();
    combination_->clear();
    // Each run starts as a new window would: no control remembers the focus of the last one.
    if (QWidget* focused = focusWidget()) focused->clearFocus();
    logic_.open(record, keyEnabled, library);
    // The keyboard can be taken on X11; elsewhere tab 0 says where the desktop's keys are.
    logic_.setDesktopKeysCaptured(QGuiApplication::platformName() == QStringLiteral("xcb"));
    fillTree();
    fillMacroList();
    sync();
    // As a dialog manager does: with no control chosen, the tab's first control takes the focus.
    if (!focusWidget() || focusWidget()->isHidden()) {
        for (QWidget* control : {static_cast<QWidget*>(singleKey_), static_cast<QWidget*>(macroList_),
                                 static_cast<QWidget*>(tree_)}) {
            if (!control->isHidden()) {
                control->setFocus();
                if (control == singleKey_) logic_.onFieldFocused(KeyMapField::SingleKey);
                break;
            }
        }
    }
}

int CKeyMap::run(const KeyFunctionRecord& record, bool keyEnabled, const MacroLibrary& library) {
    initialise(record, keyEnabled, library);
    return exec();
}

void CKeyMap::fillTree() {
    filling_ = true;
    tree_->clear();
    std::vector<QTreeWidgetItem*> items;
    const CatalogueTree& tree = logic_.tree();
    for (std::size_t i = 0; i < tree.items.size(); ++i) {
        const CatalogueTreeItem& entry = tree.items[i];
        QTreeWidgetItem* item =
            entry.parent < 0 ? new QTreeWidgetItem(tree_) : new QTreeWidgetItem(items[entry.parent]);
        item->setText(0, QString::fromUtf8(entry.shown.c_str()));
        item->setData(0, Qt::UserRole, QVariant::fromValue<qulonglong>(i));
        items.push_back(item);
    }
    if (tree.expanded) items[*tree.expanded]->setExpanded(true);
    if (tree.selected) tree_->setCurrentItem(items[*tree.selected]);
    filling_ = false;
}

void CKeyMap::fillMacroList() {
    filling_ = true;
    macroList_->clear();
    for (const auto& name : logic_.macroNames())
        macroList_->addItem(QString::fromStdString(name));
    if (const auto selected = logic_.selectedMacro()) macroList_->setCurrentRow(static_cast<int>(*selected));
    filling_ = false;
}

void CKeyMap::showText(QLineEdit* field, const std::string& text) {
    const QString shown = QString::fromStdString(text);
    if (field->text() != shown) field->setText(shown);  // the caret goes to the end
}

void CKeyMap::sync() {
    const int tab = logic_.activeTab();
    QWidget* shown[kTabCount][3] = {
        {singleKey_, combination_, otherKeys_}, {macroList_, nullptr, nullptr}, {tree_, nullptr, nullptr}, {}};
    // A control about to hide must not hand its focus to a field: that would choose the field's mode.
    if (QWidget* focused = focusWidget(); focused && focused != shown[tab][0] && focused != shown[tab][1] &&
                                          focused != shown[tab][2])
        setFocus();
    for (int t = 0; t < kTabCount; ++t)
        if (t != tab)
            for (QWidget* widget : shown[t])
                if (widget) widget->hide();
    for (QWidget* widget : shown[tab])
        if (widget) widget->show();
    showText(singleKey_, logic_.singleKeyText());
    showText(combination_, logic_.combinationText());
    if (const auto field = logic_.takeFieldFocus())
        (*field == KeyMapField::SingleKey ? singleKey_ : combination_)->setFocus();
    if (logic_.takeMacroListFocus()) macroList_->setFocus();
    update();
}

bool CKeyMap::event(QEvent* event) {
    if (event->type() == static_cast<QEvent::Type>(WM_HOOK_KEY)) {
        const HookKey key = hookKeyOf(static_cast<UserMessageEvent*>(event)->message());
        if (!key.release) {
            logic_.captureKey(key.code);
            sync();
        }
        return true;
    }
    return QDialog::event(event);
}

bool CKeyMap::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::FocusIn || (watched != singleKey_ && watched != combination_))
        return QDialog::eventFilter(watched, event);
    auto* field = static_cast<QLineEdit*>(watched);
    // Only a focus the user moves into a field counts: not the one a dialog sends itself when it
    // shows (the field has no focus yet then), nor the focus coming back with the window.
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    if (field->hasFocus() && reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
        logic_.onFieldFocused(field == singleKey_ ? KeyMapField::SingleKey : KeyMapField::Combination);
        sync();
    }
    // The caret goes to the end of the text; the field would select all of it otherwise.
    QMetaObject::invokeMethod(
        field,
        [field] {
            field->deselect();
            field->end(false);
        },
        Qt::QueuedConnection);
    return QDialog::eventFilter(watched, event);
}

void CKeyMap::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    logic_.onShown();
    sync();
}

void CKeyMap::paintEvent(QPaintEvent*) {
    canvas_.followScreenOf(*this);
    paintKeyMap(canvas_, logic_, imageFolder_);
    QPainter painter(this);
    painter.drawImage(0, 0, canvas_.finish());
}

void CKeyMap::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    const QPoint p = event->position().toPoint();
    dragging_ = false;
    pressPoint_.reset();
    if (logic_.dragsWindow(p.x(), p.y())) pressPoint_ = event->globalPosition().toPoint();
}

void CKeyMap::mouseMoveEvent(QMouseEvent* event) {
    const QPoint global = event->globalPosition().toPoint();
    // A drag starts only beyond the platform's drag distance: a hand that trembles while it clicks
    // still clicks.
    if (pressPoint_ && (event->buttons() & Qt::LeftButton) &&
        (dragging_ || (global - *pressPoint_).manhattanLength() >= QApplication::startDragDistance())) {
        // Dragging from any point that is not a button moves the window: the window manager's
        // move where there is one, else the dialog follows the pointer.
        if (!dragging_) {
            dragging_ = true;
            dragOffset_ = *pressPoint_ - pos();
            if (windowHandle() && windowHandle()->startSystemMove()) {
                pressPoint_.reset();
                return;
            }
        }
        move(global - dragOffset_);
        return;
    }
    const QPoint p = event->position().toPoint();
    if (logic_.onMouseMove(p.x(), p.y())) update();
}

void CKeyMap::leaveEvent(QEvent*) {
    // The pointer left the dialog: no button stays lit.
    if (logic_.onMouseMove(-1, -1)) update();
}

void CKeyMap::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    pressPoint_.reset();
    if (std::exchange(dragging_, false)) return;
    const QPoint p = event->position().toPoint();
    const KeyMapEnd end = logic_.onLeftButtonUp(p.x(), p.y());
    sync();
    if (end == KeyMapEnd::Ok) accept();
    if (end == KeyMapEnd::Cancel) reject();
}

void CKeyMap::keyPressEvent(QKeyEvent* event) {
    // Enter and Escape belong to the focused control; they neither confirm nor cancel.
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Escape:
            event->ignore();
            return;
        default:
            QDialog::keyPressEvent(event);
    }
}

void CKeyMap::done(int result) {
    logic_.close();
    QDialog::done(result);
}

}  // namespace tarnholt
