#pragma once
// The program's modal gate (platform::ModalGate, platform/Dialogs.h). While
// a link operation runs, its waits let window events through, and a modal
// window opened from one of them would hold the operation until it was
// closed. Such a window does not open: status panel 1 says instead that the
// link is at work (text 76, the main window's word for a busy link), until
// the operation ends and tells how it ended there. What the operation opens
// itself (its port dialog after a refused port, and what that asks) opens.
namespace radiolink {

// Registers the gate, once at start-up (program::AssembleProgram).
void InstallModalGate();

} // namespace radiolink
