/*
 * Converts between the address dialog's boxes and the two stored forms of an address, and holds
 * the dialog's small editing rules. On opening, ParseLocationXml turns Location XML into a part
 * list, or the caller supplies an address value's parts, and SpreadAddressParts puts them in the
 * boxes and splits the KLADR code. On OK, AcceptAddress builds the readable text and the
 * apostrophe-joined address value, and in modes 1 to 6 also the Location XML. Building the XML may
 * ask the user questions through MsgBox. Modes 2 and 4 are compact: street, house, apartment and
 * the free texts are left out.
 */
#include "address/address_dialog_logic.h"

#include "address/address_types.h"
#include "address/region_codes.h"
#include "address/texts.h"
#include "app/asker.h"
#include "app/utilities/text_helpers.h"
#include "platform/xml_document.h"
#include "platform/xml_node.h"

namespace {

// The boxes show this city with a final period, while the address value and the XML store it
// without. ParseLocationXml converts stored to shown. ReadableAddress and ComposeAddressValue
// convert back only at level 2, BuildLocationXml at any level.
const QString kCiolkovskyShown = QStringLiteral("Циолковский г.");
const QString kCiolkovskyStored = QStringLiteral("Циолковский г");

// Location XML elements of the levels 1 to 10.
const char* const kLevelElements[kLevelBoxCount] = {
    "", "District", "City", "UrbanDistrict", "SovietVillage", "Locality", "Street", "Level1", "Level2", "Level3",
    "Apartment"};

// Finds the first element of that name with the adrInp2 prefix anywhere in the document, or a null
// node when there is none.
xml::Node FindLocationElement(const xml::Document& doc, const char* name)
{
    return doc.selectSingleNode(QStringLiteral("//adrInp2:") + QLatin1String(name));
}

// Blanks only, as the boxes are trimmed.
QString TrimBlanks(const QString& text)
{
    // Unlike trimmed(), keeps tabs and line breaks at the ends: "  a\n " gives "a\n".
    qsizetype start = 0, end = text.size();
    while (start < end && text[start] == QLatin1Char(' '))
        ++start;
    while (end > start && text[end - 1] == QLatin1Char(' '))
        --end;
    return text.mid(start, end - start);
}

QString FreeTextPart(const QString& text)
{
    // A text of nothing but spaces and line breaks stores as "".
    return IsEmptyFreeText(text) ? QString() : StorableAddressPart(text).trimmed();
}

// Name of a level in the dialog's own default-type question.
QString DialogLevelName(int level, int mode)
{
    static const char* const kNames[kLevelBoxCount] = {
        "", "Район", "МО", "Городской район", "Сельсовет", "Населенный пункт", "Улица", "Дом", "Корпус", "Строение",
        "Квартира"};
    // Compact modes name no level past 5, and BuildLocationXml treats an empty name as a failure.
    if (level < 0 || level >= kLevelBoxCount || (IsCompactMode(mode) && level > 5))
        return QString();
    return QString::fromUtf8(kNames[level]);
}

}  // namespace

bool IsLocationMode(int mode)
{
    return mode >= 1 && mode <= 6;
}

bool IsCompactMode(int mode)
{
    return mode == 2 || mode == 4;
}

ParsedLocation ParseLocationXml(const QString& text, int mode, const RegionNameLookup& regionName)
{
    // Empty text, unparsable XML or a root other than Location give no parts and russianFederation
    // false, which SpreadAddressParts reads as all boxes empty.
    ParsedLocation parsed;
    const QString cleaned = CleanFieldText(text, true);
    if (cleaned.isEmpty())
        return parsed;
    xml::Document doc;
    if (!doc.loadXml(WithLocationNamespace(cleaned)))
        return parsed;
    const xml::Node root = doc.documentElement();
    if (root.isNull() || root.name() != QStringLiteral("Location"))
        return parsed;
    // The parts of an address value, with the OKTMO code as the 17th.
    for (int i = 0; i < kDialogPartCount; ++i) {
        const xml::Node e = i < kConvertedPartCount
                                ? doc.selectSingleNode(QStringLiteral("//") + AddressPartElementName(i))
                                : FindLocationElement(doc, "OKTMO");
        QString part;
        if (e.isNull()) {
        } else if (i == kPartRegion) {
            part = RegionFromElementText(e.text(), regionName);
        } else if (e.hasAttributes()) {
            for (const char* attribute : {"Name", "Value", "Type"}) {
                if (!e.hasAttribute(QLatin1String(attribute)))
                    continue;
                const QString value = e.attribute(QLatin1String(attribute));
                part = part.isEmpty() ? value : part + QLatin1Char(' ') + value;
            }
            if (part == kCiolkovskyStored)
                part = kCiolkovskyShown;
        } else {
            part = e.text();
        }
        parsed.parts.append(part.trimmed());
    }
    // The room number is one extra part after the usual count, where SpreadAddressParts looks for
    // it in mode 5.
    if (mode == 5) {
        const xml::Node room = FindLocationElement(doc, "NumberRoom");
        parsed.parts.append(room.isNull() ? QString() : room.text().trimmed());
    }
    parsed.russianFederation = !doc.selectSingleNode(QStringLiteral("//RussianFederation")).isNull();
    return parsed;
}

