#include "form.h"
#include "lifetime_checks.h"

#include <QSpinBox>

class TestVelmoraLifetime : public QObject
{
    Q_OBJECT

private slots:
    void twoHundredWindowsLeaveNothingBehind() { constructShowAndDestroyRepeatedly<Form>(200); }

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
