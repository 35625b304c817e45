// SPDX-License-Identifier: GPL-3.0-or-later
#include "form.h"
#include "lifetime_checks.h"

#include <QSpinBox>
#include <QThreadPool>

class TestVelmoraLifetime : public QObject
{
    Q_OBJECT

private slots:
    void twoHundredWindowsLeaveNothingBehind() { constructShowAndDestroyRepeatedly<Form>(200); }

    // Every window starts an order study on Qt's thread pool; one closed
    // while its study runs (NT = 100 makes it the longest) stops the study
    // and leaves nothing behind.
    void windowsClosedWhileTheirStudiesRun()
    {
        for (int i = 0; i < 20; ++i) {
            auto *window = new Form;
            window->findChild<QSpinBox *>(QStringLiteral("ntSpinBox"))->setValue(100);
            window->show();
            QCoreApplication::processEvents();
            delete window;
        }
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
        QCOMPARE(QApplication::topLevelWidgets().size(), 0);
    }

    void hundredRunsOnTheLargestGridKeepMemoryFlat()
    {
        Form window;
        window.findChild<QSpinBox *>(QStringLiteral("nxSpinBox"))->setValue(128);
        window.findChild<QSpinBox *>(QStringLiteral("ntSpinBox"))->setValue(100);
        residentMemoryStaysFlatOverRuns(window, 100);
    }
};

QTEST_MAIN(TestVelmoraLifetime)
#include "tst_velmora_lifetime.moc"
