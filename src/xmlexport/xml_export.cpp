/*
 * Builds and saves a document's official XML without a window. Settings are read from the
 * document's setting fields, then the XML export protocol is started and the XML is built. After
 * that the protocol counts are taken, the file name is composed, and the file is written into the
 * export folder. XmlExportReport turns the resulting XmlExportResult into the message shown
 * afterwards.
 */
#include "xmlexport/xml_export.h"

#include <QDir>
#include <QFileInfo>

#include "app/program_folder.h"
#include "definition/document_definition.h"
#include "definition/section_list.h"
#include "xmlexport/official_xml.h"
#include "xmlexport/protocol.h"
#include "xmlexport/texts.h"

namespace t = xmlexport_texts;
using t::u;

namespace {

bool Ticked(const std::optional<QString>& text, bool absent)
{
    // A missing setting gives the default passed in; a present one is trimmed and judged by
    // TextIsTrue.
    if (!text)
        return absent;
    const QString v = text->trimmed();
    return TextIsTrue(v);
}

// A name part from the user's settings, without characters a file name
// cannot hold on the systems the files travel to.
QString NamePart(const QString& text)
{
    QString part;
    for (const QChar ch : text)
        if (ch.unicode() >= 32 && !QStringLiteral("\\/:*?\"<>|").contains(ch))
            part += ch;
    return part.trimmed();
}

}  // namespace

XmlExportSettings XmlExportSettingsOf(const ExportDocument& document)
{
    XmlExportSettings s;
    const DocumentDefinition& def = document.definition();
    s.parameters = ReadXmlExportParameters(
        [&](const QString& key) { return SettingFieldText(document, key); },
        [&](const QString& text) { return def.НайтиВКлассификаторе(text, QStringLiteral("dRegions"), false); });
    // A missing setting means UTF-8, and a present setting that TextIsTrue rejects gives
    // Windows-1251.
    s.encoding = Ticked(SettingFieldText(document, QStringLiteral("МПXMLКодировка")), true)
                     ? xml::Encoding::Utf8
                     : xml::Encoding::Windows1251;
    QString folder = SettingFieldText(document, QStringLiteral("МППутьXMLПапка")).value_or(QString()).trimmed();
    // An empty value or "-" means the kExportFolder folder under the program folder. A relative
    // path is taken from the program folder, and an absolute one is kept as it is.
    if (folder.isEmpty() || folder == QLatin1String("-"))
        folder = JoinPath(ProgramFolder(), u(t::kExportFolder));
    else if (QDir::isRelativePath(folder))
        folder = JoinPath(ProgramFolder(), folder);
    s.folder = folder;
    return s;
}

QString OfficialXmlFileName(const XmlExportParameters& p, int schemaVersion, const QDate& today,
                            const QString& uniquePart)
{
    QString prefix = NamePart(p.prefix);
    if (prefix.isEmpty())
        prefix = u(schemaVersion < 3 ? t::kDefaultPrefix02 : t::kDefaultPrefix0305);
    QStringList parts{prefix};
    for (const QString& text : {p.recipient, p.sender})
        if (const QString part = NamePart(text); !part.isEmpty())
            parts << part;
    if (p.dateInName) {
        QDate date = QDate::fromString(p.date, QStringLiteral("dd.MM.yyyy"));
        if (!date.isValid())
            date = today;
        parts << date.toString(QStringLiteral("yyyyMMdd"));
    }
    if (p.useGuid && !NamePart(uniquePart).isEmpty())
        parts << NamePart(uniquePart);
    return parts.join(QLatin1Char('_')) + QStringLiteral(".xml");
}

XmlExportResult ExportOfficialXml(const ExportDocument& document, const QDate& today, const QString& uniquePart)
{
    XmlExportResult result;
    const DocumentDefinition& def = document.definition();
    const XmlExportSettings settings = XmlExportSettingsOf(document);

    result.protocolPath = ProtocolFilePath(ProtocolXmlExport, -1);
    QDir().mkpath(QFileInfo(result.protocolPath).path());
    // Started before BuildOfficialXml, so the counts read right after the build belong to this
    // export.
    WriteProtocol(true, QString(), 0, 0, false, true, QString(), false, false, false, -1, ProtocolXmlExport);

    const xml::Document official = BuildOfficialXml(document, ExportContextOf(document));
    result.errors = ProtocolErrorCount;
    result.warnings = ProtocolWarningCount;

    result.path = JoinPath(settings.folder,
                           OfficialXmlFileName(settings.parameters, def.SchemaVersionCode, today, uniquePart));
    // result.path is already set, so a failure here still names the intended file in the report.
    if (!QDir().mkpath(settings.folder)) {
        result.error = u(t::kExportFolderFailed) + settings.folder;
        return result;
    }
    result.saved = official.save(result.path, settings.encoding, &result.error);
    return result;
}

QString XmlExportReport(const XmlExportResult& r)
{
    const QString counts = u(t::kExportCounts).arg(r.errors).arg(r.warnings) + r.protocolPath;
    // A failed save reports the reason but not the counts.
    if (!r.saved)
        return u(t::kExportFailed) + r.path + QStringLiteral(": ") + r.error;
    return u(t::kExportDone) + r.path + QStringLiteral(".\n") + counts;
}
