// The interface font as start-up chooses it from the settings: a named
// family this machine has, under whatever name the machine lists it by (a
// Chinese locale lists "WenQuanYi Micro Hei" as "文泉驿微米黑"), else the
// program's own face of the script; and the Han characters of every
// language in the program's Chinese face, whatever other Chinese fonts the
// machine has, under a Chinese locale as under any other.
#include "app/ui/FaceFont.h"
#include "app/Shell.h"
#include "tests/support/FreshStart.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QtTest>

using app::ResolveFaceFont;

namespace {

const QString kChinese = QStringLiteral("WenQuanYi Micro Hei"); // the shipped ChsFont
const QString kLatin = QStringLiteral("DejaVu Sans");           // the shipped EngFont

QString listedAs(const QString& family) {
    return QFontInfo(QFont(family)).family();
}

} // namespace

class FaceFontTest : public QObject {
    Q_OBJECT
  private slots:
    void theNamedFamilyIsKeptUnderTheNameTheMachineListsItBy() {
        QCOMPARE(ResolveFaceFont(kChinese, 1), listedAs(kChinese));
        QCOMPARE(ResolveFaceFont(kChinese, 2), listedAs(kChinese));
        QCOMPARE(ResolveFaceFont(QStringLiteral("dejavu sans"), 3), kLatin);
    }

    // A family the machine lacks, or one without the script, gives the
    // program's own face of the script.
    void otherwiseTheProgramsOwnFaceOfTheScript() {
        const QString missing = QStringLiteral("No Such Face Anywhere");
        QCOMPARE(ResolveFaceFont(missing, 1), listedAs(kChinese));
        QCOMPARE(ResolveFaceFont(kLatin, 2), listedAs(kChinese));
        QCOMPARE(ResolveFaceFont(missing, 3), kLatin);
        QVERIFY(QFontDatabase::writingSystems(ResolveFaceFont(missing, 2))
                    .contains(QFontDatabase::TraditionalChinese));
    }

    // Han characters on an English page measure as in the Chinese face, not
    // as in the Chinese font the machine would fall back on.
    void hanCharactersTakeTheChineseFaceInEveryLanguage_data() {
        QTest::addColumn<int>("lang");
        QTest::addColumn<QStringList>("families");
        QTest::newRow("chs") << 1 << QStringList{listedAs(kChinese)};
        QTest::newRow("cht") << 2 << QStringList{listedAs(kChinese)};
        QTest::newRow("eng") << 3 << QStringList{kLatin, listedAs(kChinese)};
    }
    void hanCharactersTakeTheChineseFaceInEveryLanguage() {
        QFETCH(int, lang);
        QFETCH(QStringList, families);
        testsupport::FreshStart fresh;
        app::ShellState& s = app::shell();
        s.LangIndex = static_cast<std::int16_t>(lang);
        s.EngFontName = kLatin.toStdString();
        s.ChsFontName = kChinese.toStdString();
        s.FaceFontName = lang == 1 ? s.ChsFontName : s.EngFontName;
        app::ResolveFaceFonts(s);
        QLabel page(QStringLiteral("低电报警间隔 Low Bat"));
        app::UseFaceFont({&page});
        QCOMPARE(page.font().families(), families);
        QLabel inChinese(page.text());
        inChinese.setFont(QFont(kChinese, page.font().pointSize()));
        QCOMPARE(page.sizeHint().height(), inChinese.sizeHint().height());
    }
};

QTEST_MAIN(FaceFontTest)
#include "FaceFontTest.moc"
