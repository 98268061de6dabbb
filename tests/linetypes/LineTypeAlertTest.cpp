// How a line-type message reaches the user: the dialog layer's critical alert with an empty title
// and one "OK" button, never the host's own error alert.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "dialogs/TQADM_Label.h"
#include "dialogs/TQADM_MessageDialog.h"
#include "dialogs/TQADM_PushButtons.h"
#include "linetypes/LineTypeMessages.h"
#include "qtmanager/QtManager.h"
#include "tests/linetypes/LineTypeHost.h"

namespace {

using namespace qTQADM;

// What the user saw in the alert.
struct Seen {
    bool critical = false;
    int iconId = 0;
    QString title;
    QString message;
    QStringList buttons;
    // A button marked as the alert's default other than by holding the focus (a focused auto-default
    // button is the dialog's default while it has the focus, and the host look draws it so).
    bool anyDefault = false;
};

class LineTypeAlertTest : public LineTypeHostTest {
protected:
    void SetUp() override {
        LineTypeHostTest::SetUp();
        SetLineTypeMessageSink(nullptr);  // the real alert
        TQADMQtManager::QtManager::IncreaseDialogCount();
        ASSERT_NE(qApp, nullptr);
    }
    void TearDown() override {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        TQADMQtManager::QtManager::DecreaseDialogCount();
        LineTypeHostTest::TearDown();
    }

    // Shows the message while a timer looks at the alert that opens and closes it with close;
    // false when no alert opened (a watchdog closes one left open).
    bool ShowAndLook(const char* text, Seen& seen, const std::function<void(QDialog&)>& close) {
        bool looked = false;
        QTimer poll;
        poll.setInterval(5);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (looked || !dialog || !dialog->isVisible()) return;
            looked = true;
            auto* alert = dynamic_cast<TQADM_MessageDialog*>(dialog);
            seen.critical = dynamic_cast<TQADM_CriticalMessageDialog*>(dialog) != nullptr;
            seen.title = dialog->windowTitle();
            if (alert) {
                seen.iconId = alert->GetIconID();
                if (alert->GetMessageLabel()) seen.message = alert->GetMessageLabel()->text();
                for (int i = 0; i < 3; ++i) {
                    if (TQADM_TextPushButton* b = alert->GetButton(i)) {
                        seen.buttons << b->text();
                        seen.anyDefault = seen.anyDefault || (b->property("_tqadm_isdefault").toBool() &&
                                                                !(b->autoDefault() && b->hasFocus()));
                    }
                }
            }
            close(*dialog);
        });
        QTimer watchdog;
        watchdog.setSingleShot(true);
        QObject::connect(&watchdog, &QTimer::timeout, [] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) dialog->done(-1000);
        });
        poll.start();
        watchdog.start(5000);
        ShowMessage(text);
        return looked;
    }
};

TEST_F(LineTypeAlertTest, IsACriticalAlertWithAnEmptyTitleAndOneOk) {
    const std::function<void(QDialog&)> closes[] = {
        [](QDialog& d) {
            for (QPushButton* b : d.findChildren<QPushButton*>()) {
                if (b->text() == "OK") QTest::mouseClick(b, Qt::LeftButton);
            }
        },
        [](QDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); },
    };
    for (const auto& close : closes) {
        Seen seen;
        ASSERT_TRUE(ShowAndLook(LineTypeText::kNotConverted, seen, close));
        EXPECT_TRUE(seen.critical);
        EXPECT_EQ(seen.iconId, 16102);
        EXPECT_EQ(seen.title, " ");
        EXPECT_EQ(seen.message.toStdString(), LineTypeText::kNotConverted);
        EXPECT_EQ(seen.buttons, QStringList{"OK"});
        EXPECT_FALSE(seen.anyDefault);
        EXPECT_FALSE(QApplication::activeModalWidget()) << "the alert is closed when ShowMessage returns";
    }
    EXPECT_TRUE(fHost->Alerts().empty()) << "nothing goes to the host's error alert";
}

TEST_F(LineTypeAlertTest, ShowsNothingWhenTheHostAllowsNoInteraction) {
    fHost->MutableOptions().refuseInteraction = true;
    Seen seen;
    EXPECT_FALSE(ShowAndLook(LineTypeText::kNotMoved, seen, [](QDialog& d) { d.reject(); }));
    EXPECT_TRUE(fHost->Alerts().empty());
}

}  // namespace
