#pragma once
#include <cmath>

// Window geometry is reckoned in twips, 1440 per logical inch, as the program's
// layout rules are written; this is the one place where twips meet pixels.
namespace Twips {
inline constexpr double kPerInch = 1440.0;
inline int toPixels(double twips, double logicalDpi) { return static_cast<int>(std::lround(twips * logicalDpi / kPerInch)); }
inline double fromPixels(double pixels, double logicalDpi) { return pixels * kPerInch / logicalDpi; }
}  // namespace Twips
