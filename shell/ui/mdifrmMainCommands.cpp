// The main window's commands: files, the roads into the read/write and port
// dialogs, and the channel window it hosts.
#include "app/ErrorReporter.h"
#include "app/Shell.h"
#include "link/LinkState.h"
#include "platform/Dialogs.h"
#include "shell/FileCommands.h"
#include "shell/ShellTexts.h"
#include "shell/ui/mdifrmMain.h"

#include <QApplication>
#include <QMdiSubWindow>

namespace shell {

void mdifrmMain::ShowComPanel() {
    setPanelText(2, app::face(app::TextKey::ComPanel) + QString::number(radiolink::linkState().ComPortNo));
}

void mdifrmMain::ComPortShown(int) {
    ShowComPanel();
}

// The lock stays in sight beside the link's account, which stays in sight
// beside the lock.
QString mdifrmMain::linkShown() const {
    if (app::shell().FaceLockState != "ShowLock") return linkFailure_;
    return app::face(kTextLocked) + QStringLiteral(" | ") + linkFailure_;
}

void mdifrmMain::LinkFailureShown(const std::string& text, const std::string& detail) {
    if (text.empty()) {
        // A good read or write: the failure before it is over; another
        // status text in its place stays.
        const bool shown = !linkFailure_.isEmpty() && panelText(1) == linkShown();
        linkFailure_.clear();
        if (shown)
            setPanelText(1, app::face(app::shell().FaceLockState == "ShowLock" ? kTextLocked : kTextReady));
        panels_[0]->setToolTip(QString());
        return;
    }
    linkFailure_ = QString::fromStdString(text);
    setPanelText(1, linkShown());
    panels_[0]->setToolTip(QString::fromStdString(detail));
}

void mdifrmMain::ShowFilePanel(const std::string& text) {
    setPanelText(3, QString::fromStdString(text));
    panels_[2]->setToolTip(QString::fromStdString(text));
}

void mdifrmMain::TakeFocus() {
    focusTakenFrom_ = QApplication::focusWidget();
    activateWindow();
    setFocus();
}

void mdifrmMain::GiveFocusBack() {
    QWidget* from = focusTakenFrom_;
    focusTakenFrom_ = nullptr;
    // A cell's editor or the tone drop-down the command closed leaves the
    // keys to the grid.
    if (from && from->isVisible() && from->isEnabled() && from->window() == this)
        from->setFocus(Qt::OtherFocusReason);
    else if (ChannelWindowSlot* ch = channelWindow())
        ch->FocusGrid();
}

ChannelWindowSlot* mdifrmMain::touchChannelWindow() {
    if (!channelWindow()) {
        chMem_ = platform::host<ChannelWindowHost>().MakeChannelWindow();
        if (!chMem_) return nullptr;
        chMemWindow_ = chMem_->window();
        QMdiSubWindow* sub = mdiArea->addSubWindow(chMemWindow_);
        sub->setWindowFlags(Qt::FramelessWindowHint);
        sub->showMaximized();
        // The frameless child draws no caption; its band shows in our title.
        connect(chMemWindow_, &QWidget::windowTitleChanged, this, &mdifrmMain::ShowTitle);
        connect(sub, &QMdiSubWindow::windowStateChanged, this, &mdifrmMain::ShowTitle);
        ShowTitle();
    }
    return chMem_;
}

void mdifrmMain::ShowTitle() {
    // Also the answer to the channel window's title and state changes.
    app::Guarded("mdifrmMain->ShowTitle", [&] {
        const QString caption = chMemWindow_ ? chMemWindow_->windowTitle() : QString();
        setWindowTitle(caption.isEmpty() ? app::face(kTextTitle)
                                         : app::face(kTextTitle) + QStringLiteral(" - [") + caption + ']');
    });
}

void mdifrmMain::ShowFilePanel() {
    ShowFilePanel(FilePanelText());
}

void mdifrmMain::NewFile() {
    shell::NewFile();
}

void mdifrmMain::OpenFile(const std::string& path) {
    shell::OpenFile(path);
}

void mdifrmMain::SaveFile() {
    if (auto* ch = channelWindow()) ch->cboGridChCtdcs_LostFocus();
    shell::SaveFile();
}

void mdifrmMain::SaveAsFile() {
    if (auto* ch = channelWindow()) ch->cboGridChCtdcs_LostFocus();
    shell::SaveAsFile();
}

// The roads open the dialog only when the modal gate lets them: before
// anything of theirs, which would touch the running operation's stop.
void mdifrmMain::ReadRoad() {
    if (platform::modalRefused()) return;
    radiolink::linkState().ComStop = 0;
    platform::host<LinkWindowsHost>().ShowCommunDialog(this, false);
}

void mdifrmMain::WriteRoad() {
    if (platform::modalRefused()) return;
    if (auto* ch = channelWindow()) ch->cboGridChCtdcs_LostFocus();
    radiolink::linkState().ComStop = 0;
    platform::host<LinkWindowsHost>().ShowCommunDialog(this, true);
}

void mdifrmMain::PortRoad() {
    platform::host<LinkWindowsHost>().ShowPortDialog(this);
    ShowComPanel();
}

} // namespace shell
