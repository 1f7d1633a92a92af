#include "editor/commands/dialog_clear.h"

namespace {
const QString kPrintPrefix = QStringLiteral("NotXML_");
}

bool KeyInClearScope(const QString& key, int scope)
{
    if (scope == 0)
        return key.startsWith(kPrintPrefix);
    if (scope == 1)
        return !key.startsWith(kPrintPrefix);
    return true;
}

ClearAction ClearActionOfKind(const QString& kind)
{
    static const QString kTextKinds[] = {QStringLiteral("Текст"),  QStringLiteral("ТекстДата"), QStringLiteral("Обзор"),
                                         QStringLiteral("Шрифт"),  QStringLiteral("Цвет"),      QStringLiteral("Исправить"),
                                         QStringLiteral("ТекстН"), QStringLiteral("Комбо")};
    for (const QString& k : kTextKinds) {
        if (kind == k)
            return ClearAction::EmptyText;
    }
    if (kind == QStringLiteral("Таблица"))
        return ClearAction::EmptyGrid;
    return ClearAction::Keep;
}
