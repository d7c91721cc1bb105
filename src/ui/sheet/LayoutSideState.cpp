#include "ui/sheet/LayoutSideState.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QFileInfo>
#include <QSettings>
#include <QStringList>

namespace ui {

namespace {

const QString kGroup = QStringLiteral("LayoutState/");
// The fields of the stored line, in order: a version, the file's size and time of change in
// ms, then black, process and side of each board, and the proof marks.
const QString kVersion = QStringLiteral("1");
constexpr int kFields = 10;

// A settings key may not hold every character of a path; the key is the path's hash, and the
// entry holds the path itself to be sure.
QString KeyOf(const QString& canonical) {
    const QByteArray hash =
        QCryptographicHash::hash(canonical.toUtf8(), QCryptographicHash::Sha256).toHex();
    return kGroup + QString::fromLatin1(hash);
}

QString FileStamp(const QFileInfo& file) {
    return QString::number(file.size()) + QLatin1Char(';') +
           QString::number(file.lastModified().toMSecsSinceEpoch());
}

QString Flag(bool on) {
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

// A whole number from 0 to max, or -1.
int Small(const QString& text, int max) {
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok && value >= 0 && value <= max && QString::number(value) == text ? value : -1;
}

std::optional<LayoutSideState> Parse(const QStringList& fields) {
    LayoutSideState state;
    const int maxProcess = static_cast<int>(model::Process::NegativFilm);
    for (int b = 0; b < 2; ++b) {
        const int black = Small(fields[3 + 3 * b], 1);
        const int process = Small(fields[4 + 3 * b], maxProcess);
        const int side = Small(fields[5 + 3 * b], 1);
        if (black < 0 || process < 0 || side < 0) {
            return std::nullopt;
        }
        state.Black[b] = black == 1;
        state.Use[b] = {static_cast<model::Process>(process), static_cast<model::Side>(side)};
    }
    const int marks = Small(fields[9], 1);
    if (marks < 0) {
        return std::nullopt;
    }
    state.ProofMarks = marks == 1;
    return state;
}

}  // namespace

void RememberSideState(const QString& path, const LayoutSideState& state) {
    const QFileInfo file(path);
    const QString canonical = file.canonicalFilePath();
    if (canonical.isEmpty()) {
        return;
    }
    QStringList fields{kVersion, FileStamp(file)};
    for (int b = 0; b < 2; ++b) {
        fields << Flag(state.Black[b]) << QString::number(static_cast<int>(state.Use[b].Process))
               << QString::number(static_cast<int>(state.Use[b].Side));
    }
    fields << Flag(state.ProofMarks);
    QSettings settings;
    settings.setValue(KeyOf(canonical) + QStringLiteral("/Path"), canonical);
    settings.setValue(KeyOf(canonical) + QStringLiteral("/State"), fields.join(QLatin1Char(';')));
}

std::optional<LayoutSideState> RecallSideState(const QString& path) {
    const QFileInfo file(path);
    const QString canonical = file.canonicalFilePath();
    if (canonical.isEmpty()) {
        return std::nullopt;
    }
    QSettings settings;
    const QString key = KeyOf(canonical);
    const QString stored = settings.value(key + QStringLiteral("/State")).toString();
    const QStringList fields = stored.split(QLatin1Char(';'));
    if (settings.value(key + QStringLiteral("/Path")).toString() != canonical ||
        fields.size() != kFields || fields[0] != kVersion) {
        return std::nullopt;
    }
    if (fields[1] + QLatin1Char(';') + fields[2] != FileStamp(file)) {
        // Someone else changed the file: what was remembered may not fit it any more.
        settings.remove(key);
        return std::nullopt;
    }
    return Parse(fields);
}

}  // namespace ui
