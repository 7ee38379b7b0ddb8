// A settings file that refuses writes, through the whole program started in
// each language, its message boxes answered as a user answers them: the
// refusal is told once a run, in the language the window speaks, and a
// language switch it refuses is told at every try, the window keeping its
// language.
#include "app/FaceText.h"
#include "app/Reasons.h"
#include "platform/ui/QtDialogs.h"
#include "shell/ShellTexts.h"
#include "tests/program/ProgramFixture.h"
#include "tests/support/BoxAnswerer.h"

#include <QMenuBar>
#include <QMessageBox>

#include <sys/stat.h>

using namespace programtest;

namespace {

// A message box as the user saw it.
struct Seen {
    QString title, text;
    QStringList buttons;
};

// Answers every message box as a user does, with a click: No to the Save
// question, OK to a notice.
struct Answering {
    std::vector<Seen> seen;
    testsupport::BoxAnswerer answerer{[this](QMessageBox& box) {
        Seen s{box.windowTitle(), box.text(), {}};
        for (QAbstractButton* b : box.buttons()) s.buttons << b->text();
        seen.push_back(s);
        QAbstractButton* b =
            box.button(QMessageBox::No) ? box.button(QMessageBox::No) : box.button(QMessageBox::Ok);
        QVERIFY(b);
        QTest::mouseClick(b, Qt::LeftButton);
    }};
};

// A menu item reached with the mouse: the menu bar's menu, each submenu,
// then the item.
void clickMenuItem(shell::mdifrmMain& w, const QStringList& menus, const QString& item) {
    QMenu* open = w.menu(menus.first());
    QTest::mouseClick(w.menuBar(), Qt::LeftButton, {},
                      w.menuBar()->actionGeometry(open->menuAction()).center());
    QVERIFY(QTest::qWaitFor([open] { return open->isVisible(); }));
    for (int i = 1; i < menus.size(); ++i) {
        QMenu* sub = w.menu(menus[i]);
        QTest::mouseClick(open, Qt::LeftButton, {}, open->actionGeometry(sub->menuAction()).center());
        QVERIFY(QTest::qWaitFor([sub] { return sub->isVisible(); }));
        open = sub;
    }
    QTest::mouseClick(open, Qt::LeftButton, {}, open->actionGeometry(w.action(item)).center());
}

QString languageItem(int lang) {
    return QString("mnuLangSel%1").arg(lang - 1);
}

// The settings file a start in `lang` leaves, whole: a later start finds
// in it all it stores.
std::string fileAfterAStart(int lang) {
    Program program(startedBefore(lang));
    program.start();
    return program.home.read("tavorin.def");
}

} // namespace

class SettingsRefusedTest : public QObject {
    Q_OBJECT

  private slots:
    // Told at the start: the start's own write (automatic update off) was
    // refused. Not told: the start had nothing to write, so the first
    // refused write is the switch.
    void aRefusedLanguageSwitchIsToldInTheWindowsLanguage_data() {
        QTest::addColumn<int>("lang");
        QTest::addColumn<bool>("toldAtStart");
        const char* const tags[] = {"chs", "cht", "eng"};
        for (int lang = 1; lang <= 3; ++lang)
            for (bool told : {true, false})
                QTest::newRow(qPrintable(QString("%1, %2").arg(tags[lang - 1], told ? "told at the start"
                                                                                    : "nothing told before")))
                    << lang << told;
    }
    void aRefusedLanguageSwitchIsToldInTheWindowsLanguage() {
        QFETCH(int, lang);
        QFETCH(bool, toldAtStart);
        std::string settings = fileAfterAStart(lang);
        if (toldAtStart) settings.replace(settings.find("Update=0"), 8, "Update=1");
        Program program;
        const std::string def = program.home.file("tavorin.def");
        program.home.write("tavorin.def", settings);
        ::chmod(def.c_str(), 0444);
        platform::QtDialogs qt;
        platform::Host<platform::Dialogs>::Scoped real(qt);
        Answering user;
        shell::mdifrmMain& main = program.start();
        const QString title = app::face(app::kTextNotice);
        const QString refused = QString::fromStdString(
            app::text(app::TextKey::SettingsRefused, lang) + "\n" +
            app::IoText(platform::IoResult::failure(platform::IoProblem::ReadOnlyFile, def), lang));
        std::size_t boxes = 0;
        if (toldAtStart) {
            QCOMPARE(user.seen.size(), std::size_t(1));
            QCOMPARE(user.seen[0].text, refused);
            boxes = 1;
        }
        QVERIFY(user.seen.size() == boxes);

        const QString notSwitched = QString::fromStdString(app::text(app::TextKey::LanguageNotStored, lang));
        const int others[2] = {lang % 3 + 1, (lang + 1) % 3 + 1};
        for (int attempt = 0; attempt < 2; ++attempt) {
            clickMenuItem(main, {"mnuSet", "mnuLangSetting"}, languageItem(others[attempt]));
            QVERIFY(QTest::qWaitFor([&] { return user.seen.size() == boxes + 2; }));
            QCOMPARE(user.seen[boxes].text, app::face(shell::kTextSaveQuestion));
            const Seen& told = user.seen[boxes + 1];
            // The refusal once a run, the switch at every try.
            const bool withRefusal = !toldAtStart && attempt == 0;
            QCOMPARE(told.text, withRefusal ? notSwitched + "\n" + refused : notSwitched);
            QCOMPARE(told.title, title);
            QCOMPARE(told.buttons, QStringList{QCoreApplication::translate("QPlatformTheme", "OK")});
            boxes += 2;
            QCOMPARE(app::shell().LangIndex, std::int16_t(lang));
            for (int l = 1; l <= 3; ++l) QCOMPARE(main.action(languageItem(l))->isChecked(), l == lang);
        }
        // Another refused write says nothing more: the lock's box would have
        // come within the click.
        clickMenuItem(main, {"mnuSet"}, "mnuLockFace");
        QVERIFY(main.action("mnuLockFace")->isChecked());
        QCOMPARE(user.seen.size(), boxes);

        QVERIFY(main.windowTitle().startsWith(QString::fromStdString(app::text(16, lang))));
        QVERIFY(main.isVisible());
        QCOMPARE(program.desktop.restarts, 0);
        QCOMPARE(program.home.read("tavorin.def"), settings);
        QVERIFY2(program.errors.tags.empty(), program.reported().c_str());
    }
};

QTEST_MAIN(SettingsRefusedTest)
#include "SettingsRefusedTest.moc"
