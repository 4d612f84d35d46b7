#include "platform/qtdialogservice.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>

// The boxes on screen, beyond what the scripted ones in the other suites
// can show.
class TestQtDialogService : public QObject
{
    Q_OBJECT

private slots:
    void boxGoesWithItsParentWindow_data();
    void boxGoesWithItsParentWindow();
};

void TestQtDialogService::boxGoesWithItsParentWindow_data()
{
    QTest::addColumn<bool>("question");
    QTest::newRow("message") << false;
    QTest::newRow("question, Yes the default") << true;
}

// A box waits in an event loop of its own; a window deleted from the event
// loop meanwhile takes its boxes with it. The call then returns as if the
// box had been closed (a question answers No), and nothing is deleted twice.
void TestQtDialogService::boxGoesWithItsParentWindow()
{
    QFETCH(bool, question);
    QPointer<QWidget> parent = new QWidget;
    parent->show();
    QMetaObject::invokeMethod(qApp, [parent] { delete parent.data(); }, Qt::QueuedConnection);
    // Should the box stay up after all, it is closed rather than left to
    // wait for ever.
    QTimer rescue;
    rescue.setSingleShot(true);
    connect(&rescue, &QTimer::timeout, [] {
        if (QWidget *box = QApplication::activeModalWidget())
            box->close();
    });
    rescue.start(10000);

    QtDialogService dialogs;
    bool answer = false;
    if (question)
        answer = dialogs.question(parent, "Leave?", "Exit", DialogService::Icon::Question, true);
    else
        dialogs.message(parent, "The record cannot be written.", "Lecture Record", DialogService::Icon::Warning);
    QVERIFY(rescue.isActive());
    QVERIFY(!parent);
    QVERIFY(!answer);
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (const QWidget *window : windows)
        QVERIFY(!qobject_cast<const QMessageBox *>(window));
}

QTEST_MAIN(TestQtDialogService)
#include "tst_qtdialogservice.moc"
