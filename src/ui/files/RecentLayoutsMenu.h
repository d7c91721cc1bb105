#pragma once

#include <QObject>
#include <QString>
#include <array>
#include <functional>

class QAction;
class QMenu;
class QWidget;

namespace ui {

class DialogService;

// "Zuletzt geöffnet" in the file menu: the recent layouts numbered &1 to &8, newest first, and
// "Liste leeren". The list lives in the settings (RecentLayouts), so every window and every
// later start of the program shows the same one.
class RecentLayoutsMenu final : public QObject {
    Q_OBJECT
public:
    // Appends the submenu to fileMenu. Messages go to window through dialogs.
    RecentLayoutsMenu(QMenu& fileMenu, QWidget& window, DialogService& dialogs);

    // Called with the path of a chosen entry whose file exists.
    std::function<void(const QString&)> OnOpen;

    // Puts path in front of the list, as after opening or saving it.
    void Add(const QString& path);
    // Shows the list as the settings hold it now.
    void Refresh();

    QMenu* Menu;
    std::array<QAction*, 8> Entries;
    QAction* ListeLeeren;

private:
    void Choose(int index);
    void Clear();
    QString EntryText(int index, const QString& path) const;

    QWidget& window_;
    DialogService& dialogs_;
};

}  // namespace ui
