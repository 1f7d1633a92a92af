// Form1: the schema version of the document and the switch between versions.
#include <QAction>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>

#include <cmath>

#include "app/asker.h"
#include "editor/windows/form1.h"
#include "editor/windows/settings_seam.h"
#include "editor/windows/shared_values.h"
#include "editor/windows/texts.h"
#include "editor/windows/window_state.h"

using namespace Form1Texts;

namespace {
const QString kVersionDictionary = QStringLiteral("dVersion");

// Text of the "dVersion" entry with this code ("" when none).
QString VersionTextOf(const WindowDefinition& def, const QString& code)
{
    const QStringList names = def.dictionaryColumn(0), codes = def.dictionaryColumn(1), texts = def.dictionaryColumn(2);
    for (qsizetype i = 0; i < names.size() && i < codes.size() && i < texts.size(); ++i)
        if (names[i].trimmed() == kVersionDictionary && codes[i].trimmed() == code.trimmed())
            return texts[i];
    return {};
}

// Code of the "dVersion" entry whose code, text, or code and text equal the value.
QString VersionCodeOf(const WindowDefinition& def, const QString& value)
{
    const QStringList names = def.dictionaryColumn(0), codes = def.dictionaryColumn(1), texts = def.dictionaryColumn(2);
    for (qsizetype i = 0; i < names.size() && i < codes.size() && i < texts.size(); ++i) {
        if (names[i] != kVersionDictionary)
            continue;
        if (value == codes[i] || value == texts[i] || value == codes[i] + QLatin1Char(' ') + texts[i])
            return codes[i];
    }
    return {};
}
}  // namespace

QString Form1::VersionTemplatePath(int version)
{
    const QString suffix = version < 3 ? QStringLiteral(" 1.") : QStringLiteral(" 1_0%1.").arg(version);
    return QStringLiteral(":/templates/") + kDocDefaultName + suffix + kDocExtension.toLower();
}

void Form1::ИзменитьВерсиюXML()
{
    hideCellEditors();
    const int version = m_def.schemaVersion();
    const QString versionText = VersionTextOf(m_def, QStringLiteral("0") + QString::number(version));
    for (QAction* item : std::as_const(Версия1))
        item->setChecked(item->text() == versionText);
    m_def.selectSectionList();
    if (QAction* copyXml = button(QStringLiteral("keyCopyXML")))
        copyXml->setVisible(version != 2);
    m_def.selectDictionaries();
    keyChangePicture = version == 2 ? 46 : version == 3 ? 45 : 50;
    // The document-name box follows the Help button on the toolbar by itself.
    m_def.selectFieldTables();
    lAuto = НомерЗакладки(kKeyAutoFile);
    hideCellEditors();
}

void Form1::ChangeXmlVersion(int version)
{
    if (version == -1) {
        MsgBox(kVersionUnknown, Msg::Exclamation);
        return;
    }
    DialogValue = version;
    if (version == m_def.schemaVersion())
        return;
    if (MsgBox(kVersionQuestion, Msg::YesNo | Msg::Question) != Msg::Yes)
        return;
    if (!OpenVersionTemplate(DialogValue)) {
        // Nothing was opened: the document and its version stay as they were.
        setStatusText(kVersionTemplateMissing);
        return;
    }
    if (GetAppSetting(kSectionSettings, kKeyNoVersionNotice).isEmpty()
        && MsgBox(kVersionNotice, Msg::OkCancel | Msg::Information) == Msg::Cancel)
        SaveAppSetting(kSectionSettings, kKeyNoVersionNotice, QStringLiteral("1"));
    setStatusText(kVersionChanged);
    DocumentModified = true;
    ЗаголовокОкна();
    if (m_services.cacheXmlParameters)
        m_services.cacheXmlParameters();
}

bool Form1::OpenVersionTemplate(int version)
{
    if (m_services.openVersionTemplate)
        return m_services.openVersionTemplate(version);
    // The templates ship inside the program: the reader gets a copy on disk.
    QFile source(VersionTemplatePath(version));
    if (!m_services.openDocument || !source.exists())
        return false;
    static QTemporaryDir folder;
    if (!folder.isValid())
        return false;
    const QString path = folder.filePath(VersionTemplatePath(version).section(QLatin1Char('/'), -1));
    QFile::remove(path);
    if (!source.copy(path))
        return false;
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    return m_services.openDocument(path) && m_def.schemaVersion() == version;
}

void Form1::Версия1_Click(int index)
{
    if (index < 0 || index >= Версия1.size())
        return;
    const QString code = VersionCodeOf(m_def, Версия1[index]->text());
    bool ok = false;
    const double number = code.toDouble(&ok);
    const int version = ok ? int(std::nearbyint(number)) : 0;
    ChangeXmlVersion(version == 0 ? -1 : version);
}
