/*
 * Tests ValidateSubDocumentField one element at a time, reading its findings back from the global
 * ProtocolText. Validate restarts the protocol, clears its text, validates the element and keeps
 * only error and warning lines, so findings are numbered from 1 in each run. The table-driven test
 * covers single-field rules. Further tests cover the representative and second-instance rules,
 * grid rules, foreign-organisation columns and the plain format helpers.
 */
#include <gtest/gtest.h>

#include <functional>

#include "fake_sub_document.h"
#include "subdocument/field_validation.h"
#include "xmlexport/protocol.h"

namespace {

// Splits the text on CRLF and keeps only lines starting with the error or warning prefix, dropping
// headers and totals.
QStringList Findings() {
    QStringList out;
    for (const QString& line : ProtocolText.split(QStringLiteral("\r\n")))
        if (line.startsWith(QStringLiteral("Ошибка: ")) || line.startsWith(QStringLiteral("Предупреждение: ")))
            out << line;
    return out;
}

// The context defaults to a value-initialised ValidationContext; callers pass one only when a rule
// depends on it.
QStringList Validate(FakeSubDocument& f, int element, ValidationContext context = {}) {
    WriteProtocol(true, QString(), ProtocolFreeText, 0, true, false, QStringLiteral("Тест"), false, true, false, -1,
                  ProtocolDerived);
    ProtocolText.clear();
    ValidateSubDocumentField(f, element, context);
    return Findings();
}

// define edits a fresh S/A row before it is added, so each case starts from the same default
// field.
struct FieldCase {
    const char* name;
    std::function<void(SubFieldRow&)> define;
    QString value;
    QStringList expected;
};

// The default row appears as label Поле on tab Сведения in every field finding.
const QString kOn = QStringLiteral("\"Поле\" на вкладке \"Сведения\"");

TEST(SubDocumentValidation, FieldRules) {
    // Worked cases: a lone dash counts as empty for a required field. Format -2 accepts -5 but
    // rejects 012 and 12,5. Length 10= rejects eleven digits yet passes an empty value. An
    // Owner/PersonO SNILS wants 123-456-789 01, while a GroupSnils SNILS wants eleven plain
    // digits.
    const std::vector<FieldCase> cases = {
        {"F1 required dash", [](SubFieldRow& r) { r.required = QStringLiteral("1"); }, QStringLiteral(" - "),
         {QStringLiteral("Ошибка: 1. Не заполнено обязательное поле ") + kOn + QStringLiteral(".")}},
        {"F1 filled", [](SubFieldRow& r) { r.required = QStringLiteral("1"); }, QStringLiteral("x"), {}},
        {"F3 whole number ok", [](SubFieldRow& r) { r.numberFormat = QStringLiteral("-2"); }, QStringLiteral("-5"), {}},
        {"F3 leading zero", [](SubFieldRow& r) { r.numberFormat = QStringLiteral("-2"); }, QStringLiteral("012"),
         {QStringLiteral("Ошибка: 1. Некорректно заполнено обязательное поле ") + kOn +
          QStringLiteral(". Введите целое число.")}},
        {"F3 decimal", [](SubFieldRow& r) { r.numberFormat = QStringLiteral("-2"); }, QStringLiteral("12,5"),
         {QStringLiteral("Ошибка: 1. Некорректно заполнено обязательное поле ") + kOn +
          QStringLiteral(". Введите целое число.")}},
        {"F4 exact length", [](SubFieldRow& r) { r.lengthRule = QStringLiteral("10="); }, QStringLiteral("12345678901"),
         {QStringLiteral("Ошибка: 1. Некорректно заполнено поле ") + kOn +
          QStringLiteral(". Количество символов в строке должно быть равно 10.")}},
        {"F4 empty value", [](SubFieldRow& r) { r.lengthRule = QStringLiteral("10="); }, QString(), {}},
        {"F5 and F6 together",
         [](SubFieldRow& r) {
             // dKinds has no entries in the fake, so no value matches it. The ten-letter value
             // also breaks the limit of 3, and the findings come length first, then list, numbered
             // 1 and 2.
             r.kind = QStringLiteral("Комбо");
             r.dictionary = QStringLiteral("dKinds");
             r.lengthRule = QStringLiteral("3");
         },
         QStringLiteral("Неизвестно"),
         {QStringLiteral("Ошибка: 1. Некорректно заполнено поле ") + kOn +
              QStringLiteral(". Количество символов в строке должно быть не более 3."),
          QStringLiteral("Ошибка: 2. Некорректно заполнено поле ") + kOn +
              QStringLiteral(". Введенное значение не соответствует ни одному из списка. Выберите значение из списка.")}},
        {"F7 warning only",
         [](SubFieldRow& r) {
             // Паспорт is the text of the dAllDocuments entry added in the loop. With filtrDoc
             // 5581 in the context, it is still expected to give a warning rather than an error.
             r.kind = QStringLiteral("Комбо");
             r.dictionary = QStringLiteral("dAllDocuments");
         },
         QStringLiteral("Паспорт"),
         {QStringLiteral("Предупреждение: 1. Возможно, некорректно заполнено поле ") + kOn +
          QStringLiteral(". Введенное значение не соответствует рекомендациям, указанным в Описании к XML-схеме. "
                         "Выберите значение из списка.")}},
        {"F8 date", [](SubFieldRow& r) { r.kind = QStringLiteral("ТекстДата"); }, QStringLiteral("31.02.2020"),
         {QStringLiteral("Ошибка: 1. Некорректно заполнено поле ") + kOn +
          QStringLiteral(". Введенное значение не соответствует формату даты \"ДД.ММ.ГГГГ\".")}},
        {"F9 digits", [](SubFieldRow& r) { r.key = QStringLiteral("МПОКАТОПакет"); }, QStringLiteral("12a"),
         {QStringLiteral("Ошибка: 1. Некорректно заполнено поле ") + kOn +
          QStringLiteral(". Введенное значение содержит символы, отличные от цифр.")}},
        {"F11 right root",
         [](SubFieldRow& r) {
             // An Исправить field with dictionary DocumentP accepts a fragment rooted at Document.
             r.kind = QStringLiteral("Исправить");
             r.dictionary = QStringLiteral("DocumentP");
         },
         QStringLiteral("<Document><A/></Document>"), {}},
        {"F11 wrong root",
         [](SubFieldRow& r) {
             // The same fragment under dictionary Declarant fails the root check.
             r.kind = QStringLiteral("Исправить");
             r.dictionary = QStringLiteral("Declarant");
         },
         QStringLiteral("<Document><A/></Document>"),
         {QStringLiteral("Ошибка: 1. Некорректно заполнено поле ") + kOn +
          QStringLiteral(". Нарушена структура поля. Нажмите кноку \"Заполнить\" и введите данные заново.")}},
        {"F13 separated SNILS ok", [](SubFieldRow& r) { r.key = QStringLiteral("Owner/PersonO/SNILS"); },
         QStringLiteral("123-456-789 01"), {}},
        {"F13 plain digits", [](SubFieldRow& r) { r.key = QStringLiteral("Owner/PersonO/SNILS"); },
         QStringLiteral("12345678901"),
         {QStringLiteral("Ошибка: 1. Некорректно заполнено поле ") + kOn +
          QStringLiteral(". Значение не соответствует формату \"NNN-NNN-NNN NN\".")}},
        {"F14 separated", [](SubFieldRow& r) { r.key = QStringLiteral("GroupSnils/SNILS"); },
         QStringLiteral("123-456-789 01"),
         {QStringLiteral("Ошибка: 1. Некорректно заполнено обязательное поле ") + kOn +
          QStringLiteral(". Введите 11 цифр без разделителей.")}},
        {"F14 plain ok", [](SubFieldRow& r) { r.key = QStringLiteral("GroupSnils/SNILS"); },
         QStringLiteral("12345678901"), {}},
        {"F14 empty group gives nothing", [](SubFieldRow& r) { r.key = QStringLiteral("GroupSnils/SNILS"); }, QString(), {}},
        {"F15 empty agent", [](SubFieldRow& r) { r.key = QStringLiteral("Agent/Person2:SNILS"); }, QString(),
         {QStringLiteral("Предупреждение: 1. Возможно, некорректно заполнено поле ") + kOn +
          QStringLiteral(". Рекомендуется не оставлять данное поле пустым.")}},
        {"F2 attachment", [](SubFieldRow& r) { r.mode = QStringLiteral("pxz"); }, QStringLiteral("a.doc"),
         {QStringLiteral("Ошибка: 1. Некорректно заполнено поле ") + kOn +
          QStringLiteral(". Формат файла не соответствует утвержденным форматам pdf, xml или zip.")}},
    };
    // Each case gets a new fake with one dAllDocuments entry and a context carrying filtrDoc 5581,
    // so no state carries over between cases.
    for (const FieldCase& c : cases) {
        FakeSubDocument f;
        f.dictionary.emplace_back(QStringLiteral("dAllDocuments"), QStringLiteral("008001"), QStringLiteral("Паспорт"));
        SubFieldRow row = Field(QStringLiteral("S/A"));
        c.define(row);
        const int e = f.addField(row);
        f.values[e] = c.value;
        ValidationContext context;
        context.filtrDoc = QStringLiteral("5581");
        EXPECT_EQ(Validate(f, e, context), c.expected) << c.name;
    }
}

// A required field under Declarant/Agent gives nothing in a default context. It becomes required
// only when agentPartEmpty is false, and then it uses the representative wording.
TEST(SubDocumentValidation, RepresentativeAndSecondInstance) {
    FakeSubDocument f;
    f.keys = {QStringLiteral("Declarant")};
    SubFieldRow agent = Field(QStringLiteral("Declarant/Agent/Name"));
    agent.required = QStringLiteral("1");
    const int e = f.addField(agent);
    ValidationContext empty;
    EXPECT_TRUE(Validate(f, e, empty).isEmpty());
    ValidationContext filled;
    filled.agentPartEmpty = false;
    EXPECT_EQ(Validate(f, e, filled),
              QStringList{QStringLiteral("Ошибка: 1. Не заполнено обязательное поле ") + kOn +
                          QStringLiteral(". Если вносятся сведения о представителе организации, данное поле "
                                         "обязательно заполняется.")});
    // With counts[0] set to 2 and 2000 in added, validating element 1000 + e is expected to name
    // the tab Сведения(2).
    f.counts[0] = 2;
    f.added.insert(2000);
    EXPECT_EQ(Validate(f, 1000 + e, filled).value(0).contains(QStringLiteral("\"Сведения(2)\"")), true);
}

// Column A is required and column D has kind 30. A grid holding only dashes and empty cells counts
// as blank: it gives nothing unless the table itself is required, and then only the single
// missing-table error.
TEST(SubDocumentValidation, TableRules) {
    const QString head = QStringLiteral("Ошибка: 1. Некорректно заполнена таблица \"Таблица\" на вкладке \"Сведения\". ");
    FakeSubDocument f;
    SubFieldRow table = Field(QStringLiteral("S/T"), QStringLiteral("Таблица"), QStringLiteral("Таблица"));
    const int t = f.addField(table);
    SubColumnRow req = Column(QStringLiteral("S/T"), QStringLiteral("S/T/R/A"), QStringLiteral("А"));
    req.required = QStringLiteral("1");
    SubColumnRow date = Column(QStringLiteral("S/T"), QStringLiteral("S/T/R/D"), QStringLiteral("Дата"));
    date.kind = 30;
    f.columns = {req, date};

    // a blank grid, not required: nothing; required: only T1
    f.setGrid(t, 3, {{QStringLiteral("-"), QString()}});
    EXPECT_TRUE(Validate(f, t).isEmpty());
    f.fields[size_t(t)].required = QStringLiteral("1");
    EXPECT_EQ(Validate(f, t), QStringList{QStringLiteral("Ошибка: 1. Не заполнена обязательная таблица \"Таблица\" на "
                                                         "вкладке \"Сведения\".")});
    // a filled grid: a blank row gives nothing, required and date columns checked
    f.setGrid(t, 3, {{QString(), QStringLiteral("32.01.2020")}, {QStringLiteral("-"), QStringLiteral("-")}});
    EXPECT_EQ(Validate(f, t),
              (QStringList{head + QStringLiteral("В строке 1 не заполнено обязательное поле \"А\"."),
                           QStringLiteral("Ошибка: 2. Некорректно заполнена таблица \"Таблица\" на вкладке \"Сведения\". "
                                          "В строке 1 в поле \"Дата\" введенное значение не соответствует формату даты "
                                          "\"ДД.ММ.ГГГГ\".")}));
    // disabled: none of the cell checks
    f.disabledGrids.insert(t);
    EXPECT_TRUE(Validate(f, t).isEmpty());
}

// dClient maps 4 to Иностранная and 1 to Российская. A foreign row without a country and a Russian
// row with one each give an error, in row order.
TEST(SubDocumentValidation, ForeignOrganisationColumns) {
    FakeSubDocument f;
    f.keys = {QStringLiteral("Clients")};
    SubFieldRow table = Field(QStringLiteral("Clients/Organization"), QStringLiteral("Таблица"), QStringLiteral("Орг"));
    table.section = QStringLiteral("Clients");
    const int t = f.addField(table);
    SubColumnRow kind = Column(table.key, QStringLiteral("Clients/Organization/Kind"), QStringLiteral("Вид"));
    kind.dictionary = QStringLiteral("dClient");
    f.columns = {kind, Column(table.key, QStringLiteral("Clients/Organization/Country"), QStringLiteral("Страна"))};
    f.dictionary.emplace_back(QStringLiteral("dClient"), QStringLiteral("4"), QStringLiteral("Иностранная"));
    f.dictionary.emplace_back(QStringLiteral("dClient"), QStringLiteral("1"), QStringLiteral("Российская"));
    f.disabledGrids.insert(t);  // T10 applies even to a disabled grid
    f.setGrid(t, 3, {{QStringLiteral("Иностранная"), QString()}, {QStringLiteral("Российская"), QStringLiteral("США")}});
    const QStringList found = Validate(f, t);
    ASSERT_EQ(found.size(), 2);
    EXPECT_TRUE(found[0].endsWith(QStringLiteral("В строке 1 не заполнено поле \"Страна\", поле заполняется обязательно для "
                                                 "иностранных организаций.")));
    EXPECT_TRUE(found[1].endsWith(QStringLiteral("В строке 2 заполнено поле \"Страна\", при этом организация не является "
                                                 "иностранной.")));
}

// A SNILS needs dashes between the digit groups and a blank before the last two digits. An
// email-shaped value needs text before a single @ and text after the final dot.
TEST(SubDocumentValidation, FormatTests) {
    EXPECT_TRUE(IsSnilsFormatted(QStringLiteral("123-456-789 01")));
    EXPECT_FALSE(IsSnilsFormatted(QStringLiteral("123-456-789-01")));
    EXPECT_TRUE(IsEmailShaped(QStringLiteral("a@b.c")));
    EXPECT_FALSE(IsEmailShaped(QStringLiteral("@b.c")));
    EXPECT_FALSE(IsEmailShaped(QStringLiteral("a@b.")));
    EXPECT_FALSE(IsEmailShaped(QStringLiteral("a@b@c.d")));
    EXPECT_EQ(ExpectedNestedRoot(QStringLiteral("Адрес05")), QStringLiteral("Address"));
    EXPECT_EQ(ExpectedNestedRoot(QStringLiteral("Clients2017")), QStringLiteral("Clients"));
}

}  // namespace
