#include "ui/progress/Progress.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGroupBox>
#include <QProgressBar>
#include <QScreen>

#include "ui/common/CoreTexts.h"
#include "ui/widgets/TGroupBox.h"
#include "ui/widgets/UiFont.h"

namespace ui {

namespace {

constexpr int kClientWidth = 241;
constexpr int kClientHeight = 49;

}  // namespace

TForm2::TForm2(QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      GroupBox1(new TGroupBox(tr("Status"), this)),
      ProgressBar1(new QProgressBar(GroupBox1)) {
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(tr("Bitte warten ..."));
    setFont(UiFont());
    // Closing the program is the main window's business alone.
    setAttribute(Qt::WA_QuitOnClose, false);
    setFixedSize(kClientWidth, kClientHeight);

    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setGeometry(0, 0, kClientWidth, kClientHeight);

    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setGeometry(16, 20, 209, 16);
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(false);
    // The bar is drawn in separate blocks; the Windows style of Qt draws chunks only for its own
    // style, so the chunks are asked for by a style sheet that works in every style.
    ProgressBar1->setStyleSheet(QStringLiteral(
        "QProgressBar { border: 1px solid palette(dark); background: palette(button); }"
        "QProgressBar::chunk { background: palette(highlight); width: 6px; margin: 1px; }"));
}

void TForm2::Show() {
    // The frame's size is known once the window exists, so the window is centred after showing.
    show();
    CenterOnScreen();
    raise();
}

void TForm2::Hide() {
    hide();
}

void TForm2::SetMax(int max) {
    ProgressBar1->setMaximum(max);
}

void TForm2::SetPosition(int position) {
    ProgressBar1->setValue(qBound(ProgressBar1->minimum(), position, ProgressBar1->maximum()));
}

void TForm2::SetStepText(const std::string& utf8) {
    GroupBox1->setTitle(TranslateCoreText(QString::fromStdString(utf8)));
}

void TForm2::Step() {
    // Past the maximum the bar stays full.
    SetPosition(ProgressBar1->value() + 1);
}

void TForm2::ProcessMessages() {
    QCoreApplication::processEvents();
}

void TForm2::closeEvent(QCloseEvent* event) {
    event->ignore();
}

void TForm2::CenterOnScreen() {
    const QScreen* target = screen();
    if (target == nullptr) {
        return;
    }
    QRect frame = frameGeometry();
    frame.moveCenter(target->geometry().center());
    move(frame.topLeft());
}

}  // namespace ui
