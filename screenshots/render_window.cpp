// Draws one workbench window into a PNG without a display, for the pictures in
// the README. Compiled once per program against that program's Form.
//
//   <program>_screenshot <picture.png> [--catalogue <file.qm>] [--size <W>x<H>]
//                        [--set <control>=<value>]... [--solve] [--ticks <n>]
//                        [--grab <widget>] [--beside <the same for a second window>]
//
// --set gives a spin box or slider a value, or a combo box or tab widget an
// index, as a user would; --solve presses "Start" through the Solve slot and
// --ticks advances the run by that many Tick calls. --grab draws only the
// named widget of the window. After --beside the options describe a second
// window of the same size, drawn to the right of the first in one picture
// (two runs side by side: a solution chart keeps only its own window's run).

#include <algorithm>

#include <QApplication>
#include <QComboBox>
#include <QPainter>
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

// One window in the picture: what is set, run and drawn in it.
struct Shot
{
    QStringList assignments;
    bool solve = false;
    int ticks = 0;
    QString grab; // the widget drawn; the whole window when empty
};

// Sets up a window as the shot says, runs it and draws it; a null picture on failure.
QPixmap render(const Shot &shot, const QSize &size)
{
    Form window;
    window.resize(size);
    window.show();

    // The run advances only through the Tick calls below: the timer stays
    // active, as in a real run, but its timeouts no longer reach the window,
    // so a slow machine cannot add steps while events are processed.
    if (auto *timer = window.findChild<QTimer *>(QStringLiteral("timer")))
        timer->blockSignals(true);

    for (const QString &assignment : shot.assignments)
        if (!setControl(window, assignment))
            return QPixmap();
    if (shot.solve && !invoke(window, "Solve"))
        return QPixmap();
    for (int tick = 0; tick < shot.ticks; ++tick)
        if (!invoke(window, "Tick"))
            return QPixmap();

    // Lets the layouts and the chart scenes catch up before the picture.
    QCoreApplication::processEvents();
    QWidget *drawn = &window;
    if (!shot.grab.isEmpty()) {
        drawn = window.findChild<QWidget *>(shot.grab);
        if (!drawn) {
            errors() << "the window has no widget " << shot.grab << "\n";
            return QPixmap();
        }
    }
    return drawn->grab();
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QStringList arguments = QCoreApplication::arguments().mid(1);
    if (arguments.isEmpty() || arguments.first().startsWith(QLatin1String("--"))) {
        errors() << "usage: screenshot <picture.png> [--catalogue <file.qm>] [--size <W>x<H>]"
                    " [--set <control>=<value>]... [--solve] [--ticks <n>] [--grab <widget>]"
                    " [--beside ...]\n";
        return 2;
    }
    const QString picture = arguments.takeFirst();

    QTranslator translator;
    QSize size(1280, 800);
    QList<Shot> shots{Shot()};
    while (!arguments.isEmpty()) {
        const QString option = arguments.takeFirst();
        Shot &shot = shots.last();
        if (option == QLatin1String("--solve")) {
            shot.solve = true;
            continue;
        }
        if (option == QLatin1String("--beside")) {
            shots.append(Shot());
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
            shot.assignments << value;
        } else if (option == QLatin1String("--ticks")) {
            shot.ticks = value.toInt();
        } else if (option == QLatin1String("--grab")) {
            shot.grab = value;
        } else {
            errors() << "unknown option " << option << "\n";
            return 2;
        }
    }

    QCoreApplication::installTranslator(&translator);
    applyApplicationFont();
    QList<QPixmap> pictures;
    for (const Shot &shot : shots) {
        pictures.append(render(shot, size));
        if (pictures.last().isNull())
            return 1;
    }

    // The windows' pictures side by side, tops aligned, on white.
    QSize whole(0, 0);
    for (const QPixmap &picture : pictures) {
        const QSize logical = picture.size() / picture.devicePixelRatio();
        whole = QSize(whole.width() + logical.width(), std::max(whole.height(), logical.height()));
    }
    const qreal ratio = pictures.first().devicePixelRatio();
    QPixmap composed(whole * ratio);
    composed.setDevicePixelRatio(ratio);
    composed.fill(Qt::white);
    {
        QPainter painter(&composed);
        int left = 0;
        for (const QPixmap &picture : pictures) {
            painter.drawPixmap(left, 0, picture);
            left += qRound(picture.width() / picture.devicePixelRatio());
        }
    }
    if (!composed.save(picture, "PNG")) {
        errors() << "cannot write " << picture << "\n";
        return 1;
    }
    return 0;
}
