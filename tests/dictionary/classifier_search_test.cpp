/*
 * Tests the classifier search helpers. They list one dictionary's rows in table order, filter
 * entries by search words, and build a tree that hangs each entry under its nearest shown ancestor
 * code. They also sort by name or by numeric code, pick the combo index for a chosen entry, and
 * keep a search history file in Windows-1251. The history tests share one file in the program
 * folder, so each one first removes or overwrites it.
 */
#include <gtest/gtest.h>

#include "support/qt_printers.h"

#include <QFile>

#include "dictionary/classifier_search.h"
#include "platform/cp1251.h"
#include "platform/fso.h"

namespace {

std::vector<ClassifierEntry> Entries(std::initializer_list<std::pair<const char*, const char*>> list)
{
    std::vector<ClassifierEntry> out;
    for (const auto& [code, text] : list)
        out.push_back({QString::fromUtf8(code), QString::fromUtf8(text)});
    return out;
}

// Flattens a tree depth-first, one line per node, indented two spaces per level, each node's
// children right after it.
QStringList Outline(const std::vector<ClassifierNode>& nodes, int depth = 0)
{
    QStringList lines;
    for (const ClassifierNode& node : nodes) {
        lines << QString(depth * 2, QLatin1Char(' ')) + node.text;
        lines << Outline(node.children, depth + 1);
    }
    return lines;
}

QStringList Texts(const std::vector<ClassifierEntry>& entries)
{
    QStringList out;
    for (const ClassifierEntry& e : entries)
        out << e.text;
    return out;
}

// Code segments after "558" give the nesting: 558101010000 lies under 558101000000, which lies
// under 558100000000.
const auto kLand = Entries({
    {"558100000000", "Земли населённых пунктов"},
    {"558101000000", "Участки жилой застройки"},
    {"558101010000", "Земельные участки под домами"},
    {"558102000000", "Прочие"},
    {"558200000000", "Земли промышленности"},
});

}  // namespace

TEST(ClassifierSearch, DictionaryOrderKeepsTableOrderAndPrefix)
{
    const std::vector<DictionaryEntry> rows{
        {"dA", "01", "один", ""}, {"dB", "02", "чужой", ""}, {"dA", "1201", "два", ""}, {"dA", "03", "три", ""}};
    // The "dB" row is skipped, and "1201" stays between "01" and "03", so rows keep table order
    // rather than being sorted.
    EXPECT_EQ(DictionaryOrderList(rows, "dA", ""), Entries({{"01", "один"}, {"1201", "два"}, {"03", "три"}}));
    EXPECT_EQ(DictionaryOrderList(rows, "dA", "12"), Entries({{"1201", "два"}}));
    EXPECT_TRUE(DictionaryOrderList(rows, "dZ", "").empty());
}

TEST(ClassifierSearch, WordsMatchCodeAndTextInAnyOrderAndCase)
{
    struct Case {
        const char* search;
        QStringList shown;
    };
    // An entry is shown only when every word, in any order and case, occurs in its code or text.
    // So "зем участ" keeps one entry, while "558101" keeps both codes starting with it.
    const Case cases[] = {
        {"", Texts(kLand)},
        {"зем участ", {"Земельные участки под домами"}},
        {"  УЧАСТ   зем ", {"Земельные участки под домами"}},
        {"5582", {"Земли промышленности"}},
        {"558101", {"Участки жилой застройки", "Земельные участки под домами"}},
        {"населенных", {}},  // "е" and "ё" differ
        {"нет такого", {}},
    };
    for (const Case& c : cases) {
        const ClassifierTree tree = BuildClassifierTree(kLand, QString::fromUtf8(c.search), "dLand");
        EXPECT_EQ(Texts(tree.shown), c.shown) << c.search;
    }
}

TEST(ClassifierSearch, TreeHangsEntriesUnderNearestShownAncestor)
{
    // With no search every entry is shown, nested by its code.
    EXPECT_EQ(Outline(BuildClassifierTree(kLand, "", "dLand").roots),
              (QStringList{"558100000000 Земли населённых пунктов", "  558101000000 Участки жилой застройки",
                           "    558101010000 Земельные участки под домами", "  558102000000 Прочие",
                           "558200000000 Земли промышленности"}));

    // "558101000000" filtered out: its child hangs directly under "558100000000".
    const auto shown = Entries({{"558100000000", "a"}, {"558101010000", "c"}});
    // FindParentEntry gives the index of the nearest shown ancestor, or the entry's own index when
    // none is shown, as for the root at 0.
    EXPECT_EQ(FindParentEntry(shown, 1), 0);
    EXPECT_EQ(FindParentEntry(shown, 0), 0);

    // A parent listed after its child is found searching forwards.
    const auto later = Entries({{"558101010000", "c"}, {"558101000000", "b"}});
    EXPECT_EQ(FindParentEntry(later, 0), 1);
}