IncomingAddress SpreadAddressParts(const QStringList& parts, int mode)
{
    IncomingAddress in;
    // Indexes past the list give "", so a short or empty list leaves the remaining boxes blank.
    auto part = [&parts](int i) { return i < parts.size() ? parts[i].trimmed() : QString(); };
    AddressBoxes& b = in.boxes;
    const bool full = !IsCompactMode(mode);
    b.kladr = part(kPartKladr);
    b.okato = part(kPartOkato);
    b.index = part(kPartPostalCode);
    b.levels[0] = part(kPartRegion);
    b.levels[1] = part(kPartDistrict);
    b.levels[2] = part(kPartCity);
    b.levels[5] = part(kPartLocality);
    b.levels[3] = part(kPartUrbanDistrict);
    b.levels[4] = part(kPartSovietVillage);
    if (full) {
        b.levels[6] = part(kPartStreet);
        b.levels[7] = part(kPartLevel1);
        b.levels[8] = part(kPartLevel2);
        b.levels[10] = part(kPartApartment);
        b.levels[9] = part(kPartLevel3);
        if (mode != 6)
            b.note = part(kPartNote);
        b.other = part(kPartOther);
        // The seventeenth part fills the name box; in location modes with a full list it also
        // fills the OKTMO box below.
        b.nameCons = part(kPartSeventeenth);
    }
    if (IsLocationMode(mode) && parts.size() >= kDialogPartCount)
        b.oktmo = part(kPartSeventeenth);
    if (mode == 5)
        b.numberRoom = part(kDialogPartCount);

    // Fixed slices of the code: "12345678901234567" gives region "12", district "345", city "678",
    // locality "901" and street "2345". The house is taken only from a 20-character code, and
    // slices past the end come out "".
    const QString code = b.kladr;
    if (!code.isEmpty()) {
        KladrCodeParts& p = in.parts;
        p.region = code.mid(0, 2);
        p.district = code.mid(2, 3);
        p.city = code.mid(5, 3);
        p.locality = code.mid(8, 3);
        p.street = code.mid(11, 4);
        if (code.size() == 20)
            p.house = code.mid(15, 4);
        if (IsCompactMode(mode))
            p.street = QStringLiteral("0000");
    }
    return in;
}

bool IsEmptyFreeText(const QString& text)
{
    // Spaces are trimmed only at the ends, line breaks anywhere: " \r\n " is empty, while " a\r\n"
    // is not.
    QString t = TrimBlanks(text);
    t.remove(QLatin1Char('\r'));
    t.remove(QLatin1Char('\n'));
    return t.isEmpty();
}

// Levels are taken in index order, then the room, other, note and name texts, each followed by ",
// ". Levels "X" and "Y" give "X, Y, ". The country prefix is added only when something was
// written.
QString ReadableAddress(const AddressBoxes& boxes, bool countryShownAndTicked)
{
    QString full;
    for (int i = 0; i < kLevelBoxCount; ++i) {
        const QString& t = boxes.levels[i];
        if (t.trimmed().isEmpty())
            continue;
        full += (i == 2 && t == kCiolkovskyShown ? kCiolkovskyStored : t) + QStringLiteral(", ");
    }
    if (!boxes.numberRoom.trimmed().isEmpty())
        full += boxes.numberRoom + QStringLiteral(", ");
    for (const QString* t : {&boxes.other, &boxes.note, &boxes.nameCons})
        if (!IsEmptyFreeText(*t))
            full += *t + QStringLiteral(", ");
    if (!full.isEmpty() && countryShownAndTicked)
        full.prepend(AddressTexts::kCountryPrefix);
    return full;
}

