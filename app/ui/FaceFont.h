#pragma once
// The interface font that start-up chose from the settings, made one that
// this machine has and that carries the language's script. Its Han
// characters come from the program's own Chinese face (ChsFont) in every
// language, never from whatever fallback the machine's font configuration
// picks: the pages are laid out for that face's measures.
#include "app/Shell.h"

#include <QString>
#include <QWidget>

#include <initializer_list>

namespace app {

// The family this machine shows for `family` when it carries the script of
// `langIndex` (1 Simplified Chinese, 2 Traditional Chinese, else Latin),
// under the name the machine lists it by; else the program's own face of
// that script as shipped, the system's font, or the first family carrying
// it.
QString ResolveFaceFont(const QString& family, int langIndex);

// FaceFontName and HanFontName made families this machine has (the splash,
// once the language and the settings' fonts are known).
void ResolveFaceFonts(ShellState& s);

// Gives each widget the interface font FaceFontName, its Han characters in
// HanFontName (size unchanged, or pointSize when given).
void UseFaceFont(std::initializer_list<QWidget*> widgets, double pointSize = 0);

} // namespace app
