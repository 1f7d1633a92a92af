/*
 * Maps a region text to a two-digit region code by scanning apostrophe-separated code and stem
 * pairs in order. RegionCod uses the export table and never asks the user. RegionCod2 uses the
 * dialog table and asks before it accepts an empty or unknown region. RegionCodeOfElementText
 * takes back the code that RegionCod2 puts before "!".
 */
#include "address/region_codes.h"

#include "address/texts.h"
#include "app/asker.h"

#include <QStringList>

namespace {
// The pairs both tables share, in their common order; the tables differ only
// in what follows.
const QString kCommonRegionPairs = QStringLiteral(
    "65'Сахалин'01'Адыгея'02'Башкортостан'03'Бурятия'04'Алтай респ'04'респ Алтай'04'Алтай республика'"
    "04'республика Алтай'05'Дагестан'06'Ингушетия'07'Кабардино-Балкар'08'Калмыкия'09'Карачаево-Черкес'"
    "10'Карелия'12'Марий Эл'13'Мордовия'14'Саха'15'Осетия'15'Алания'16'Татарстан'17'Тыва'18'Удмурт'"
    "19'Хакасия'20'Чеч'21'Чуваш'22'Алтай'23'Краснодар'24'Красноярск'25'Приморск'26'Ставрополь'"
    "27'Хабаровск'28'Амурск'29'Архангельск'30'Астрахан'31'Белгород'32'Брянск'33'Владимир'34'Волгоград'"
    "35'Вологод'36'Воронеж'37'Иванов'38'Иркутск'39'Калининград'40'Калуж'41'Камчат'42'Кемеров'43'Киров'"
    "44'Костром'45'Курган'46'Курск'47'Ленинград'48'Липецк'49'Магадан'50'Москов'51'Мурманск'52'Нижегород'"
    "53'Новгород'54'Новосибирск'56'Оренбург'57'Орлов'58'Пензен'60'Псков'61'Ростов'62'Рязан'63'Самар'"
    "64'Саратов'66'Свердловск'67'Смоленск'68'Тамбов'69'Твер'70'Томск'71'Тульск'72'Тюмен'73'Ульянов'"
    "74'Челябинск'75'Забайкал'76'Ярослав'77'Москва'78'Петербург'79'Еврей'");
}  // namespace

// The shared part ends with an apostrophe and each tail starts with a code, so concatenation keeps
// code and stem items alternating.
const QString ExportRegionCodes =
    kCommonRegionPairs + QStringLiteral("80'Агинск'81'Коми-Перм'82'Корякск'84'Таймыр'85'Усть-Ордын'86'Ханты-Манс'"
                                        "87'Чукот'88'Эвенк'89'Ямало-Ненецк'14'Якутия'55'Омск'84'Долгано-Ненецк'"
                                        "83'Ненецк'86'Югра'11'Коми'59'Перм");

const QString AddressRegionCodes =
    kCommonRegionPairs + QStringLiteral("86'Ханты-Манс'87'Чукот'89'Ямало-Ненецк'14'Якутия'55'Омск'83'Ненецк'"
                                        "86'Югра'11'Коми'59'Перм'91'Крым'92'Севастополь");

namespace {

// Code of the first pair that matches the lower-cased text, or "".
QString MatchRegion(const QString& table, const QString& lower)
{
    const QStringList items = table.split(QLatin1Char('\''));
    for (qsizetype i = 0; i + 1 < items.size(); i += 2) {
        const QString& code = items[i];
        // Stems match as substrings, so order matters: "республика алтай" hits 04 first, while
        // "алтайский край" passes every 04 stem and reaches 22. A bare code such as "77" matches
        // by equality.
        if (code == lower || lower.contains(items[i + 1].toLower()))
            return code;
    }
    return QString();
}

}  // namespace

QString RegionCod(QString& text)
{
    // The caller's text is lower-cased even when the result is "99".
    text = text.toLower();
    if (text.isEmpty() || text == QStringLiteral("-"))
        return QStringLiteral("99");
    const QString code = MatchRegion(ExportRegionCodes, text);
    return code.isEmpty() ? QStringLiteral("98") : code;
}

QString RegionCod2(const QString& text)
{
    const QString lower = text.toLower();
    if (lower.isEmpty() || lower == QStringLiteral("-")) {
        if (MsgBox(AddressTexts::kRegionMissing, Msg::YesNo | Msg::Question) == Msg::Yes)
            return QStringLiteral("99");
        return AddressTexts::kError;
    }
    const QString code = MatchRegion(AddressRegionCodes, lower);
    // The original text, not the lower-cased one, follows the "!".
    if (!code.isEmpty())
        return code + QLatin1Char('!') + text;
    if (MsgBox(AddressTexts::kRegionUnknown, Msg::YesNo | Msg::Question) == Msg::Yes)
        return QStringLiteral("98!") + text;
    return AddressTexts::kError;
}

std::optional<QString> RegionCodeOfElementText(const QString& elementText)
{
    const QString text = elementText.trimmed();
    if (text == AddressTexts::kError)
        return std::nullopt;
    const qsizetype mark = text.indexOf(QLatin1Char('!'));
    // A "!" at position 0 does not count as the mark, so that text is returned whole; "77!Москва"
    // gives "77".
    return mark > 0 ? text.left(mark).trimmed() : text;
}
