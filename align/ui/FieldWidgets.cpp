/*
 * Builds one window's field widgets from the field table and keeps them as Elements, found by
 * control and index. User edits leave through the Changed callback as (control, index, value).
 * show copies a FieldControls state back into every element, refilling a list only when its entry
 * source changes.
 */
#include "align/ui/FieldWidgets.h"

#include "platform/ui/Widgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStringList>

#include <stdexcept>
#include <string>

namespace align::ui {
namespace {

// The range follows the first piece's bit width: a width of 6 gives 0..63.
int scrollMaximum(const FieldRow& r) {
    return (1 << r.pieces[0].width) - 1;
}

} // namespace

FieldWidgets::FieldWidgets(Window window, QWidget* parent, Changed changed) : QObject(parent) {
    for (const FieldRow& r : FieldTable()) {
        if (WindowOf(r.control) != window || r.kind == Kind::GridRow) continue;
        // One widget per index from first to first+count-1: a row with first 1 and count 3 yields
        // name_1, name_2 and name_3.
        for (int i = r.first; i < r.first + r.count; ++i) {
            Element e{r.control, i};
            const QString name = QStringLiteral("%1_%2").arg(QString::fromLatin1(r.name)).arg(i);
            switch (r.kind) {
            case Kind::List: {
                auto* list = new QComboBox(parent);
                // activated is raised only by a user choice, and clicked only by a click, so
                // values set by show do not call back.
                connect(list, &QComboBox::activated, this,
                        [changed, c = r.control, i](int position) { changed(c, i, position); });
                e.widget = list;
                break;
            }
            case Kind::Box: {
                auto* box = new QCheckBox(parent);
                connect(box, &QCheckBox::clicked, this,
                        [changed, c = r.control, i](bool ticked) { changed(c, i, ticked ? 1 : 0); });
                e.widget = box;
                break;
            }
            case Kind::Scroll: {
                auto* bar = new QScrollBar(Qt::Horizontal, parent);
                bar->setRange(0, scrollMaximum(r));
                connect(bar, &QScrollBar::valueChanged, this,
                        [changed, c = r.control, i](int value) { changed(c, i, value); });
                e.widget = bar;
                e.text = new QLineEdit(parent);
                // mid(3) drops the bar name's first three characters, so a bar named abcX_2 gets
                // the text box txtX_2.
                e.text->setObjectName(QStringLiteral("txt") + name.mid(3));
                // It shows the bar's value: a number typed there would be stored nowhere.
                e.text->setReadOnly(true);
                break;
            }
            case Kind::GridRow:
                break;
            }
            e.widget->setObjectName(name);
            elements_.push_back(e);
        }
    }
}

FieldWidgets::Element* FieldWidgets::find(Control control, int index) const {
    // The const_cast lets the const accessors hand out a writable Element. In this file the vector
    // is filled only in the constructor, so the pointer stays valid.
    for (const Element& e : elements_)
        if (e.control == control && e.index == index) return const_cast<Element*>(&e);
    throw std::out_of_range(std::string("no control ") + NameOf(control) + "(" + std::to_string(index) + ")");
}

QComboBox* FieldWidgets::list(Control control, int index) const {
    // qobject_cast gives null when the control was made as a different kind.
    return qobject_cast<QComboBox*>(find(control, index)->widget);
}

QCheckBox* FieldWidgets::box(Control control, int index) const {
    return qobject_cast<QCheckBox*>(find(control, index)->widget);
}

QScrollBar* FieldWidgets::scroll(Control control, int index) const {
    return qobject_cast<QScrollBar*>(find(control, index)->widget);
}

QLineEdit* FieldWidgets::scrollText(Control control, int index) const {
    return find(control, index)->text;
}

void FieldWidgets::fill(Element& e, const FieldControl& c) {
    // The list is rebuilt only when its entry count, first number or texts' buffer address differs
    // from the last fill. Otherwise the entries and selection stay as they are.
    if (e.listCount == c.ListCount && e.firstNumber == c.FirstNumber && e.texts == c.Texts.data()) return;
    QStringList entries;
    for (int k = 0; k < c.ListCount; ++k) entries << QString::fromStdString(c.EntryText(k));
    auto* list = static_cast<QComboBox*>(e.widget);
    const QSignalBlocker blocker(list);
    list->clear();
    list->addItems(entries);
    e.listCount = c.ListCount;
    e.firstNumber = c.FirstNumber;
    e.texts = c.Texts.data();
}

void FieldWidgets::show(const FieldControls& state) {
    for (Element& e : elements_) {
        const FieldControl& c = state.at(e.control, e.index);
        e.widget->setEnabled(c.Enabled);
        if (auto* list = qobject_cast<QComboBox*>(e.widget)) {
            fill(e, c);
            // A value past the entries shows no selection: value 5 in a three-entry list shows -1.
            platform::show(list, c.Value < list->count() ? c.Value : -1);
        } else if (auto* box = qobject_cast<QCheckBox*>(e.widget)) {
            platform::show(box, c.Value);
        } else if (auto* bar = qobject_cast<QScrollBar*>(e.widget)) {
            platform::show(bar, c.Value);
            platform::show(e.text, c.Text);
        }
    }
}

} // namespace align::ui
