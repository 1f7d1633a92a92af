#pragma once
#include <QHash>
#include <QString>

#include <functional>
#include <vector>

#include "editor/windows/command_tables.h"

class QAction;
class QMenu;
class QToolBar;
class QWidget;

// The buttons and drop-down menus of an editor's toolbar, built from its
// table: one action per button (named by its key), one menu per button with
// items, standard pictures. Clicks go to onClick(key); a chosen item goes to
// onMenu(button key, 1-based position, item key).
struct ToolbarParts {
    QHash<QString, QAction*> buttons;
    QHash<QString, QMenu*> menus;
};
ToolbarParts BuildToolbarButtons(QToolBar* bar, QWidget* owner, const std::vector<ToolbarButtonDef>& buttons,
                                 const std::function<const std::vector<MenuItemDef>&(const QString&)>& items,
                                 const std::function<void(const QString&)>& onClick,
                                 const std::function<void(const QString&, int, const QString&)>& onMenu);
