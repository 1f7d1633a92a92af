#pragma once
#include <QWidget>

#include "app/twips.h"

// Places a control of an auxiliary window at a rectangle given in twips
// (left, top, width, height), the unit their layouts are written in.
inline void PlaceInTwips(QWidget* widget, double left, double top, double width, double height)
{
    widget->setGeometry(TwipsRect(left, top, width, height));
}
