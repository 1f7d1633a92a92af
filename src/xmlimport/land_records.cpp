#include "xmlimport/land_records.h"

#include "definition/document_definition.h"
#include "platform/xml_document.h"
#include "xmlimport/import_services.h"
#include "xmlimport/import_steps.h"

namespace {

enum class LandRule {
    Text,        // the element's text
    Dictionary,  // the text of the code in the field's own dictionary
    Address,     // the parcel address rule
};

struct LandRecordField {
    const char16_t* key;
    bool version3;
    bool version5;
    LandRule rule;
    // Paths below land_record, tried in order: the first that gives a value wins.
    const char16_t* paths[2];
};

// Version 05 lists the permitted use in the classifier of 2014 (dAllowedUse),
// version 03 in the older one (dUtilizations): the record carries both codes
// and the field takes the one its dictionary knows.
constexpr LandRecordField kFields[] = {
    {u"ЗУНомер", true, true, LandRule::Text, {u"object/common_data/cad_number", nullptr}},
    {u"ЗУИспользование", true, false, LandRule::Text,
     {u"params/permitted_use/permitted_use_established/by_document", nullptr}},
    {u"ЗУВидИспользования", true, true, LandRule::Dictionary,
     {u"params/permitted_use/permitted_use_established/land_use_mer/code",
      u"params/permitted_use/permitted_use_established/land_use/code"}},
    {u"ЗУКодКатегорииЗемель", false, true, LandRule::Dictionary, {u"params/category/type/code", nullptr}},
    {u"ЗУАдресНовоеXML", true, true, LandRule::Address, {u"address_location/address", nullptr}},
};

bool InVersion(const LandRecordField& field, int version)
{
    return (version == 3 && field.version3) || (version == 5 && field.version5);
}

// An address part of a land record and the element of the current formats
// it becomes. A pair part has children type_… and name_… (the
// soviet_village's is written name__soviet_village), which become the
// attributes Type and `pairAttribute`.
struct LandAddressPart {
    const char16_t* source;
    const char16_t* target;
    const char16_t* pairAttribute;  // nullptr: the text
};

constexpr LandAddressPart kSettlementParts[] = {
    {u"okato", u"OKATO", nullptr},
    {u"kladr", u"KLADR", nullptr},
    {u"oktmo", u"OKTMO", nullptr},
    {u"postal_code", u"PostalCode", nullptr},
    {u"region", u"Region", nullptr},
    {u"district", u"District", u"Name"},
    {u"city", u"City", u"Name"},
    {u"urban_district", u"UrbanDistrict", u"Name"},
    {u"soviet_village", u"SovietVillage", u"Name"},
    {u"locality", u"Locality", u"Name"},
};

constexpr LandAddressPart kDetailedParts[] = {
    {u"street", u"Street", u"Name"},
    {u"level1", u"Level1", u"Value"},
    {u"level2", u"Level2", u"Value"},
    {u"level3", u"Level3", u"Value"},
    {u"apartment", u"Apartment", u"Value"},
    {u"other", u"Other", nullptr},
};

template <size_t N>
void CopyParts(xml::Node out, const xml::Node& level, const LandAddressPart (&parts)[N])
{
    for (const LandAddressPart& part : parts) {
        const xml::Node source = level.firstChildElement(QStringView(part.source));
        if (source.isNull())
            continue;
        xml::Node element = out.appendElement(QString::fromUtf16(part.target));
        if (!part.pairAttribute) {
            // The region is a classifier entry: its code, as the registry's
            // other formats write it.
            const xml::Node code = source.firstChildElement(u"code");
            element.setText(code.isNull() ? source.text() : code.text());
            continue;
        }
        for (const xml::Node& child : source.childElements()) {
            const QString name = child.localName();
            if (name.startsWith(QLatin1String("type_")))
                element.setAttribute(QStringLiteral("Type"), child.text());
            else if (name.startsWith(QLatin1String("name_")))
                element.setAttribute(QString::fromUtf16(part.pairAttribute), child.text());
        }
    }
}

// The address of a land record as an Address element of the current formats
// (children OKATO … PostalCode, Region with the region's code, District …
// Street with Name and Type, Level1 … Apartment with Value and Type, Other,
// Note), in the order of the Location XML; a null node when the record has
// no address.
xml::Node LandRecordAddress(const xml::Node& landRecord)
{
    const xml::Node address = landRecord.selectSingleNode(QStringLiteral("address_location/address"));
    if (address.isNull())
        return {};
    xml::Document document;
    xml::Node out = document.createDocumentElement(QStringLiteral("Address"));
    const xml::Node fias = address.firstChildElement(u"address_fias");
    CopyParts(out, fias.firstChildElement(u"level_settlement"), kSettlementParts);
    CopyParts(out, fias.firstChildElement(u"detailed_level"), kDetailedParts);
    // An address without its structured form is told by its text alone.
    QString note = address.firstChildElement(u"note").text();
    if (note.isEmpty() && fias.isNull())
        note = address.firstChildElement(u"readable_address").text();
    if (!note.isEmpty())
        out.appendElement(QStringLiteral("Note")).setText(note);
    return out;
}

}  // namespace

bool LandRecordsFillAnyField(const DocumentDefinition& definition)
{
    for (const LandRecordField& field : kFields)
        if (InVersion(field, definition.SchemaVersionCode)
            && definition.НомерЗакладки(QString::fromUtf16(field.key)) >= 0)
            return true;
    return false;
}

void GatherLandRecordValues(FieldWrites& writes, const DocumentDefinition& definition,
                            const xml::Node& landRecord)
{
    if (landRecord.localName() != u"land_record")
        return;
    for (const LandRecordField& field : kFields) {
        const QString key = QString::fromUtf16(field.key);
        const int row = definition.НомерЗакладки(key);
        if (row < 0 || !InVersion(field, definition.SchemaVersionCode))
            continue;
        if (field.rule == LandRule::Address) {
            const xml::Node address = LandRecordAddress(landRecord);
            if (!address.isNull() && !address.childElements().empty())
                GatherParcelAddress(writes, definition, row, key, address, AddressNames::NoUnderscore, true);
            continue;
        }
        for (const char16_t* path : field.paths) {
            if (!path)
                break;
            const xml::Node found = landRecord.selectSingleNode(QString::fromUtf16(path));
            if (found.isNull())
                continue;
            const QString value =
                field.rule == LandRule::Text
                    ? found.text()
                    : GetDictionaryTextByCode(definition.Dictionaries, found.text(),
                                              definition.Fields[size_t(row)].Dictionary);
            if (!value.isEmpty()) {
                writes.set(row, value);
                break;
            }
        }
    }
}
