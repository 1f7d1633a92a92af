#include "definition/element_addressing.h"

#include <QStringList>

int ElementNumberFromControl(const QString& objectName, int index)
{
    if (index < 0 || index >= Elements::kElementsPerSet)
        return -1;
    int set = 10;
    if (!objectName.isEmpty()) {
        const QChar last = objectName.back();
        if (last >= QLatin1Char('1') && last <= QLatin1Char('9'))
            set = last.unicode() - '0';
    }
    return (set - 1) * Elements::kElementsPerSet + index;
}

QString ElementFamilyForKind(const QString& kind, const QString& lines)
{
    static const QStringList textKinds = {
        QStringLiteral("Текст"), QStringLiteral("ТекстДата"), QStringLiteral("Обзор"), QStringLiteral("Шрифт"),
        QStringLiteral("Цвет"), QStringLiteral("Исправить"), QStringLiteral("ИсправитьОКАТО"), QStringLiteral("ТекстН")};
    if (textKinds.contains(kind)) {
        bool ok = false;
        const bool oneLine = lines == QLatin1String("1") || (lines.toDouble(&ok) == 1.0 && ok);
        return (kind == QStringLiteral("ТекстН") || oneLine) ? QStringLiteral("Text") : QStringLiteral("TextM");
    }
    if (kind == QStringLiteral("Надпись"))
        return QStringLiteral("Label");
    if (kind == QStringLiteral("Разделитель"))
        return QStringLiteral("Line");
    if (kind == QStringLiteral("Таблица"))
        return QStringLiteral("FG");
    if (kind == QStringLiteral("Комбо"))
        return QStringLiteral("Cm");
    if (kind == QStringLiteral("Дата") || kind == QStringLiteral("Время"))
        return QStringLiteral("DT");
    if (kind == QStringLiteral("ГалочкаДа") || kind == QStringLiteral("ГалочкаНет"))
        return QStringLiteral("Ch");
    return {};
}

QString SecondEditorFamilyForKind(const QString& kind, const QString& lines)
{
    if (kind == QStringLiteral("Время") || kind == QStringLiteral("ИсправитьОКАТО"))
        return {};
    if (kind == QStringLiteral("Пароль") || kind == QStringLiteral("Выбор"))
        return ElementFamilyForKind(QStringLiteral("Текст"), lines);
    return ElementFamilyForKind(kind, lines);
}
