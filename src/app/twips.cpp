/*
 * Converts twips to pixels and back at the logical dots per inch of a given screen, the primary
 * one when none is given. A missing screen or one that reports no positive dpi gives 96 dpi, so no
 * conversion divides by zero. Pixel results are rounded to the nearest integer.
 */
#include "app/twips.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>

namespace {

constexpr double kFallbackDpi = 96.0;

const QScreen* screenOrPrimary(const QScreen* screen)
{
    return screen ? screen : QGuiApplication::primaryScreen();
}

double dpiX(const QScreen* screen)
{
    const QScreen* s = screenOrPrimary(screen);
    const double dpi = s ? s->logicalDotsPerInchX() : 0.0;
    // At the fallback of 96 dpi a pixel is 15 twips.
    return dpi > 0.0 ? dpi : kFallbackDpi;
}

double dpiY(const QScreen* screen)
{
    const QScreen* s = screenOrPrimary(screen);
    const double dpi = s ? s->logicalDotsPerInchY() : 0.0;
    return dpi > 0.0 ? dpi : kFallbackDpi;
}

}  // namespace

double TwipsPerPixelX(const QScreen* screen) { return kTwipsPerInch / dpiX(screen); }
double TwipsPerPixelY(const QScreen* screen) { return kTwipsPerInch / dpiY(screen); }

int TwipsToPixelsX(double twips, const QScreen* screen)
{
    // lround takes halves away from zero; at 96 dpi 7 twips is 0.47 pixel and gives 0, 8 twips is
    // 0.53 and gives 1.
    return static_cast<int>(std::lround(twips / TwipsPerPixelX(screen)));
}

int TwipsToPixelsY(double twips, const QScreen* screen)
{
    return static_cast<int>(std::lround(twips / TwipsPerPixelY(screen)));
}

double PixelsToTwipsX(double pixels, const QScreen* screen) { return pixels * TwipsPerPixelX(screen); }
double PixelsToTwipsY(double pixels, const QScreen* screen) { return pixels * TwipsPerPixelY(screen); }

QRect TwipsRect(double left, double top, double width, double height, const QScreen* screen)
{
    // Each value is rounded on its own, so the width is the rounded width, not the difference of
    // the rounded edges.
    return QRect(TwipsToPixelsX(left, screen), TwipsToPixelsY(top, screen), TwipsToPixelsX(width, screen),
                 TwipsToPixelsY(height, screen));
}
