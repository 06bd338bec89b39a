#include "app/RecentFiles.h"

#include "app/MainMenus.h"

#include <QAction>
#include <QMenu>

void SetFileItems(const TMainMenus& menus, const std::array<std::string, RecentFileCount>& files) {
    size_t shown = 0;
    for (const std::string& file : files) {
        if (file.empty() || shown >= menus.MRU.size()) continue;
        QAction* item = menus.MRU[shown++];
        QString path = QString::fromStdString(file);
        // The item keeps the path itself; its caption shows an ampersand of
        // the path as it is, not as a mnemonic.
        item->setData(path);
        item->setText(QString("&%1 %2").arg(shown).arg(path.replace("&", "&&")));
        item->setVisible(true);
    }
    for (size_t i = shown; i < menus.MRU.size(); ++i)
        menus.MRU[i]->setVisible(false);
    menus.RecentFiles1->menuAction()->setVisible(shown > 0);
}
