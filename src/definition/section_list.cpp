/*
 * Turns two compiled-in section tables into SectionList values and reads yes/no texts. makeList
 * appends each table row once to every parallel list, so all six lists share one length and one
 * index per section. SectionListForVersion picks the version-02 table for code 2 and the shared
 * table for any other code, building a new list on each call.
 */
#include "definition/section_list.h"

namespace {

struct SectionRow {
    const char* key;
    const char* title;
    const char* tab;
    bool mandatory;
    bool several;
};

const SectionRow kSections02[] = {
    {"Титульный", "Титульный лист", "Титульный", true, false},
    {"Настройки", "Настройки", "Настройки", true, false},
    {"Физлицо", "Заявитель - физическое лицо", "Физлицо", false, true},
    {"Юрлицо", "Заявитель - юридическое лицо", "Юрлицо", false, true},
    {"ОрганВласти", "Заявитель - орган власти", "ОрганВласти", false, true},
    {"Участки", "Земельные участки", "Участки", false, true},
    {"Недвижимость", "Объекты недвижимости", "Недвижимость", false, true},
    {"Документы", "Представленные документы", "Документы", false, true},
};

// Used for every schema code except 2; here a key and its tab caption can differ, as with key
// "Участки" shown on tab "Объекты".
const SectionRow kSections0305[] = {
    {"Титульный", "Реквизиты документа", "Титульный", true, false},
    {"Настройки", "Настройки", "Настройки", true, false},
    {"Юрлицо", "Заявитель - юридическое лицо", "Юрлицо", false, false},
    {"ОрганВласти", "Заявитель - орган власти", "ОрганВласти", false, false},
    {"Представитель", "Представитель заявителя", "Представитель", false, false},
    {"Документы", "Документ", "Документ", true, false},
    {"Участки", "Объекты недвижимости", "Объекты", true, true},
};

template <size_t N>
SectionList makeList(const SectionRow (&rows)[N])
{
    SectionList list;
    for (const SectionRow& r : rows) {
        list.SectionKey.append(QString::fromUtf8(r.key));
        list.SectionTitle.append(QString::fromUtf8(r.title));
        list.TabName.append(QString::fromUtf8(r.tab));
        list.Mandatory.append(r.mandatory);
        list.SeveralInstances.append(r.several);
        // The tables carry no such column, so each section gets false.
        list.TakesCoordinates.append(false);
    }
    return list;
}

}  // namespace

SectionList SectionListForVersion(int schemaVersionCode)
{
    return schemaVersionCode == 2 ? makeList(kSections02) : makeList(kSections0305);
}

bool TextIsTrue(const QString& text)
{
    if (text == QLatin1String("1") || text == QLatin1String("-1"))
        return true;
    // Compared after lowering, so "ДА" or "True" pass; without trimming, " yes" stays false.
    const QString lower = text.toLower();
    return lower == QStringLiteral("да") || lower == QStringLiteral("истина") || lower == QLatin1String("yes")
        || lower == QLatin1String("true");
}
