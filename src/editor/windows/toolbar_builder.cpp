/*
 * A toolbar is built from a table of button definitions. Each button becomes a QAction parented to
 * owner and stored by key, and a button whose key has menu items also gets a QMenu. Clicks call
 * onClick with the key. Choosing a menu item calls onMenu with the button key, the item's 1-based
 * position and the item's key. Icons are set last from the owner's style, matched by key.
 */
#include "editor/windows/toolbar_builder.h"

#include <QAction>
#include <QMenu>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>

namespace {
// Pictures: standard icons in place of the original's image list.
void SetPictures(const QHash<QString, QAction*>& buttons, const QStyle* style)
{
    // Keys missing from this table keep no icon, and table keys with no action are skipped.
    static const QHash<QString, QStyle::StandardPixmap> kPictures = {
        {QStringLiteral("New"), QStyle::SP_FileIcon},
        {QStringLiteral("Open"), QStyle::SP_DialogOpenButton},
        {QStringLiteral("Save"), QStyle::SP_DialogSaveButton},
        {QStringLiteral("SaveClose"), QStyle::SP_DialogOkButton},
        {QStringLiteral("Clear"), QStyle::SP_LineEditClearButton},
        {QStringLiteral("keyChange"), QStyle::SP_BrowserReload},
        {QStringLiteral("keyV"), QStyle::SP_ArrowUp},
        {QStringLiteral("keyEDS1"), QStyle::SP_DialogApplyButton},
        {QStringLiteral("keyZip"), QStyle::SP_DriveHDIcon},
        {QStringLiteral("keyMail"), QStyle::SP_DriveNetIcon},
        {QStringLiteral("Print"), QStyle::SP_FileDialogDetailedView},
        {QStringLiteral("keyView"), QStyle::SP_FileDialogContentsView},
        {QStringLiteral("keyDeclarant"), QStyle::SP_DirHomeIcon},
        {QStringLiteral("Copy"), QStyle::SP_FileLinkIcon},
        {QStringLiteral("Paste"), QStyle::SP_DialogResetButton},
        {QStringLiteral("Undo"), QStyle::SP_ArrowBack},
        {QStringLiteral("RAdd"), QStyle::SP_FileDialogNewFolder},
        {QStringLiteral("RDel"), QStyle::SP_TrashIcon},
        {QStringLiteral("RowAdd"), QStyle::SP_ArrowDown},
        {QStringLiteral("RowDel"), QStyle::SP_DialogDiscardButton},
        {QStringLiteral("Calculate"), QStyle::SP_MediaPlay},
        {QStringLiteral("keyCopyFrom"), QStyle::SP_FileDialogBack},
        {QStringLiteral("keyCopyXML"), QStyle::SP_FileDialogToParent},
        {QStringLiteral("keySim"), QStyle::SP_TitleBarContextHelpButton},
        {QStringLiteral("keyRed"), QStyle::SP_FileDialogInfoView},
        {QStringLiteral("keyParameters"), QStyle::SP_FileDialogListView},
        {QStringLiteral("keySendMail"), QStyle::SP_MessageBoxInformation},
        {QStringLiteral("Help"), QStyle::SP_DialogHelpButton},
        {QStringLiteral("keyPod"), QStyle::SP_TitleBarNormalButton},
        {QStringLiteral("keyPortal"), QStyle::SP_ComputerIcon},
    };
    for (auto it = kPictures.cbegin(); it != kPictures.cend(); ++it)
        if (QAction* a = buttons.value(it.key()))
            a->setIcon(style->standardIcon(it.value()));
}
}  // namespace

ToolbarParts BuildToolbarButtons(QToolBar* bar, QWidget* owner, const std::vector<ToolbarButtonDef>& buttons,
                                 const std::function<const std::vector<MenuItemDef>&(const QString&)>& items,
                                 const std::function<void(const QString&)>& onClick,
                                 const std::function<void(const QString&, int, const QString&)>& onMenu)
{
    ToolbarParts parts;
    for (const auto& b : buttons) {
        const QString key = QString::fromUtf8(b.key);
        // Unnamed separators are only added to the bar and cannot be reached afterwards. Named
        // ones are stored with the buttons so they can be hidden.
        if (b.style == ToolbarButtonDef::Style::Separator) {
            QAction* separator = bar->addSeparator();
            // A named separator can be shown and hidden with the buttons it frames.
            if (!key.isEmpty()) {
                separator->setObjectName(key);
                separator->setVisible(!b.hidden);
                // Buttons and named separators share one key space; QHash::insert replaces an
                // earlier entry with the same key.
                parts.buttons.insert(key, separator);
            }
            continue;
        }
        auto* action = new QAction(QString::fromUtf8(b.tooltip), owner);
        action->setObjectName(key);
        action->setToolTip(QString::fromUtf8(b.tooltip));
        action->setCheckable(b.style == ToolbarButtonDef::Style::Check);
        action->setChecked(b.pressed);
        parts.buttons.insert(key, action);
        // items is called for every non-separator button, and its vector is read only during this
        // call.
        const auto& menuItems = items(key);
        if (!menuItems.empty()) {
            auto* menu = new QMenu(owner);
            menu->setObjectName(key + QStringLiteral("Menu"));
            for (const auto& item : menuItems) {
                const QString caption = QString::fromUtf8(item.caption);
                // A caption of "-" becomes a separator, which still gets an object name and still
                // counts toward positions.
                QAction* a = caption == QLatin1String("-") ? menu->addSeparator() : menu->addAction(caption);
                a->setObjectName(QString::fromUtf8(item.key));
                a->setVisible(!item.hidden);
            }
            QObject::connect(menu, &QMenu::triggered, owner, [onMenu, key, menu](QAction* a) {
                // The position is the index in menu->actions() plus one, separators included: with
                // items A, -, B, choosing B gives 3.
                onMenu(key, int(menu->actions().indexOf(a)) + 1, a->objectName());
            });
            action->setMenu(menu);
            parts.menus.insert(key, menu);
        }
        bar->addAction(action);
        // When the bar's widget for the action is missing or is not a QToolButton, naming, focus
        // policy and popup mode are skipped.
        if (auto* tb = qobject_cast<QToolButton*>(bar->widgetForAction(action))) {
            tb->setObjectName(key);
            // NoFocus keeps keyboard focus where it was when the button is clicked.
            tb->setFocusPolicy(Qt::NoFocus);
            if (!menuItems.empty())
                tb->setPopupMode(QToolButton::MenuButtonPopup);
        }
        action->setVisible(!b.hidden);
        QObject::connect(action, &QAction::triggered, owner, [onClick, key] { onClick(key); });
    }
    // Icons are assigned once every button exists, using the owner's style.
    SetPictures(parts.buttons, owner->style());
    return parts;
}
