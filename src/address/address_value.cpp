#include "address/address_value.h"

#include "address/xml_util.h"

#include <pugixml.hpp>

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
    static const char* const kNames[kConvertedPartCount] = {
        "KLADR", "OKATO",  "PostalCode", "Region",    "District",      "City",          "Locality", "Street",
        "Level1", "Level2", "Apartment", "Level3", "UrbanDistrict", "SovietVillage", "Note",     "Other",
    };
    if (part < 0 || part >= kConvertedPartCount)
        return QString();
    return QStringLiteral("adrInp2:") + QLatin1String(kNames[part]);
}

QStringList SplitAddressValue(const QString& value)
{
    return value.split(QLatin1Char('\''));
}

bool IsEmptyAddressValue(const QString& value)
{
    return QString(value).remove(QLatin1Char('\'')).trimmed().isEmpty();
}

QString StorableAddressPart(const QString& part)
{
    return QString(part).replace(QLatin1Char('\''), QLatin1Char('"'));
}

QString WithLocationNamespace(const QString& xml)
{
    if (!xml.contains(QStringLiteral("adrInp2")) || xml.contains(QStringLiteral("xmlns:adrInp2")))
        return xml;
    // The first element's start tag: skip declarations, instructions and comments.
    qsizetype start = 0;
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
    const qsizetype at = close > start && xml[close - 1] == QLatin1Char('/') ? close - 1 : close;
    QString result = xml;
    result.insert(at, kLocationNamespaceDeclaration);
    return result;
}

QString WithoutLocationNamespace(QString xml)
{
    return xml.remove(kLocationNamespaceDeclaration);
}

namespace {

QString ToLocationXml(const QString& value)
{
    pugi::xml_document doc;
    if (!XmlParse(doc, kLocationXmlTemplate))
        return QString();
    const QStringList parts = SplitAddressValue(value);
    for (int i = 0; i < kConvertedPartCount; ++i) {
        pugi::xml_node e = XmlFirstElement(doc, AddressPartElementName(i));
        if (!e)
            continue;
        if (i >= parts.size() || parts[i].isEmpty()) {
            e.parent().remove_child(e);
            continue;
        }
        const QString& part = parts[i];
        if (!e.first_attribute()) {
            XmlSetText(e, i == kPartRegion ? QStringLiteral("98!") + part : part);
            continue;
        }
        QString name = part;
        QString type;
        const qsizetype blank = part.lastIndexOf(QLatin1Char(' '));
        if (blank >= 0) {
            type = part.mid(blank).trimmed();
            name = part.left(blank).trimmed();
        }
        XmlSetAttributeIfPresent(e, "Value", name);
        XmlSetAttributeIfPresent(e, "Name", name);
        XmlSetAttributeIfPresent(e, "Type", type);
    }
    return WithoutLocationNamespace(XmlToString(doc.document_element()));
}

QString RegionFromElementText(const QString& text, const RegionNameLookup& regionName)
{
    if (text == QStringLiteral("99"))
        return QString();
    if (text.size() > 2 && text[2] == QLatin1Char('!'))
        return text.mid(3);
    return regionName ? regionName(text) : QString();
}

QString ToAddressValue(const QString& xml, const RegionNameLookup& regionName)
{
    pugi::xml_document doc;
    const bool parsed = XmlParse(doc, WithLocationNamespace(xml));
    QStringList parts;
    for (int i = 0; i < kConvertedPartCount; ++i) {
        QString part;
        const pugi::xml_node e = parsed ? XmlFirstElement(doc, AddressPartElementName(i)) : pugi::xml_node();
        if (e && !e.first_attribute()) {
            part = XmlInnerText(e);
            if (i == kPartRegion)
                part = RegionFromElementText(part, regionName);
        } else if (e) {
            if (const pugi::xml_attribute a = e.attribute("Value"))
                part = XmlAttributeText(a);
            if (const pugi::xml_attribute a = e.attribute("Name"))
                part = XmlAttributeText(a);
            if (const pugi::xml_attribute a = e.attribute("Type"))
                part = part.trimmed() + QLatin1Char(' ') + XmlAttributeText(a);
        }
        parts.append(StorableAddressPart(part));
    }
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
    for (const auto& [from, to] : kRenames)
        name.replace(QLatin1String(from), QLatin1String(to));
    return name;
}

}  // namespace

QString ConvertAddressXml(const QString& text, bool toLocationXml, const RegionNameLookup& regionName)
{
    if (IsEmptyAddressValue(text))
        return QString();
    return toLocationXml ? ToLocationXml(text) : ToAddressValue(text, regionName);
}

QString AddressNodeToLocationXml(const pugi::xml_node& address)
{
    pugi::xml_document doc;
    pugi::xml_node location = doc.append_child("Location");
    for (pugi::xml_node child = address.first_child(); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element)
            continue;
        const QString name = QStringLiteral("adrInp2:") + LocationLocalName(XmlLocalName(child.name()));
        pugi::xml_node out = location.append_child(name.toUtf8().constData());
        if (!child.first_attribute()) {
            XmlSetText(out, XmlInnerText(child));
            continue;
        }
        for (pugi::xml_attribute a = child.first_attribute(); a; a = a.next_attribute()) {
            const QString attrName = LocationLocalName(XmlLocalName(a.name()));
            out.append_attribute(attrName.toUtf8().constData()).set_value(a.value());
        }
    }
    return XmlToString(location);
}
