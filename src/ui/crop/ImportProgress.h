#pragma once

#include <QDialog>
#include <QElapsedTimer>

class QLabel;
class QProgressBar;
class QPushButton;

namespace ui {

// "Bild einlesen": the window over the main window while the import child reads a picture,
// with the file's name, how far the picture has come and "Abbrechen", which ends the child.
// It shows itself only once reading has taken a moment, so a small picture comes in without it.
class ImportProgress final : public QDialog {
    Q_OBJECT

public:
    ImportProgress(const QString& fileName, QWidget* parent);

    // The import child's poll: lets the windows run, shows the rows received (the bar runs to
    // and fro while their number is unknown) and says whether to go on.
    bool Poll(int rowsDone, int rowsTotal);

    QLabel* Caption;
    QProgressBar* Bar;
    QPushButton* CancelButton;

protected:
    // Closing the window cancels, as "Abbrechen" does.
    void reject() override;

private:
    QElapsedTimer running_;
    bool cancelled_ = false;
};

}  // namespace ui
