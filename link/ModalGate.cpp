/*
 * Installs a modal gate that refuses a modal window whenever the link refuses one, and shows the
 * busy-link text in status panel 1 instead.
 */
#include "link/ModalGate.h"

#include "app/FaceText.h"
#include "link/Engine.h"
#include "link/LinkHosts.h"
#include "platform/Dialogs.h"

namespace radiolink {
namespace {

class LinkModalGate final : public platform::ModalGate {
  public:
    bool Refuses() override {
        if (!LinkRefusesModal(linkState())) return false;
        platform::host<PortPanelHost>().LinkFailureShown(app::text(app::kTextCommunicating), std::string());
        return true;
    }
};

} // namespace

void InstallModalGate() {
    // Static, so the address handed to the host stays valid for the whole program.
    static LinkModalGate gate;
    platform::Host<platform::ModalGate>::set(&gate);
}

} // namespace radiolink