QString ComposeAddressValue(const AddressBoxes& boxes, int mode)
{
    auto level = [&boxes](int i) {
        const QString t = boxes.levels[i];
        return StorableAddressPart(i == 2 && t == kCiolkovskyShown ? kCiolkovskyStored : t.trimmed());
    };
    // Seventeen parts in a fixed order, with the levels not in index order. Empty boxes still hold
    // their place, so an empty address is sixteen apostrophes.
    const QStringList parts = {
        StorableAddressPart(boxes.kladr.trimmed()),
        StorableAddressPart(boxes.okato.trimmed()),
        StorableAddressPart(boxes.index.trimmed()),
        level(0),
        level(1),
        level(2),
        level(5),
        level(6),
        level(7),
        level(8),
        level(10),
        level(9),
        level(3),
        level(4),
        FreeTextPart(boxes.note),
        FreeTextPart(boxes.other),
        FreeTextPart(IsLocationMode(mode) ? boxes.oktmo : boxes.nameCons),
    };
    return parts.join(QLatin1Char('\''));
}

QString BuildLocationXml(const AddressBoxes& boxes, int mode)
{
    const QString& error = AddressTexts::kError;
    auto clean = [](const QString& t) { return CleanFieldText(t, false); };

    // Three results: "" when every box is empty, AddressTexts::kError on a failure or a refused
    // question, otherwise the XML.
    bool empty = true;
    for (const QString* t : {&boxes.note, &boxes.other, &boxes.okato, &boxes.oktmo, &boxes.index, &boxes.kladr,
                             &boxes.numberRoom})
        empty = empty && clean(*t).isEmpty();
    for (const QString& t : boxes.levels)
        empty = empty && clean(t).isEmpty();
    if (empty)
        return QString();

    xml::Document doc;
    if (!doc.loadXml(kLocationXmlTemplate))
        return QString();

    const QString region = RegionCod2(clean(boxes.levels[0]));
    if (region == error)
        return error;
    if (xml::Node e = FindLocationElement(doc, "Region"))
        e.setText(region);

    // With no KLADR code the user must agree to go on. On Yes the template's KLADR element is left
    // as it is.
    const QString kladr = clean(boxes.kladr);
    if (kladr.isEmpty()) {
        if (MsgBox(AddressTexts::kKladrMissing, Msg::YesNo | Msg::Question) != Msg::Yes)
            return error;
    } else if (xml::Node e = FindLocationElement(doc, "KLADR")) {
        e.setText(kladr);
    }

    // The room number has no element in the template, so it is passed over.
    const std::pair<const char*, const QString*> plain[] = {{"Note", &boxes.note},       {"Other", &boxes.other},
                                                            {"OKATO", &boxes.okato},     {"OKTMO", &boxes.oktmo},
                                                            {"PostalCode", &boxes.index}};
    for (const auto& [name, box] : plain) {
        xml::Node e = FindLocationElement(doc, name);
        if (e.isNull())
            continue;
        const QString t = clean(*box);
        if (t.isEmpty())
            e.parent().removeChild(e);
        else
            e.setText(t);
    }

    // Level 0 is skipped because the region was written above. An empty level removes its element
    // from the template.
    for (int level = 1; level < kLevelBoxCount; ++level) {
        xml::Node e = FindLocationElement(doc, kLevelElements[level]);
        if (e.isNull())
            continue;
        QString t = clean(boxes.levels[level]);
        if (t.isEmpty()) {
            e.parent().removeChild(e);
            continue;
        }
        if (t == kCiolkovskyShown)
            t = kCiolkovskyStored;
        // A single word leads to a question about the default type, and Yes stores the word with
        // that type. Otherwise a last word matching the level's type table, ignoring case, becomes
        // the type in the table's spelling and is dropped. "A b" with the abbreviation "B" gives
        // Type "B" and Value "A". When nothing matches, every word stays and the default type is
        // used.
        if (e.hasAttribute(u"Value")) {
            QStringList words = t.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            const QString defaultType = DefaultTypeAbbrev(LocationTypes(), level);
            QString type = defaultType;
            if (words.size() == 1) {
                const QString name = DialogLevelName(level, mode);
                if (name.isEmpty())
                    return error;
                if (MsgBox(AddressTexts::kTypeMissing.arg(name, defaultType.toLower()), Msg::YesNo | Msg::Question) !=
                    Msg::Yes)
                    return error;
            } else {
                const QString last = words.last();
                for (const TypePair& pair : TypeTableLevel(LocationTypes(), level)) {
                    if (pair.abbrev.compare(last, Qt::CaseInsensitive) == 0) {
                        type = pair.abbrev;
                        words.removeLast();
                        break;
                    }
                }
                t = words.join(QLatin1Char(' ')).trimmed();
            }
            e.setAttribute(QStringLiteral("Type"), type);
            e.setAttribute(QStringLiteral("Value"), t);
            continue;
        }
        const QString normalized = NormalizeLocationElement(t, level);
        if (normalized == error)
            return error;
        // The last word of the normalised text becomes Type and the rest Name.
        QStringList words = normalized.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        const QString type = words.isEmpty() ? QString() : words.takeLast();
        e.setAttribute(QStringLiteral("Type"), type);
        e.setAttribute(QStringLiteral("Name"), words.join(QLatin1Char(' ')).trimmed());
    }

    const xml::Node root = doc.documentElement();
    // A Location with no child element left counts as an empty address.
    if (root.isNull() || !root.firstChildElement())
        return QString();
    return WithoutLocationNamespace(root.xml());
}

