#pragma once
// What the main window's logic asks of the main window itself: a host
// interface (platform/Host.h) that the main window (shell/ui) registers when
// start-up creates it; until then the calls do nothing.
#include "platform/Host.h"

#include <string>

namespace shell {

class MainWindowHost {
  public:
    virtual ~MainWindowHost() = default;
    // Status panel 3 ("statusAddress") shows this text.
    virtual void ShowFilePanel(const std::string& /*text*/) {}
    // The main window takes the focus (before the Save question), and gives
    // it back once the command ends: to the widget that had it, or to the
    // channel grid's current cell when that is gone.
    virtual void TakeFocus() {}
    virtual void GiveFocusBack() {}
};

} // namespace shell
