/*
 * Helpers shared by the importers. They turn a tab caption and field row into an element number,
 * test whether a section instance already holds data, look up dictionary text, and convert address
 * elements. An address element becomes (name, value) pairs, which then become either a
 * comma-joined readable string or the sixteen-part stored value. The kParts table drives both the
 * pair reading and the sixteen-part value, so its order is the order of the stored parts. The
 * remaining helpers rewrite parcel paths, read a row's value from a found element, and pair
 * address keys.
 */
#include "xmlimport/import_services.h"

#include <optional>

#include "address/address_value.h"
#include "app/utilities/number_helpers.h"
#include "definition/document_definition.h"
#include "xmlimport/import_target.h"

int InstanceFromCaption(const QString& caption)
{
    // A number below 1 or above kMaxInstances maps to 1, so a caption without a usable number
    // refers to the first instance.
    const double n = DigitsToNumber(caption);
    if (n < 1 || n > Elements::kMaxInstances)
        return 1;
    return int(n);
}

int ImportElement(int instance, int fieldRow)
{
    // Both ranges are checked before ElementNumber, so any out-of-range input gives -1.
    if (instance < 1 || instance > Elements::kMaxInstances || fieldRow < 0
        || fieldRow >= Elements::kRowsPerInstance)
        return -1;
    return ElementNumber(instance, fieldRow);
}

bool IsSectionFilled(ImportTarget& target, const QString& caption, const QString& sectionKey,
                     const QDateTime& now)
{
    const DocumentDefinition& def = target.definition();
    const int instance = InstanceFromCaption(caption);
    for (const FieldDefinition& row : def.Fields) {
        if (row.SectionKey != sectionKey)
            continue;
        // The element and kind come from the index that НомерЗакладки finds for the row's key, not
        // from the loop position; an index outside Fields is skipped.
        const int f = def.НомерЗакладки(row.FieldKey);
        if (f < 0 || f >= int(def.Fields.size()))
            continue;
        const QString& kind = def.Fields[size_t(f)].Kind;
        const int element = ImportElement(instance, f);
        if (kind == u"Надпись" || kind == u"Разделитель" || kind == u"ГалочкаДа" || kind == u"ГалочкаНет")
            continue;
        if (element < 0)
            return true;  // cannot be read: counts as filled
        const QString value = target.value(element);
        // A grid is judged only by isGridEmpty; its value is read but not used.
        if (kind == u"Таблица") {
            if (!target.isGridEmpty(element))
                return true;
        } else if (kind == u"Дата") {
            // A date control without a date holds nothing the user typed.
            if (!value.isEmpty() && value != now.date().toString(QStringLiteral("dd.MM.yyyy")))
                return true;
        } else if (kind == u"Время") {
            // Compared to the second: "10:15:30" counts as filled when the clock reads 10:15:31.
            if (!value.isEmpty() && value != now.time().toString(QStringLiteral("HH:mm:ss")))
                return true;
        } else if (!value.isEmpty()) {
            return true;
        }
    }
    // A section with no fields, or with all of them empty, is not filled.
    return false;
}

QString GetDictionaryTextByCode(const std::vector<DictionaryEntry>& rows, const QString& code,
                                const QString& dictionary)
{
    const QString name = dictionary.trimmed();
    const QString wanted = code.trimmed();
    for (const DictionaryEntry& row : rows) {
        // The first match wins, so later duplicate codes are never returned.
        if (row.DictionaryName.trimmed() == name && row.Code.trimmed() == wanted)
            return row.EntryText;
    }
    return {};
}