AcceptedAddress AcceptAddress(const AddressBoxes& boxes, int mode, bool okatoOnly, bool countryShownAndTicked)
{
    AcceptedAddress accepted;
    // In the OKATO-only reading, fullText stays empty.
    if (okatoOnly) {
        accepted.result = boxes.okato;
    } else {
        accepted.fullText = ReadableAddress(boxes, countryShownAndTicked);
        accepted.result = ComposeAddressValue(boxes, mode);
    }
    // value keeps the address value, or the OKATO text, before a location mode replaces result
    // with XML, so a refused question there leaves result as kError while value is set.
    accepted.value = accepted.result;
    if (IsLocationMode(mode))
        accepted.result = BuildLocationXml(boxes, mode);
    return accepted;
}

QString AddressDisplayText(const QString& fullText)
{
    // "a, b, " gives "a, b".
    QString t = fullText.trimmed();
    if (t.endsWith(QLatin1Char(',')))
        t.chop(1);
    return t;
}

QString ComposeOtherFill(const std::array<QString, kLevelBoxCount>& levels, bool typeFirst)
{
    QString a;
    for (int i = 0; i < kLevelBoxCount; ++i) {
        const QString& t = levels[i];
        // A level of only "-" counts as empty. Levels "A", "" and "B" give ", A, B" and then "A,
        // B".
        if (t.trimmed().isEmpty() || t.trimmed() == QStringLiteral("-"))
            continue;
        // Without typeFirst the level text goes in untrimmed. With it, the last word of the
        // normalised text is moved to the front.
        const QString piece =
            typeFirst ? MoveLastWordToFront(NormalizeAddressElement(t.trimmed(), i), false).trimmed() : t;
        a += QStringLiteral(", ") + piece;
    }
    if (a.startsWith(QLatin1Char(',')))
        a = a.mid(1).trimmed();
    return a;
}

std::optional<Completion> CompleteLevelText(const QString& text, const QStringList& items)
{
    if (text.isEmpty())
        return std::nullopt;
    const QString upper = text.toUpper();
    const qsizetype n = text.size();
    // The first item in list order whose start matches wins. "ка" against "Калуга" gives the item,
    // 2 and 4: where the completed tail starts and how long it is.
    for (const QString& item : items) {
        if (item.left(n).toUpper() == upper)
            return Completion{item, int(n), int(item.size() - n)};
    }
    return std::nullopt;
}

// Grows the selected completion tail one character to the left. Length 6 with 4 selected gives
// start 1 and length 5. A whole-text selection gives no result.
std::optional<TextSelection> BackspaceSelection(int textLength, int selectionLength)
{
    if (selectionLength == textLength)
        return std::nullopt;
    const int start = textLength - selectionLength - 1;
    if (start < 0)
        return std::nullopt;
    return TextSelection{start, selectionLength + 1};
}

int NextFocusAfterEnter(int level, int mode)
{
    // In compact modes locality (level 5) is the last level shown, so Enter there moves to the
    // OKATO box. In full modes the apartment (level 10) moves to the other-text box.
    if (IsCompactMode(mode))
        return level <= 4 ? level + 1 : kFocusOkato;
    return level <= 9 ? level + 1 : kFocusOther;
}
