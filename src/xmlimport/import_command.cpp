/*
 * Chooses an importer for a cadastral XML file from its root element name and version, and runs it
 * against an ImportTarget. ImportCadastralXml is the command's entry point: it settles the filter
 * index and starting folder, asks the dialog, remembers the folder and filter, and calls
 * ImportXmlFile. ImportXmlFile checks that the file exists and parses it. ImportXmlDocument calls
 * ChooseImporter, dispatches to one importer, and sets the modified flag only when that importer
 * reports a change. The command reads and writes the shared sImpPath and SuppressGridEvents.
 */
#include "xmlimport/import_command.h"

#include <QDir>
#include <QFileInfo>

#include "app/asker.h"
#include "app/files.h"
#include "app/program_folder.h"
#include "app/shared_state.h"
#include "editor/windows/window_state.h"
#include "app/utilities/number_helpers.h"
#include "definition/document_definition.h"
#include "platform/app_settings.h"
#include "platform/xml_document.h"
#include "xmlimport/import_target.h"
#include "xmlimport/oks_import.h"
#include "xmlimport/parcel_import.h"
#include "xmlimport/texts.h"

namespace {

// The importer stays None, so ImportXmlDocument shows the message with this icon instead of
// importing.
ImportChoice Refuse(const QString& message, int icon = Msg::Exclamation)
{
    ImportChoice c;
    c.message = message;
    c.icon = icon;
    return c;
}

// Each row gives the eDocument version accepted for the old format and the root Version accepted
// for the new one.
struct RegistryParcelRoot {
    const char16_t* root;
    const char16_t* oldVersion;
    const char16_t* newVersion;
    int kind;
};

constexpr RegistryParcelRoot kParcelRoots[] = {
    {u"Region_Cadastr_Vidimus_KV", u"04", u"05", 1},
    {u"Region_Cadastr", u"07", u"08", 0},
    {u"Region_Cadastr_Vidimus_KP", u"03", u"04", 2},
};

}  // namespace

ImportChoice ChooseImporter(const xml::Document& document, int schemaVersion)
{
    using namespace ImportTexts;
    const xml::Node root = document.documentElement();
    const QString name = root.name();
    ImportChoice c;
    if (name == u"KP_OKS") {
        const QString version = root.attribute(u"Version");
        if (version == u"01") {
            c.importer = Importer::OksOld;
        } else if (version == u"02") {
            c.importer = Importer::OksNew;
        } else {
            return Refuse(kNoVersion);
        }
        return c;
    }
    // KPOKS is accepted only in a document whose schema version code is 3; any other version gets
    // an information box.
    if (name == u"KPOKS") {
        if (schemaVersion != 3)
            return Refuse(kOnlyVersion3, Msg::Information);
        c.importer = Importer::OksNew;
        c.noUnderscore = true;
        return c;
    }
    // Neither root is version-checked, and only KVOKS uses the names without underscores.
    if (name == u"KVOKS" || name == u"KV_OKS") {
        c.importer = Importer::OksNew;
        c.isExtract = true;
        c.noUnderscore = name == u"KVOKS";
        return c;
    }
    for (const RegistryParcelRoot& r : kParcelRoots) {
        if (name != QStringView(r.root))
            continue;
        c.kind = r.kind;
        const xml::Node eDocument = root.firstChildElement(u"eDocument");
        // The presence of eDocument decides the format. For example, Region_Cadastr with eDocument
        // Version "07" gives ParcelsOld kind 0, and without eDocument but with root Version "08"
        // it gives ParcelsNew.
        if (!eDocument.isNull()) {
            if (eDocument.attribute(u"Version") != QStringView(r.oldVersion))
                return Refuse(kNoVersion);
            c.importer = Importer::ParcelsOld;
        } else {
            if (root.attribute(u"Version") != QStringView(r.newVersion))
                return Refuse(kNoVersion);
            c.importer = Importer::ParcelsNew;
        }
        return c;
    }
    // Every remaining root, unknown ones included, goes to ParcelsCurrent and is never refused
    // here.
    c.importer = name == u"extract_cadastral_plan_territory" ? Importer::LandRecords : Importer::ParcelsCurrent;
    return c;
}

