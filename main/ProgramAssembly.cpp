/*
 * Puts the program together in a fixed order: the Qt platform, then the modal gate, then each
 * window library's registration, before main() starts the shell.
 */
#include "main/ProgramAssembly.h"

#include "align/ui/AlignWindows.h"
#include "channels/ui/frmChMem.h"
#include "flashtool/ui/FlashTools.h"
#include "link/ModalGate.h"
#include "link/ui/LinkWindows.h"
#include "platform/ui/QtDialogs.h"

namespace program {

void AssembleProgram() {
    platform::installQtPlatform();
    radiolink::InstallModalGate();
    channels::InstallChannelWindow();
    radiolink::ui::InstallLinkWindows();
    align::ui::InstallAlignWindows();
    flashtool::ui::InstallFlashTools();
}

} // namespace program
