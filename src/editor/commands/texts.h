#pragma once
#include <QString>

#include <array>

// Texts of the editing commands: summaries, messages and captions.

namespace CommandTexts {
// The summary of a stored fragment in which no text was found.
inline const QString kFragmentAdded = QStringLiteral("добавлены сведения");
}  // namespace CommandTexts

namespace CommandTexts {
// The first item of a long dictionary list: opens the dictionary search.
inline const QString kFindItem = QStringLiteral("Найти...");
}  // namespace CommandTexts

// The copy-document command.
namespace CommandTexts {
inline const QString kCopyHint = QStringLiteral(
    "Если Вы хотите скопировать сведения, содержащиеся на другой вкладке данного раздела, нажмите кнопку "
    "\"Копировать из другой вкладки...\".");
inline const QString kNoFieldDetails = QStringLiteral("Поле не содержит сведений электронного документа!");
inline const QString kNoTableDetails = QStringLiteral("В таблице не содержится сведений электронного документа!");
inline const QString kReplaceField = QStringLiteral("Поле уже заполнено! Заменять сведения?");
inline const QString kReplaceRow = QStringLiteral("Заменять сведения электронного документа в данной строке?");
inline const QString kNoCandidates = QStringLiteral("Не найдены документы, подходящие для копирования!");
}  // namespace CommandTexts

// The clearing commands of the dialog.
namespace CommandTexts {
inline const QString kClearQuestion = QStringLiteral("Данное действие невозможно отменить. Очистить поля?");
inline const QString kClearing = QStringLiteral("Идет удаление сведений...");
inline const QString kCleared = QStringLiteral("Поля успешно очищены.");
}  // namespace CommandTexts

// The calculate command of the dialog.
namespace CommandTexts {
inline const QString kNotCalculated = QStringLiteral("Расчет не выполнен.");
inline const QString kSelectForCalculation = QStringLiteral("Сначала выберите показатель для расчета.");
inline const QString kNoCalculation = QStringLiteral("К сожалению, расчет для данного реквизита не предусмотрен.");
inline const QString kOverwriteCalculated = QStringLiteral("Поле уже заполнено. Продолжить?");
}  // namespace CommandTexts

// The declarant kinds of the dialog's declarant menu.
namespace CommandTexts {
inline const std::array<QString, 4> kDeclarantKinds = {
    QStringLiteral("Физическое лицо"), QStringLiteral("Организация"), QStringLiteral("Орган государственной власти"),
    QStringLiteral("Иностранная организация")};
}  // namespace CommandTexts
