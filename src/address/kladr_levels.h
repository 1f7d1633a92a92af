#pragma once
#include "address/kladr_database.h"

#include <QStringList>

#include <array>

// The level lists of the address dialog that the classifier feeds: 0 region,
// 1 district, 2 city, 5 locality, 6 street. Levels 3 and 4 are free text,
// 7 to 10 have fixed patterns.

inline constexpr int kListLevelCount = 7;  // levels 0..6 may hold list items

// Fixed patterns of the house, building, construction and flat levels (7..10).
QStringList FixedLevelPatterns(int level);

// The text of a list item: Name, a blank and socr.
QString LevelItemText(const KladrRow& row);

// The codes stored beside every list item, per level and list position.
// Refilling a level overwrites the positions it fills and keeps the others,
// so position 0 always holds the first item of the last filling with items.
struct LevelItem {
    QString code;
    QString index;
    QString okato;
};
class LevelItemTable {
public:
    static constexpr int kMaxItems = 32001;  // positions 0..32000

    // Stores the rows of a filling from position 0; returns false when there
    // were more rows than positions (the first kMaxItems are stored).
    bool store(int level, const QList<KladrRow>& rows);
    // The item at (level, position); empty texts outside what was stored.
    LevelItem item(int level, int position) const;
    // Clears the codes and indexes of every entry (the OKATO codes stay).
    void clearCodesAndIndexes();

private:
    std::array<QList<LevelItem>, kListLevelCount> m_items;
};

// What a level shows when it gets the focus with a changed list key.
enum class LevelQuery {
    Nothing,  // no list for this level, or its list is still current
    Empty,    // the list is emptied (no parent text at all)
    Districts,
    CitiesOfRegion,
    CitiesOfDistrict,
    LocalitiesOfCity,
    LocalitiesOfDistrict,
    LocalitiesOfRegion,
    StreetsOfLocality,
    StreetsOfCity,
    StreetsOfDistrict,
    StreetsOfRegion,
};

// Chooses the query of a level from the texts of levels 0..6, the current
// code parts and the code of the first item of the level's last filling.
LevelQuery ChooseLevelQuery(int level, const std::array<QString, kListLevelCount>& texts,
                            const KladrCodeParts& parts, const QString& firstCode);

// Runs a level query; Empty and Nothing give an empty list, a failed query
// std::nullopt.
KladrDatabase::Rows RunLevelQuery(KladrDatabase& db, LevelQuery query, const KladrCodeParts& parts);

// The code part a level's text stands for (the choice check): the part of the
// stored code of the first list item equal to the text (letter case counts),
// or the level's empty value. Levels without a code part give "".
QString ChosenCodePart(int level, const QString& text, const QStringList& items, const LevelItemTable& table);

// Sets the code part of a level (0, 1, 2, 5, 6) in `parts`.
void SetLevelCodePart(KladrCodeParts& parts, int level, const QString& value);
