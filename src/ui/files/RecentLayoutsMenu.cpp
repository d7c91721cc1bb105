#include "ui/files/RecentLayoutsMenu.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>

#include "ui/common/Application.h"
#include "ui/common/DialogService.h"
#include "ui/files/RecentLayouts.h"

namespace ui {

namespace {

// Wider entries are shortened in the middle, where a path is least telling.
constexpr int kMaxEntryWidth = 480;

// The path as a person reads it: the home folder as "~".
QString ReadablePath(const QString& path) {
    const QString home = QDir::homePath();
    if (path.startsWith(home + QLatin1Char('/'))) {
        return QStringLiteral("~") + path.mid(home.size());
    }
    return QDir::toNativeSeparators(path);
}

}  // namespace

RecentLayoutsMenu::RecentLayoutsMenu(QMenu& fileMenu, QWidget& window, DialogService& dialogs)
    : QObject(&window), window_(window), dialogs_(dialogs) {
    Menu = fileMenu.addMenu(tr("Zuletzt geöffnet"));
    Menu->setObjectName(QStringLiteral("ZuletztGeoeffnet"));
    Menu->setToolTipsVisible(true);
    for (std::size_t i = 0; i < Entries.size(); ++i) {
        QAction* entry = Menu->addAction(QString());
        entry->setObjectName(QStringLiteral("Recent%1").arg(i + 1));
        const int index = static_cast<int>(i);
        connect(entry, &QAction::triggered, this,
                [this, index] { Guarded([&] { Choose(index); }); });
        Entries[i] = entry;
    }
    Menu->addSeparator();
    ListeLeeren = Menu->addAction(tr("Liste leeren"));
    ListeLeeren->setObjectName(QStringLiteral("ListeLeeren"));
    connect(ListeLeeren, &QAction::triggered, this, [this] { Guarded([&] { Clear(); }); });
    // Another window of the program may have changed the list since it was last shown.
    connect(&fileMenu, &QMenu::aboutToShow, this, &RecentLayoutsMenu::Refresh);
    Refresh();
}

void RecentLayoutsMenu::Add(const QString& path) {
    RecentLayouts::Store(RecentLayouts::Added(RecentLayouts::Load(), path));
    Refresh();
}

void RecentLayoutsMenu::Refresh() {
    const QStringList paths = RecentLayouts::Load();
    for (std::size_t i = 0; i < Entries.size(); ++i) {
        QAction* entry = Entries[i];
        const bool used = static_cast<qsizetype>(i) < paths.size();
        const QString path = used ? paths[static_cast<qsizetype>(i)] : QString();
        entry->setVisible(used);
        entry->setData(path);
        entry->setText(used ? EntryText(static_cast<int>(i), path) : QString());
        entry->setToolTip(QDir::toNativeSeparators(path));
    }
    Menu->menuAction()->setEnabled(!paths.isEmpty());
}

QString RecentLayoutsMenu::EntryText(int index, const QString& path) const {
    const QString shown =
        Menu->fontMetrics().elidedText(ReadablePath(path), Qt::ElideMiddle, kMaxEntryWidth);
    // An "&" in a file name is part of the name, not a key.
    QString escaped = shown;
    escaped.replace(QLatin1Char('&'), QStringLiteral("&&"));
    return QStringLiteral("&%1 %2").arg(index + 1).arg(escaped);
}

// A layout that has gone since it was listed is taken off the list, and the user told why
// nothing opened.
void RecentLayoutsMenu::Choose(int index) {
    const QString path = Entries[static_cast<std::size_t>(index)]->data().toString();
    if (path.isEmpty()) {
        return;
    }
    if (!QFileInfo::exists(path)) {
        QStringList paths = RecentLayouts::Load();
        paths.removeAll(path);
        RecentLayouts::Store(paths);
        Refresh();
        dialogs_.Warning(&window_, tr("Zuletzt geöffnet"),
                         tr("Das Layout „%1“ gibt es nicht mehr. Es wurde aus der Liste entfernt.")
                             .arg(QDir::toNativeSeparators(path)));
        return;
    }
    if (OnOpen) {
        OnOpen(path);
    }
}

void RecentLayoutsMenu::Clear() {
    RecentLayouts::Store({});
    Refresh();
}

}  // namespace ui
