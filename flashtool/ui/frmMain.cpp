/*
 * Runs the flash and RAM tool window, a single top-level window created on demand like the
 * software window. Each control's slot passes a flashtool handler, with a tag naming it, to
 * app::GuardedThenShown. The handler changes tool() state, and ShowState copies the whole state
 * back into the controls. GridChanged, GridScrolled, TipChanged, WindowChanged and
 * AutoWriteRestarted redraw parts of the window on request. The automatic write is a Qt timer
 * started from the link's timer model; each tick asks the logic whether the link is idle before it
 * writes.
 */
#include "flashtool/ui/frmMain.h"

#include "app/ErrorReporter.h"
#include "app/ui/Face.h"
#include "app/ui/GuardedThenShown.h"
#include "flashtool/ToolWindowLogic.h"
#include "flashtool/ui/FactoryLook.h"
#include "flashtool/ui/MemoryGrid.h"
#include "flashtool/ui/frmPartFill.h"
#include "link/FirmwareTable.h"
#include "link/PortChoice.h"
#include "link/ui/frmToolCom.h"
#include "platform/ui/Widgets.h"

#include <QCloseEvent>
#include <QPointer>
#include <QStyle>

namespace flashtool::ui {
namespace {

// Null once the window is deleted, so instance() builds and loads a new one.
QPointer<frmMain> g_window;

radiolink::ToolWindow& controls() {
    return tool().link.frmMain;
}

// A page box: its tick and its colour.
void showPageBox(QCheckBox* b, const radiolink::PageBox& box) {
    platform::show(b, box);
    // The system's face unless the link gave the box a colour; set only
    // when it changes, as the link shows every step of a transfer.
    const QColor given = ColourOf(box.BackColor);
    // An invalid colour, a system colour or none given, falls back to the parent's window colour.
    const QColor back = given.isValid() ? given : b->parentWidget()->palette().color(QPalette::Window);
    if (b->palette().color(QPalette::Window) == back) return;
    QPalette palette = b->palette();
    palette.setColor(QPalette::Window, back);
    b->setPalette(palette);
}

// The mark beside the status: a tick only beside a success, a warning
// beside a refusal, an error beside a failure, nothing while a transfer
// runs; its tip says which.
void showMark(QLabel* mark, radiolink::StatusMark kind) {
    using radiolink::StatusMark;
    QStyle::StandardPixmap icon = QStyle::SP_DialogApplyButton;
    QString tip;
    switch (kind) {
    case StatusMark::Success:
        tip = QString::fromUtf8(texts::ComOkTip);
        break;
    case StatusMark::Failure:
        icon = QStyle::SP_MessageBoxCritical;
        tip = app::face(app::TextKey::ToolMarkFailed);
        break;
    case StatusMark::Refusal:
        icon = QStyle::SP_MessageBoxWarning;
        tip = app::face(app::TextKey::ToolMarkRefused);
        break;
    case StatusMark::None:
        break;
    }
    // Set only when it changes, as the link shows every step of a transfer.
    const QVariant shown(static_cast<int>(kind));
    // The last kind shown is stored as an int property. On the first call the property is invalid
    // and differs, so the mark is always set once.
    if (mark->property("mark") == shown) return;
    mark->setProperty("mark", shown);
    mark->setPixmap(kind == StatusMark::None ? QPixmap() : mark->style()->standardIcon(icon).pixmap(16, 16));
    mark->setToolTip(tip);
}

// The write an auto-write starts fails as the button's would; the handler
// that starts it shows the window once, after all its work.
void writeFlash() {
    // Uses Guarded rather than GuardedThenShown, because its callers already run inside a
    // GuardedThenShown that shows the window.
    app::Guarded("frmMain->cmdWriteFlash_Click", [] { flashtool::cmdWriteFlash_Click(tool()); });
}

} // namespace

// Built first, then LoadToolWindow runs the state's start-up, then ShowState shows the result.
frmMain& frmMain::instance() {
    if (!g_window) {
        g_window = new frmMain();
        LoadToolWindow(tool(), radiolink::firmware());
        g_window->ShowState();
    }
    return *g_window;
}

frmMain* frmMain::existing() {
    return g_window.data();
}

frmMain::frmMain() : QWidget(nullptr, Qt::Window) {
    setObjectName(QStringLiteral("frmMain"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QString::fromUtf8("GU53烧写文件读写    2012.07.28  V1.0"));
    UseFactoryFont(this);
    buildControls();
    connectHandlers();
    resize(1000, 760);
    view_.emplace(*this);
}

frmMain::~frmMain() {
    view_.reset();
}

MemoryGrid* frmMain::grid(radiolink::Grid which) const {
    // grids_ is indexed by the grid's tab number, from TabOf.
    return grids_[static_cast<std::size_t>(TabOf(which))];
}

void frmMain::GridChanged(radiolink::Grid which, std::uint32_t first, std::uint32_t last) {
    grid(which)->ShowRange(first, last);
}

void frmMain::GridScrolled(radiolink::Grid which, Cell cell) {
    grid(which)->GoTo(cell);
}

void frmMain::TipChanged() {
    platform::show(txtAddrNote, tool().txtAddrNote);
}

void frmMain::WindowChanged() {
    ShowState();
}

void frmMain::AutoWriteRestarted() {
    const platform::Timer& timer = controls().tmrAutoWr;
    // Starts the Qt timer only when the model's timer is enabled; a disabled one is left as it is.
    // QTimer takes milliseconds, and an interval of 0 or less becomes 1.
    if (timer.Enabled) tmrAutoWr.start(std::max(1, timer.Interval));
}

void frmMain::ShowState() {
    const ToolState& t = tool();
    const radiolink::ToolWindow& w = t.link.frmMain;
    // All 64 page boxes are shown on each call.
    for (int n = 0; n < 64; ++n) showPageBox(chkFlashPage[n], w.chkFlashPage[n]);
    platform::show(chkStopCom, w.chkStopCom);
    platform::show(cmdReadFlash, w.cmdReadFlash);
    platform::show(cmdWriteFlash, w.cmdWriteFlash);
    platform::show(cmdWrInRam, w.cmdWrInRam);
    platform::show(cmdRdInRam, w.cmdRdInRam);
    platform::show(cmdWrExtRam, w.cmdWrExtRam);
    platform::show(cmdRdExtRam, w.cmdRdExtRam);
    platform::show(lblComStatus, w.lblComStatus);
    showMark(imgComOk, w.imgComOk);
    // An empty setting shows the fixed text "19200,n,8,2".
    platform::show(lblBpsDat, w.lblBpsDat.empty() ? "19200,n,8,2" : w.lblBpsDat);
    // An empty caption leaves the port button showing what it had.
    if (!w.cmdPortCaption.empty()) platform::show(cmdPort, w.cmdPortCaption);
    platform::show(cboComBps, w.cboComBps);
    platform::show(chkSoftShowGrid, w.chkSoftShowGrid);
    platform::show(chkGridFlashColor, w.chkGridFlashColor);
    platform::show(chkGridInRamColor, w.chkGridInRamColor);
    platform::show(chkGridExtRamColor, w.chkGridExtRamColor);
    platform::show(txtWrInterval, w.txtWrInterval);
    platform::show(txtWrRightCnt, w.txtWrRightCnt);
    platform::show(chkAutoWr, t.chkAutoWr);
    platform::show(tmrAutoWr, w.tmrAutoWr);
    platform::show(cmdFlashPageAll, t.cmdFlashPageAllCaption);
    platform::show(cboFlashPage, t.cboFlashPage);
    platform::show(txtAddrNote, t.txtAddrNote);
    platform::show(lblFileName, t.lblFileName);
    showRamLists();
    platform::show(sstabCtl, t.sstabCtl);
    platform::show(sstabData, t.sstabData);
}

void frmMain::showRamLists() {
    const ToolState& t = tool();
    const radiolink::ToolWindow& w = t.link.frmMain;
    struct Shown {
        QComboBox* box;
        int index;
        bool internal;
    };
    const Shown lists[] = {
        {cboWrInRamFir, w.cboWrInRamFir, true},    {cboWrInRamLast, w.cboWrInRamLast, true},
        {cboRdInRamFir, w.cboRdInRamFir, true},    {cboRdInRamLast, w.cboRdInRamLast, true},
        {cboWrExtRamFir, w.cboWrExtRamFir, false}, {cboWrExtRamLast, w.cboWrExtRamLast, false},
        {cboRdExtRamFir, w.cboRdExtRamFir, false}, {cboRdExtRamLast, w.cboRdExtRamLast, false},
    };
    // Filled, the lists always hold the same items: their items are shown
    // only when that changes, so that a showing does not compare their
    // thousands of items each time; otherwise only their choices.
    static const std::vector<std::string> none, in = InRamListItems(), ext = ExtRamListItems();
    // The lists are reloaded when the first box's emptiness disagrees with the state. After
    // CloseToolWindow clears ramListsFilled, boxes that are still full get the empty list; after
    // chkInitInExtRamAddr, empty boxes get in or ext. With lists unfilled and nothing to reload,
    // nothing is shown.
    const bool refill = (cboWrInRamFir->count() > 0) != t.ramListsFilled;
    for (const Shown& list : lists) {
        if (refill) {
            platform::show(list.box, !t.ramListsFilled ? none : list.internal ? in : ext, list.index);
        } else if (t.ramListsFilled) {
            platform::show(list.box, list.index);
        }
    }
}

void frmMain::closeEvent(QCloseEvent* event) {
    // A failed unload still closes: the next use loads the window afresh.
    bool closed = true;
    // closed starts true, so an exception inside CloseToolWindow still lets the window close.
    app::Guarded("frmMain->Form_Unload", [&] { closed = CloseToolWindow(tool()); });
    // Refused while the link operation runs: the window stays open and unchanged.
    if (!closed) {
        event->ignore();
        return;
    }
    // Unloaded: the next use loads a new window, even before this one is gone.
    view_.reset();
    // Stopping the Qt timer keeps a tick from arriving after the window's state is reset.
    tmrAutoWr.stop();
    if (g_window == this) g_window = nullptr;
    event->accept();
}

void frmMain::cmdReadFlash_Click() {
    app::GuardedThenShown("frmMain->cmdReadFlash_Click", *this,
                          [] { flashtool::cmdReadFlash_Click(tool()); });
}

void frmMain::cmdWriteFlash_Click() {
    app::GuardedThenShown("frmMain->cmdWriteFlash_Click", *this,
                          [] { flashtool::cmdWriteFlash_Click(tool()); });
}

void frmMain::cmdFlashPageAll_Click() {
    app::GuardedThenShown("frmMain->cmdFlashPageAll_Click", *this,
                          [] { flashtool::cmdFlashPageAll_Click(tool()); });
}

void frmMain::cmdZero_Click() {
    app::GuardedThenShown("frmMain->cmdZero_Click", *this, [] { flashtool::cmdZero_Click(tool()); });
}

void frmMain::cmdReadDat_Click() {
    app::GuardedThenShown("frmMain->cmdReadDat_Click", *this, [] { flashtool::cmdReadDat_Click(tool()); });
}

void frmMain::chkAutoWr_Click() {
    app::GuardedThenShown("frmMain->chkAutoWr_Click", *this, [this] {
        // A true return means the link is idle with a good interval, so the first write starts at
        // once, inside the same guarded call.
        if (flashtool::chkAutoWr_Click(tool(), chkAutoWr->isChecked() ? 1 : 0)) writeFlash();
    });
}

void frmMain::tmrAutoWr_Timer() {
    app::GuardedThenShown("frmMain->tmrAutoWr_Timer", *this, [this] {
        // Each tick writes only when the logic reports the link idle; otherwise the tick does
        // nothing.
        if (flashtool::tmrAutoWr_Timer(tool())) writeFlash();
    });
}

void frmMain::chkInitInExtRamAddr_Click() {
    app::GuardedThenShown("frmMain->chkInitInExtRamAddr_Click", *this,
                          [] { flashtool::chkInitInExtRamAddr_Click(tool()); });
}

void frmMain::cmdWrInRam_Click() {
    app::GuardedThenShown("frmMain->cmdWrInRam_Click", *this, [] { flashtool::cmdWrInRam_Click(tool()); });
}

void frmMain::cmdRdInRam_Click() {
    app::GuardedThenShown("frmMain->cmdRdInRam_Click", *this, [] { flashtool::cmdRdInRam_Click(tool()); });
}

void frmMain::cmdWrExtRam_Click() {
    app::GuardedThenShown("frmMain->cmdWrExtRam_Click", *this, [] { flashtool::cmdWrExtRam_Click(tool()); });
}

void frmMain::cmdRdExtRam_Click() {
    app::GuardedThenShown("frmMain->cmdRdExtRam_Click", *this, [] { flashtool::cmdRdExtRam_Click(tool()); });
}

void frmMain::cboComBps_Click() {
    // The box's current index goes to the link as the chosen rate.
    app::GuardedThenShown("frmMain->cboComBps_Click", *this,
                          [this] { radiolink::cboComBps_Click(tool().link, cboComBps->currentIndex()); });
}

void frmMain::cmdPort_Click() {
    // The port dialog opens with this window as its parent.
    app::GuardedThenShown("frmMain->cmdPort_Click", *this, [this] { radiolink::ui::ShowPortDialog(this); });
}

void frmMain::cmdPartFill_Click() {
    app::GuardedThenShown("frmMain->cmdPartFill_Click", *this, [this] { ShowPartFill(this); });
}

} // namespace flashtool::ui
