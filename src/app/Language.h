#pragma once

#include <QString>
#include <QStringList>
#include <QTranslator>

namespace app {

// The interface's language for this start: requested ("de" or "en", from --lang) when given,
// else English when the user's UI languages (most wanted first) name English before German, and
// German otherwise, the C locale included.
QString ChooseLanguage(const QString& requested, const QStringList& uiLanguages);

// The program's translation and Qt's own for one language, installed for this object's
// lifetime. German is the language of the program's texts, so for it only Qt's is loaded.
class Translations {
public:
    explicit Translations(const QString& language);
    Translations(const Translations&) = delete;
    Translations& operator=(const Translations&) = delete;

    // Whether the program's texts found a translation to show (always true for German).
    bool ProgramLoaded() const { return programLoaded_; }
    // Whether Qt's own dialogs found their translation.
    bool QtLoaded() const { return qtLoaded_; }

private:
    QTranslator qt_;
    QTranslator program_;
    bool qtLoaded_ = false;
    bool programLoaded_ = true;
};

}  // namespace app
