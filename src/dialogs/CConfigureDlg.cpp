/*
 * Shows the profile list from ProfileStore in a frameless, skin-sized window and forwards each
 * user action to the store. Every command goes the same way: commit any name still being typed,
 * copy the list's selection into the store, run the command, then rebuild the list and the
 * unlisted-profiles notice from the store. Right presses on the list's viewport are caught by the
 * event filter to open the pop-up menu. Left releases on painted areas run New or Delete or close
 * the dialog. Each paint renders the whole skin off-screen and copies it over the window.
 */
#include "dialogs/CConfigureDlg.h"

#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

#include "mainwindow/AccessibleAreas.h"
#include "mainwindow/SkinFolders.h"
#include "profiles/ProfileTexts.h"

namespace tarnholt {

namespace {
// Uses the pointer and the size, so the view does not need a terminating null.
QString fromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
}  // namespace

CConfigureDlg::CConfigureDlg(const ProgramFolders& folders, Settings& settings, Prompter& prompter,
                             SkinImages& images, QPoint mainWindowTopLeft, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint),
      skinFolder_(SkinFolders::beside(folders.program).skin / kProfileSkinFolder),
      store_(folders.data, settings, prompter, QDir::homePath().toStdString()),
      canvas_(images),
      list_(new CTransparentListBox(this, SkinFolders::beside(folders.program),
                                    {ListEditMode::OverParent, false, true})),
      notice_(new QLabel(this)) {
    setWindowTitle(fromUtf8(profile_texts::kDialogCaption));
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The dialog takes the background image's size, so the skin picture decides the window's size.
    const Size size = canvas_.imageSize(skinFolder_ / kProfileBackground);
    setFixedSize(size.width, size.height);
    const ScreenPoint at = profileDialogPosition({mainWindowTopLeft.x(), mainWindowTopLeft.y()});
    move(at.x, at.y);

    const ListPlacement& place = kProfileListPlacement;
    list_->setGeometry(place.x, place.y, place.width, place.height);
    list_->SetTextStyle(kProfileListShadowOffset, kProfileListShadowColour, kProfileListFontHeight,
                        fromUtf8(kProfileListFace), kProfileListNormalColour, kProfileListSelectedColour,
                        true);
    list_->setEditMode(ListEditMode::OverParent);
    // Mouse presses reach the viewport, not the list widget itself, so the filter has to sit
    // there.
    list_->viewport()->installEventFilter(this);
    connect(list_, &CTransparentListBox::itemRenamed, this, &CConfigureDlg::renamed);
    installPaintedAreasAccessible();
    list_->setAccessibleName(fromUtf8(profile_texts::kCaption));

    // Below the six items, over the list's empty lower part.
    const NoticePlacement& notice = kUnlistedNoticePlacement;
    notice_->setGeometry(notice.x, notice.y, notice.width, notice.height);
    notice_->setWordWrap(true);
    notice_->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    notice_->setAttribute(Qt::WA_TransparentForMouseEvents);
    notice_->setStyleSheet(QStringLiteral("color: #FFFF00; background: transparent;"));
    notice_->raise();

    // The store is reloaded before the first showList, so the list opens with the profiles the
    // store holds.
    store_.reload();
    showList();
}

CConfigureDlg::~CConfigureDlg() = default;

void CConfigureDlg::showList() {
    list_->clear();
    for (const auto& item : store_.items())
        list_->addText(QString::fromStdString(item));
    // A row is made current only when the store reports a selection.
    if (const auto selected = store_.selection()) list_->setCurrentRow(static_cast<int>(*selected));
    const std::string notice = unlistedProfilesNotice(store_);
    notice_->setText(QString::fromStdString(notice));
    // An empty notice hides the label, so nothing is shown while every profile file is listed.
    notice_->setVisible(!notice.empty());
}

void CConfigureDlg::takeSelection() {
    const int row = list_->currentRow();
    // A current row that is not selected counts as no selection, and the store gets nullopt.
    const bool selected = row >= 0 && list_->item(row)->isSelected();
    store_.select(selected ? std::optional<std::size_t>(static_cast<std::size_t>(row)) : std::nullopt);
}

void CConfigureDlg::runCommand(ProfileCommand command) {
    // A name still being typed is committed first, as clicking elsewhere would.
    list_->endEdit(true);
    // The selection is read only after the edit ends, so the store sees the list as the commit
    // left it.
    takeSelection();
    (void)runProfileCommand(store_, command, transfer_);
    // The command's result is ignored; rebuilding from the store shows whatever it changed.
    showList();
}

void CConfigureDlg::renamed(int startIndex, int newIndex) {
    const std::string text = list_->textAt(newIndex).toStdString();
    // The list shows the profiles as they are until the rename is done: a refused name never
    // stands in the list, as if it were selected, behind the message that refuses it.
    takeSelection();
    showList();
    (void)store_.renameProfile(static_cast<std::size_t>(startIndex) & 0xFF, text);
    // This second rebuild shows the store's outcome, whether the rename was accepted or refused.
    showList();
}

void CConfigureDlg::showMenu(const QPoint& globalPosition) {
    QMenu menu(this);
    menu.setWindowTitle(QStringLiteral("profile"));  // the pop-up's name
    for (const auto& item : kProfileMenu) {
        QAction* action = menu.addAction(fromUtf8(item.text));
        action->setData(static_cast<int>(item.command));
    }
    // menu_ points at the stack menu only while exec runs, so openMenu never returns a destroyed
    // menu.
    menu_ = &menu;
    // A QPointer goes null if the action is destroyed; it is also null when the menu is dismissed.
    QPointer<QAction> chosen = menu.exec(globalPosition);
    menu_ = nullptr;
    // The command travelled as an int in the action's data and is cast back here.
    if (chosen) runCommand(static_cast<ProfileCommand>(chosen->data().toInt()));
}

bool CConfigureDlg::eventFilter(QObject* watched, QEvent* event) {
    // A right press over the list opens the menu; it does not change the list's selection.
    if (watched == list_->viewport() && event->type() == QEvent::MouseButtonPress) {
        auto* press = static_cast<QMouseEvent*>(event);
        if (press->button() == Qt::RightButton) {
            showMenu(press->globalPosition().toPoint());
            // Returning true consumes the press, so the list never sees it.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void CConfigureDlg::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        const QPoint p = event->position().toPoint();
        const ProfileAreaHit hit = hitTestProfileArea(p.x(), p.y());
        if (hit.action == ProfileAreaAction::Close) {
            // The pending name is committed before accept, so a typed rename is not lost on close.
            list_->endEdit(true);
            accept();
            return;
        }
        if (hit.action == ProfileAreaAction::Run) runCommand(hit.command);
    }
    // Presses that do not close the dialog, Run areas included, still reach the base handler.
    QDialog::mouseReleaseEvent(event);
}

void CConfigureDlg::keyPressEvent(QKeyEvent* event) {
    // Enter never closes the dialog.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // The key is accepted and not passed on, so QDialog's default-button handling never gets
        // it.
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

std::vector<PaintedArea> CConfigureDlg::paintedAreas() const {
    std::vector<PaintedArea> areas;
    for (const ProfileArea& area : profileDialogAreas()) {
        // Any area that matches no Run command of the menu is named as the close button.
        std::string_view name = area_text::kClose;
        for (const ProfileMenuItem& item : kProfileMenu)
            if (area.hit.action == ProfileAreaAction::Run && item.command == area.hit.command) name = item.text;
        areas.push_back({fromUtf8(name), QAccessible::Button,
                         QRect(QPoint(area.left, area.top), QPoint(area.right, area.bottom))});
    }
    return areas;
}

QImage CConfigureDlg::render() {
    canvas_.followScreenOf(*this);
    paintProfileDialog(canvas_, skinFolder_);
    return canvas_.finish();
}

void CConfigureDlg::paintEvent(QPaintEvent*) {
    const QImage& surface = render();
    QPainter painter(this);
    // Source mode copies the image's pixels unblended, which suits the opaque-paint attribute set
    // in the constructor; a null image leaves the window unpainted.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    if (!surface.isNull()) painter.drawImage(0, 0, surface);
}

}  // namespace tarnholt
