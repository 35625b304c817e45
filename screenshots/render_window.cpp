// Draws one workbench window into a PNG without a display, for the pictures in
// the README. Compiled once per program against that program's Form.
//
//   <program>_screenshot <picture.png> [--catalogue <file.qm>] [--size <W>x<H>]
//                        [--set <control>=<value>]... [--solve] [--ticks <n>]
//
// --set gives a spin box or slider a value, or a combo box or tab widget an
// index, as a user would; --solve presses "Start" through the Solve slot and
// --ticks advances the run by that many Tick calls.

#include <QApplication>
#include <QComboBox>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QTextStream>
#include <QTimer>
#include <QTranslator>

#include "form.h"
#include "startup.h"

namespace {

QTextStream &errors()
{
    static QTextStream stream(stderr);
    return stream;
}

bool setControl(QWidget &window, const QString &assignment)
{
    const QString name = assignment.section(QLatin1Char('='), 0, 0);
    bool isNumber = false;
    const int value = assignment.section(QLatin1Char('='), 1).toInt(&isNumber);
    QWidget *control = window.findChild<QWidget *>(name);
    if (!isNumber || !control) {
        errors() << "no control or no number in --set " << assignment << "\n";
        return false;
    }
    if (auto *spinBox = qobject_cast<QSpinBox *>(control))
        spinBox->setValue(value);
    else if (auto *slider = qobject_cast<QSlider *>(control))
        slider->setValue(value);
    else if (auto *comboBox = qobject_cast<QComboBox *>(control))
        comboBox->setCurrentIndex(value);
    else if (auto *tabs = qobject_cast<QTabWidget *>(control))
        tabs->setCurrentIndex(value);
    else {
        errors() << name << " is no spin box, slider, combo box or tab widget\n";
        return false;
    }
    return true;
}

bool invoke(QWidget &window, const char *slot)
{
    if (QMetaObject::invokeMethod(&window, slot))
        return true;
    errors() << "the window has no slot " << slot << "\n";
    return false;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QStringList arguments = QCoreApplication::arguments().mid(1);
    if (arguments.isEmpty() || arguments.first().startsWith(QLatin1String("--"))) {
        errors() << "usage: screenshot <picture.png> [--catalogue <file.qm>] [--size <W>x<H>]"
                    " [--set <control>=<value>]... [--solve] [--ticks <n>]\n";
        return 2;
    }
    const QString picture = arguments.takeFirst();

    QTranslator translator;
    QSize size(1280, 800);
    QStringList assignments;
    bool solve = false;
    int ticks = 0;
    while (!arguments.isEmpty()) {
        const QString option = arguments.takeFirst();
        if (option == QLatin1String("--solve")) {
            solve = true;
            continue;
        }
        if (arguments.isEmpty()) {
            errors() << option << " needs a value\n";
            return 2;
        }
        const QString value = arguments.takeFirst();
        if (option == QLatin1String("--catalogue")) {
            if (!translator.load(value)) {
                errors() << "cannot load the catalogue " << value << "\n";
                return 1;
            }
        } else if (option == QLatin1String("--size")) {
            size = QSize(value.section(QLatin1Char('x'), 0, 0).toInt(),
                         value.section(QLatin1Char('x'), 1, 1).toInt());
        } else if (option == QLatin1String("--set")) {
            assignments << value;
        } else if (option == QLatin1String("--ticks")) {
            ticks = value.toInt();
        } else {
            errors() << "unknown option " << option << "\n";
            return 2;
        }
    }

    QCoreApplication::installTranslator(&translator);
    applyApplicationFont();
    Form window;
    window.resize(size);
    window.show();

    // The run advances only through the Tick calls below: the timer stays
    // active, as in a real run, but its timeouts no longer reach the window,
    // so a slow machine cannot add steps while events are processed.
    if (auto *timer = window.findChild<QTimer *>(QStringLiteral("timer")))
        timer->blockSignals(true);

    for (const QString &assignment : assignments)
        if (!setControl(window, assignment))
            return 1;
    if (solve && !invoke(window, "Solve"))
        return 1;
    for (int tick = 0; tick < ticks; ++tick)
        if (!invoke(window, "Tick"))
            return 1;

    // Lets the layouts and the chart scenes catch up before the picture.
    QCoreApplication::processEvents();
    if (!window.grab().save(picture, "PNG")) {
        errors() << "cannot write " << picture << "\n";
        return 1;
    }
    return 0;
}
