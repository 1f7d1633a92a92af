/*
 * Checks the dictionary helpers of the dialog fields, all working over one list of id, code, text
 * and flag rows. They turn a code into display text, read a code back from typed or displayed
 * text, and build the combo list, which has a search item at the top.
 */
#include <gtest/gtest.h>

#include "editor/commands/dialog_dictionary.h"

namespace {
// The flag defaults to empty, which makes a row unflagged.
DictionaryEntry Row(const char* id, const char* code, const char* text, const char* flag = "")
{
    return {QString::fromUtf8(id), QString::fromUtf8(code), QString::fromUtf8(text), QString::fromUtf8(flag)};
}

// Holds one flagged documents row, one flagged dKind row whose code is padded with spaces, one
// unflagged dKind row, and one row of another id.
const std::vector<DictionaryEntry> kRows = {
    Row("dAllDocuments05", "558101", "Паспорт", "1"),
    Row("dKind", " 01 ", "Земельный участок", "1"),
    Row("dKind", "02", "Здание"),
    Row("dOther", "03", "Сооружение"),
};
}  // namespace

TEST(DialogDictionary, DisplayText)
{
    struct Case { const char* code; const char* id; const char* out; };
    // Documents rows display as "text (code)", flagged rows as the stored, untrimmed code followed
    // by " - text", and unflagged rows as the text alone. Ids are matched after trimming. A code
    // that belongs to another id, or is unknown, gives an empty string.
    const Case cases[] = {
        {"558101", "dAllDocuments05", "Паспорт (558101)"},
        {" 01", " dKind ", " 01  - Земельный участок"},
        {"02", "dKind", "Здание"},
        {"03", "dKind", ""},
        {"99", "dKind", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetDictionaryDisplayText(kRows, QString::fromUtf8(c.code), QString::fromUtf8(c.id)),
                  QString::fromUtf8(c.out)) << c.code;
}

TEST(DialogDictionary, CodeFromTextAndText)
{
    struct Case { const char* text; const char* id; const char* code; };
    // Text is matched trimmed and without regard to case, and the stored code comes back
    // untrimmed. A bare code also finds its row. The search item, and text from another id, give
    // an empty code.
    const Case cases[] = {
        {"  земельный УЧАСТОК ", "dKind", " 01 "},
        {"02 - здание", "dKind", "02"},              // code-first form without the flag
        {"Сооружение (03)", "dOther", "03"},         // bracket form outside dAllDocuments
        {"01", "dKind", " 01 "},
        {"Найти...", "dKind", ""},
        {"Здание", "dOther", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetDictionaryCodeFromText(kRows, QString::fromUtf8(c.text), QString::fromUtf8(c.id)),
                  QString::fromUtf8(c.code)) << c.text;

    // Unlike the code lookup, this match is exact and case-sensitive, and it strips a "(code)"
    // suffix before comparing.
    EXPECT_EQ(FindDictionaryText(kRows, QStringLiteral("Здание"), QStringLiteral("dKind")), QStringLiteral("Здание"));
    EXPECT_EQ(FindDictionaryText(kRows, QStringLiteral("Паспорт (558101)"), QStringLiteral("dAllDocuments05")),
              QStringLiteral("Паспорт"));
    EXPECT_EQ(FindDictionaryText(kRows, QStringLiteral("здание"), QStringLiteral("dKind")), QString());
}

TEST(DialogDictionary, ComboItems)
{
    std::vector<DictionaryEntry> rows;
    for (int i = 0; i < 8; ++i)
        rows.push_back({QStringLiteral("dPlain"), QString::number(i), QStringLiteral("t%1").arg(i), QString()});
    // With 8 unflagged rows, the search item heads the 8 entries. After dropping to 7 rows, only
    // the 7 entries remain.
    QStringList items = DialogDictionaryComboItems(rows, QStringLiteral("dPlain"), QString());
    ASSERT_EQ(items.size(), 9);
    EXPECT_EQ(items.first(), QStringLiteral("Найти..."));
    rows.pop_back();
    EXPECT_EQ(DialogDictionaryComboItems(rows, QStringLiteral("dPlain"), QString()).size(), 7);

    std::vector<DictionaryEntry> flagged;
    for (int i = 0; i < 20; ++i)
        flagged.push_back({QStringLiteral("dF"), QString::number(i), QStringLiteral("t"), QStringLiteral("1")});
    // With the flag set, even 20 rows get no search item, and each entry reads "code - text".
    items = DialogDictionaryComboItems(flagged, QStringLiteral("dF"), QString());
    ASSERT_EQ(items.size(), 20);
    EXPECT_EQ(items.first(), QStringLiteral("0 - t"));

    // The prefix filters documents only, yet every row still counts for the search item.
    std::vector<DictionaryEntry> docs;
    for (int i = 0; i < 8; ++i)
        docs.push_back({QStringLiteral("dAllDocuments"), (i < 2 ? QStringLiteral("55") : QStringLiteral("33")) + QString::number(i),
                        QStringLiteral("d"), QString()});
    // Only codes 550 and 551 pass the "55" prefix. The search item still appears because all 8
    // rows are counted.
    items = DialogDictionaryComboItems(docs, QStringLiteral("dAllDocuments"), QStringLiteral("55"));
    EXPECT_EQ(items, QStringList({QStringLiteral("Найти..."), QStringLiteral("d (550)"), QStringLiteral("d (551)")}));
    // The prefix does not filter other dictionaries, so all 7 plain rows stay.
    EXPECT_EQ(DialogDictionaryComboItems(rows, QStringLiteral("dPlain"), QStringLiteral("5")).size(), 7);

    // An empty list gives no entries, not even the search item.
    EXPECT_TRUE(DialogDictionaryComboItems({}, QStringLiteral("dPlain"), QString()).isEmpty());
}