bool ImportXmlDocument(ImportTarget& target, const xml::Document& document)
{
    const ImportChoice c = ChooseImporter(document, target.definition().SchemaVersionCode);
    // The kind is converted for every importer; it stays 0 outside the parcel importers and is
    // passed only to them.
    const auto kind = ParcelFileKind(c.kind);
    bool changed = false;
    switch (c.importer) {
    // A refusal returns before the flag below, so the document stays unmodified.
    case Importer::None: MsgBox(c.message, Msg::OkOnly | c.icon); return false;
    case Importer::OksOld: changed = ImportOksOldFormat(target, document); break;
    case Importer::OksNew: changed = ImportOksNewFormat(target, document, c.isExtract, c.noUnderscore); break;
    case Importer::ParcelsOld: changed = ImportParcelsOldFormat(target, document, kind); break;
    case Importer::ParcelsNew: changed = ImportParcelsNewFormat(target, document, kind); break;
    case Importer::LandRecords: changed = ImportLandRecords(target, document); break;
    case Importer::ParcelsCurrent: changed = ImportParcelsCurrentFormat(target, document); break;
    }
    // An import that was refused, cancelled or found nothing to fill leaves
    // the document, and so its modified flag, as it was.
    if (changed)
        target.setDocumentModified(true);
    return changed;
}

bool ImportXmlFile(ImportTarget& target, const QString& path)
{
    using namespace ImportTexts;
    if (!QFileInfo(path).isFile()) {
        target.setStatusText(kStatusNotImported);
        MsgBox(kFileNotFound, Msg::OkOnly | Msg::Exclamation);
        return false;
    }
    xml::Document document;
    if (!document.loadFile(path)) {
        // The parser gives no error number of its own: -1 stands for any
        // fault, and the place of the fault goes with the reason.
        const xml::ParseError& e = document.parseError();
        QString reason = e.reason;
        if (e.line > 0)
            reason += QStringLiteral(" (line %1, column %2)").arg(e.line).arg(e.column);
        MsgBox(kParseErrorStart + QStringLiteral("-1 ") + reason + u' ' + kParseErrorEnd,
               Msg::OkOnly | Msg::Exclamation);
        return false;
    }
    return ImportXmlDocument(target, document);
}

void ImportCadastralXml(ImportTarget& target, const ImportFileDialog& dialog)
{
    using namespace ImportTexts;
    const QString storedIndex = GetAppSetting(QStringLiteral("User"), kSettingFilterIndex, QStringLiteral("1"));
    // Any result other than 1 or 2, such as "3", falls back to 1.
    int filterIndex = int(LeadingNumber(QStringLiteral("0") + storedIndex));
    if (filterIndex < 1 || filterIndex > 2)
        filterIndex = 1;

    // The starting folder falls back to the import folder under the program folder, then to the
    // program folder itself.
    if (!QFileInfo(sImpPath).isDir()) {
        sImpPath = JoinPath(ProgramFolder(), kImportFolderName);
        if (!QFileInfo(sImpPath).isDir())
            sImpPath = ProgramFolder();
    }
    target.setStatusText(kStatusChooseFile);
    const std::optional<ChosenImportFile> chosen =
        dialog ? dialog(kDialogTitle, kFilterXml + kFilterAll, sImpPath, filterIndex) : std::nullopt;
    if (!chosen) {
        target.setStatusText(kStatusNotImported);
        // Only this Cancel path clears SuppressGridEvents; the other paths leave it as it was.
        SuppressGridEvents = false;
        return;
    }
    target.setStatusText(kStatusImporting);
    const QString parent = QFileInfo(chosen->path).absolutePath();
    // The folder is remembered only for a non-empty path with a known parent.
    if (!chosen->path.isEmpty() && !parent.isEmpty())
        sImpPath = parent;
    // An empty path stops here, before the filter index is saved.
    if (chosen->path.isEmpty()) {
        target.setStatusText(kStatusNotImported);
        return;
    }
    // The filter index is saved before the import, so it is remembered even when the import fails
    // or is refused.
    SaveAppSetting(QStringLiteral("User"), kSettingFilterIndex, QString::number(chosen->filterIndex));
    ImportXmlFile(target, chosen->path);
}
