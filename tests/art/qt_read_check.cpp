// SPDX-License-Identifier: GPL-3.0-or-later
// Reads every picture in a folder with Qt's own image plugins, as the window will, and prints
// one line per file: name, width, height and the number of fully transparent pixels.
// tests/art/test_qt_reads.py compares these with what the files are meant to hold.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>

#include <cstdio>

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    int failures = 0;
    for (const QString& name : folder.entryList(QDir::Files, QDir::Name)) {
        QImageReader reader(folder.filePath(name));
        const QImage image = reader.read().convertToFormat(QImage::Format_ARGB32);
        if (image.isNull()) {
            std::printf("%s unreadable %s\n", qPrintable(name), qPrintable(reader.errorString()));
            ++failures;
            continue;
        }
        long clear = 0;
        for (int y = 0; y < image.height(); ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                clear += qAlpha(line[x]) == 0 ? 1 : 0;
            }
        }
        std::printf("%s %d %d %ld\n", qPrintable(name), image.width(), image.height(), clear);
    }
    return failures == 0 ? 0 : 1;
}
