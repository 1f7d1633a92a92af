/*
 * Converts between the apostrophe-separated address value and Location XML with the adrInp2
 * prefix. Going to XML fills a fixed template: each of the 16 named parts goes into its element's
 * text or Name/Value/Type attributes, and the elements of empty parts are removed. Going back
 * restores the namespace declaration so the parser accepts the prefix, reads the first element of
 * each name, and joins 16 storable parts. Stored XML never carries the declaration. Cadastral
 * address nodes are copied child by child into Location XML with older element names renamed.
 */
#include "address/address_value.h"

#include "address/texts.h"
#include "definition/document_definition.h"

#include "platform/xml_document.h"

// This is the exact text inserted by WithLocationNamespace and removed by
// WithoutLocationNamespace, so both must stay identical.
const QString kLocationNamespaceDeclaration = QStringLiteral(" xmlns:adrInp2=\"adrInp2\"");

const QString kLocationXmlTemplate = QStringLiteral(
    "<Location xmlns:adrInp2=\"adrInp2\">"
    "<adrInp2:OKATO/><adrInp2:KLADR/><adrInp2:OKTMO/><adrInp2:PostalCode/><adrInp2:Region/>"
    "<adrInp2:District Name=\"\" Type=\"\"/><adrInp2:City Name=\"\" Type=\"\"/>"
    "<adrInp2:UrbanDistrict Name=\"\" Type=\"\"/><adrInp2:SovietVillage Name=\"\" Type=\"\"/>"
    "<adrInp2:Locality Name=\"\" Type=\"\"/><adrInp2:Street Name=\"\" Type=\"\"/>"
    "<adrInp2:Level1 Type=\"д\" Value=\"\"/><adrInp2:Level2 Type=\"корп\" Value=\"\"/>"
    "<adrInp2:Level3 Type=\"строен\" Value=\"\"/><adrInp2:Apartment Type=\"кв\" Value=\"\"/>"
    "<adrInp2:Other/><adrInp2:Note/></Location>");

QString AddressPartElementName(int part)
{
    // The array order follows the AddressPart numbering, which is why Apartment (10) precedes
    // Level3 (11).
    static const char* const kNames[kConvertedPartCount] = {
        "KLADR", "OKATO",  "PostalCode", "Region",    "District",      "City",          "Locality", "Street",
        "Level1", "Level2", "Apartment", "Level3", "UrbanDistrict", "SovietVillage", "Note",     "Other",
    };
    if (part < 0 || part >= kConvertedPartCount)
        return QString();
    return QStringLiteral("adrInp2:") + QLatin1String(kNames[part]);
}

RegionNameLookup DefinitionRegionNames(const DocumentDefinition& definition)
{
    // The lambda captures the definition by reference, so it must not be called after the
    // definition is gone.
    return [&definition](const QString& code) {
        return definition.НайтиВКлассификатореТекст(code, AddressTexts::kRegionDictionary);
    };
}

QStringList SplitAddressValue(const QString& value)
{
    return value.split(QLatin1Char('\''));
}

bool IsEmptyAddressValue(const QString& value)
{
    // For example, "'' ' " counts as empty.
    return QString(value).remove(QLatin1Char('\'')).trimmed().isEmpty();
}

QString StorableAddressPart(const QString& part)
{
    return QString(part).replace(QLatin1Char('\''), QLatin1Char('"'));
}

QString WithLocationNamespace(const QString& xml)
{
    // The text is left alone when it has no prefix to declare or already declares it.
    if (!xml.contains(QStringLiteral("adrInp2")) || xml.contains(QStringLiteral("xmlns:adrInp2")))
        return xml;
    // The first element's start tag: skip declarations, instructions and comments.
    qsizetype start = 0;
    // Only a "<" followed by a letter opens an element, which skips "<?xml", "<!--" and
    // "<!DOCTYPE". When no "<" remains, start becomes -1.
    while ((start = xml.indexOf(QLatin1Char('<'), start)) >= 0) {
        if (start + 1 < xml.size() && xml[start + 1].isLetter())
            break;
        ++start;
    }
    if (start < 0)
        return xml;
    const qsizetype close = xml.indexOf(QLatin1Char('>'), start);
    if (close < 0)
        return xml;
    // For a self-closing "<Location/>" the declaration goes before the "/", not between "/" and
    // ">".
    const qsizetype at = close > start && xml[close - 1] == QLatin1Char('/') ? close - 1 : close;
    QString result = xml;
    result.insert(at, kLocationNamespaceDeclaration);
    return result;
}

QString WithoutLocationNamespace(QString xml)
{
    return xml.remove(kLocationNamespaceDeclaration);
}

QString RegionFromElementText(const QString& text, const RegionNameLookup& regionName)
{
    if (text == QStringLiteral("99"))
        return QString();
    // Text written by ToLocationXml, "98!" followed by the name, comes back as the name without a
    // lookup. A text of 2 or fewer characters never takes this branch.
    if (text.size() > 2 && text[2] == QLatin1Char('!'))
        return text.mid(3);
    return regionName ? regionName(text) : QString();
}

