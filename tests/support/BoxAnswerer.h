#pragma once
// Answers every message box that comes up while it lives, as the user does,
// and remembers what each showed.
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <utility>
#include <vector>

namespace testsupport {

class BoxAnswerer {
  public:
    struct Shown {
        QString text;
        QStringList buttons;
    };
    using Answer = std::function<void(QMessageBox&)>;
    using Choice = std::function<QMessageBox::StandardButton(const QMessageBox&)>;

    // `answer` does with each box what the user does.
    explicit BoxAnswerer(Answer answer) : answer_(std::move(answer)) {
        timer_.setInterval(20);
        QObject::connect(&timer_, &QTimer::timeout, [this] { look(); });
        timer_.start();
    }
    // Clicks the button `choose` names.
    static Answer clicking(Choice choose) {
        return [choose = std::move(choose)](QMessageBox& box) {
            QAbstractButton* b = box.button(choose(box));
            QVERIFY(b);
            QTest::mouseClick(b, Qt::LeftButton);
        };
    }

    std::vector<Shown> seen;

  private:
    void look() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || box == last_) return;
        last_ = box;
        Shown s{box->text(), {}};
        for (QAbstractButton* b : box->buttons()) s.buttons << b->text();
        seen.push_back(s);
        answer_(*box);
    }
    Answer answer_;
    QPointer<QMessageBox> last_;
    QTimer timer_;
};

} // namespace testsupport
