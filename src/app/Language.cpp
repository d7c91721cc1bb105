#include "app/Language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

namespace app {

namespace {

const QString kGerman = QStringLiteral("de");
const QString kEnglish = QStringLiteral("en");

}  // namespace

QString ChooseLanguage(const QString& requested, const QStringList& uiLanguages) {
    if (requested == kGerman || requested == kEnglish) {
        return requested;
    }
    // Entries look like "en-GB", "de_AT" or "en"; the first that names one of ours decides.
    for (const QString& entry : uiLanguages) {
        const QString language =
            entry.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
        if (language == kEnglish || language == kGerman) {
            return language;
        }
    }
    return kGerman;
}

Translations::Translations(const QString& language) {
    // Qt's translations shipped with the system make its file, print and message dialogs speak
    // the program's language; for English they are Qt's own texts.
    qtLoaded_ = qt_.load(QStringLiteral("qtbase_") + language,
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (qtLoaded_) {
        QCoreApplication::installTranslator(&qt_);
    }
    if (language != kGerman) {
        programLoaded_ =
            program_.load(QStringLiteral("veltrano_") + language, QStringLiteral(":/i18n"));
        if (programLoaded_) {
            QCoreApplication::installTranslator(&program_);
        }
    }
}

}  // namespace app
