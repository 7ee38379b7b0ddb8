/*
 * Gives the factory windows a font for their Chinese captions and turns 0x00BBGGRR colour numbers
 * into Qt colours.
 */
#include "flashtool/ui/FactoryLook.h"

#include "app/ui/FaceFont.h"

namespace flashtool::ui {

void UseFactoryFont(QWidget* window) {
    QFont f = window->font();
    f.setFamily(app::ResolveFaceFont(QString::fromStdString(app::shell().ChsFontName), 1));
    window->setFont(f);
}

QColor ColourOf(std::uint32_t number) {
    // The low byte is red, the next green, the third blue: 0x0000FF00 gives green.
    if (number & 0x80000000u) return {};
    return QColor(static_cast<int>(number & 0xFF), static_cast<int>(number >> 8 & 0xFF),
                  static_cast<int>(number >> 16 & 0xFF));
}

} // namespace flashtool::ui
