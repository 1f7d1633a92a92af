#pragma once
#include <QString>

#include <functional>
#include <optional>

class ImportTarget;
namespace xml {
class Document;
}

// Which importer a cadastral XML file goes to, by its root element and
// version.
enum class Importer {
    None,            // refused; `message` says why
    OksOld,          // KP_OKS "01"
    OksNew,          // KP_OKS "02", KPOKS, KVOKS, KV_OKS
    ParcelsOld,      // Region_Cadastr* with eDocument
    ParcelsNew,      // Region_Cadastr* without eDocument
    LandRecords,     // extract_cadastral_plan_territory
    ParcelsCurrent,  // any other root
};

struct ImportChoice {
    Importer importer = Importer::None;
    int kind = 0;               // parcel file kind (0 plan, 1 extract, 2 passport)
    bool isExtract = false;     // OksNew
    bool noUnderscore = false;  // OksNew
    QString message;            // for None
    int icon = 0;               // Msg icon of the message
};

// The importer for a parsed file in a document of a schema version.
ImportChoice ChooseImporter(const xml::Document& document, int schemaVersion);

// Hands a parsed file to its importer (or shows the refusal) and, when the
// importer changed the document, sets the modified flag. True when the
// document was changed.
bool ImportXmlDocument(ImportTarget& target, const xml::Document& document);

// Reads a chosen file and imports it: a missing file or one that is not
// well-formed XML is reported and nothing is imported. True when the document
// was changed.
bool ImportXmlFile(ImportTarget& target, const QString& path);

// The open dialog of the command: title, filter ("text|pattern|" pairs),
// starting folder and filter index (1-based); gives the chosen path and the
// filter index, or nothing on Cancel.
struct ChosenImportFile {
    QString path;
    int filterIndex = 1;
};
using ImportFileDialog = std::function<std::optional<ChosenImportFile>(
    const QString& title, const QString& filter, const QString& folder, int filterIndex)>;

// The import command: file dialog, remembered folder and filter, import.
void ImportCadastralXml(ImportTarget& target, const ImportFileDialog& dialog);
