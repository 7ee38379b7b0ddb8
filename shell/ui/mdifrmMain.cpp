/*
 * Builds the program's single main window and answers its menu, toolbar and close requests. The
 * constructor makes menus from kMenuEntries, sixteen toolbar slots from kToolbarButtons and three
 * status panels, all with empty captions that SetSoftFace later fills in the current language.
 * Every menu and toolbar handler runs inside app::Guarded under its own name. Closing by any road
 * passes through closeEvent to MDIForm_QueryUnload: after the exit question is answered yes,
 * unloadWindows closes the known windows in kUnloadOrder before the main window goes.
 */
#include "shell/ui/mdifrmMain.h"

#include "app/ErrorReporter.h"
#include "app/Shell.h"
#include "link/LinkState.h"
#include "platform/Dialogs.h"
#include "platform/ui/Twips.h"
#include "platform/ui/Widgets.h"
#include "shell/MainCommands.h"
#include "shell/ShellTexts.h"
#include "shell/Startup.h"
#include "shell/ui/HelpWindow.h"
#include "shell/ui/MainMenus.h"
#include "shell/ui/ProgramIcon.h"
#include "shell/ui/frmAboutSoft.h"
#include "shell/ui/frmShowErr.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QStyle>

#include <string>
#include <type_traits>

namespace shell {
namespace {

// The one main window. instance() sets it, and the destructor clears it only when it points to the
// window being destroyed.
mdifrmMain* g_instance = nullptr;

// Every window that may be open at the exit, unloaded in this order before
// the main window itself.
const char* const kUnloadOrder[] = {"frmAboutSoft", "frmAdjMode",   "frmAdjMore",   "frmChMem",
                                    "frmCommun",    "frmCustomFre", "frmFlashSoft", "frmInputCode",
                                    "frmMain",      "frmPartFill",  "frmSetVolume", "frmShowErr",
                                    "frmSplash",    "frmToolCom",   "frmVitualKey", "HelpWindow"};

// Toolbar keys map to the style's standard icons; a key not in the table yields SP_CustomBase.
QStyle::StandardPixmap iconOf(const QString& key) {
    static const QHash<QString, QStyle::StandardPixmap> icons = {{"FileNew", QStyle::SP_FileIcon},
                                                                 {"FileOpen", QStyle::SP_DialogOpenButton},
                                                                 {"FileSave", QStyle::SP_DialogSaveButton},
                                                                 {"Read", QStyle::SP_ArrowDown},
                                                                 {"Write", QStyle::SP_ArrowUp},
                                                                 {"Com", QStyle::SP_DriveNetIcon},
                                                                 {"Print", QStyle::SP_FileDialogDetailedView},
                                                                 {"Help", QStyle::SP_DialogHelpButton},
                                                                 {"Exit", QStyle::SP_DialogCloseButton}};
    return icons.value(key, QStyle::SP_CustomBase);
}

} // namespace

// Actions and buttons are made with empty text here; only menu entries with a fixed caption get
// words before SetSoftFace runs.
mdifrmMain::mdifrmMain(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("mdifrmMain"));
    setWindowIcon(ProgramIcon());
    mdiArea = new QMdiArea(this);
    setCentralWidget(mdiArea);
    buildMenus();
    buildToolbar();
    buildStatusBar();
    // Design size; start-up gives the final size about the same centre.
    resize(platform::twips(12000), platform::twips(8000));

    // The lock timer fires every 30 s from construction onward. The blink timer gets its 2 s
    // interval but is not started here.
    tmrChLock.setInterval(30000);
    connect(&tmrChLock, &QTimer::timeout, this, &mdifrmMain::tmrChLock_Timer);
    tmrChLock.start();
    tmrChLockBlink.setInterval(2000);
    connect(&tmrChLockBlink, &QTimer::timeout, this, &mdifrmMain::tmrChLockBlink_Timer);
}

