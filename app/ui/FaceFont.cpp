#include "app/ui/FaceFont.h"

#include "app/Settings.h"
#include "platform/IniFile.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>

namespace app {
namespace {

QFontDatabase::WritingSystem scriptOf(int langIndex) {
    return langIndex == 1   ? QFontDatabase::SimplifiedChinese
           : langIndex == 2 ? QFontDatabase::TraditionalChinese
                            : QFontDatabase::Latin;
}

// The family this machine shows for `name`, as it lists it (fontconfig lists
// a family under its name in the user's language, "文泉驿微米黑" for
// "WenQuanYi Micro Hei" under a Chinese locale), or nothing when no family
// answers to the name.
QString installedFamily(const QString& name) {
    if (name.isEmpty()) return {};
    QFont asked(name);
    const QString found = QFontInfo(asked).family();
    // A name no family answers to is substituted, and the substitute follows
    // the style asked for; a family found by its name does not.
    asked.setStyleHint(QFont::Monospace);
    return QFontInfo(asked).family() == found ? found : QString();
}

QString carrying(const QString& name, QFontDatabase::WritingSystem script) {
    const QString family = installedFamily(name);
    return !family.isEmpty() && QFontDatabase::writingSystems(family).contains(script) ? family : QString();
}

// The program's own face of the script, as the shipped settings name it.
QString shippedFace(int langIndex) {
    const SettingKey& key = langIndex == 1 || langIndex == 2 ? keys::ChsFont : keys::EngFont;
    const std::string name =
        platform::IniSection::ofText(ShippedSettings(), key.section).read(key.key, std::string(), key.n);
    return QString::fromStdString(name);
}

} // namespace

QString ResolveFaceFont(const QString& family, int langIndex) {
    const QFontDatabase::WritingSystem script = scriptOf(langIndex);
    const QString general = QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    for (const QString& name : {family, shippedFace(langIndex), general})
        if (QString found = carrying(name, script); !found.isEmpty()) return found;
    const QStringList fitting = QFontDatabase::families(script);
    for (const QString& f : fitting)
        if (!QFontDatabase::isFixedPitch(f)) return f;
    // Nothing carries the script: keep the name and let the platform substitute.
    return fitting.isEmpty() ? family : fitting.first();
}

void ResolveFaceFonts(ShellState& s) {
    const int lang = ClampLang(s.LangIndex);
    s.FaceFontName = ResolveFaceFont(QString::fromStdString(s.FaceFontName), lang).toStdString();
    s.HanFontName = ResolveFaceFont(QString::fromStdString(s.ChsFontName), lang == 2 ? 2 : 1).toStdString();
}

void UseFaceFont(std::initializer_list<QWidget*> widgets, double pointSize) {
    const ShellState& s = shell();
    QStringList families{QString::fromStdString(s.FaceFontName)};
    if (!s.HanFontName.empty() && s.HanFontName != s.FaceFontName)
        families.append(QString::fromStdString(s.HanFontName));
    for (QWidget* w : widgets) {
        QFont f = w->font();
        f.setFamilies(families);
        if (pointSize > 0) f.setPointSizeF(pointSize);
        // The same font again would still send every child a font change.
        if (w->testAttribute(Qt::WA_SetFont) && w->font() == f) continue;
        w->setFont(f);
    }
}

} // namespace app
