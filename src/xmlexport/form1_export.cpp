#include "xmlexport/form1_export.h"

#include <QUuid>

#include "app/asker.h"
#include "definition/document_definition.h"
#include "editor/windows/form1.h"
#include "xmlexport/content_export_document.h"
#include "xmlexport/protocol.h"
#include "xmlexport/texts.h"
#include "xmlexport/xml_export.h"

namespace t = xmlexport_texts;

void RunXmlExportCommand(Form1& window)
{
    // A cell still being edited goes into its grid before the grids are read.
    if (const auto& hideCellEditors = window.services().hideCellEditors)
        hideCellEditors();
    const DocumentDefinition& def = window.definition();
    SetProtocolSchemaVersionSource([&def] { return int(def.SchemaVersionCode); });
    const ContentExportDocument document(def, window.document().content());
    const XmlExportResult result =
        ExportOfficialXml(document, QDate::currentDate(), QUuid::createUuid().toString(QUuid::WithoutBraces));
    if (result.saved) {
        if (const int row = def.НомерЗакладки(QStringLiteral("XMLПутьКФайлу")); row >= 0)
            window.setFieldValue(row, result.path);
    }
    const int icon = result.saved && result.errors == 0 ? Msg::Information : Msg::Exclamation;
    MsgBox(XmlExportReport(result), Msg::OkOnly | icon, t::u(t::kExportTitle));
}
