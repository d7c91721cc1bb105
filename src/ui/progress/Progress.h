#pragma once

#include <QWidget>

#include "model/ProgressSink.h"
#include "ui/widgets/TGroupBox.h"

class QProgressBar;

namespace ui {

// The small "Bitte warten ..." window of every long operation: a step text and a bar. The user
// cannot close it; the operation that showed it hides it again.
class TForm2 final : public QWidget, public model::ProgressSink {
    Q_OBJECT
public:
    explicit TForm2(QWidget* parent = nullptr);

    void Show() override;
    void Hide() override;
    void SetMax(int max) override;
    void SetPosition(int position) override;
    void SetStepText(const std::string& utf8) override;
    void Step() override;
    void ProcessMessages() override;

    TGroupBox* GroupBox1;
    QProgressBar* ProgressBar1;

protected:
    void closeEvent(QCloseEvent* event) override;  // FormCloseQuery: always refused

private:
    void CenterOnScreen();
};

}  // namespace ui