// chMemWindow_ is a QPointer, so a channel window Qt has already deleted reads as null and is
// skipped.
mdifrmMain::~mdifrmMain() {
    // The channel window goes down with us: no title updates into a half-gone window.
    if (chMemWindow_) {
        chMemWindow_->disconnect(this);
        if (QWidget* sub = chMemWindow_->parentWidget()) sub->disconnect(this);
    }
    if (g_instance == this) g_instance = nullptr;
}

mdifrmMain& mdifrmMain::instance() {
    // Created lazily, without a parent and not shown; it lives until destroyInstance deletes it.
    if (!g_instance) g_instance = new mdifrmMain;
    return *g_instance;
}

mdifrmMain* mdifrmMain::existing() {
    return g_instance;
}

// The destructor resets g_instance, so the next instance() builds a fresh window. Deleting while
// none exists does nothing.
void mdifrmMain::destroyInstance() {
    delete g_instance;
}

void mdifrmMain::buildMenus() {
    // Parents are looked up in menus_ as it fills, so a menu must come earlier in the table than
    // its entries. A submenu with no parent goes on the menu bar.
    for (int i = 0; i < kMenuEntryCount; ++i) {
        const MenuEntry& e = kMenuEntries[i];
        const QString name = QString::fromLatin1(e.name);
        QMenu* parent = e.parent ? menus_.value(QString::fromLatin1(e.parent)) : nullptr;
        // Visibility is read as the tree is built, so hiding cascades down: a submenu of a hidden
        // menu is hidden too, and its own items then see that.
        const bool parentHidden = parent && !parent->menuAction()->isVisible();
        QAction* a;
        if (e.submenu) {
            QMenu* m = parent ? parent->addMenu(QString()) : menuBar()->addMenu(QString());
            m->setObjectName(name);
            menus_.insert(name, m);
            a = m->menuAction();
        } else if (e.text < 0 && !e.caption) {
            a = parent->addSeparator();
        } else {
            a = parent->addAction(QString());
            if (e.shortcut) a->setShortcut(QKeySequence(QString::fromLatin1(e.shortcut)));
        }
        a->setObjectName(name);
        if (e.caption) a->setText(QString::fromUtf8(e.caption));
        // The items of a hidden menu are hidden with it, so that no shortcut reaches them.
        if (e.hidden || parentHidden) a->setVisible(false);
        actions_.insert(name, a);
    }
    // The two lock items and the three language items show a check mark.
    for (const char* item : {"mnuLockFace", "mnuChLock", "mnuLangSel0", "mnuLangSel1", "mnuLangSel2"})
        action(item)->setCheckable(true);

    // Every item's handler runs in the guard, under the item's name.
    auto on = [this](const char* item, auto handler) {
        connect(action(item), &QAction::triggered, this, [item, handler](bool checked) {
            app::Guarded(std::string("mdifrmMain->") + item + "_Click", [&] {
                if constexpr (std::is_invocable_v<decltype(handler), bool>)
                    handler(checked);
                else
                    handler();
            });
        });
    };
    on("mnuFileNew", [this] { NewFile(); });
    on("mnuFileOpen", [this] { OpenFile(std::string()); });
    on("mnuFileSave", [this] { SaveFile(); });
    on("mnuFileSaveAs", [this] { SaveAsFile(); });
    on("mnuExit", [this] { ExitSoft(); });
    on("mnuReadFre", [this] { ReadRoad(); });
    on("mnuWriteFre", [this] { WriteRoad(); });
    on("mnuCommunicate", [this] { PortRoad(); });
    on("mnuHelpTopic", [this] { Help(); });
    on("mnuAboutSoft", [this] {
        if (platform::modalRefused()) return;
        frmAboutSoft box(this);
        platform::placeWindow(box, this);
        box.exec();
    });
    on("mnuShowErr", [this] { platform::showModeless(frmShowErr::instance(*this), this); });
    // A checkable item has toggled itself when this runs; the handlers start
    // from the mark it had before.
    on("mnuLockFace", [this](bool now) { mnuLock_Click(!now); });
    on("mnuChLock", [this](bool now) { mnuLock_Click(!now); });
    // Menu items 0-2 stand for LangIndex 1-3.
    on("mnuLangSel0", [this] { mnuLangSel_Click(1); });
    on("mnuLangSel1", [this] { mnuLangSel_Click(2); });
    on("mnuLangSel2", [this] { mnuLangSel_Click(3); });
}

