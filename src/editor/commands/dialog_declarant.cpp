/*
 * Maps declarant menu items to kinds, button images and captions, turns a location XML into the
 * apostrophe-joined address value, and tests text for non-digits. LocationXmlToAddressValue cleans
 * and parses the text, requires a "Location" root, and reads each of the 16 named elements through
 * LocationPart. A missing element still yields an empty part, so every part keeps its position in
 * the joined value.
 */
#include "editor/commands/dialog_declarant.h"

#include <QStringList>

#include "app/utilities/text_helpers.h"
#include "editor/commands/texts.h"
#include "platform/xml_document.h"

namespace {
constexpr int kFirstDeclarantImage = 44;

// The source elements of the address parts, in the order of the parts.
const char* const kAddressElements[16] = {
    "Code_KLADR", "Code_OKATO", "Postal_Code", "Region",         "District",       "City",  "Locality", "Street",
    "Level1",     "Level2",     "Apartment",   "Level3",         "Urban_District", "Soviet_Village", "Note", "Other"};

QString LocationPart(const xml::Document& doc, const QString& name, const RegionNameLookup& regionName)
{
    // The "//" path takes the first element of that name at any depth below the root.
    const xml::Node e = doc.selectSingleNode(QStringLiteral("//") + name);
    if (e.isNull())
        return {};
    QString part;
    if (name == QLatin1String("Region")) {
        // The region code becomes a name only through the lookup; with no lookup the region part
        // is empty.
        part = regionName ? regionName(e.text()) : QString();
    } else if (e.hasAttributes()) {
        // A named element: its name or value, then its type word.
        for (const char* attr : {"Name", "Value", "Type"}) {
            if (!e.hasAttribute(QLatin1String(attr)))
                continue;
            if (!part.isEmpty())
                part += QLatin1Char(' ');
            part += e.attribute(QLatin1String(attr));
        }
    } else {
        part = e.text();
    }
    return part.trimmed();
}
}  // namespace

// Items outside 1..3, negatives and 4 included, map to 0. This keeps DeclarantButtonImage within
// 44..47 and the caption index within 0..3.
int DeclarantKindOfItem(int item) { return item >= 1 && item <= 3 ? item : 0; }

int DeclarantButtonImage(int kind) { return kFirstDeclarantImage + DeclarantKindOfItem(kind); }

QString DeclarantKindCaption(int kind) { return CommandTexts::kDeclarantKinds[size_t(DeclarantKindOfItem(kind))]; }

QString LocationXmlToAddressValue(const QString& text, const RegionNameLookup& regionName)
{
    const QString clean = CleanFieldText(text, true);
    if (clean.isEmpty())
        return {};
    xml::Document doc;
    if (!doc.loadXml(clean) || doc.documentElement().name() != QLatin1String("Location"))
        return {};
    QStringList parts;
    for (const char* name : kAddressElements)
        parts << LocationPart(doc, QLatin1String(name), regionName);
    return parts.join(QLatin1Char('\''));
}

bool HasNonDigit(const QString& text)
{
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return true;
    }
    return false;
}
