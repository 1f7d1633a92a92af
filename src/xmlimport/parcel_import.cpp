/*
 * Imports parcels or land records from a registry XML document into the selected tab's instance,
 * behind four public entry points that differ only in format and file kind. RunParcelImport checks
 * the tab and that the section has something to fill, then plans the target instance. It lets the
 * user choose entries through the selection window and gathers each chosen entry's field values
 * before the document changes. Only when some entry gives a value does it apply the plan and write
 * the values, adding an instance per entry when importing to separate tabs. GraphicImport and
 * SingleLandUseChosen are set here and read by the selection code.
 */
#include "xmlimport/parcel_import.h"

#include <algorithm>

#include "app/asker.h"
#include "app/utilities/xml_path.h"
#include "definition/document_definition.h"
#include "platform/xml_document.h"
#include "xmlimport/import_services.h"
#include "xmlimport/import_state.h"
#include "xmlimport/import_steps.h"
#include "xmlimport/import_target.h"
#include "xmlimport/land_records.h"
#include "xmlimport/parcel_selection.h"
#include "xmlimport/texts.h"

namespace {

constexpr int kColumnOld = 1;      // column 14
constexpr int kColumnNew = 2;      // column 15
constexpr int kColumnCurrent = 5;  // column 18

enum class Format { Old, New, Current };

// Maps a format to its ImportPath index: Old gives 1, New gives 2, and Current gives 5, which land
// records also use.
int ImportColumn(Format format)
{
    return format == Format::Old ? kColumnOld : format == Format::New ? kColumnNew : kColumnCurrent;
}

// Fields whose value comes from an address subtree; GatherParcelAddress fills them rather than a
// plain text read.
bool IsParcelAddressKey(const QString& key)
{
    return key == u"ЗУАдресСтароеXML" || key == u"ЗУАдресНовоеXML" || key == u"ИРМестоположОбъек";
}

// The values one parcel element gives the fields of an instance.
void GatherParcelValues(FieldWrites& writes, const DocumentDefinition& def, const xml::Document& document,
                        const xml::Node& parcel, Format format, bool offspring)
{
    // The root name is prepended to Old paths and anchors Current coordinate-system alternatives.
    const QString root = document.documentElement().name();
    const int column = ImportColumn(format);
    // The Current format reads address element names without underscores, the older formats with
    // them.
    const AddressNames names = format == Format::Current ? AddressNames::NoUnderscore : AddressNames::Underscore;
    const int version = def.SchemaVersionCode;
    // The Old format takes location XML only at schema version 3, while New and Current take it
    // from version 3 upward; for example, version 4 gives false for Old and true for New.
    const bool locationXml = format == Format::Old ? version == 3 : version >= 3;

    for (int r = 0; r < int(def.Fields.size()); ++r) {
        const QString q = def.Fields[size_t(r)].ImportPath[size_t(column)];
        if (q.isEmpty())
            continue;
        const QString key = def.Fields[size_t(r)].FieldKey;
        // The address of a cultural-heritage object is no parcel address:
        // its Location XML field is not filled from a parcel.
        if (key == u"ЗУАдресЕГРОКНXML")
            continue;

        QString path;
        xml::Node found;
        // Current paths hold comma-separated alternatives, and the first one that finds a node
        // wins, so "A,B" with only B present reads B. Coordinate-system alternatives start at the
        // document root (in offspring form for an offspring entry), while the others start below
        // the parcel's own node path.
        if (format == Format::Current) {
            for (const QString& alternative : q.split(u',')) {
                QString full;
                if (alternative.contains(QLatin1String("Coord_System"))
                    || alternative.contains(QLatin1String("CoordSystem"))) {
                    full = root + u'/' + alternative;
                    if (offspring)
                        full = OffspringPath(full);
                } else {
                    full = BuildNodePath(parcel, root) + u'/' + alternative;
                }
                found = FindNthXmlNode(parcel, full, 0);
                if (!found.isNull()) {
                    path = full;
                    break;
                }
            }
        } else {
            // Old and New paths are used as stored, in offspring form for offspring entries; Old
            // ones are relative to the root, so its name is prepended.
            path = offspring ? OffspringPath(q) : q;
            if (format == Format::Old)
                path = root + path;
            found = FindNthXmlNode(parcel, path, 0);
        }
        if (found.isNull())
            continue;

        // Category and use come from a code attribute translated through a dictionary, and a node
        // without the attribute leaves the field unset. The Current format names the use attribute
        // Utilization, the older formats Kind.
        if (key == u"ЗУКатегория" || key == u"ЗУВидИспользования") {
            const QString attribute = key == u"ЗУКатегория"      ? QStringLiteral("Category")
                                      : format == Format::Current ? QStringLiteral("Utilization")
                                                                  : QStringLiteral("Kind");
            if (!found.hasAttribute(attribute))
                continue;
            const QString dictionary =
                key == u"ЗУКатегория" ? QStringLiteral("dCategories") : QStringLiteral("dUtilizations");
            writes.set(r, GetDictionaryTextByCode(def.Dictionaries, found.attribute(attribute), dictionary));
        } else if (IsParcelAddressKey(key)) {
            GatherParcelAddress(writes, def, r, key, found, names, locationXml);
        } else if (const auto value = ImportedValue(found, path)) {
            writes.set(r, *value);
        }
    }
}

// Builds the text shown when the selected tab is not the parcels tab. For older formats it also
// names the file kind, and it names kTabParcels for schema 2 and kTabObjects otherwise.
QString WrongTabMessage(ImportTarget& target, Format format, ParcelFileKind kind)
{
    using namespace ImportTexts;
    const QString caption = target.selectedTabCaption();
    if (format == Format::Current)
        return kParcelCurrentWrongTab.arg(caption);
    const QString middle = kind == ParcelFileKind::TerritoryPlan ? kParcelWrongTabPlan
                           : kind == ParcelFileKind::Extract     ? kParcelWrongTabExtract
                                                                 : kParcelWrongTabPassport;
    const QString tab = target.definition().SchemaVersionCode == 2 ? kTabParcels : kTabObjects;
    return kParcelWrongTabStart.arg(caption) + middle + kParcelWrongTabEnd.arg(tab);
}

// Describes a run: its format, a file kind used only for the wrong-tab text, and whether
// land_record elements are read instead of Parcel ones.
struct ParcelImport {
    Format format;
    ParcelFileKind kind = ParcelFileKind::TerritoryPlan;
    bool landRecords = false;
};

// One chosen entry and the values it gives.
struct ChosenEntry {
    // The element index as listed, with main elements first and offspring after them; found is
    // false when no element has that index.
    qint64 index = 0;
    bool found = false;
    bool offspring = false;
    FieldWrites writes;
};

// What every chosen entry gives, gathered before the document changes. Sets
// SingleLandUseChosen for one chosen single-land-use parcel.
std::vector<ChosenEntry> GatherChosenEntries(const DocumentDefinition& def, const xml::Document& document,
                                             const ParcelImport& how, const std::vector<qint64>& chosen,
                                             bool several)
{
    // Elements are collected once and shared by all chosen indexes.
    const ImportElements elements = CollectImportElements(document, how.landRecords);
    std::vector<ChosenEntry> entries;
    for (const qint64 k : chosen) {
        ChosenEntry entry{k, false, false, FieldWrites(def)};
        const xml::Node element = elements.element(k, &entry.offspring);
        entry.found = !element.isNull();
        // SingleLandUseChosen is set only for a lone, non-offspring choice. Old-format elements
        // are judged by their Name attribute alone, while the others also accept a Name child.
        if (!several && entry.found && !entry.offspring
            && (how.format == Format::Old ? element.attribute(u"Name") == u"02" : IsSingleLandUseParcel(element)))
            SingleLandUseChosen = true;
        // One chosen entry fills no graphic section.
        if (entry.found && (several || !GraphicImport)) {
            if (how.landRecords)
                GatherLandRecordValues(entry.writes, def, element);
            else
                GatherParcelValues(entry.writes, def, document, element, how.format, entry.offspring);
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

bool RunParcelImport(ImportTarget& target, const xml::Document& document, const ParcelImport& how)
{
    using namespace ImportTexts;
    // Reset before any early return, so a value from an earlier run never survives.
    SingleLandUseChosen = false;
    if (target.selectedTabKey() != kTabParcels) {
        MsgBox(WrongTabMessage(target, how.format, how.kind), Msg::OkOnly | Msg::Exclamation);
        return false;
    }
    DocumentDefinition& def = target.definition();
    const int section = def.НомерРаздела(target.selectedTabKey());
    // The listing and GatherChosenEntries read GraphicImport, so it must be set before selection.
    GraphicImport = def.Sections.TakesCoordinates.value(section);
    // Land records use their own mapping; the other formats need at least one field with a path in
    // this format's column.
    if (how.landRecords ? !LandRecordsFillAnyField(def) : !HasImportPaths(def, ImportColumn(how.format))) {
        ReportNothingToFill(target, true);
        return false;
    }
    target.hideCellEditors();
    // The plan is decided before the user chooses, but it is applied only after values are
    // gathered.
    const std::optional<TargetPlan> plan = PlanTargetInstance(target, FilledQuestion::BySection);
    if (!plan)
        return false;

    SubEntryList.clear();
    // The result is 0 for one entry, 1 for several and 2 for cancelled or nothing to list.
    ParcelSelectionResult = SelectParcelsToImport(target, document, how.landRecords);
    OffspringParcelSelected = false;
    if (ParcelSelectionResult == 2)
        return false;
    const bool several = ParcelSelectionResult == 1;
    // After OK, ParcelSelectionList holds only the chosen element indexes.
    std::vector<qint64> chosen = ChosenIndexes(ParcelSelectionList);
    if (several) {
        PreviousParcelFilled = false;
        if (chosen.empty())
            return false;
    } else {
        // With one entry only the first index counts, and an empty list falls back to index 0.
        chosen = {chosen.empty() ? 0 : chosen.front()};
    }

    // A choice that fills nothing leaves the instance as it was.
    const std::vector<ChosenEntry> entries = GatherChosenEntries(def, document, how, chosen, several);
    if (std::all_of(entries.begin(), entries.end(), [](const ChosenEntry& e) { return e.writes.isEmpty(); })) {
        ReportNothingToFill(target, false);
        return false;
    }
    bool changed = false;
    // ApplyTargetPlan may already have changed the document when it fails, so its changed flag is
    // what gets returned.
    if (!ApplyTargetPlan(target, *plan, changed))
        return changed;

    // Each entry after the first takes an instance of its own; where none can
    // be added the import stops, so that no entry overwrites the one before.
    int imported = 0;
    std::optional<QString> stopped;
    for (const ChosenEntry& entry : entries) {
        // The first entry goes into the planned instance. A new instance is added only after an
        // earlier entry filled one, so entries whose element is missing use up no instance.
        if (several && ImportToSeparateTabs && PreviousParcelFilled) {
            if ((stopped = AddInstance(target)))
                break;
            PreviousParcelFilled = false;
        }
        // The status shows the element index plus one, so element 0 appears as 1.
        target.setStatusText(several ? kStatusParcel + QString::number(entry.index + 1) : kStatusOneParcel);
        if (entry.offspring)
            OffspringParcelSelected = true;
        if (how.format == Format::Current)
            target.repaint();
        if (!entry.found)
            continue;
        PreviousParcelFilled = true;
        // The instance is looked up from the tab caption at each step, after any AddInstance
        // above.
        entry.writes.applyTo(target, InstanceFromCaption(target.selectedTabCaption()));
        ++imported;
    }
    // Without a stop every entry was handled. Otherwise the status and message give the imported
    // count against the total, such as 2 of 5, along with AddInstance's reason.
    if (!stopped) {
        FinishImport(target);
        return true;
    }
    const int total = int(entries.size());
    FinishImport(target, kStatusImportedCount.arg(imported).arg(total));
    MsgBox(kImportStopped.arg(imported).arg(total).arg(*stopped), Msg::OkOnly | Msg::Exclamation);
    return true;
}

}  // namespace

bool ImportParcelsOldFormat(ImportTarget& target, const xml::Document& document, ParcelFileKind kind)
{
    return RunParcelImport(target, document, {Format::Old, kind});
}

bool ImportParcelsNewFormat(ImportTarget& target, const xml::Document& document, ParcelFileKind kind)
{
    return RunParcelImport(target, document, {Format::New, kind});
}

bool ImportParcelsCurrentFormat(ImportTarget& target, const xml::Document& document)
{
    return RunParcelImport(target, document, {Format::Current});
}

bool ImportLandRecords(ImportTarget& target, const xml::Document& document)
{
    return RunParcelImport(target, document, {Format::Current, ParcelFileKind::TerritoryPlan, true});
}
