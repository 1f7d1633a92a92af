#include "xmlexport/form1_export.h"

#include <QFileInfo>
#include <QHash>
#include <QUuid>

#include "app/asker.h"
#include "app/settings_keys.h"
#include "definition/document_definition.h"
#include "editor/windows/form1.h"
#include "platform/app_settings.h"
#include "xmlexport/content_export_document.h"
#include "xmlexport/package.h"
#include "xmlexport/protocol.h"
#include "xmlexport/texts.h"
#include "xmlexport/xml_export.h"

namespace t = xmlexport_texts;

std::unique_ptr<ExportDocument> WindowExportDocument(Form1& window)
{
    return std::make_unique<ContentExportDocument>(window.definition(), window.document().content());
}

namespace {

// What the last export of a window wrote and from what.
struct LastExport {
    QByteArray fingerprint;
    QString path;
};

QHash<const Form1*, LastExport>& LastExports()
{
    static QHash<const Form1*, LastExport> exports;
    return exports;
}

// The field that shows where the last export was written; -1 when there is none.
int WrittenPathRow(Form1& window) { return window.definition().НомерЗакладки(QStringLiteral("XMLПутьКФайлу")); }

// Exports the window's document; on success the path goes into the field
// XMLПутьКФайлу and is remembered with what it was made from.
XmlExportResult ExportWindowDocument(Form1& window)
{
    // A cell still being edited goes into its grid before the grids are read.
    if (const auto& hideCellEditors = window.services().hideCellEditors)
        hideCellEditors();
    const DocumentDefinition& def = window.definition();
    SetProtocolSchemaVersionSource([&def] { return int(def.SchemaVersionCode); });
    const std::unique_ptr<ExportDocument> document = WindowExportDocument(window);
    const XmlExportResult result =
        ExportOfficialXml(*document, QDate::currentDate(), QUuid::createUuid().toString(QUuid::WithoutBraces));
    if (!result.saved)
        return result;
    if (const int row = WrittenPathRow(window); row >= 0)
        window.setFieldValue(row, result.path);
    // The XML editor offers the document formed last.
    SaveAppSetting(SettingsSection::User, SettingsKey::LastFileXml, result.path);
    if (!LastExports().contains(&window))
        QObject::connect(&window, &QObject::destroyed, [key = &window] { LastExports().remove(key); });
    LastExports().insert(&window, {ExportFingerprint(*document), result.path});
    return result;
}

}  // namespace

void RunXmlExportCommand(Form1& window)
{
    const XmlExportResult result = ExportWindowDocument(window);
    const int icon = result.saved && result.errors == 0 ? Msg::Information : Msg::Exclamation;
    MsgBox(XmlExportReport(result), Msg::OkOnly | icon, t::u(t::kExportTitle));
}

QString ExportedXmlPathOf(Form1& window)
{
    const int row = WrittenPathRow(window);
    return row >= 0 ? window.fieldValue(row).trimmed() : QString();
}

std::optional<QString> ExportedXmlOfWindow(Form1& window, QString* note)
{
    if (const auto& hideCellEditors = window.services().hideCellEditors)
        hideCellEditors();
    const QString shown = ExportedXmlPathOf(window);
    const auto last = LastExports().constFind(&window);
    if (!shown.isEmpty() && last != LastExports().constEnd() && last->path == shown && QFileInfo::exists(shown) &&
        last->fingerprint == ExportFingerprint(*WindowExportDocument(window)))
        return shown;
    const XmlExportResult result = ExportWindowDocument(window);
    if (!result.saved) {
        MsgBox(XmlExportReport(result), Msg::OkOnly | Msg::Exclamation, t::u(t::kExportTitle));
        return std::nullopt;
    }
    if (note)
        *note = t::u(t::kExportedAgain) + XmlExportReport(result) + QStringLiteral("\n\n");
    return result.path;
}
