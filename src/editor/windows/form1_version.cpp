// Form1: the schema version of the document and the switch between versions.
#include <QAction>
#include <QMenu>

#include <cmath>

#include "app/asker.h"
#include "app/process_names.h"
#include "app/settings_keys.h"
#include "document/snapshot.h"
#include "editor/windows/form1.h"
#include "editor/windows/form1_snapshot.h"
#include "platform/app_settings.h"
#include "app/shared_state.h"
#include "editor/windows/texts.h"
#include "editor/windows/window_state.h"

using namespace Form1Texts;

namespace {
const QString kVersionDictionary = QStringLiteral("dVersion");
}  // namespace

QString Form1::VersionTemplatePath(int version)
{
    const QString suffix = version < 3 ? QStringLiteral(" 1.") : QStringLiteral(" 1_0%1.").arg(version);
    return QStringLiteral(":/templates/") + DocDefaultName + suffix + DocExtension.toLower();
}

void Form1::ИзменитьВерсиюXML()
{
    hideCellEditors();
    const int version = m_def.SchemaVersionCode;
    const QString versionText = m_def.НайтиВКлассификатореТекст(QStringLiteral("0") + QString::number(version),
                                                                kVersionDictionary);
    for (QAction* item : std::as_const(Версия1))
        item->setChecked(item->text() == versionText);
    // Section list, dictionaries, field tables and the values derived from them.
    m_def.ApplySchemaVersion();
    if (QAction* copyXml = button(QStringLiteral("keyCopyXML")))
        copyXml->setVisible(version != 2);
    keyChangePicture = version == 2 ? 46 : version == 3 ? 45 : 50;
    // The document-name box follows the Help button on the toolbar by itself.
    lAuto = m_def.lAuto;
    hideCellEditors();
}

void Form1::ChangeXmlVersion(int version)
{
    if (version == -1) {
        MsgBox(kVersionUnknown, Msg::Exclamation);
        return;
    }
    DialogValue = version;
    if (version == m_def.SchemaVersionCode)
        return;
    if (MsgBox(kVersionQuestion, Msg::YesNo | Msg::Question | Msg::DefaultButton2) != Msg::Yes)
        return;
    // As the question promises, the document is saved first; a save that
    // fails or that the user cancels stops the switch.
    if (m_services.saveDocumentCommand && !m_services.saveDocumentCommand()) {
        setStatusText(kVersionNotChanged);
        return;
    }
    const CarriedDocument carried = CollectCarriedDocument(*MakeForm1SnapshotDocument(*this));
    if (!OpenVersionTemplate(DialogValue)) {
        // Nothing was opened: the document and its version stay as they were.
        setStatusText(kVersionNotChanged);
        return;
    }
    {
        const bool suppressed = SuppressFieldEvents;
        SuppressFieldEvents = true;
        PlaceCarriedDocument(carried, *MakeForm1SnapshotDocument(*this));
        SuppressFieldEvents = suppressed;
    }
    // The converted document is a new one: neither the template it was read
    // from nor the file saved before the switch is written by its next save.
    if (m_services.nameNewDocument)
        m_services.nameNewDocument();
    if (GetAppSetting(SettingsSection::Settings, SettingsKey::NoMSGVersionMPXML).isEmpty()
        && MsgBox(kVersionNotice, Msg::OkCancel | Msg::Information) == Msg::Cancel)
        SaveAppSetting(SettingsSection::Settings, SettingsKey::NoMSGVersionMPXML, QStringLiteral("1"));
    setStatusText(kVersionChanged);
    DocumentModified = true;
    ЗаголовокОкна();
    if (m_services.cacheXmlParameters)
        m_services.cacheXmlParameters();
}

bool Form1::OpenVersionTemplate(int version)
{
    return m_services.openVersionTemplate && m_services.openVersionTemplate(version)
           && m_def.SchemaVersionCode == version;
}

void Form1::Версия1_Click(int index)
{
    if (index < 0 || index >= Версия1.size())
        return;
    const QString code = m_def.НайтиВКлассификаторе(Версия1[index]->text(), kVersionDictionary, false);
    bool ok = false;
    const double number = code.toDouble(&ok);
    const int version = ok ? int(std::nearbyint(number)) : 0;
    ChangeXmlVersion(version == 0 ? -1 : version);
}
