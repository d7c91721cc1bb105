/*
 * Sets up the preview window, which does not count among the windows keeping the program running.
 */
#include "ui/Preview.h"

TForm4::TForm4(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(QStringLiteral("Druckvorschau"));
    setAttribute(Qt::WA_QuitOnClose, false);
    move(193, 107);
    resize(775, 480);
}
