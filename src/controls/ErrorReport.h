#pragma once

#include <QString>
#include <exception>
#include <functional>

namespace controls {

// Where failures inside the controls' event handling go: a rejected value typed into a grid row, or
// a failure of the host's change handler. The default shows an error box with the application's
// name as caption; the application routes it to its own report.
using ErrorReportHandler = std::function<void(const QString& text)>;

// Installs handler; an empty handler restores the default. Returns the one installed before.
ErrorReportHandler SetErrorReportHandler(ErrorReportHandler handler);

// Hands text to the installed handler.
void ReportError(const QString& text);

// The text as the default report shows it: with a full stop appended when it has none.
QString ErrorReportText(const QString& text);

// A caught failure's text for the user: its own text, or "Out of memory" when an allocation
// failed, whose library text means nothing to a user.
QString FailureText(const std::exception& failure);

}  // namespace controls
