/*
 * Checks a file name's extension against a fixed list of extensions for each attachment kind.
 */
#include "editor/commands/attachments.h"

#include <QStringList>

#include "platform/fso.h"

bool IsAllowedAttachment(const QString& fileName, int kind)
{
    static const QStringList kAllowed[] = {
        {"jpg", "dwg", "tiff", "tif", "pdf"},
        {"pdf"},
        {"pdf", "xml"},
        {"jpg", "tiff", "tif", "pdf"},
        {"xml"},
        {"jpg"},
        {"pdf", "xml", "zip"},
        {"pdf", "xml", "zip", "dxf", "rvt", "pln", "skp"},
    };
    // A kind outside the table's range is rejected before it is used as an index.
    if (kind < 0 || kind >= static_cast<int>(std::size(kAllowed)))
        return false;
    const QString extension = TheFso().GetExtensionName(fileName).toLower();
    // A name with no extension gives an empty text, which is rejected before the lookup.
    return !extension.isEmpty() && kAllowed[kind].contains(extension);
}
