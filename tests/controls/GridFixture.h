#pragma once

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QWidget>
#include <memory>

#include "controls/ErrorReport.h"
#include "controls/cmpPropertyListBox.h"
#include "ui/board/PropertyRows.h"

// A window holding one grid, shown and active so the editor really takes the keyboard focus.
// Rows are given as a mask, one character per row: '+' enabled, '-' disabled.
struct GridFixture {
    GridFixture() {
        window.resize(300, 300);
        grid = new controls::TPropertyListBox(&window);  // owned by the window
        grid->setGeometry(10, 10, 212, 206);
        other = new QLineEdit(&window);  // somewhere else for the focus to go
        other->setObjectName("Other");
        other->setGeometry(10, 240, 100, 21);
        previousReport =
            controls::SetErrorReportHandler([this](const QString& text) { errors << text; });
        grid->OnPropertyChanged = [this](controls::TPropertyListBox& sender) {
            changedRows << sender.ItemIndex();
        };
    }
    ~GridFixture() { controls::SetErrorReportHandler(previousReport); }

    // The twelve rows beside each board of the main window.
    void AddMainWindowRows() {
        QString mask;
        for (const ui::PropertyRowDefinition& definition : ui::kPropertyRows) {
            mask += QLatin1Char(definition.enabled ? '+' : '-');
        }
        AddRows(mask);
        for (int i = 0; i < ui::kPropertyRowCount; ++i) {
            Row(i).SetPropertyName(QString::fromUtf8(ui::kPropertyRows[i].name));
            Row(i).SetPropertyType(ui::kPropertyRows[i].type);
        }
    }

    void AddRows(const QString& mask) {
        controls::TPropertyListProperties& rows = grid->Properties();
        rows.BeginUpdate();
        for (QChar c : mask) {
            controls::TPropertyListProperty& row = rows.Add();
            row.SetPropertyName(QStringLiteral("Row %1").arg(rows.Count() - 1));
            row.SetEnabled(c == QLatin1Char('+'));
        }
        rows.EndUpdate();
    }

    controls::TPropertyListProperty& Row(int i) { return grid->Properties().Items(i); }

    // Shows the window and lets the deferred first selection run.
    bool Show() {
        window.show();
        if (!QTest::qWaitForWindowActive(&window)) {
            return false;
        }
        QCoreApplication::processEvents();
        return true;
    }

    QLineEdit* Edit() const { return grid->Editor() ? grid->Editor()->Edit() : nullptr; }

    // The centre of row i's name cell, in viewport coordinates.
    QPoint NameCell(int i) const {
        return QPoint(
            20, i * grid->RowHeight() + grid->RowHeight() / 2 - grid->verticalScrollBar()->value());
    }
    void PressRow(int i) {
        QTest::mousePress(grid->viewport(), Qt::LeftButton, {}, NameCell(i));
        QTest::mouseRelease(grid->viewport(), Qt::LeftButton, {}, NameCell(i));
        QCoreApplication::processEvents();
    }
    void TypeIntoEditor(const QString& text) {
        Edit()->selectAll();
        QTest::keyClicks(Edit(), text);
    }

    QWidget window;
    controls::TPropertyListBox* grid;
    QLineEdit* other;
    QList<int> changedRows;
    QStringList errors;
    controls::ErrorReportHandler previousReport;
};
