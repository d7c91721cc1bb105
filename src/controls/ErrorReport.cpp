/*
 * Routes failure texts to one handler shared by the whole process, with a modal error box as the
 * default. ReportError looks the handler up at each call, so a replacement takes effect from the
 * next report.
 */
#include "controls/ErrorReport.h"

#include <QApplication>
#include <QMessageBox>
#include <new>
#include <utility>

#include "controls/CallEventHandler.h"

namespace controls {

namespace {

void ShowErrorBox(const QString& text) {
    QMessageBox::critical(QApplication::activeWindow(), QApplication::applicationName(),
                          ErrorReportText(text));
}

ErrorReportHandler& Installed() {
    // Built on first use, so a handler can be installed even during another file's static
    // initialisation.
    static ErrorReportHandler handler = ShowErrorBox;
    return handler;
}

}  // namespace

ErrorReportHandler SetErrorReportHandler(ErrorReportHandler handler) {
    if (!handler) {
        handler = ShowErrorBox;
    }
    return std::exchange(Installed(), std::move(handler));
}

void ReportError(const QString& text) {
    CallEventHandler(Installed(), text);
}

QString ErrorReportText(const QString& text) {
    // An empty text stays empty instead of becoming a lone full stop.
    if (text.isEmpty() || text.endsWith(QLatin1Char('.'))) {
        return text;
    }
    return text + QLatin1Char('.');
}

QString FailureText(const std::exception& failure) {
    if (dynamic_cast<const std::bad_alloc*>(&failure) != nullptr) {
        return QStringLiteral("Out of memory");
    }
    return QString::fromUtf8(failure.what());
}

}  // namespace controls
