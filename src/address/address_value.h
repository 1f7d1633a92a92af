#pragma once
#include <QString>
#include <QStringList>

#include <functional>

class DocumentDefinition;
namespace xml {
class Node;
}

// The address value: parts separated by apostrophes, in this order.
enum AddressPart {
    kPartKladr = 0,
    kPartOkato = 1,
    kPartPostalCode = 2,
    kPartRegion = 3,
    kPartDistrict = 4,
    kPartCity = 5,
    kPartLocality = 6,
    kPartStreet = 7,
    kPartLevel1 = 8,
    kPartLevel2 = 9,
    kPartApartment = 10,
    kPartLevel3 = 11,
    kPartUrbanDistrict = 12,
    kPartSovietVillage = 13,
    kPartNote = 14,
    kPartOther = 15,
    kPartSeventeenth = 16,
};
inline constexpr int kConvertedPartCount = 16;  // parts written by converters and importers
inline constexpr int kDialogPartCount = 17;     // parts written by the address dialog

// The Location element names (with prefix) of parts 0..15.
QString AddressPartElementName(int part);

// Splits an address value at every apostrophe (no escaping).
QStringList SplitAddressValue(const QString& value);

// True when the value is empty or holds nothing but apostrophes and blanks.
bool IsEmptyAddressValue(const QString& value);

// A part as it may be stored: an apostrophe would end the part and shift every
// later one, so it is replaced by a double quote.
QString StorableAddressPart(const QString& part);

// The Location XML template: a Location element that declares the adrInp2
// prefix and holds the 17 empty children in their order.
extern const QString kLocationXmlTemplate;
// The namespace declaration that stored Location XML texts leave out.
extern const QString kLocationNamespaceDeclaration;

// Region text of a dRegionsRF code ("" when there is none).
using RegionNameLookup = std::function<QString(const QString& code)>;
// Region names from the definition's current "dRegionsRF" rows. The
// definition must outlive the returned look-up.
RegionNameLookup DefinitionRegionNames(const DocumentDefinition& definition);

// The region text of an adrInp2:Region element: "99" gives "", a code, "!"
// and a text give the text, anything else is looked up as a code.
QString RegionFromElementText(const QString& text, const RegionNameLookup& regionName);

// Converts an address value into Location XML (toLocationXml) or Location XML
// into an address value of 16 parts. An empty address gives "" both ways.
QString ConvertAddressXml(const QString& text, bool toLocationXml, const RegionNameLookup& regionName = {});

// Location XML of an address element of an imported cadastral XML file: each
// element child becomes an adrInp2 element (older element names renamed), with
// its text or its attributes. Built through the XML library, so every text and
// attribute value is escaped.
QString AddressNodeToLocationXml(const xml::Node& address);

// Puts the adrInp2 namespace declaration back into a stored Location XML text
// (before its first ">") when the text uses the prefix without declaring it.
QString WithLocationNamespace(const QString& xml);
// Removes every occurrence of the declaration from serialised XML.
QString WithoutLocationNamespace(QString xml);
