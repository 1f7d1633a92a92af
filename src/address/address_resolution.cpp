/*
 * Fills the index, OKATO and KLADR boxes from the classifier. First the street row, or the row of
 * the deepest chosen level, gives the codes. Then a house row whose house list contains the key
 * built from the house, building and construction texts overrides them and sets the house code
 * part. The resolver compares the current code and house texts with those of its last run and
 * skips the queries when nothing changed. FindAddressByOkato goes the other way and rebuilds the
 * code parts and level names from an OKATO code.
 */
#include "address/address_resolution.h"

#include "address/house_matching.h"
#include "address/kladr_levels.h"

namespace {

// A house text takes part in the lookup when it holds at most one blank.
bool UsableHouseText(const QString& text)
{
    // For example, "12" and "12 а" qualify, but "12 а б" with two blanks does not.
    return !text.isEmpty() && text.count(QLatin1Char(' ')) <= 1;
}

}  // namespace

std::optional<ResolvedAddressCodes> AddressCodeResolver::resolve(KladrDatabase& db, KladrCodeParts& parts,
                                                                 const AddressResolutionInput& input)
{
    // The untrimmed texts are compared. m_houseTags is only updated when houseLookup is set, so in
    // compact modes the house texts are compared with whatever the last full lookup stored.
    const bool changed = parts.currentCode() != m_lastResolvedCode || input.house != m_houseTags[0] ||
                         input.building != m_houseTags[1] || input.construction != m_houseTags[2];
    if (!changed)
        return std::nullopt;

    ResolvedAddressCodes out;
    std::optional<KladrRow> found;
    // A street part of "0000" means no street is chosen, so the first row of the chosen object
    // stands in for it.
    if (parts.street != QStringLiteral("0000")) {
        if (const KladrDatabase::Rows rows = db.streetRows(parts))
            for (const KladrRow& row : *rows)
                if (LevelItemText(row) == input.streetText) {
                    found = row;
                    break;
                }
    } else if (const KladrDatabase::Rows rows = db.objectRows(parts); rows && !rows->isEmpty()) {
        found = rows->first();
    }
    if (found) {
        out.index = found->index;
        out.okato = found->okato;
        out.kladr = found->code;
    }

    // The house part is reset before the lookup, so the code stored below carries a house part
    // only when a house row matched.
    parts.house = QStringLiteral("0000");
    if (input.houseLookup) {
        m_houseTags[0] = input.house;
        m_houseTags[1] = input.building;
        m_houseTags[2] = input.construction;
        const QString h = input.house.trimmed();
        const QString b = input.building.trimmed();
        const QString c = input.construction.trimmed();
        if (UsableHouseText(h) || UsableHouseText(b) || UsableHouseText(c)) {
            const KladrDatabase::Rows rows = db.houseRows(parts);
            if (rows && !rows->isEmpty()) {
                const QString key = MakeHouseKey(h, b, c);
                for (const KladrRow& row : *rows) {
                    // Blanks are removed because the key built by MakeHouseKey has none, and the
                    // list's elements are compared whole.
                    const QString list = QString(row.name).remove(QLatin1Char(' '));
                    if (!HouseListContains(list, key))
                        continue;
                    out.index = row.index;
                    out.okato = row.okato;
                    out.kladr = row.code;
                    out.houseFound = true;
                    out.houseList = list;
                    // The house part is the row code's characters from position 15 on.
                    parts.house = row.code.mid(15);
                    break;
                }
            }
        }
    }
    // This is recorded after parts.house is set, so an identical next call compares equal and
    // returns std::nullopt.
    m_lastResolvedCode = parts.currentCode();
    return out;
}

std::optional<OkatoAddress> FindAddressByOkato(KladrDatabase& db, const QString& okato)
{
    const KladrDatabase::Rows rows = db.kladrByOkato(okato);
    if (!rows || rows->isEmpty() || rows->first().code.isEmpty())
        return std::nullopt;
    OkatoAddress a;
    a.kladr = rows->first().code;
    const QString& c = a.kladr;
    // The code is split at fixed positions: region 0-1, district 2-4, city 5-7, locality 8-10.
    a.parts.region = c.mid(0, 2);
    a.parts.district = c.mid(2, 3);
    a.parts.city = c.mid(5, 3);
    a.parts.locality = c.mid(8, 3);
    const auto nameOf = [&db](const QString& code) {
        const std::optional<KladrRow> row = db.kladrByCode(code);
        return row ? LevelItemText(*row) : QString();
    };
    const QString none = QStringLiteral("000");
    const KladrCodeParts& p = a.parts;
    // Each look-up code is padded to 13 characters: 2+11, 5+8, 8+5 and 11+2. A level whose part is
    // "000" is not looked up and keeps "".
    a.region = nameOf(p.region + QStringLiteral("00000000000"));
    if (p.district != none)
        a.district = nameOf(p.region + p.district + QStringLiteral("00000000"));
    if (p.city != none)
        a.city = nameOf(p.region + p.district + p.city + QStringLiteral("00000"));
    if (p.locality != none)
        a.locality = nameOf(p.region + p.district + p.city + p.locality + QStringLiteral("00"));
    return a;
}