namespace {

// The first element of the name anywhere below the document, in document order.
xml::Node FirstElement(const xml::Document& doc, int part)
{
    // The "//" axis finds the element at any depth, and only the first match counts.
    return doc.selectSingleNode(QStringLiteral("//") + AddressPartElementName(part));
}

QString ToLocationXml(const QString& value)
{
    xml::Document doc;
    if (!doc.loadXml(kLocationXmlTemplate))
        return QString();
    const QStringList parts = SplitAddressValue(value);
    for (int i = 0; i < kConvertedPartCount; ++i) {
        xml::Node e = FirstElement(doc, i);
        if (e.isNull())
            continue;
        // Parts that are missing or empty remove their element. Template elements outside the 16
        // named parts are never visited and stay in the output.
        if (i >= parts.size() || parts[i].isEmpty()) {
            e.parent().removeChild(e);
            continue;
        }
        const QString& part = parts[i];
        // Elements with no attributes take the part as text. The region is prefixed with "98!" so
        // that reading it back returns the text itself.
        if (!e.hasAttributes()) {
            e.setText(i == kPartRegion ? QStringLiteral("98!") + part : part);
            continue;
        }
        QString name = part;
        QString type;
        // The last blank splits name from type: "Советская ул" gives Name "Советская" and Type
        // "ул". Without a blank, the type is "" and the whole part is the name.
        const qsizetype blank = part.lastIndexOf(QLatin1Char(' '));
        if (blank >= 0) {
            type = part.mid(blank).trimmed();
            name = part.left(blank).trimmed();
        }
        // Only attributes the template element already has are written, so Level elements get
        // Value and Type, and District gets Name and Type.
        for (const auto& [attribute, text] : {std::pair{"Value", name}, {"Name", name}, {"Type", type}})
            if (e.hasAttribute(QLatin1String(attribute)))
                e.setAttribute(QLatin1String(attribute), text);
    }
    return WithoutLocationNamespace(doc.documentElement().xml());
}


QString ToAddressValue(const QString& text, const RegionNameLookup& regionName)
{
    xml::Document doc;
    // If parsing fails, every part stays empty and the result is 15 apostrophes.
    const bool parsed = doc.loadXml(WithLocationNamespace(text));
    QStringList parts;
    for (int i = 0; i < kConvertedPartCount; ++i) {
        QString part;
        const xml::Node e = parsed ? FirstElement(doc, i) : xml::Node();
        if (!e.isNull() && !e.hasAttributes()) {
            part = e.text();
            if (i == kPartRegion)
                part = RegionFromElementText(part, regionName);
        } else if (!e.isNull()) {
            // Name overrides Value when both exist. A present Type is then appended after one
            // blank, e.g. "Советская" and "ул" give "Советская ул", and an empty Type leaves a
            // trailing blank.
            if (e.hasAttribute(u"Value"))
                part = e.attribute(u"Value");
            if (e.hasAttribute(u"Name"))
                part = e.attribute(u"Name");
            if (e.hasAttribute(u"Type"))
                part = part.trimmed() + QLatin1Char(' ') + e.attribute(u"Type");
        }
        parts.append(StorableAddressPart(part));
    }
    // The result always has 16 parts, one fewer than the dialog writes.
    return parts.join(QLatin1Char('\''));
}

// Element names of the older cadastral formats and their Location names.
QString LocationLocalName(QString name)
{
    static const std::pair<const char*, const char*> kRenames[] = {
        {"Code_OKATO", "OKATO"},
        {"Code_KLADR", "KLADR"},
        {"Postal_Code", "PostalCode"},
        {"Urban_District", "UrbanDistrict"},
        {"Soviet_Village", "SovietVillage"},
    };
    // These are plain substring replacements, applied to the whole name one rule after another.
    for (const auto& [from, to] : kRenames)
        name.replace(QLatin1String(from), QLatin1String(to));
    return name;
}

// The name after its prefix.
QString LocalName(const QString& name)
{
    // Without a colon, indexOf gives -1, so mid(0) returns the whole name.
    return name.mid(name.indexOf(QLatin1Char(':')) + 1);
}

}  // namespace

QString ConvertAddressXml(const QString& text, bool toLocationXml, const RegionNameLookup& regionName)
{
    // This check runs before either conversion, so an empty value gives "" without parsing.
    if (IsEmptyAddressValue(text))
        return QString();
    return toLocationXml ? ToLocationXml(text) : ToAddressValue(text, regionName);
}

QString AddressNodeToLocationXml(const xml::Node& address)
{
    xml::Document doc;
    xml::Node location = doc.createDocumentElement(QStringLiteral("Location"));
    for (const xml::Node& child : address.childElements()) {
        // The element name is the child's local name after renaming, re-prefixed with adrInp2.
        xml::Node out = location.appendElement(QStringLiteral("adrInp2:") + LocationLocalName(child.localName()));
        if (!child.hasAttributes()) {
            out.setText(child.text());
            continue;
        }
        for (const xml::Attribute& a : child.attributes())
            out.setAttribute(LocationLocalName(LocalName(a.name)), a.value);
    }
    return WithoutLocationNamespace(location.xml());
}
