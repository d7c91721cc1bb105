#pragma once

#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <optional>

#include "picture/RenderTarget.h"
#include "ui/common/DialogService.h"
#include "ui/gerber/GerberSetChoice.h"

// Answers the windows' dialogs from a script and records what was asked, so tests need no
// person. A file dialog with no scripted answer counts as cancelled.
class ScriptedDialogs final : public ui::DialogService {
public:
    struct Box {
        QString kind;  // "question", "warning", "error" or "save"
        QString caption;
        QString text;
    };
    struct FileAsk {
        QString kind;  // "open" or "save"
        ui::FileDialogSettings settings;
    };

    std::deque<std::optional<QString>> fileAnswers;  // nullopt: the user cancels
    std::deque<bool> questionAnswers;
    // Answers to the question before changes are lost; none left: "Abbrechen".
    std::deque<SaveChoice> saveAnswers;
    std::vector<Box> boxes;
    std::vector<FileAsk> fileAsks;
    // Answers the print and printer setup dialogs by setting up the printer; none: cancelled.
    std::function<bool(QPrinter&)> printAnswer;
    std::function<bool(QPrinter&)> setupAnswer;
    int printAsks = 0;
    int setupAsks = 0;
    // Answers "Drucker kalibrieren", given the printer's name and what is stored for it; none:
    // cancelled.
    std::function<ui::CalibrationAnswer(const QString&, const ui::StoredCorrection&)>
        calibrationAnswer;
    int calibrationAsks = 0;

    // Answers the page and resolution question of a document; nullopt: cancelled. Each ask
    // records the page count it was asked with.
    std::deque<std::optional<picture::RenderChoice>> renderAnswers;
    std::vector<int> renderAsks;
    // Answers "Vervielfältigen"; nullopt or none left: cancelled. Each ask records the grid
    // it was offered.
    std::deque<std::optional<model::RepeatGrid>> repeatAnswers;
    std::vector<model::RepeatGrid> repeatAsks;

    // Answers the board-set dialog by changing the choice it starts from; returning false
    // cancels. None: the offered choice is taken. Each ask records the choice it started from.
    std::deque<std::function<bool(ui::GerberSetChoice&)>> gerberSetAnswers;
    std::vector<ui::GerberSetChoice> gerberSetAsks;
    // Answers "Bogen exportieren" from the choice it starts with; nullopt: cancelled. Each ask
    // records the printers offered and the choice offered.
    std::deque<std::optional<ui::SheetExportChoice>> exportAnswers;
    std::vector<std::pair<QStringList, ui::SheetExportChoice>> exportAsks;

    bool ExecuteOpen(QWidget*, ui::FileDialogSettings& dialog) override {
        return AnswerFile(QStringLiteral("open"), dialog);
    }
    bool ExecuteSave(QWidget*, ui::FileDialogSettings& dialog) override {
        return AnswerFile(QStringLiteral("save"), dialog);
    }
    bool Question(QWidget*, const QString& caption, const QString& text) override {
        boxes.push_back({QStringLiteral("question"), caption, text});
        if (questionAnswers.empty()) {
            return false;
        }
        const bool yes = questionAnswers.front();
        questionAnswers.pop_front();
        return yes;
    }
    void Warning(QWidget*, const QString& caption, const QString& text) override {
        boxes.push_back({QStringLiteral("warning"), caption, text});
    }
    void Error(QWidget*, const QString& caption, const QString& text) override {
        boxes.push_back({QStringLiteral("error"), caption, text});
    }

    SaveChoice AskSaveChanges(QWidget*, const QString& caption, const QString& text) override {
        boxes.push_back({QStringLiteral("save"), caption, text});
        if (saveAnswers.empty()) {
            return SaveChoice::Cancel;
        }
        const SaveChoice answer = saveAnswers.front();
        saveAnswers.pop_front();
        return answer;
    }

    bool ExecutePrint(QWidget*, QPrinter& printer) override {
        ++printAsks;
        return printAnswer && printAnswer(printer);
    }
    bool ExecutePrinterSetup(QWidget*, QPrinter& printer) override {
        ++setupAsks;
        return setupAnswer && setupAnswer(printer);
    }

    ui::CalibrationAnswer ExecuteCalibration(QWidget*, const QString& printer,
                                             const ui::StoredCorrection& stored) override {
        ++calibrationAsks;
        return calibrationAnswer ? calibrationAnswer(printer, stored) : ui::CalibrationAnswer{};
    }
    bool ChooseSheetExport(QWidget*, const QStringList& printers,
                           ui::SheetExportChoice& choice) override {
        exportAsks.push_back({printers, choice});
        if (exportAnswers.empty() || !exportAnswers.front()) {
            if (!exportAnswers.empty()) {
                exportAnswers.pop_front();
            }
            return false;
        }
        choice = *exportAnswers.front();
        exportAnswers.pop_front();
        return true;
    }
    bool ChooseRendering(QWidget*, int pageCount, picture::RenderChoice& choice) override {
        renderAsks.push_back(pageCount);
        if (renderAnswers.empty()) {
            return true;
        }
        const auto answer = renderAnswers.front();
        renderAnswers.pop_front();
        if (answer) {
            choice = *answer;
        }
        return answer.has_value();
    }

    bool ChooseGerberSet(QWidget*, ui::GerberSetChoice& choice) override {
        gerberSetAsks.push_back(choice);
        if (gerberSetAnswers.empty()) {
            return true;
        }
        ui::GerberSetChoice answer = choice;
        const bool accepted = gerberSetAnswers.front()(answer);
        gerberSetAnswers.pop_front();
        if (accepted) {
            choice = answer;
        }
        return accepted;
    }
    bool AskRepeat(QWidget*, model::RepeatGrid& grid) override {
        repeatAsks.push_back(grid);
        if (repeatAnswers.empty() || !repeatAnswers.front()) {
            if (!repeatAnswers.empty()) {
                repeatAnswers.pop_front();
            }
            return false;
        }
        grid = *repeatAnswers.front();
        repeatAnswers.pop_front();
        return true;
    }

private:
    bool AnswerFile(const QString& kind, ui::FileDialogSettings& dialog) {
        fileAsks.push_back({kind, dialog});
        if (fileAnswers.empty() || !fileAnswers.front()) {
            if (!fileAnswers.empty()) {
                fileAnswers.pop_front();
            }
            return false;
        }
        dialog.FileName = *fileAnswers.front();
        fileAnswers.pop_front();
        return true;
    }
};
