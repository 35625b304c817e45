// SPDX-License-Identifier: GPL-3.0-or-later
// Turns the guide of experiments (Markdown) into one HTML page that any
// browser shows: render_guide GUIDE.md PAGE.html. The tables, lists and
// emphasis of the guide are all CommonMark with GitHub's tables, which
// QTextDocument reads.
#include <QFile>
#include <QGuiApplication>
#include <QSaveFile>
#include <QTextDocument>
#include <cstdio>

int main(int argc, char *argv[])
{
    QGuiApplication application(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: render_guide GUIDE.md PAGE.html\n");
        return 2;
    }
    QFile source(QString::fromLocal8Bit(argv[1]));
    if (!source.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "render_guide: %s: %s\n", argv[1], qPrintable(source.errorString()));
        return 1;
    }
    QTextDocument guide;
    guide.setMarkdown(QString::fromUtf8(source.readAll()), QTextDocument::MarkdownDialectGitHub);
    QString page = guide.toHtml();
    // toHtml() names no character set in Qt 5; the page is written as UTF-8.
    if (!page.contains(QStringLiteral("charset")))
        page.replace(QStringLiteral("<head>"), QStringLiteral("<head><meta charset=\"utf-8\" />"));
    QSaveFile target(QString::fromLocal8Bit(argv[2]));
    if (!target.open(QIODevice::WriteOnly) || target.write(page.toUtf8()) < 0 || !target.commit()) {
        std::fprintf(stderr, "render_guide: %s: %s\n", argv[2], qPrintable(target.errorString()));
        return 1;
    }
    return 0;
}
