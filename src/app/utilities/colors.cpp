#include "app/utilities/colors.h"

#include "app/utilities/number_helpers.h"
#include "app/utilities/text_helpers.h"

#include <cmath>
#include <limits>

namespace {

struct NamedColor {
    const char16_t* name;
    qint32 value;
};

const NamedColor kNamedColors[] = {
    {u"", 0x000000},        {u"ЧЕРНЫЙ", 0x000000}, {u"КРАСНЫЙ", 0x0000FF}, {u"ГОЛУБОЙ", 0xFFCC00},
    {u"ЗЕЛЕНЫЙ", 0x00FF00}, {u"Т.ЗЕЛЕНЫЙ", 0x006600}, {u"ЖЕЛТЫЙ", 0x00FFFF}, {u"СИНИЙ", 0x7F0000},
};

}  // namespace

qint32 ColorNameToValue(QStringView name)
{
    const QString trimmed = TrimBlanks(name);
    const QString upper = trimmed.toUpper();
    for (const NamedColor& c : kNamedColors)
        if (upper == QStringView(c.name))
            return c.value;
    // Halves go to the even neighbour (the default rounding mode), as when a
    // number is stored into a colour.
    const double number = std::nearbyint(LeadingNumber(trimmed));
    if (number > std::numeric_limits<qint32>::max() || number < std::numeric_limits<qint32>::min())
        return 0;
    return static_cast<qint32>(number);
}

qint32 ContrastColor(qint32 color)
{
    // Division truncating toward zero and a remainder with the sign of the
    // colour, as the stored values were always read.
    const qint32 blue = color / 65536;
    const qint32 green = (color - blue * 65536) / 256;
    const qint32 red = color % 256;
    const int bright = (red > 127) + (green > 127) + (blue > 127);
    return bright >= 2 ? 0 : 0xFFFFFF;
}
