/*
 * Feeds the address dialog's level lists from the classifier. ChooseLevelQuery compares the level
 * texts and the first stored code with the current code parts to decide whether a level needs a
 * refill. RunLevelQuery fetches the rows and LevelItemTable::store keeps their codes by list
 * position. ChosenCodePart later maps a chosen text back through that position to its slice of the
 * KLADR code, which SetLevelCodePart puts into the code parts.
 */
#include "address/kladr_levels.h"

QStringList FixedLevelPatterns(int level)
{
    switch (level) {
    case 7:
        // Each pattern is "_ " followed by a type word; levels outside 7..10 get an empty list.
        return {QStringLiteral("_ д"),  QStringLiteral("_ ГСК"),  QStringLiteral("_ казарма"), QStringLiteral("_ уч"),
                QStringLiteral("_ вл"), QStringLiteral("_ бокс"), QStringLiteral("_ в/ч"),     QStringLiteral("_ сооружение")};
    case 8:
        return {QStringLiteral("_ корп"),  QStringLiteral("_ д"),    QStringLiteral("_ уч"),
                QStringLiteral("_ вл"),    QStringLiteral("_ гараж"), QStringLiteral("_ бокс"),
                QStringLiteral("_ строение"), QStringLiteral("_ сооружение")};
    case 9:
        return {QStringLiteral("_ строен"), QStringLiteral("_ корп"), QStringLiteral("_ блок"), QStringLiteral("_ литера")};
    case 10:
        return {QStringLiteral("_ кв"), QStringLiteral("_ бокс"), QStringLiteral("_ к"), QStringLiteral("_ пом")};
    default:
        return {};
    }
}

QString LevelItemText(const KladrRow& row)
{
    return row.name + QLatin1Char(' ') + row.socr;
}

bool LevelItemTable::store(int level, const QList<KladrRow>& rows)
{
    if (level < 0 || level >= kListLevelCount)
        return false;
    QList<LevelItem>& items = m_items[static_cast<size_t>(level)];
    // Rows past kMaxItems are dropped: 40000 rows store 32001 items and return false.
    const qsizetype n = std::min<qsizetype>(rows.size(), kMaxItems);
    // The list only grows, so positions past n keep the items of an earlier, longer filling.
    if (items.size() < n)
        items.resize(n);
    for (qsizetype i = 0; i < n; ++i)
        items[i] = {rows[i].code, rows[i].index, rows[i].okato};
    return rows.size() <= kMaxItems;
}

LevelItem LevelItemTable::item(int level, int position) const
{
    if (level < 0 || level >= kListLevelCount || position < 0)
        return {};
    const QList<LevelItem>& items = m_items[static_cast<size_t>(level)];
    // Positions beyond what was stored give an empty item rather than failing.
    return position < items.size() ? items[position] : LevelItem{};
}

void LevelItemTable::clearCodesAndIndexes()
{
    // List sizes and OKATO codes stay; only the code and index are emptied.
    for (QList<LevelItem>& items : m_items)
        for (LevelItem& i : items) {
            i.code.clear();
            i.index.clear();
        }
}

LevelQuery ChooseLevelQuery(int level, const std::array<QString, kListLevelCount>& texts,
                            const KladrCodeParts& parts, const QString& firstCode)
{
    const auto filled = [&texts](int l) { return !texts[static_cast<size_t>(l)].isEmpty(); };
    switch (level) {
    case 1:
        // The district list is refilled only when the first stored code's region differs from the
        // current region part, so an empty first code refills unless the region part is empty too.
        return firstCode.left(2) != parts.region ? LevelQuery::Districts : LevelQuery::Nothing;
    case 2:
        if (!filled(1) && filled(0)) {
            const bool current = firstCode.left(2) == parts.region && parts.district != QStringLiteral("000");
            return current ? LevelQuery::Nothing : LevelQuery::CitiesOfRegion;
        }
        if (filled(1)) {
            const bool current = firstCode.left(2) == parts.region && firstCode.mid(2, 3) == parts.district;
            return current ? LevelQuery::Nothing : LevelQuery::CitiesOfDistrict;
        }
        return LevelQuery::Empty;
    case 5:
        // Localities and streets are queried whenever a parent is filled; the nearest filled
        // parent picks the query, so a filled city wins over a filled district.
        if (filled(2))
            return LevelQuery::LocalitiesOfCity;
        if (filled(1))
            return LevelQuery::LocalitiesOfDistrict;
        if (filled(0))
            return LevelQuery::LocalitiesOfRegion;
        return LevelQuery::Empty;
    case 6:
        if (filled(5))
            return LevelQuery::StreetsOfLocality;
        if (filled(2))
            return LevelQuery::StreetsOfCity;
        if (filled(1))
            return LevelQuery::StreetsOfDistrict;
        if (filled(0))
            return LevelQuery::StreetsOfRegion;
        return LevelQuery::Empty;
    default:
        return LevelQuery::Nothing;
    }
}

