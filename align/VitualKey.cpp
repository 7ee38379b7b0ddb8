/*
 * Turns keypad clicks into the radio's key commands. A click checks its index, builds the key's
 * script from its code and passes it to run, which sends it unless the link refuses. The window's
 * state is kept in AlignState and made on first access.
 */
#include "align/VitualKey.h"

#include "app/FaceText.h"
#include "link/Engine.h"
#include "link/Outcome.h"
#include "link/Protocol.h"

namespace align {
namespace {

bool run(AlignState& a, radiolink::LinkState& link, const std::string& key, const std::string& script) {
    VitualKeyWindow& w = VitualKey(a);
    const radiolink::LinkTask task{app::text(app::TextKey::LinkKeyNotSent, key)};
    if (radiolink::LinkRefuses(link)) {
        radiolink::TellRefused(task);
        return false;
    }
    bool ran = false;
    {
        DisabledWhileBusy busy(w);
        // The change is announced inside the busy scope so the keypad shows disabled before the
        // command runs. It is announced again after the scope so the keypad shows enabled,
        // whatever RunTask returned.
        windows().VitualKeyChanged();
        ran = radiolink::RunTask(link, task, [&] { return radiolink::ComProcSeq(link, script); });
    }
    windows().VitualKeyChanged();
    return ran;
}

} // namespace

std::uint8_t SideKeyButtonCode(const VitualKeyWindow& w, int index) {
    return radiolink::SideKeyCode(index, w.chkKeyPf[index].Value == 1);
}

VitualKeyWindow& VitualKey(AlignState& a) {
    if (!a.frmVitualKey) a.frmVitualKey.emplace();
    return *a.frmVitualKey;
}

void chkKeyPf_Click(AlignState& a, int index, int value) {
    if (index < 0 || index >= static_cast<int>(kSideKeyCaptions.size())) return;
    VitualKey(a).chkKeyPf[index].Value = static_cast<std::int16_t>(value);
}

bool cmdKeyPf_Click(AlignState& a, radiolink::LinkState& link, int index) {
    if (index < 0 || index >= static_cast<int>(kSideKeyCaptions.size())) return false;
    // The script is built before run checks the link, so it is made even when nothing is sent.
    return run(a, link, kSideKeyCaptions[index],
               radiolink::SideKeyScript(link, SideKeyButtonCode(VitualKey(a), index)));
}

bool cmdKeyMa_Click(AlignState& a, radiolink::LinkState& link, int index) {
    if (index < 0 || index >= static_cast<int>(kMainKeyCaptions.size())) return false;
    return run(a, link, kMainKeyCaptions[index], radiolink::MainKeyScript(link, index));
}

} // namespace align
