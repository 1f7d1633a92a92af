/*
 * Maps an address field's kind and dictionary to the address editor mode that the main window or
 * the dialog opens. It rewrites Location element names between the prefixed forms a stored value
 * uses and the plain form the editor works on. It reads the XML text of copy-list records by
 * index, with bounds checks, and keeps the replaceable address editor runner in a function-local
 * static, so a replacement stays in place for every later call.
 */
#include "editor/fields/edit_command.h"

#include "app/shared_state.h"

#include <QStringList>
#include "editor/windows/texts.h"

std::optional<int> MainAddressDialogMode(const QString& kind, const QString& dictionary)
{
    if (kind != FieldKinds::kEdit)
        return std::nullopt;
    if (dictionary == QStringLiteral("Location") || dictionary == QStringLiteral("tAddressInpFull"))
        return 1;
    if (dictionary == QStringLiteral("LocationZon"))
        return 2;
    return std::nullopt;
}

namespace {
// Both rewrites below walk this one list, so a prefix that is stripped can also be put back.
const QStringList kLocationPrefixes = {QStringLiteral("Person2:"), QStringLiteral("Org2:"), QStringLiteral("Foreign1:"),
                                       QStringLiteral("Gov2:")};
}  // namespace

// The exact names are tested before the substring test, so "Адрес05" gives 1 and not 0, although
// it also contains "Адрес".
std::optional<int> DialogAddressDialogMode(const QString& dictionary)
{
    if (dictionary == QStringLiteral("Адрес05"))
        return 1;
    if (dictionary == QStringLiteral("Адрес01"))
        return 3;
    if (dictionary == QStringLiteral("АдресБезНеформ05"))
        return 6;
    if (dictionary.contains(QStringLiteral("Адрес")))
        return 0;
    return std::nullopt;
}

// Replacing "Person2:Location" by "Location" covers opening, closing and self-closing tags at
// once, so "<Person2:Location>…</Person2:Location>" becomes "<Location>…</Location>".
QString PlainLocationElements(QString locationXml)
{
    for (const QString& prefix : kLocationPrefixes)
        locationXml.replace(prefix + QStringLiteral("Location"), QStringLiteral("Location"));
    return locationXml;
}

QString FieldLocationElements(QString locationXml, const QString& fieldKey)
{
    for (const QString& prefix : kLocationPrefixes) {
        // A prefix counts only when the field key names it together with "Location". Once one
        // prefix is applied, no bare "<Location" remains, so only the first matching prefix in
        // list order takes effect.
        if (!fieldKey.contains(prefix + QStringLiteral("Location")))
            continue;
        locationXml.replace(QStringLiteral("<Location"), QStringLiteral("<") + prefix + QStringLiteral("Location"));
        locationXml.replace(QStringLiteral("</Location"), QStringLiteral("</") + prefix + QStringLiteral("Location"));
    }
    return locationXml;
}

// Only the exact opening, closing and empty forms are matched.
QString GridLocationElement(QString addressXml)
{
    addressXml.replace(QStringLiteral("<Address>"), QStringLiteral("<Location>"));
    addressXml.replace(QStringLiteral("</Address>"), QStringLiteral("</Location>"));
    addressXml.replace(QStringLiteral("<Address/>"), QStringLiteral("<Location/>"));
    return addressXml;
}

const CopyListRecord* CopyListRecordAt(int record)
{
    // A negative or past-the-end index gives nullptr rather than touching CopyList.
    return record >= 0 && record < int(CopyList.size()) ? &CopyList[size_t(record)] : nullptr;
}

QString CopyListXmlValue(int record)
{
    const CopyListRecord* r = CopyListRecordAt(record);
    return r ? r->XmlText : QString();
}

AddressEditorRunner& AddressEditorDialog()
{
    // Initialised once, so a runner that tests assign replaces ShowAddressDialog for all later
    // calls.
    static AddressEditorRunner runner = ShowAddressDialog;
    return runner;
}
