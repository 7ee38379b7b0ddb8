// The channel page's tone drop-down: it opens over a tone cell on a click
// (ChannelPage.cpp) or a key and hands what is typed or chosen in it to the
// pending tone of the logic (ToneBox.h), which Enter, a choice, the focus
// leaving or a hiding's next click store; Escape drops it, in the drop-down
// or on the grid once the drop-down is gone.
#include "channels/ui/ChannelPage.h"

#include "channels/ChGridEdit.h"
#include "channels/ToneBox.h"
#include "model/Model.h"

#include "app/ErrorReporter.h"
#include "app/Shell.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTableView>
#include <QWheelEvent>

namespace channels {
namespace {

model::ModelState& m() {
    return model::state();
}

// A change of the focus that the user made, not a popup or another window.
bool userFocusChange(QEvent* event) {
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    return reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason;
}

// The drop-down's own list is open: the focus it takes from the drop-down
// is still the drop-down's.
bool listOpen(const QComboBox& box) {
    return box.view()->isVisible();
}

// Tab or Shift+Tab, which leave the tone cell for the one beside it.
bool tabKey(const QKeyEvent& key) {
    return (key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab) &&
           !(key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

} // namespace

// A tone left pending is stored before another cell is taken up; the cell
// (row, col) stays current.
void ChannelPage::commitPendingTone(int row, int col) {
    const ChMemState& s = chMem();
    if (s.CtdcsEditCol == ColRxTone || s.CtdcsEditCol == ColTxTone) {
        cboGridChCtdcs_LostFocus();
        vsfgGridCh->setCurrentCell(row, col);
    }
}

void ChannelPage::openToneBox(int row, int col, Qt::FocusReason reason) {
    OpenToneBox(m(), chMem(), *this, row, col);
    cboGridChCtdcs->setGeometry(vsfgGridCh->cellRect(row, col));
    cboGridChCtdcs->show();
    cboGridChCtdcs->raise();
    toneBoxReleased_ = false;
    cboGridChCtdcs->setFocus(reason);
}

// A key typed on a tone cell, as a click there, opens the drop-down over
// it; a character typed is the first of the new tone, F2 only opens it.
// Escape drops a tone the drop-down left pending when it went away.
bool ChannelPage::vsfgGridCh_KeyDown(QKeyEvent* key) {
    const ChMemState& s = chMem();
    if (key->key() == Qt::Key_Escape && !(key->modifiers() & ~Qt::KeypadModifier) &&
        (s.CtdcsEditCol == ColRxTone || s.CtdcsEditCol == ColTxTone)) {
        app::Guarded("frmChMem->vsfgGridCh_KeyDown:", [&] { CancelTone(m(), chMem(), *this); });
        return true;
    }
    const QString typed = key->text();
    const bool character = !typed.isEmpty() && typed.at(0).isPrint() &&
                           !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (!character && key->key() != Qt::Key_F2) return false;
    bool opened = false;
    const bool ran = app::Guarded("frmChMem->vsfgGridCh_KeyDown:", [&] {
        const int row = vsfgGridCh->row(), col = vsfgGridCh->col();
        if (FaceLocked(app::shell()) || row < 1 || row > m().ChCount ||
            (col != ColRxTone && col != ColTxTone))
            return;
        const ClickTarget target = ClickAction(m(), row, col);
        if (target != ClickTarget::OpenRxTone && target != ClickTarget::OpenTxTone) return;
        commitPendingTone(row, col);
        clearHighlights(0);
        highlightRow(row, 0);
        openToneBox(row, col, Qt::OtherFocusReason);
        if (character) QCoreApplication::sendEvent(cboGridChCtdcs, key);
        opened = true;
    });
    // A key that failed is taken all the same: the grid does not edit the cell.
    return opened || !ran;
}

void ChannelPage::reopenToneBox() {
    const bool shown = app::Guarded("frmChMem->vsfgGridCh_DblClick:", [&] {
        const int row = vsfgGridCh->row(), col = vsfgGridCh->col();
        const bool tone = !FaceLocked(app::shell()) && row >= 1 && row <= m().ChCount &&
                          (col == ColRxTone || col == ColTxTone);
        const ClickTarget target = tone ? ClickAction(m(), row, col) : ClickTarget::EditCell;
        if (target == ClickTarget::OpenRxTone || target == ClickTarget::OpenTxTone)
            openToneBox(row, col);
        else
            HideCtdcs();
    });
    if (!shown) HideCtdcs();
}

// A choice from the list stores it. The drop-down also reports its text as
// chosen when it loses the focus to a hiding or to its own list opening, and
// neither stores anything.
void ChannelPage::cboGridChCtdcs_Click() {
    if (!hidingToneBox_ && !listOpen(*cboGridChCtdcs)) cboGridChCtdcs_LostFocus();
}

void ChannelPage::cboGridChCtdcs_GotFocus() {
    app::Guarded("frmChMem->cboGridChCtdcs_GotFocus", [&] {
        const int row = vsfgGridCh->row(), col = vsfgGridCh->col();
        if (col == ColRxTone || col == ColTxTone)
            SetCtdcsText(m().ChCtdcs.at(static_cast<std::size_t>(row))[col == ColRxTone ? 0 : 1]);
        clearHighlights(1);
        highlightRow(row, 1);
    });
}

// Also what Save, Save As, Write and the lock call through the channel
// window: the logic's pending tone is stored, not the drop-down's text.
void ChannelPage::cboGridChCtdcs_LostFocus() {
    CommitTone(m(), chMem(), app::shell(), *this);
}

// Enter stores the tone as a click elsewhere does and leads on; Escape drops
// what was typed. The drop-down hides either way, also when nothing was pending.
// The arrows step through the list from the tone shown, stored by nothing
// but what stores a typed tone: the drop-down's own step would start from
// the item chosen last, on whatever channel, and store at once.
bool ChannelPage::cboGridChCtdcs_KeyDown(QKeyEvent* key) {
    // Tab takes the focus from the drop-down, which stores the tone as
    // Enter does; the grid then moves on from the tone cell as from any other.
    if (tabKey(*key)) {
        cboGridChCtdcs_LostFocus();
        HideCtdcs();
        QKeyEvent forward(QEvent::KeyPress, key->key(), key->modifiers(), key->text());
        QCoreApplication::sendEvent(vsfgGridCh->view(), &forward);
        return true;
    }
    if (key->modifiers() & ~Qt::KeypadModifier) return false;
    switch (key->key()) {
    case Qt::Key_Up:
    case Qt::Key_PageUp:
    case Qt::Key_Down:
    case Qt::Key_PageDown: {
        const bool up = key->key() == Qt::Key_Up || key->key() == Qt::Key_PageUp;
        const int at = cboGridChCtdcs->findText(cboGridChCtdcs->currentText());
        const int next = at < 0 ? (up ? -1 : 0) : at + (up ? -1 : 1);
        if (next >= 0 && next < cboGridChCtdcs->count())
            SetCtdcsText(cboGridChCtdcs->itemText(next).toStdString());
        return true;
    }
    case Qt::Key_Return:
    case Qt::Key_Enter:
        EnterTone(m(), chMem(), app::shell(), *this);
        return true;
    case Qt::Key_Escape:
        app::Guarded("frmChMem->cboGridChCtdcs_KeyDown", [&] { CancelTone(m(), chMem(), *this); });
        return true;
    default:
        return false;
    }
}

// The tone shown is selected whole, so a tone typed replaces it. The list
// stands on it, or on nothing, so that it opens there. Its change reaches
// the pending tone as a typed one does.
void ChannelPage::SetCtdcsText(const std::string& text) {
    const QString tone = QString::fromStdString(text);
    cboGridChCtdcs->setCurrentIndex(cboGridChCtdcs->findText(tone));
    cboGridChCtdcs->setEditText(tone);
    cboGridChCtdcs->lineEdit()->selectAll();
}

void ChannelPage::ClearCtdcsItems() {
    cboGridChCtdcs->clear();
}

void ChannelPage::AddCtdcsItem(const std::string& text, int position) {
    cboGridChCtdcs->insertItem(position, QString::fromStdString(text));
}

// Hiding keeps the pending cell and stores nothing, even when the drop-down
// had the focus: a load hides it after the image was replaced. The keys it
// had go back to the grid, on its current cell.
void ChannelPage::HideCtdcs() {
    hidingToneBox_ = true;
    QWidget* focus = cboGridChCtdcs->window()->focusWidget();
    if (focus && (focus == cboGridChCtdcs || cboGridChCtdcs->isAncestorOf(focus)))
        vsfgGridCh->view()->setFocus(Qt::OtherFocusReason);
    cboGridChCtdcs->hide();
    hidingToneBox_ = false;
}

bool ChannelPage::eventFilter(QObject* watched, QEvent* event) {
    if (watched == vsfgGridCh->view() && event->type() == QEvent::KeyPress)
        return vsfgGridCh_KeyDown(static_cast<QKeyEvent*>(event)) || QObject::eventFilter(watched, event);
    // Tab in the open list takes the item it shows, then goes on as from
    // the closed drop-down; the list would keep it and stay open.
    if (watched == cboGridChCtdcs->view() && event->type() == QEvent::KeyPress &&
        tabKey(*static_cast<QKeyEvent*>(event))) {
        const QModelIndex item = cboGridChCtdcs->view()->currentIndex();
        cboGridChCtdcs->hidePopup();
        if (item.isValid()) SetCtdcsText(item.data().toString().toStdString());
        return cboGridChCtdcs_KeyDown(static_cast<QKeyEvent*>(event));
    }
    if (watched == cboGridChCtdcs || watched == cboGridChCtdcs->lineEdit()) {
        switch (event->type()) {
        case QEvent::KeyPress:
            if (cboGridChCtdcs_KeyDown(static_cast<QKeyEvent*>(event))) return true;
            break;
        case QEvent::FocusIn:
            if (watched == cboGridChCtdcs && userFocusChange(event)) cboGridChCtdcs_GotFocus();
            break;
        case QEvent::FocusOut:
            if (watched == cboGridChCtdcs && userFocusChange(event) && !hidingToneBox_ &&
                !listOpen(*cboGridChCtdcs))
                cboGridChCtdcs_LostFocus();
            break;
        case QEvent::MouseButtonRelease:
            toneBoxReleased_ = true;
            break;
        case QEvent::Wheel: {
            // The wheel over the drop-down scrolls the grid under it, as
            // beside it; the drop-down would step to an item and store it.
            const auto* wheel = static_cast<QWheelEvent*>(event);
            QWidget* viewport = vsfgGridCh->view()->viewport();
            const QPointF at = viewport->mapFromGlobal(wheel->globalPosition());
            QWheelEvent scroll(at, wheel->globalPosition(), wheel->pixelDelta(), wheel->angleDelta(),
                               wheel->buttons(), wheel->modifiers(), wheel->phase(), wheel->inverted());
            QCoreApplication::sendEvent(viewport, &scroll);
            return true;
        }
        case QEvent::MouseButtonDblClick:
            // The second click of a double click on a tone cell lands on the
            // drop-down its first click opened: it is the grid's double click,
            // and what the drop-down held is dropped unstored. The cell is
            // still the one being chosen: the drop-down opens again on the
            // tone the double click left there. Its first click went up over
            // the grid, before the drop-down was there.
            if (!toneBoxReleased_) {
                app::Guarded("frmChMem->vsfgGridCh_DblClick:", [&] { CancelTone(m(), chMem(), *this); });
                vsfgGridCh_DblClick();
                reopenToneBox();
                return true;
            }
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace channels
