#include "editor/fields/edit_command.h"

#include "app/shared_state.h"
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

QString CopyListXmlValue(int record)
{
    if (record < 0 || record >= int(CopyList.size()))
        return QString();
    return CopyList[size_t(record)].XmlText;
}

AddressEditorRunner& AddressEditorDialog()
{
    static AddressEditorRunner runner = ShowAddressDialog;
    return runner;
}
