/*
 * Drives DocumentPickerModel through tab, field and document selection over four copy records,
 * with naming callbacks that build "Поле n" and "Вкладка n". Each select call refills the lists
 * that depend on it. The test then reads back the visible texts, the chosen record index and the
 * details text. It shows that a refill keeps a selection with the same text, and that an empty
 * record list yields no choice and a fixed message.
 */
#include <gtest/gtest.h>

#include <QStringList>

#include "dialogs/document_picker.h"

namespace {
// Field 5 lies on tabs 1 and 2, field 7 on tab 2 only.
const std::vector<CopyRecord> kRecords = {
    {"A", 5, 1, -1, "<a/>", {}, {}},
    {"B", 5, 2, -1, "<b/>", {}, {}},
    {"C", 7, 2, 3, "<c/>", {}, {}},
    {"B", 7, 2, 4, "<b2/>", {}, {}},
};

// Field and tab names are built from their numbers, so the expected texts below follow directly
// from the records.
DocumentPickerModel Model()
{
    return DocumentPickerModel(
        kRecords, [](int row) { return QStringLiteral("Поле %1").arg(row); },
        [](int tab) { return QStringLiteral("Вкладка %1").arg(tab); });
}

QStringList Texts(const std::vector<PickerEntry>& list)
{
    QStringList out;
    for (const PickerEntry& e : list)
        out << e.text;
    return out;
}
}  // namespace

TEST(DocumentPicker, FiltersAndDocuments)
{
    DocumentPickerModel m = Model();
    // "<Все>" leads each filter list, and each tab appears once although tab 2 holds three
    // records.
    EXPECT_EQ(Texts(m.tabs()), QStringList({"<Все>", "Вкладка 1", "Вкладка 2"}));
    // With all tabs shown, field 5 is listed once per tab it lies on (tabs 1 and 2) and field 7
    // once, giving three field entries after "<Все>".
    EXPECT_EQ(Texts(m.fields()), QStringList({"<Все>", "Поле 5", "Поле 5", "Поле 7"}));
    EXPECT_EQ(m.filters().size(), 3u);
    EXPECT_EQ(m.documents().size(), 4u);
    // Before any selection, the first record (index 0) is chosen, and its details name its tab and
    // field.
    EXPECT_EQ(m.chosenRecord(), 0);
    EXPECT_EQ(m.details(), QStringLiteral("Вкладка: Вкладка 1\r\n\r\nПоле: Поле 5"));

    // Tab 2: one entry per field; the field filter keeps "Поле 5".
    m.selectField(1);
    m.selectTab(2);
    EXPECT_EQ(Texts(m.fields()), QStringList({"<Все>", "Поле 5", "Поле 7"}));
    EXPECT_EQ(m.fieldIndex(), 1);
    EXPECT_EQ(Texts(m.documents()), QStringList({"B"}));

    m.selectField(2);
    // Field 7 on tab 2 matches records 2 ("C") and 3 ("B"), listed in record order.
    EXPECT_EQ(Texts(m.documents()), QStringList({"C", "B"}));
    m.selectDocument(1);
    // The second document is record 3. Its table row 4 turns the field label into "Таблица" and
    // adds a "Строка" line to the details.
    EXPECT_EQ(m.chosenRecord(), 3);
    EXPECT_EQ(m.details(), QStringLiteral("Вкладка: Вкладка 2\r\n\r\nТаблица: Поле 7\r\n\r\nСтрока: 4"));
    // The same filter again leaves the list and the choice alone.
    m.selectField(2);
    EXPECT_EQ(m.chosenRecord(), 3);
    // A refill keeps the texts: "Поле 7" stays, then the first "B" is chosen.
    m.selectTab(0);
    EXPECT_EQ(m.chosenRecord(), 3);
    m.selectField(0);
    // Dropping the field filter lists every record again, and the text "B" of the chosen document
    // now first matches record 1.
    EXPECT_EQ(m.chosenRecord(), 1);
}

TEST(DocumentPicker, TabSwitchesAndEmptyList)
{
    DocumentPickerModel m = Model();
    m.selectTab(1);
    // Tab 1 holds only field 5, so one field entry follows "<Все>".
    EXPECT_EQ(Texts(m.fields()), QStringList({"<Все>", "Поле 5"}));
    m.selectField(1);
    m.selectTab(2);
    m.selectTab(1);
    // Going to tab 2 and back keeps the "Поле 5" filter, so only record "A" remains on tab 1.
    EXPECT_EQ(m.documents().size(), 1u);

    const std::vector<CopyRecord> none;
    // An empty record list with empty naming callbacks gives no chosen record (-1) and a fixed
    // "not chosen" text.
    DocumentPickerModel empty(none, {}, {});
    EXPECT_EQ(empty.chosenRecord(), -1);
    EXPECT_EQ(empty.details(), QStringLiteral("Документ не выбран!"));
}
