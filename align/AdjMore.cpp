/*
 * Handlers of the register window. AdjMoreFieldChanged records a control's value and stores its
 * field, unless the alignment display is filling controls (AdjParaShowing -1). Group fields are
 * written by storeGroup, and only once every member has a value. The default buttons write words
 * low byte first, and their two-argument overloads then refresh the affected controls through
 * ShowFields. Menu-grid edits store the chosen position and rename the row, and access-code
 * answers switch the panel flags.
 */
#include "align/AdjMore.h"

#include "app/ImageViews.h"
#include "platform/Host.h"

#include <optional>

namespace align {
namespace {

// Low byte first. For example, 0x1234 puts 0x34 at `at` and 0x12 at `at + 1`.
void storeWord(model::Image& image, Addr at, std::uint16_t word) {
    image[at] = static_cast<std::uint8_t>(word & 0xFF);
    image[at + 1] = static_cast<std::uint8_t>(word >> 8);
}

// A group's members are written together from what each control holds;
// nothing is written while one of them has no value.
void storeGroup(model::Image& image, const FieldControls& fields, Control control) {
    const int first = FirstElement(control);
    const int count = ElementCount(control);
    // For example, with five members and the third still at -1, the function returns before any
    // member is written, so a word is never half-built.
    for (int i = first; i < first + count; ++i)
        if (fields.at(control, i).Value < 0) return;
    for (int i = first; i < first + count; ++i)
        StoreField(image, *FieldOf(control, i), fields.at(control, i).Value);
}

} // namespace

void AdjMoreFieldChanged(AlignState& a, model::Image& image, Control control, int index, int value) {
    if (a.AdjParaShowing == -1) return;
    const std::optional<Field> field = FieldOf(control, index);
    // The menu grid is excluded here; vsfgGridMenu_AfterEdit handles its edits.
    if (!field || WindowOf(control) != Window::AdjMore || control == Control::vsfgGridMenu) return;
    AdjMoreWindow& w = AdjMore(a);
    FieldControl& c = w.fields.at(control, index);
    c.Value = value;
    if (field->row->kind == Kind::Scroll) c.Text = std::to_string(value);
    // A group returns before the -1 test below, because storeGroup does its own test across all
    // members.
    if (field->row->form == Form::Group) {
        storeGroup(image, w.fields, control);
        return;
    }
    if (value < 0) return; // a list without a choice stores nothing
    StoreField(image, *field, value);
    if (control == Control::cboBatVoltPara) {
        const int first = static_cast<int>(model::map::BatteryPara);
        // The refreshed range runs from BatteryPara through BatteryPara + count - 1, one cell for
        // each battery list.
        platform::host<app::FlashGridHost>().RefreshFlashRange(
            first, first + ElementCount(Control::cboBatVoltPara) - 1);
    }
}

void cmdReg34H_Def_Click(model::Image& image) {
    storeWord(image, model::map::Reg34H, kReg34HDefault);
}

void cmdReg65H_Def_Click(model::Image& image) {
    storeWord(image, model::map::Reg65HWide, kReg65HWideDefault);
    storeWord(image, model::map::Reg65HNarrow, kReg65HNarrowDefault);
}

void cmdReg34H_Def_Click(AlignState& a, model::Image& image) {
    cmdReg34H_Def_Click(image);
    ShowFields(a, image, kReg34HControls);
}

void cmdReg65H_Def_Click(AlignState& a, model::Image& image) {
    cmdReg65H_Def_Click(image);
    ShowFields(a, image, kReg65HControls);
}

void ShowFields(AlignState& a, const model::Image& image, std::span<const Control> controls) {
    FieldControls& fields = AdjMore(a).fields;
    // Each element of each control is shown from the image, so the controls mirror exactly what
    // was just written.
    for (Control c : controls)
        for (int i = FirstElement(c); i < FirstElement(c) + ElementCount(c); ++i)
            ShowFieldValue(fields.at(c, i), RowOf(c, i).kind, FieldValue(image, *FieldOf(c, i)));
}

void vsfgGridMenu_AfterEdit(AlignState& a, model::Image& image, int row, int position) {
    const std::optional<Field> field = FieldOf(Control::vsfgGridMenu, row);
    if (!field) return;
    FieldControl& cell = AdjMore(a).fields.at(Control::vsfgGridMenu, row);
    cell.Value = position;
    StoreField(image, *field, position);
    // The name comes from the byte actually stored, not from the position, so a stored 255 shows
    // entry 0's name.
    cell.Text = MenuItemName(a, image[field->pieces[0].addr]);
}

void PanelCodeAnswered(AlignState& a, CodeButton button, const std::string& inputCode) {
    AdjMorePanels& p = AdjMore(a).panels;
    const bool right = CodeMatches(button, inputCode);
    switch (ActionOf(button)) {
    case CodeAction::ShowMenuPanel:
        p.fraAdjMenu = right;
        break;
    case CodeAction::ShowSqlPara:
        p.fraSqlPara = right;
        break;
    case CodeAction::ShowRespDevPanels:
        // All four panels share one answer, so a wrong code hides the menu panel too.
        p.fraRxRespDev = p.fraReg34H = p.fraReg65H = p.fraAdjMenu = right;
        break;
    default:
        break;
    }
}

} // namespace align