void mdifrmMain::buildToolbar() {
    tlbMdiFrmMain = addToolBar(QString());
    tlbMdiFrmMain->setObjectName(QStringLiteral("tlbMdiFrmMain"));
    tlbMdiFrmMain->setMovable(false);
    tlbMdiFrmMain->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    int next = 0;
    // kToolbarButtons must be sorted by position, because next only moves forward. Example:
    // buttons at positions 1, 2 and 4 make position 3 a separator. Positions after the last button
    // all become separators.
    for (int position = 1; position <= 16; ++position) {
        const ToolbarButton* b = next < kToolbarButtonCount && kToolbarButtons[next].position == position
                                     ? &kToolbarButtons[next++]
                                     : nullptr;
        if (!b) {
            toolbarEntries_[position] = tlbMdiFrmMain->addSeparator();
            continue;
        }
        const QString key = QString::fromLatin1(b->key);
        QAction* a = tlbMdiFrmMain->addAction(style()->standardIcon(iconOf(key)), QString());
        a->setObjectName(key);
        a->setData(key);
        buttons_.insert(key, a);
        toolbarEntries_[position] = a;
    }
    // One connection serves every button; the key stored in the action's data picks the command.
    connect(tlbMdiFrmMain, &QToolBar::actionTriggered, this,
            [this](QAction* a) { tlbMdiFrmMain_ButtonClick(a->data().toString()); });
}

void mdifrmMain::buildStatusBar() {
    auto* bar = statusBar();
    bar->setObjectName(QStringLiteral("sbrStatus"));
    bar->setSizeGripEnabled(false);
    // Panels are numbered 1-3 outside this class but held at indices 0-2. Stretch 2 and 3 split
    // the spare width between the notice and address panels, while the port panel keeps its own
    // width.
    const char* keys[] = {"statusNotice", "statusCom", "statusAddress"};
    const int stretch[] = {2, 0, 3};
    for (int i = 0; i < 3; ++i) {
        panels_[i] = new QLabel(bar);
        panels_[i]->setObjectName(QString::fromLatin1(keys[i]));
        panels_[i]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        bar->addPermanentWidget(panels_[i], stretch[i]);
    }
    panels_[1]->setMinimumWidth(platform::twips(1200));
    // Panel 1 keeps room for its whole text (a failure's reason beside what a
    // write cut short left in the radio): a long file name yields, whole in
    // its tip.
    panels_[2]->setSizePolicy(QSizePolicy::Ignored, panels_[2]->sizePolicy().verticalPolicy());
}

QAction* mdifrmMain::action(const QString& name) const {
    return actions_.value(name);
}
QAction* mdifrmMain::button(const QString& key) const {
    return buttons_.value(key);
}
// Slot 0 is unused. Any position outside 1-16 returns nullptr instead of reading the array.
QAction* mdifrmMain::toolbarEntry(int position) const {
    return position >= 1 && position <= 16 ? toolbarEntries_[position] : nullptr;
}
QMenu* mdifrmMain::menu(const QString& name) const {
    return menus_.value(name);
}

