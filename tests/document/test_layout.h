/*
 * Supplies a hand-written DocumentLayout, used by the snapshot writer test with schema version 5
 * in place of a layout built from the real definition. Each field names its section by the
 * section's first string, and each column names its section and its table field's key. The row
 * numbers in the trailing comments are what the tests' key lookups resolve to.
 */
#pragma once
#include "document/document_layout.h"

// A small definition with every field kind, a single-instance optional
// section and a section of many instances with a table.
inline DocumentLayout TestLayout()
{
    // Only Юрлицо has the first flag false and only Участки has the second flag true. Документы
    // and Участки have a second string that differs from their key.
    std::vector<LayoutSection> sections = {
        {QStringLiteral("Титульный"), QStringLiteral("Титульный"), true, false},
        {QStringLiteral("Настройки"), QStringLiteral("Настройки"), true, false},
        {QStringLiteral("Юрлицо"), QStringLiteral("Юрлицо"), false, false},
        {QStringLiteral("Документы"), QStringLiteral("Документ"), true, false},
        {QStringLiteral("Участки"), QStringLiteral("Объекты"), true, true},
    };
    // Builds a field from UTF-16 literals: section, key and kind, with the last two members
    // default-constructed.
    auto f = [](const char16_t* s, const char16_t* k, const char16_t* kind) {
        return LayoutField{QString::fromUtf16(s), QString::fromUtf16(k), QString::fromUtf16(kind), {}, {}};
    };
    // Row 6, the Разделитель, has an empty key. МПВсеФайлыОдинПуть is appended at row 23 after the
    // Участки fields, so the rows of Настройки are not contiguous.
    std::vector<LayoutField> fields = {
        f(u"Титульный", u"МПВерсияXML", u"Текст"),        // 0
        f(u"Титульный", u"ТЛНомер", u"ТекстН"),            // 1
        f(u"Титульный", u"ТЛДата", u"Дата"),               // 2
        f(u"Титульный", u"ТЛВремя", u"Время"),             // 3
        f(u"Титульный", u"ТЛВид", u"Комбо"),               // 4
        f(u"Титульный", u"ТЛНадпись", u"Надпись"),         // 5
        f(u"Титульный", u"", u"Разделитель"),              // 6
        f(u"Титульный", u"ТЛПароль", u"Пароль"),           // 7
        f(u"Титульный", u"ШБТитульный", u"Обзор"),         // 8
        f(u"Настройки", u"МППечататьПрочерки", u"ГалочкаДа"),  // 9
        f(u"Настройки", u"МПШиринаГраф", u"ГалочкаДа"),    // 10
        f(u"Настройки", u"МПАвтоПечать", u"ГалочкаНет"),    // 11
        f(u"Настройки", u"МППутьПлана", u"Обзор"),         // 12
        f(u"Настройки", u"МПСумма", u"Расчет"),            // 13
        f(u"Настройки", u"МППутьФайлМП", u"Обзор"),        // 14
        f(u"Юрлицо", u"ЮЛНаименование", u"Текст"),         // 15
        f(u"Юрлицо", u"ШБЮрлицо", u"Обзор"),               // 16
        f(u"Документы", u"ДокументНомер", u"Комбо"),       // 17
        f(u"Документы", u"XMLДопФайлы", u"Таблица"),       // 18
        f(u"Участки", u"ЗУНомер", u"Исправить"),           // 19
        f(u"Участки", u"ЗУОписание", u"Текст"),            // 20
        f(u"Участки", u"ЗУТочки", u"Таблица"),             // 21
        f(u"Участки", u"ЗУПлощадь", u"Расчет"),            // 22
        f(u"Настройки", u"МПВсеФайлыОдинПуть", u"ГалочкаНет"),  // 23
    };
    // Builds a column: section, table field key, column key, numeric kind and width, with the
    // other members default.
    auto c = [](const char16_t* s, const char16_t* t, const char16_t* k, int kind, int width) {
        return LayoutColumn{QString::fromUtf16(s), QString::fromUtf16(t), QString::fromUtf16(k), kind, {}, width, {}};
    };
    // Two columns belong to XMLДопФайлы and four to ЗУТочки. Знак is the only column with width
    // -1.
    std::vector<LayoutColumn> columns = {
        c(u"Документы", u"XMLДопФайлы", u"Файл", 0, 60),   // 0
        c(u"Документы", u"XMLДопФайлы", u"Тип", 0, 30),    // 1
        c(u"Участки", u"ЗУТочки", u"X", 0, 20),            // 2
        c(u"Участки", u"ЗУТочки", u"Y", 0, 20),            // 3
        c(u"Участки", u"ЗУТочки", u"Знак", 1, -1),         // 4
        c(u"Участки", u"ЗУТочки", u"Цвет", 3, 15),         // 5
    };
    // The vectors are moved into the layout and are not used afterwards.
    return DocumentLayout(std::move(sections), std::move(fields), std::move(columns));
}
