// The sub-record fragment reader: a stored fragment (UTF-8 text) opened in
// an in-memory sub-record dialog whose rows cover every kind of field the
// reader treats (element and attribute paths, alternatives, dates, check
// boxes, dictionaries, nested sub-records, passwords) and tables of plain,
// attribute, date, dictionary and nested columns. Property: the fragment the
// dialog builds from what it read parses again, as it must when the
// sub-record is opened the next time.
//
// Input: the reader's copy flag and the declarant kinds; then the fragment.
#include "fuzz_support.h"
#include "subdocument/fake_sub_document.h"
#include "subdocument/fragment_builder.h"
#include "subdocument/fragment_reader.h"

namespace {

SubFieldRow Row(const char* key, const char* kind, const char* dictionary = "")
{
    SubFieldRow row = Field(QString::fromUtf8(key), QString::fromUtf8(kind));
    row.dictionary = QString::fromUtf8(dictionary);
    return row;
}

SubColumnRow Col(const char* table, const char* key, int kind = 0, const char* dictionary = "")
{
    SubColumnRow column = Column(QString::fromUtf8(table), QString::fromUtf8(key));
    column.kind = kind;
    column.dictionary = QString::fromUtf8(dictionary);
    return column;
}

// A dialog with every row kind; each table starts with one empty data row.
FakeSubDocument Dialog()
{
    FakeSubDocument f;
    for (const SubFieldRow& row :
         {Row("S/A/B", "Текст"), Row("S/A/@Kind", "Текст"), Row("S/D", "ТекстДата"), Row("S/Day", "Дата"),
          Row("S/Flag", "ГалочкаДа"), Row("S/Off", "ГалочкаНет"), Row("S/Code", "Комбо", "dKinds"),
          Row("S/P", "Пароль"), Row("S/X&S/Y", "Текст"), Row("Input_Data/Documents/S/Doc", "Текст"),
          Row("S/Holder/Place", "Исправить", "Адрес"), Row("S/MapPlan/Scale", "Текст"), Row("NotXML_Own", "Текст")})
        f.addField(row);
    const int items = f.addField(Row("S/T", "Таблица"));
    const int declarants = f.addField(Row("S/Declarants", "Таблица"));
    const int addresses = f.addField(Row("S/Addresses", "Таблица"));
    f.columns = {Col("S/T", "S/T/R/@Name"), Col("S/T", "S/T/R/D", 30), Col("S/T", "S/T/R/Code", 0, "dKinds"),
                 Col("S/T", "S/T/R/A&S/T/R/B"),
                 Col("S/Declarants", "NotXML_S/Declarants/Declarant/XMLText", 20),
                 Col("S/Declarants", "S/Declarants/Declarant", 0, "NotXML_S/Declarants/Declarant/XMLText"),
                 Col("S/Addresses", "S/Addresses/Address/Text"),
                 Col("S/Addresses", "S/Addresses/Address/Note"),
                 Col("S/Addresses", "S/Addresses/Address", 0, "NotXML_XMLTextAddr")};
    f.setGrid(items, 5, {{}});
    f.setGrid(declarants, 3, {{}});
    f.setGrid(addresses, 4, {{}});
    f.dictionary.emplace_back(QStringLiteral("dKinds"), QStringLiteral("01"), QStringLiteral("Первый"));
    f.dictionary.emplace_back(QStringLiteral("dKinds"), QStringLiteral("02"), QStringLiteral("Второй"));
    return f;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::Input input(data, size);
    const uint8_t flags = input.byte();
    const QString text = input.restUtf8();
    (void)DeclarantKindOfFragment(text, flags & 2);
    xml::Document doc;
    if (!ParseStoredFragment(text, doc))
        return 0;
    FakeSubDocument dialog = Dialog();
    ReadSubDocumentFields(dialog, doc, flags & 1);

    const BuiltFragment built = BuildSubDocumentFragment(dialog, DeclarantFilter{}, true);
    const QString stored = built.storedText();
    xml::Document again;
    if (!stored.isEmpty() && !ParseStoredFragment(stored, again))
        fuzz::Fail("the fragment built from what was read does not parse", stored);
    return 0;
}
