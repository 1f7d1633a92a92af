#include "xmlimport/parcel_import.h"

#include <functional>

#include "address/address_value.h"
#include "app/asker.h"
#include "app/utilities/xml_path.h"
#include "definition/document_definition.h"
#include "platform/xml_document.h"
#include "xmlimport/import_services.h"
#include "xmlimport/import_state.h"
#include "xmlimport/import_steps.h"
#include "xmlimport/import_target.h"
#include "xmlimport/parcel_selection.h"
#include "xmlimport/texts.h"

namespace {

constexpr int kColumnOld = 1;      // column 14
constexpr int kColumnNew = 2;      // column 15
constexpr int kColumnCurrent = 5;  // column 18

enum class Format { Old, New, Current };

bool IsParcelAddressKey(const QString& key)
{
    return key == u"ЗУАдресСтароеXML" || key == u"ЗУАдресНовоеXML" || key == u"ИРМестоположОбъек";
}

// Fills the instance of the selected tab from one parcel element.
void FillParcelFields(ImportTarget& target, const xml::Document& document, const xml::Node& parcel, Format format)
{
    DocumentDefinition& def = target.definition();
    const int instance = InstanceFromCaption(target.selectedTabCaption());
    PreviousParcelFilled = true;
    const QString root = document.documentElement().name();
    const int column = format == Format::Old ? kColumnOld : format == Format::New ? kColumnNew : kColumnCurrent;
    const AddressNames names = format == Format::Current ? AddressNames::NoUnderscore : AddressNames::Underscore;
    const int version = def.SchemaVersionCode;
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
        if (format == Format::Current) {
            for (const QString& alternative : q.split(u',')) {
                QString full;
                if (alternative.contains(QLatin1String("Coord_System"))
                    || alternative.contains(QLatin1String("CoordSystem"))) {
                    full = root + u'/' + alternative;
                    if (OffspringParcelSelected)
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
            path = OffspringParcelSelected ? OffspringPath(q) : q;
            if (format == Format::Old)
                path = root + path;
            found = FindNthXmlNode(parcel, path, 0);
        }
        if (found.isNull())
            continue;

        if (key == u"ЗУКатегория" || key == u"ЗУВидИспользования") {
            const QString attribute = key == u"ЗУКатегория"      ? QStringLiteral("Category")
                                      : format == Format::Current ? QStringLiteral("Utilization")
                                                                  : QStringLiteral("Kind");
            if (!found.hasAttribute(attribute))
                continue;
            const QString dictionary =
                key == u"ЗУКатегория" ? QStringLiteral("dCategories") : QStringLiteral("dUtilizations");
            SetFieldByRow(target, instance, r,
                          GetDictionaryTextByCode(def.Dictionaries, found.attribute(attribute), dictionary));
        } else if (IsParcelAddressKey(key)) {
            const AddressPairs pairs = ReadAddressPairs(found, names, def.Dictionaries);
            const QString readable = ReadableAddress(pairs);
            if (!readable.isEmpty())
                SetFieldByKey(target, instance, AddressPartnerKey(key), readable);
            if (locationXml) {
                SetFieldByKey(target, instance, QStringLiteral("НВидОбъекта"), ImportTexts::kLandParcelKind);
                SetFieldByRow(target, instance, r, AddressNodeToLocationXml(found));
            } else {
                SetFieldByRow(target, instance, r, SixteenPartAddress(pairs, names));
            }
        } else if (const auto value = ImportedValue(found, path)) {
            SetFieldByRow(target, instance, r, *value);
        }
    }
}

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

struct ParcelImport {
    Format format;
    ParcelFileKind kind = ParcelFileKind::TerritoryPlan;
    bool landRecords = false;
};

void RunParcelImport(ImportTarget& target, const xml::Document& document, const ParcelImport& how)
{
    using namespace ImportTexts;
    SingleLandUseChosen = false;
    if (target.selectedTabKey() != kTabParcels) {
        MsgBox(WrongTabMessage(target, how.format, how.kind), Msg::OkOnly | Msg::Exclamation);
        return;
    }
    DocumentDefinition& def = target.definition();
    const int section = def.НомерРаздела(target.selectedTabKey());
    GraphicImport = section >= 0 && section < def.Sections.TakesCoordinates.size()
                    && def.Sections.TakesCoordinates[section];
    const FilledQuestion question = how.landRecords ? FilledQuestion::None : FilledQuestion::BySection;
    if (!PrepareTargetInstance(target, question, true))
        return;

    SubEntryList.clear();
    ParcelSelectionResult = SelectParcelsToImport(target, document, how.landRecords);
    OffspringParcelSelected = false;
    if (ParcelSelectionResult == 2)
        return;

    const ImportElements elements = CollectImportElements(document, how.landRecords);
    const bool repaint = how.format == Format::Current;
    const auto fill = [&](qint64 k) {
        bool offspring = false;
        const xml::Node element = elements.element(k, &offspring);
        if (offspring)
            OffspringParcelSelected = true;
        if (repaint)
            target.repaint();
        if (element.isNull() || how.landRecords)
            return;
        FillParcelFields(target, document, element, how.format);
    };

    if (ParcelSelectionResult == 1) {
        PreviousParcelFilled = false;
        const std::vector<qint64> chosen = ChosenIndexes(ParcelSelectionList);
        if (chosen.empty())
            return;
        for (const qint64 k : chosen) {
            if (ImportToSeparateTabs && PreviousParcelFilled) {
                target.addSection(true);
                PreviousParcelFilled = false;
            }
            target.setStatusText(kStatusParcel + QString::number(k + 1));
            fill(k);
        }
    } else {
        const std::vector<qint64> chosen = ChosenIndexes(ParcelSelectionList);
        const qint64 k = chosen.empty() ? 0 : chosen.front();
        bool offspring = false;
        const xml::Node element = elements.element(k, &offspring);
        // The older formats look at the attribute only.
        if (!offspring && !element.isNull()
            && (how.format == Format::Old ? element.attribute(u"Name") == u"02" : IsSingleLandUseParcel(element)))
            SingleLandUseChosen = true;
        target.setStatusText(kStatusOneParcel);
        if (!GraphicImport)
            fill(k);
    }
    FinishImport(target);
}

}  // namespace

void ImportParcelsOldFormat(ImportTarget& target, const xml::Document& document, ParcelFileKind kind)
{
    RunParcelImport(target, document, {Format::Old, kind});
}

void ImportParcelsNewFormat(ImportTarget& target, const xml::Document& document, ParcelFileKind kind)
{
    RunParcelImport(target, document, {Format::New, kind});
}

void ImportParcelsCurrentFormat(ImportTarget& target, const xml::Document& document)
{
    RunParcelImport(target, document, {Format::Current});
}

void ImportLandRecords(ImportTarget& target, const xml::Document& document)
{
    RunParcelImport(target, document, {Format::Current, ParcelFileKind::TerritoryPlan, true});
}