KladrDatabase::Rows RunLevelQuery(KladrDatabase& db, LevelQuery query, const KladrCodeParts& p)
{
    const QString none3 = QStringLiteral("000");
    switch (query) {
    case LevelQuery::Nothing:
    case LevelQuery::Empty:
        // This gives a present but empty result, unlike the std::nullopt of a failed query.
        return QList<KladrRow>();
    case LevelQuery::Districts:
        return db.districts(p.region);
    case LevelQuery::CitiesOfRegion:
        return db.citiesOfRegion(p.region);
    case LevelQuery::CitiesOfDistrict:
        return db.citiesOfDistrict(p.region, p.district);
    case LevelQuery::LocalitiesOfCity:
        return db.localities(p.region, p.district, p.city);
    case LevelQuery::LocalitiesOfDistrict:
        // Skipped parent levels are passed as "000", the empty value of their code part.
        return db.localities(p.region, p.district, none3);
    case LevelQuery::LocalitiesOfRegion:
        return db.localities(p.region, none3, none3);
    case LevelQuery::StreetsOfLocality:
        return db.streets(p.region, p.district, p.city, p.locality);
    case LevelQuery::StreetsOfCity:
        return db.streets(p.region, p.district, p.city, none3);
    case LevelQuery::StreetsOfDistrict:
        return db.streets(p.region, p.district, none3, none3);
    case LevelQuery::StreetsOfRegion:
        return db.streets(p.region, none3, none3, none3);
    }
    // Reached only for a value outside the enumerators.
    return std::nullopt;
}

namespace {
struct CodeCut {
    int from;
    int length;
    const char* empty;
};
// Where a level's part stands in a KLADR code, and its empty value.
const CodeCut* LevelCut(int level)
{
    // Indexed by level. Levels 3 and 4 carry from -1 because they have no code part. Region takes
    // characters 0-1, district 2-4, city 5-7, locality 8-10 and street 11-14.
    static const CodeCut kCuts[kListLevelCount] = {
        {0, 2, "00"}, {2, 3, "000"}, {5, 3, "000"}, {-1, 0, ""}, {-1, 0, ""}, {8, 3, "000"}, {11, 4, "0000"},
    };
    if (level < 0 || level >= kListLevelCount || kCuts[level].from < 0)
        return nullptr;
    return &kCuts[level];
}
}  // namespace

QString ChosenCodePart(int level, const QString& text, const QStringList& items, const LevelItemTable& table)
{
    const CodeCut* cut = LevelCut(level);
    if (!cut)
        return QString();
    if (!text.isEmpty()) {
        // The match is exact and case-sensitive; with duplicate texts the first one wins, and its
        // list position indexes the stored table.
        const qsizetype p = items.indexOf(text);
        // Example: the code "7700000012300" at level 5 gives characters 8..10, "123". When nothing
        // is stored at that position, the code and the returned part are both empty.
        if (p >= 0)
            return table.item(level, static_cast<int>(p)).code.mid(cut->from, cut->length);
    }
    // Empty or unmatched text yields the level's empty value, e.g. "000" for a city.
    return QString::fromLatin1(cut->empty);
}

void SetLevelCodePart(KladrCodeParts& parts, int level, const QString& value)
{
    // Levels 3, 4 and 7 upward have no code part and are ignored.
    switch (level) {
    case 0:
        parts.region = value;
        break;
    case 1:
        parts.district = value;
        break;
    case 2:
        parts.city = value;
        break;
    case 5:
        parts.locality = value;
        break;
    case 6:
        parts.street = value;
        break;
    default:
        break;
    }
}
