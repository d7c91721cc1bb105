#include "ui/crop/ImportProgress.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace ui {

namespace {

// How long reading may take before the window appears.
constexpr qint64 kShowAfterMilliseconds = 300;

}  // namespace

ImportProgress::ImportProgress(const QString& fileName, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("ImportProgress"));
    setWindowTitle(tr("Bild einlesen"));
    setWindowModality(Qt::ApplicationModal);
    auto* layout = new QVBoxLayout(this);
    Caption = new QLabel(tr("Lese %1 ...").arg(fileName), this);
    Caption->setObjectName(QStringLiteral("Caption"));
    Bar = new QProgressBar(this);
    Bar->setObjectName(QStringLiteral("Bar"));
    Bar->setMinimumWidth(320);
    Bar->setRange(0, 0);
    CancelButton = new QPushButton(tr("Abbrechen"), this);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    layout->addWidget(Caption);
    layout->addWidget(Bar);
    layout->addWidget(CancelButton, 0, Qt::AlignRight);
    connect(CancelButton, &QPushButton::clicked, this, &ImportProgress::reject);
    running_.start();
}

void ImportProgress::reject() {
    cancelled_ = true;
}

bool ImportProgress::Poll(int rowsDone, int rowsTotal) {
    // Until the window shows, nothing can be clicked, and the program's own events wait for the
    // picture as they would for a picture read in this process.
    if (!isVisible()) {
        if (running_.elapsed() < kShowAfterMilliseconds) {
            return true;
        }
        show();
    }
    if (rowsTotal > 0) {
        Bar->setRange(0, rowsTotal);
        Bar->setValue(rowsDone);
    }
    QCoreApplication::processEvents();
    return !cancelled_;
}

}  // namespace ui
