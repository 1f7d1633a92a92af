/*
 * Holds the fixed item lists of the three style combos as function-local statics, built once on
 * first call and returned by reference, and maps a combo text back to its picture index.
 * ParsePointMarker reads a point-symbol cell through the names of PointMarkerNames, then passes
 * what remains to FilterNumericChars and LeadingNumber to get the radius.
 */
#include "app/utilities/style_lists.h"

#include "app/process_names.h"
#include "app/utilities/number_helpers.h"
#include "app/utilities/text_helpers.h"

const QList<StyleItem>& PointMarkerItems()
{
    // List order is the combo order, not picture order: the item with picture 15 is second. The
    // final "радиус..." entry has picture 0, like "нет".
    static const QList<StyleItem> items = {
        {QStringLiteral("нет"), 0},
        {QStringLiteral("окружн. зал. 1 мм"), 15},
        {QStringLiteral("окружн."), 1},
        {QStringLiteral("окружн. зал."), 2},
        {QStringLiteral("окружн. зал. 3 мм"), 12},
        {QStringLiteral("квадрат 2 мм"), 3},
        {QStringLiteral("кв.зал. 2 мм"), 4},
        {QStringLiteral("квадрат 3 мм"), 5},
        {QStringLiteral("кв.зал. 3 мм"), 6},
        {QStringLiteral("точка"), 7},
        {QStringLiteral("станция"), 8},
        {QStringLiteral("квадрат пол."), 9},
        {QStringLiteral("треуг. вверх"), 10},
        {QStringLiteral("треуг. вниз"), 11},
        {QStringLiteral("треуг. 3 мм с точкой"), 13},
        {QStringLiteral("квадр. 2 мм с точкой"), 14},
        {QStringLiteral("окруж. 1 мм с точкой"), 16},
        {QStringLiteral("треуг. зал. вверх"), 17},
        {QStringLiteral("радиус..."), 0},
    };
    return items;
}

const QList<StyleItem>& LineStyleItems()
{
    static const QList<StyleItem> items = {
        {QStringLiteral("нет"), 0},
        {QStringLiteral("сплошная"), 1},
        {QStringLiteral("пунктирная"), 2},
        {QStringLiteral("двойная"), 3},
        {QStringLiteral("дв.пунктир"), 4},
        {QStringLiteral("длин.пунктир"), 5},
        {QStringLiteral("шир.пунктир"), 6},
        {QStringLiteral("пунктир 1 т."), 7},
        {QStringLiteral("пунктир 2 т."), 8},
        {QStringLiteral("стрелка влево"), 9},
        {QStringLiteral("стрелка вправо"), 10},
        {QStringLiteral("другая..."), 0},
    };
    return items;
}

const QList<StyleItem>& ColorItems()
{
    static const QList<StyleItem> items = {
        {QStringLiteral("черный"), 1},  {QStringLiteral("красный"), 2}, {QStringLiteral("голубой"), 3},
        {QStringLiteral("зеленый"), 4}, {QStringLiteral("т.зеленый"), 5}, {QStringLiteral("желтый"), 6},
        {QStringLiteral("синий"), 7},   {QStringLiteral("палитра..."), 0},
    };
    return items;
}

int FindComboItemPicture(const QList<StyleItem>& items, QStringView text)
{
    // Both sides are upper-cased but not trimmed, so a text with a trailing blank matches no item
    // and gives 0.
    const QString wanted = text.toString().toUpper();
    for (const StyleItem& item : items)
        if (item.text.toUpper() == wanted)
            return item.picture > 0 ? item.picture : 0;
    return 0;
}

QString ParsePointMarker(QStringView text, double& radius)
{
    QString t = TrimBlanks(text.toString().toUpper());
    QString name;
    // Each name is tested against the text with earlier hits already removed, so a name contained
    // in a name found earlier is no longer found.
    for (const QString& marker : PointMarkerNames) {
        const QString upper = marker.toUpper();
        if (t.contains(upper)) {
            t.remove(upper);
            name = marker;
        }
    }
    t = TrimBlanks(t);
    // The radius is reset before parsing. Example: "2,5" with no name becomes "2.5", giving radius
    // 2.5 and the name "радиус".
    radius = 0;
    if (!t.isEmpty()) {
        t.remove(QLatin1Char('-'));
        t.replace(QLatin1Char(','), QLatin1Char('.'));
        radius = LeadingNumber(FilterNumericChars(t, 0));
    }
    if (radius > 0 && name.isEmpty())
        name = QStringLiteral("радиус");
    return name;
}
