#pragma once
#include <QList>
#include <QString>
#include <QStringView>

// The item lists of the three picture combos that edit the style cells of
// point and line tables (point symbol, line style, colour), and the reading of
// a point-symbol cell back into a symbol name and a radius. Pure data and
// functions; the window fills its combos from these lists.

// One combo item: its text and the 1-based index of its picture in the
// picture list bound to the combo (0: no picture).
struct StyleItem {
    QString text;
    int picture = 0;
};

// "нет", the 17 point symbols in the combo's order, "радиус...".
const QList<StyleItem>& PointMarkerItems();
// "нет", the ten line styles, "другая...".
const QList<StyleItem>& LineStyleItems();
// The seven colours, "палитра...".
const QList<StyleItem>& ColorItems();

// Appends the items of a list to a combo through its own add function, which
// receives the text and the picture index. The combo is not cleared first.
template <typename AddItem>
void FillStyleCombo(const QList<StyleItem>& items, AddItem&& add)
{
    for (const StyleItem& item : items)
        add(item.text, item.picture);
}

// The picture index of the first item whose text equals the given text with
// both upper-cased (not trimmed); 0 when that item has no picture or no item
// matches.
int FindComboItemPicture(const QList<StyleItem>& items, QStringView text);

// Splits a point-symbol cell text into a symbol name and a radius. Every
// symbol name of PointMarkerNames found in the upper-cased, trimmed text is
// removed (the last one found in list order is returned); what remains, with
// "-" dropped and "," read as ".", is the radius (0 when nothing remains).
// Returns "радиус" when no name was found and the radius is above 0.
QString ParsePointMarker(QStringView text, double& radius);
