/*
 * Checks how dictionary rows become classifier combo texts: ClassifierComboItems keeps one
 * dictionary's rows under a code prefix and formats each, and FillClassifierCombo fills a combo
 * with that list, replacing what it held.
 */
#include <QComboBox>

#include <gtest/gtest.h>

#include "dictionary/classifier_combo.h"

namespace {
struct Dict {
    std::vector<DictionaryEntry> entries;
    void add(const QString& n, const QString& c, const QString& t, const QString& s = {})
    {
        entries.push_back(DictionaryEntry{n, c, t, s});
    }
    const std::vector<DictionaryEntry>& rows() const { return entries; }
};
}  // namespace

TEST(ClassifierCombo, ItemsAndTheSearchItem)
{
    Dict d;
    for (int i = 0; i < 8; ++i)
        d.add("dLong", QStringLiteral("1%1").arg(i), QStringLiteral("t%1").arg(i));
    d.add("dShort", "01", "one");
    d.add("dShort", "02", "two", "1");
    d.add("dAllDocuments05", "558", "Паспорт");
    d.add("dWall", "1234567890123", "wall", "1");
    // Eight dLong rows give nine items, because the search item is put in front of them.
    EXPECT_EQ(ClassifierComboItems(d.rows(), "dLong", "").size(), 9);
    EXPECT_EQ(ClassifierComboItems(d.rows(), "dLong", "").first(), QStringLiteral("Найти..."));
    // With the prefix "13" only one row remains, and no search item is added.
    EXPECT_EQ(ClassifierComboItems(d.rows(), "dLong", "13"), QStringList{"t3"});
    // An empty fourth field shows the text alone; "1" shows "code - text".
    EXPECT_EQ(ClassifierComboItems(d.rows(), "dShort", ""), (QStringList{"one", "02 - two"}));
    EXPECT_EQ(ClassifierComboItems(d.rows(), "dAllDocuments05", ""), QStringList{"Паспорт (558)"});
    // The thirteen-character code keeps only its last twelve characters in the item.
    EXPECT_EQ(ClassifierComboItems(d.rows(), "dWall", ""), QStringList{"234567890123 - wall"});
    EXPECT_TRUE(ClassifierComboItems(Dict{}.rows(), "dLong", "").isEmpty());

    QComboBox combo;
    combo.addItem("old");
    FillClassifierCombo(&combo, d.rows(), "dShort", "");
    // The "old" item is gone: the combo holds just the two dShort texts.
    EXPECT_EQ(combo.count(), 2);
    EXPECT_EQ(combo.itemText(1), QStringLiteral("02 - two"));
}
