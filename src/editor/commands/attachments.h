#pragma once
#include <QString>

// Attachment values: the file paths of attachment fields and grid cells, one
// path or several joined with "|" ("" or "-": no file).

// The attachment kinds and the extensions each allows (lower case):
// 0 jpg dwg tiff tif pdf; 1 pdf; 2 pdf xml; 3 jpg tiff tif pdf; 4 xml; 5 jpg;
// 6 pdf xml zip; 7 pdf xml zip dxf rvt pln skp. Any other kind allows nothing.
//
// True when the extension of the one path (the text after the last "." of its
// last component, compared in lower case) is allowed for the kind. A joined
// value is not split: callers test each path.
bool IsAllowedAttachment(const QString& fileName, int kind);
