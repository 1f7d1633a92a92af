/*
 * Lists, per schema version, the field ranges whose values a new document takes from the stored
 * defaults, and turns one range into the layout's field rows that qualify.
 */
#include "document/section_defaults.h"

#include "document/texts.h"

std::vector<DefaultsRange> NewDocumentDefaultsRanges(int schemaVersion)
{
    const auto s = [](const char16_t* text) { return QString::fromUtf16(text); };
    std::vector<DefaultsRange> ranges = {
        {s(u"Титульный"), s(u"МПВерсияXML"), s(u"МПВерсияXML")},
        {s(u"Титульный"), s(u"ШБТитульный"), s(u"ШБТитульный")},
    };
    // Version 3 and later take the XML folder fields from Настройки and add the Представитель
    // range; earlier versions take them from Титульный and add the Физлицо and Недвижимость
    // ranges.
    if (schemaVersion >= 3) {
        ranges.push_back({s(u"Настройки"), s(u"XMLВложПапка"), s(u"XMLПапкаДляАрхива")});
        ranges.push_back({s(u"Настройки"), s(u"МППечататьПрочерки"), {}});
        ranges.push_back({s(u"Представитель"), s(u"ШБПредставитель"), {}});
    } else {
        ranges.push_back({s(u"Титульный"), s(u"XMLВложПапка"), s(u"XMLПапкаДляАрхива")});
        ranges.push_back({s(u"Настройки"), s(u"МППечататьПрочерки"), {}});
        ranges.push_back({s(u"Физлицо"), s(u"ШБФизлицо"), {}});
        ranges.push_back({s(u"Недвижимость"), s(u"ШБНедвижимость"), {}});
    }
    ranges.push_back({s(u"Юрлицо"), s(u"ШБЮрлицо"), {}});
    ranges.push_back({s(u"ОрганВласти"), s(u"ШБОрганВласти"), {}});
    ranges.push_back({s(u"Участки"), s(u"ШБУчастки"), {}});
    ranges.push_back({s(u"Документы"), s(u"ШБДокументы"), s(u"ШБДокументы")});
    return ranges;
}

std::vector<int> DefaultsRows(const DocumentLayout& layout, const DefaultsRange& range)
{
    std::vector<int> rows;
    const auto& fields = layout.fields();
    const int first = layout.fieldRow(range.firstKey);
    // A first key missing from the layout gives no rows at all.
    if (first < 0)
        return rows;
    // An empty last key, or one the layout lacks, runs the range to the final field row; the first
    // field of another section still ends it early.
    int last = range.lastKey.isEmpty() ? -1 : layout.fieldRow(range.lastKey);
    if (last < 0)
        last = int(fields.size()) - 1;
    for (int row = first; row <= last; ++row) {
        const LayoutField& field = fields[row];
        if (field.section != range.section)
            break;
        const ValueForm form = layout.valueForm(row);
        // Rows without a key, the plan-folder field, and fields with no input, a computed value or
        // a table are skipped, but they do not end the range.
        if (field.key.isEmpty() || field.key == DocTexts::kPlanFolderKey || form == ValueForm::None
            || form == ValueForm::Computed || form == ValueForm::Table)
            continue;
        rows.push_back(row);
    }
    return rows;
}