namespace {

// Text takes the element text; Region looks that text up as a code in dRegionsRF; NameType and
// ValueType join two attributes.
enum class PartRule { Text, Region, NameType, ValueType };

struct PartName {
    const char16_t* underscore;
    const char16_t* noUnderscore;
    PartRule rule;
};

// In the order of the sixteen-part address value.
const PartName kParts[kConvertedPartCount] = {
    {u"Code_KLADR", u"KLADR", PartRule::Text},
    {u"Code_OKATO", u"OKATO", PartRule::Text},
    {u"Postal_Code", u"PostalCode", PartRule::Text},
    {u"Region", u"Region", PartRule::Region},
    {u"District", u"District", PartRule::NameType},
    {u"City", u"City", PartRule::NameType},
    {u"Locality", u"Locality", PartRule::NameType},
    {u"Street", u"Street", PartRule::NameType},
    {u"Level1", u"Level1", PartRule::ValueType},
    {u"Level2", u"Level2", PartRule::ValueType},
    {u"Apartment", u"Apartment", PartRule::ValueType},
    {u"Level3", u"Level3", PartRule::ValueType},
    {u"Urban_District", u"UrbanDistrict", PartRule::NameType},
    {u"Soviet_Village", u"SovietVillage", PartRule::NameType},
    {u"Note", u"Note", PartRule::Text},
    {u"Other", u"Other", PartRule::Text},
};

bool NameMatches(const PartName& part, QStringView name, AddressNames names)
{
    // Names are compared exactly and case-sensitively against each form.
    const bool u = name == QStringView(part.underscore);
    const bool n = name == QStringView(part.noUnderscore);
    switch (names) {
    case AddressNames::Underscore: return u;
    case AddressNames::NoUnderscore: return n;
    case AddressNames::Both: return u || n;
    }
    return false;
}

QString PairedAttributes(const xml::Node& child, const char16_t* first)
{
    const QString a = QString::fromUtf16(first);
    const QString b = QStringLiteral("Type");
    // Both attributes are required. For example, Name="Ленина" with Type="ул" gives "Ленина ул",
    // and a missing Type gives "".
    if (!child.hasAttribute(a) || !child.hasAttribute(b))
        return {};
    return child.attribute(a) + u' ' + child.attribute(b);
}

}  // namespace

AddressPairs ReadAddressPairs(const xml::Node& address, AddressNames names,
                              const std::vector<DictionaryEntry>& dictionaries)
{
    AddressPairs pairs;
    // Every child adds one pair, matched or not, so the number of pairs always equals the number
    // of child elements.
    for (const xml::Node& child : address.childElements()) {
        // The local name is used, so a namespace prefix does not stop a match.
        const QString name = child.localName();
        QPair<QString, QString> pair;
        for (const PartName& part : kParts) {
            if (!NameMatches(part, name, names))
                continue;
            pair.first = name;
            switch (part.rule) {
            case PartRule::Text: pair.second = child.text(); break;
            case PartRule::Region:
                pair.second = GetDictionaryTextByCode(dictionaries, child.text(), QStringLiteral("dRegionsRF"));
                break;
            case PartRule::NameType: pair.second = PairedAttributes(child, u"Name"); break;
            case PartRule::ValueType: pair.second = PairedAttributes(child, u"Value"); break;
            }
            // Only the first matching part is used; parts such as Region have the same name in
            // both forms.
            break;
        }
        pairs.append(pair);
    }
    return pairs;
}

QString ReadableAddress(const AddressPairs& pairs)
{
    QStringList values;
    for (const auto& [name, value] : pairs) {
        // Codes are skipped in both naming forms.
        if (value.isEmpty() || name == u"Code_OKATO" || name == u"Code_KLADR" || name == u"OKATO"
            || name == u"KLADR")
            continue;
        values.append(value);
    }
    // Values are joined by a bare comma, with no space.
    return values.join(u',');
}

QString SixteenPartAddress(const AddressPairs& pairs, AddressNames names)
{
    QStringList parts;
    for (const PartName& part : kParts) {
        QString value;
        for (const auto& pair : pairs) {
            if (NameMatches(part, pair.first, names)) {
                value = pair.second;
                break;
            }
        }
        // A part with no pair contributes an empty value, so the result always has sixteen parts
        // and fifteen apostrophes.
        parts.append(StorableAddressPart(value));
    }
    return parts.join(u'\'');
}

QString OffspringPath(QString path)
{
    path.replace(QStringLiteral("Parcel"), QStringLiteral("OffspringParcel"));
    // For example, "Parcels/Parcel/Area" first becomes "OffspringParcels/OffspringParcel/Area",
    // then "Parcels/OffspringParcel/Area".
    path.replace(QStringLiteral("OffspringParcels"), QStringLiteral("Parcels"));
    return path;
}

std::optional<QString> ImportedValue(const xml::Node& found, const QString& path)
{
    if (found.isNull())
        return std::nullopt;
    // Only the first "@" counts; everything after it is the attribute name.
    const qsizetype at = path.indexOf(u'@');
    if (at < 0)
        return found.text();
    // By local name, as the search that found the element compares it.
    const QString name = path.mid(at + 1);
    for (const xml::Attribute& a : found.attributes()) {
        const qsizetype colon = a.name.indexOf(u':');
        if ((colon < 0 ? a.name : a.name.mid(colon + 1)) == name)
            return a.value;
    }
    return std::nullopt;
}

QString AddressPartnerKey(const QString& key)
{
    if (key == u"ИРМестоположОбъек")
        return QStringLiteral("ЗУАдресНовое");
    QString partner = key;
    // For example, "AddressXML" gives "Address"; a key without the suffix is returned unchanged.
    if (partner.endsWith(QLatin1String("XML")))
        partner.chop(3);
    return partner;
}
