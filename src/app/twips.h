#pragma once
#include <QRect>

class QScreen;

// Geometry that the program's windows were laid out in is given in twips;
// it is converted to pixels here and nowhere else. 1440 twips per logical
// inch.
inline constexpr double kTwipsPerInch = 1440.0;

// Twips per pixel at the screen's logical dots per inch (15 at 96 dpi).
// nullptr means the primary screen; without a screen, 96 dpi.
double TwipsPerPixelX(const QScreen* screen = nullptr);
double TwipsPerPixelY(const QScreen* screen = nullptr);

int TwipsToPixelsX(double twips, const QScreen* screen = nullptr);
int TwipsToPixelsY(double twips, const QScreen* screen = nullptr);
double PixelsToTwipsX(double pixels, const QScreen* screen = nullptr);
double PixelsToTwipsY(double pixels, const QScreen* screen = nullptr);

// A rectangle given in twips (left, top, width, height), in pixels.
QRect TwipsRect(double left, double top, double width, double height, const QScreen* screen = nullptr);
