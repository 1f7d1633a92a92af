// Form1: loading, first activation, the close question and unloading.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QTabBar>

#include "app/process_names.h"
#include "app/program_folder.h"
#include "app/settings_keys.h"
#include "app/window_placement.h"
#include "dialogs/tips.h"
#include "editor/windows/form1.h"
#include "platform/app_settings.h"
#include "app/shared_state.h"
#include "editor/windows/texts.h"
#include "editor/windows/window_state.h"

using namespace Form1Texts;


void Form1::adjustToolbarAtLoad()
{
    // Finds a menu action of a toolbar button by object name; nullptr when the button has no menu
    // or no such action.
    auto item = [this](const QString& button, const QString& key) -> QAction* {
        if (QMenu* m = buttonMenu(button))
            for (QAction* a : m->actions())
                if (a->objectName() == key)
                    return a;
        return nullptr;
    };
    // Positions are 1-based; a missing menu or an out-of-range position gives nullptr, which
    // setVisible ignores.
    auto itemAt = [this](const QString& button, int position) -> QAction* {
        QMenu* m = buttonMenu(button);
        return m && position >= 1 && position <= m->actions().size() ? m->actions().at(position - 1) : nullptr;
    };
    auto setVisible = [](QAction* a, bool v) {
        if (a)
            a->setVisible(v);
    };
    setVisible(item(QStringLiteral("Save"), QStringLiteral("all_InXML")), true);
    for (const char* key : {"keyCopyFrom", "keyCopyXML", "keyChange", "keyEDS1"})
        setVisible(button(QString::fromUtf8(key)), true);
    if (QAction* a = item(QStringLiteral("keyEDS1"), QStringLiteral("keyEDSMP")))
        a->setText(QStringLiteral("Подписать электронный документ (XML)"));
    for (const char* key : {"keyPod", "keyView", "keyRed"})
        setVisible(button(QString::fromUtf8(key)), false);
    setVisible(itemAt(QStringLiteral("Save"), 4), false);
    setVisible(itemAt(QStringLiteral("Print"), 4), false);
    setVisible(itemAt(QStringLiteral("Print"), 5), false);
    // The loop also requires position below the action count, so the last action is never hidden
    // here: with ten actions, positions 4 to 9 are hidden.
    if (QMenu* open = buttonMenu(QStringLiteral("Open")))
        for (int position = 4; position <= 14 && position < open->actions().size(); ++position)
            setVisible(itemAt(QStringLiteral("Open"), position), false);
    setVisible(item(QStringLiteral("Open"), QStringLiteral("ImpXML")), true);
    setVisible(item(QStringLiteral("Open"), QStringLiteral("VstMP")), false);
}

void Form1::addRecentFileItems()
{
    QMenu* open = buttonMenu(QStringLiteral("Open"));
    if (!open)
        return;
    // Reads at most ten entries, LastFilesPrefix0 to LastFilesPrefix9, and puts a separator before
    // the first one found.
    for (int i = 0; i <= 9; ++i) {
        const QString path = GetAppSetting(SettingsSection::User, SettingsKey::LastFilesPrefix + QString::number(i));
        // The list is kept contiguous from the newest entry; a gap ends it.
        if (path.isEmpty())
            break;
        if (i == 0)
            open->addSeparator();
        open->addAction(path);
    }
}

// The order matters: folders and placement first, then menus and toolbar, then the definition and
// document with field events suppressed, then the first tab's layout, and only then
// m_loadFinished, so Form_Resize does nothing until the window is built.
void Form1::Form_Load()
{
    m_tipsPending = true;
    DialogText.clear();
    const QString program = ProgramFolder();
    QDir().mkpath(JoinPath(program, DocumentsFolderName));
    for (const QString& folder : kOtherWorkingFolders)
        QDir().mkpath(JoinPath(program, folder));
    RestoreFormPlacement(this, kPlacementPrefix);

    for (int i = 0; i < 3; ++i) {
        QAction* a = Версия->addAction(kVersionMenuItems[i]);
        a->setCheckable(true);
        a->setChecked(false);
        QObject::connect(a, &QAction::triggered, this, [this, i] { Версия1_Click(i); });
        Версия1 << a;
    }
    LastDialogFolder = program;
    LoadRememberedFolders();
    DocumentModified = false;

    adjustToolbarAtLoad();
    if (QAction* pod = button(QStringLiteral("keyPod")))
        pod->setChecked(false);
    FrameFile->setVisible(true);
    // Counted before the recent files are added, so the count covers only the menu's fixed items.
    openMenuFixedItemCount = buttonMenu(QStringLiteral("Open")) ? int(buttonMenu(QStringLiteral("Open"))->actions().size()) : 0;
    addRecentFileItems();

    SuppressFieldEvents = true;
    // The schema version is set before the definition is built and before ИзменитьВерсиюXML runs.
    m_def.SchemaVersionCode = 5;
    m_def.BuildDocumentDefinition();
    ИзменитьВерсиюXML();
    if (m_services.createDocument)
        m_services.createDocument();
    else
        CreateBareDocument();
    SuppressFieldEvents = false;
    TS1_Click();
    m_loadFinished = true;
}

void Form1::CreateBareDocument()
{
    ResetSectionScreens();
    ShowLoadedDocument();
    DocumentModified = false;
    ЗаголовокОкна();
}

QString Form1::RegisterDocumentPath() const
{
    const int version = m_def.SchemaVersionCode;
    // Versions below 3 use " 1."; others add the version after "1_0", so version 5 gives
    // DocDefaultName + " 1_05." + DocExtension.
    const QString name = DocDefaultName + (version < 3 ? QStringLiteral(" 1.") : QStringLiteral(" 1_0%1.").arg(version))
                         + DocExtension;
    const QDir folder(JoinPath(ProgramFolder(), DocumentsFolderName));
    // File names compare without regard to letter case, as on the original's file system.
    for (const QString& entry : folder.entryList(QDir::Files))
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return folder.filePath(entry);
    return folder.filePath(name);
}

void Form1::Form_Activate()
{
    // The register document is opened only on the first activation, and only if the file exists
    // and an openDocument service is installed.
    if (!m_activatedOnce) {
        const QString path = RegisterDocumentPath();
        if (QFileInfo::exists(path) && m_services.openDocument) {
            SuppressFieldEvents = true;
            m_services.openDocument(path);
            SuppressFieldEvents = false;
        }
    }
    m_activatedOnce = true;
    // Tips are offered at most once, after the first activation following Form_Load.
    if (m_tipsPending) {
        m_tipsPending = false;
        if (TipsWantedOnStart() && m_services.showTips)
            m_services.showTips();
    }
}

bool Form1::Form_QueryUnload()
{
    // Closing is cancelled only when the document is modified and askSaveDocument returns 2; every
    // other case lets the window close.
    if (DocumentModified && m_services.askSaveDocument && m_services.askSaveDocument() == 2)
        return false;
    return true;
}

void Form1::Form_Unload()
{
    // Placement and folders are saved before the application is asked to quit.
    SaveFormPlacement(this, kPlacementPrefix);
    SaveRememberedFolders();
    QCoreApplication::quit();
}