TEST(ClassifierSearch, TwoDigitCodesAndConstructionsAreFlat)
{
    const auto regions = Entries({{"01", "Адыгея"}, {"02", "Башкортостан"}, {"10", "Карелия"}, {"77", "Москва"}});
    // dRegionsRF codes stay on one flat level, with code and text on each line.
    EXPECT_EQ(Outline(BuildClassifierTree(regions, "", "dRegionsRF").roots),
              (QStringList{"01 Адыгея", "02 Башкортостан", "10 Карелия", "77 Москва"}));

    const auto constructions = Entries({{"100", "Мост"}, {"110", "Пролёт"}});
    // Under dConstructions "110" is not hung under "100", and lines show only the text.
    EXPECT_EQ(Outline(BuildClassifierTree(constructions, "", "dConstructions").roots), (QStringList{"Мост", "Пролёт"}));
}

TEST(ClassifierSearch, NameSortKeepsPrefixTextsInDictionaryOrder)
{
    auto entries = Entries({{"1", "дом жилой"}, {"2", "Белый"}, {"3", "дом"}, {"4", "ёж"}, {"5", "Яма"},
                            {"6", "abc"}, {"7", "1 этаж"}});
    // Digits come first, then Latin, then Cyrillic ignoring case, with "ёж" after "Яма".
    SortEntriesByName(entries);
    // "дом жилой" and "дом" compare equal on their common length: dictionary order stays.
    EXPECT_EQ(Texts(entries), (QStringList{"1 этаж", "abc", "Белый", "дом жилой", "дом", "Яма", "ёж"}));

    auto reversed = Entries({{"1", "дом"}, {"2", "дом жилой"}});
    SortEntriesByName(reversed);
    // The reversed input keeps "дом" first as well, so ties keep input order.
    EXPECT_EQ(Texts(reversed), (QStringList{"дом", "дом жилой"}));
}

TEST(ClassifierSearch, CodeSortIsNumericAndStable)
{
    auto entries = Entries({{"10", "a"}, {"9", "b"}, {"x", "c"}, {"010", "d"}, {"0", "e"}});
    SortEntriesByCode(entries);
    // Traced: "x" sorts before "0", then 9 and 10. "10" and "010" have the same value, so they
    // keep their input order.
    EXPECT_EQ(Texts(entries), (QStringList{"c", "e", "b", "a", "d"}));
}

TEST(ClassifierSearch, PickIndexFollowsTheDictionaryKind)
{
    struct Case {
        QStringList items;
        const char* chosen;
        const char* id;
        int index;
    };
    // For dAllDocuments05 the match is on the code in parentheses, so items without codes give -1.
    // dLand matches the text after the code and, of two "Земли" items, picks index 3. The
    // dConstructions choice carries no code.
    const Case cases[] = {
        {{"Найти...", "Паспорт (008001001000)", "Иное (008001099000)"}, "008001099000 Иное", "dAllDocuments05", 2},
        {{"Найти...", "Паспорт", "Иное"}, "008001099000 Иное", "dAllDocuments05", -1},
        {{"Найти...", "Земли", "Прочие", "Земли"}, "558100000000 Земли", "dLand", 3},
        {{"Найти...", "Мост"}, "Мост", "dConstructions", 1},
        {{"Найти...", "Земли"}, "558100000000 Леса", "dLand", -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ClassifierPickIndex(c.items, QString::fromUtf8(c.chosen), c.id), c.index) << c.chosen;
}

TEST(ClassifierSearch, HistoryIsCreatedAppendedOnceAndReadInWindows1251)
{
    const QString path = ClassifierHistoryPath();
    QFile::remove(path);  // the program folder is shared by every case of the program
    EXPECT_FALSE(TheFso().FileExists(path));
    // EnsureClassifierHistory creates an empty file, which loads as no entries.
    EnsureClassifierHistory();
    EXPECT_TRUE(TheFso().FileExists(path));
    EXPECT_TRUE(LoadClassifierHistory().isEmpty());

    // Appending trims the text. It refuses an exact repeat of a stored line but accepts one that
    // differs in case, and it refuses blank text. The result tells whether a line was written.
    EXPECT_TRUE(AppendClassifierHistory("  земли  "));
    EXPECT_FALSE(AppendClassifierHistory("земли"));
    EXPECT_TRUE(AppendClassifierHistory("Земли"));
    EXPECT_FALSE(AppendClassifierHistory("   "));
    EXPECT_EQ(LoadClassifierHistory(), (QStringList{"земли", "Земли"}));

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Lines are stored as Windows-1251 bytes, each ending in CR LF.
    EXPECT_EQ(file.readAll(), ToWindows1251(QStringLiteral("земли\r\nЗемли\r\n")));
}

TEST(ClassifierSearch, HistoryListingCleansLinesAndKeepsDoubles)
{
    QFile file(ClassifierHistoryPath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(ToWindows1251(QStringLiteral("дом\r\n\r\n  два   слова \r\n---\r\nдом\r\n")));
    file.close();
    // Loading drops empty lines and the "---" line, trims and collapses runs of spaces, and keeps
    // the repeated "дом".
    EXPECT_EQ(LoadClassifierHistory(), (QStringList{"дом", "два слова", "дом"}));
}
