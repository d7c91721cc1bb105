#pragma once

#include <QImage>
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>

// Tools the printing tests share to measure what a print produced.
namespace printedpage {

// Runs a program to its end; its standard output, or nothing when it failed.
inline QString Run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Centres of the dark runs along a row or a column of a grey image.
inline QList<double> Runs(const QImage& image, bool row, int at) {
    QList<double> centres;
    const int length = row ? image.width() : image.height();
    int start = -1;
    for (int i = 0; i <= length; ++i) {
        const bool dark = i < length && qGray(row ? image.pixel(i, at) : image.pixel(at, i)) < 128;
        if (dark && start < 0) {
            start = i;
        } else if (!dark && start >= 0) {
            centres.append((start + i - 1) / 2.0);
            start = -1;
        }
    }
    return centres;
}

}  // namespace printedpage
