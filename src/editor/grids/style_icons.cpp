/*
 * Draws the pictures of the three style lists into pixmaps and wraps them as icons. StyleIcon
 * checks the list and the 1-based index, makes a transparent 16×16 pixmap (32×16 for line styles),
 * then hands its painter to the marker or line drawer or fills a colour swatch, and ends the
 * painter before the icon is made.
 */
#include "editor/grids/style_icons.h"

#include <QPainter>
#include <QPixmap>

#include "app/utilities/colors.h"
#include "app/utilities/style_lists.h"

namespace {

// Red sits in the lowest byte, green in the next and blue in the third; the top byte is ignored.
// Example: 0x0000FF gives red 255, green 0, blue 0.
QColor FromBgr(qint32 bgr)
{
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

void DrawMarker(QPainter& p, int index)
{
    // Both squares are centred on (8, 8): big spans 3 to 13, small 5 to 11. Filled kinds leave
    // their brush on the painter, which is new for each picture. Indices outside 1 to 17 draw
    // nothing.
    const QRectF big(3, 3, 10, 10), small(5, 5, 6, 6);
    switch (index) {
    case 1: p.drawEllipse(big); break;                                             // окружн.
    case 2: p.setBrush(Qt::black); p.drawEllipse(big); break;                     // окружн. зал.
    case 3: p.drawRect(small); break;                                              // квадрат 2 мм
    case 4: p.setBrush(Qt::black); p.drawRect(small); break;                      // кв.зал. 2 мм
    case 5: p.drawRect(big); break;                                                // квадрат 3 мм
    case 6: p.setBrush(Qt::black); p.drawRect(big); break;                        // кв.зал. 3 мм
    case 7: p.setBrush(Qt::black); p.drawEllipse(QRectF(7, 7, 2, 2)); break;      // точка
    case 8: p.drawEllipse(big); p.drawLine(8, 3, 8, 13); p.drawLine(3, 8, 13, 8); break;  // станция
    case 9: p.setBrush(Qt::gray); p.drawRect(big); break;                         // квадрат пол.
    case 10: p.drawPolygon(QPolygonF({QPointF(8, 3), QPointF(13, 13), QPointF(3, 13)})); break;
    case 11: p.drawPolygon(QPolygonF({QPointF(3, 3), QPointF(13, 3), QPointF(8, 13)})); break;
    case 12: p.setBrush(Qt::black); p.drawEllipse(QRectF(2, 2, 12, 12)); break;   // окружн. зал. 3 мм
    case 13:
        p.drawPolygon(QPolygonF({QPointF(8, 2), QPointF(14, 14), QPointF(2, 14)}));
        p.drawPoint(8, 10);
        break;
    case 14: p.drawRect(small); p.drawPoint(8, 8); break;
    case 15: p.setBrush(Qt::black); p.drawEllipse(small); break;                  // окружн. зал. 1 мм
    case 16: p.drawEllipse(small); p.drawPoint(8, 8); break;
    case 17:
        p.setBrush(Qt::black);
        p.drawPolygon(QPolygonF({QPointF(8, 3), QPointF(13, 13), QPointF(3, 13)}));
        break;
    default: break;
    }
}

void DrawLine(QPainter& p, int index)
{
    QPen pen(Qt::black, 1);
    const Qt::PenStyle styles[] = {Qt::SolidLine, Qt::DashLine, Qt::SolidLine, Qt::DashDotLine, Qt::DashLine,
                                   Qt::DashLine, Qt::DashDotLine, Qt::DashDotDotLine, Qt::SolidLine, Qt::SolidLine};
    // The table is 0-based, so index must be 1 to 10, which StyleIcon checks before calling.
    pen.setStyle(styles[index - 1]);
    if (index == 6)
        pen.setWidth(3);
    p.setPen(pen);
    if (index == 3) {
        p.drawLine(1, 6, 31, 6);
        p.drawLine(1, 10, 31, 10);
        return;
    }
    p.drawLine(1, 8, 31, 8);
    if (index == 9) {
        p.drawLine(1, 8, 6, 4);
        p.drawLine(1, 8, 6, 12);
    } else if (index == 10) {
        p.drawLine(31, 8, 26, 4);
        p.drawLine(31, 8, 26, 12);
    }
}

}  // namespace

QIcon StyleIcon(int list, int index)
{
    // Slot 0 is a filler so the list number indexes its count directly; e.g. list 2 with index 11
    // fails 11 > 10 and gets a null icon.
    const int counts[] = {0, 17, 10, 7};
    if (list < 1 || list > 3 || index < 1 || index > counts[list])
        return {};
    QPixmap pixmap(list == 2 ? 32 : 16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    if (list == 1)
        DrawMarker(p, index);
    else if (list == 2)
        DrawLine(p, index);
    else
        p.fillRect(QRect(1, 1, 14, 14), FromBgr(ColorNameToValue(ColorItems()[index - 1].text)));
    // Painting is ended before the pixmap is copied into the icon.
    p.end();
    return QIcon(pixmap);
}
