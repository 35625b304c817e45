// SPDX-License-Identifier: GPL-3.0-or-later
// Renders a program's scalable icon into the PNG sizes that desktops pick
// from the hicolor theme, so the PNGs never drift from the SVG.
//
//   render_icon <icon.svg> <size> <icon.png>

#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    QTextStream errors(stderr);
    bool sizeIsNumber = false;
    const int size = arguments.value(2).toInt(&sizeIsNumber);
    if (arguments.size() != 4 || !sizeIsNumber || size <= 0) {
        errors << "usage: render_icon <icon.svg> <size> <icon.png>\n";
        return 2;
    }

    QSvgRenderer renderer(arguments.at(1));
    if (!renderer.isValid()) {
        errors << "render_icon: cannot read " << arguments.at(1) << "\n";
        return 1;
    }

    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter);
    }
    if (!image.save(arguments.at(3), "PNG")) {
        errors << "render_icon: cannot write " << arguments.at(3) << "\n";
        return 1;
    }
    return 0;
}