// Panel numbers outside 1-3 make std::array::at throw std::out_of_range.
QString mdifrmMain::panelText(int panel) const {
    return panels_.at(panel - 1)->text();
}
// The tooltip stays only while there is a link failure and panel 1 shows exactly linkShown(). Any
// other text in panel 1 clears the tooltip.
void mdifrmMain::setPanelText(int panel, const QString& text) {
    panels_.at(panel - 1)->setText(text);
    // The tip tells the failed read or write in full, while its text shows.
    if (panel == 1 && (linkFailure_.isEmpty() || text != linkShown())) panels_[0]->setToolTip(QString());
}

// Entries with a negative text number keep their fixed caption. After the captions, the title and
// all three panels are refreshed, and panel 1 goes back to the ready text.
void mdifrmMain::SetSoftFace() {
    app::Guarded("mdimoduMain->SetSoftFace", [&] {
        for (int i = 0; i < kMenuEntryCount; ++i)
            if (kMenuEntries[i].text >= 0)
                action(QString::fromLatin1(kMenuEntries[i].name))->setText(app::face(kMenuEntries[i].text));
        for (int i = 0; i < kToolbarButtonCount; ++i)
            button(QString::fromLatin1(kToolbarButtons[i].key))->setText(app::face(kToolbarButtons[i].text));
        ShowTitle();
        setPanelText(1, app::face(kTextReady));
        ShowComPanel();
        ShowFilePanel();
    });
}

// Keys not listed here, including "Print", fall through and do nothing.
void mdifrmMain::tlbMdiFrmMain_ButtonClick(const QString& key) {
    app::Guarded("mdifrmMain->tlbmdifrmMain_ButtonClick", [&] {
        if (key == QLatin1String("FileNew"))
            NewFile();
        else if (key == QLatin1String("FileOpen"))
            OpenFile(std::string());
        else if (key == QLatin1String("FileSave"))
            SaveFile();
        else if (key == QLatin1String("Write"))
            WriteRoad();
        else if (key == QLatin1String("Read"))
            ReadRoad();
        else if (key == QLatin1String("Com"))
            PortRoad();
        else if (key == QLatin1String("Help"))
            Help();
        else if (key == QLatin1String("Exit"))
            ExitSoft();
        // "Print" has nothing to do.
    });
}

// HelpFilePath also forces the shell's LangIndex into 1-3 as it picks the page.
void mdifrmMain::Help() {
    // Our own window: help works where no desktop can open a page. Its
    // callers, the menu item and the toolbar button, guard it.
    HelpWindow::ShowIndex(this, HelpFilePath(app::shell()));
}

// The exit question and the unload have their own guards.
void mdifrmMain::ExitSoft() {
    // Going through close() sends the menu item, the toolbar button and the window's own close
    // button down the same closeEvent path.
    close();
}

// An ignored event leaves the window open and the program running.
void mdifrmMain::closeEvent(QCloseEvent* event) {
    bool cancel = false;
    MDIForm_QueryUnload(cancel);
    if (cancel)
        event->ignore();
    else
        event->accept();
}

// Whether the link is busy is passed to the exit question. A no sets cancel and no window is
// touched. A failure inside the guarded unload leaves cancel false, so the main window still
// closes.
void mdifrmMain::MDIForm_QueryUnload(bool& cancel) {
    if (!ConfirmExit(app::shell(), LinkBusy(radiolink::linkState()))) {
        cancel = true;
        return;
    }
    app::Guarded("mdifrmMain->MDIForm_QueryUnload", [&] { unloadWindows(); });
}

// The main window itself is skipped. A named widget inside an MDI sub-window is closed through
// that sub-window; other matches are closed only if they are top-level windows, so same-named
// child widgets are left alone.
void mdifrmMain::unloadWindows() {
    for (const char* name : kUnloadOrder) {
        // Listed afresh: closing a window may delete others.
        for (QWidget* w : QApplication::allWidgets()) {
            if (w == this || w->objectName() != QLatin1String(name)) continue;
            if (auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget()))
                sub->close();
            else if (w->isWindow())
                w->close();
        }
    }
}

} // namespace shell
