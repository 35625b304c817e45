#include "form.h"
#include "lifetime_checks.h"

#include <QSpinBox>

class TestQuenlithLifetime : public QObject
{
    Q_OBJECT

private slots:
    void twoHundredWindowsLeaveNothingBehind() { constructShowAndDestroyRepeatedly<Form>(200); }

    void hundredRunsOfTheLongestIntegrationKeepMemoryFlat()
    {
        Form window;
        window.findChild<QSpinBox *>(QStringLiteral("tSpinBox"))->setValue(20);
        window.findChild<QSpinBox *>(QStringLiteral("ntSpinBox"))->setValue(100);
        residentMemoryStaysFlatOverRuns(window, 100);
    }
};

QTEST_MAIN(TestQuenlithLifetime)
#include "tst_quenlith_lifetime.moc"
