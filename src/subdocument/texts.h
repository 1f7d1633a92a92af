/*
 * Holds the sub-document exchange's fixed user-facing texts as inline QString constants, so every
 * file that includes this header shares one definition of each. Several texts are halves meant to
 * be joined around inserted text. In each such pair, the Intro ends with a space or an opening
 * word, and its End begins with the punctuation that continues the sentence.
 */
#pragma once
#include <QString>

// The sub-document exchange's own texts, exactly as the program shows them.
namespace SubDocText {
inline const QString Saving = QStringLiteral("Сохранение...");
// From here to Ready the texts are whole status sentences about a save. They are shown as they
// stand, so any change in wording or punctuation shows up as is.
inline const QString SaveNotDone = QStringLiteral("Сохранение не выполнено.");
inline const QString SaveStoppedErrors = QStringLiteral("Сохранение не выполнено. Обнаружены ошибки.");
inline const QString SaveCancelledWarnings = QStringLiteral("Сохранение отменено.Сформированы предупреждения.");
inline const QString SavedOk = QStringLiteral("Сохранено успешно.");
inline const QString SavedWithErrors = QStringLiteral("Сохранено с ошибками.");
// Ends with a colon and a space so that the error text can be appended directly after it.
inline const QString SaveFailedIntro = QStringLiteral("При сохранении данных произошла ошибка: ");
inline const QString NotSaved = QStringLiteral("Сведения не сохранены!");
inline const QString AskSave = QStringLiteral("Сведения не были сохранены. Сохранить?");
inline const QString Ready = QStringLiteral("Готово.");
inline const QString Opening = QStringLiteral("Открытие");
inline const QString Opened = QStringLiteral("Открыто.");
inline const QString OpenedWithErrors = QStringLiteral("При открытии возникли ошибки.");
inline const QString OpenDamaged = QStringLiteral(
    "Возникла ошибка при открытии: сведения электронного документа повреждены. Для корректной работы программы "
    "введите данные заново.");
inline const QString PasswordPlaceholder = QStringLiteral("образец доступа");
inline const QString TestCertificate = QStringLiteral("Тестовый сертификат");
inline const QString DefaultDeclarantKey = QStringLiteral("МПЗаявительСведXML");

inline const QString PrintFieldAdded = QStringLiteral("добавлены сведения");
// This Intro and PrintFieldQuestionEnd enclose inserted text. The intro ends with a space and the
// end begins with ". ", so joined they read as one question.
inline const QString PrintFieldQuestionIntro = QStringLiteral("Не заполнено обязательное поле для печатного документа ");
inline const QString PrintFieldQuestionEnd = QStringLiteral(". Продолжить сохранение?");
// Two forms of one finding: a refusal stated as fact, and a question that lets the save continue.
inline const QString NoElectronicRefused = QStringLiteral(
    "Не удалось сохранить документ, так как не заполнены сведения для электронного документа.");
inline const QString NoElectronicQuestion =
    QStringLiteral("Не заполнены сведения для электронного документа. Продолжить сохранение?");
// ReqRegFolderIntro and ReqRegFolderEnd enclose a field name in the same way, ending in a
// question.
inline const QString ReqRegFolderIntro = QStringLiteral("Поле ");
inline const QString ReqRegFolderEnd = QStringLiteral(
    " заполнено. В этом случае сформируется заявление о представлении дополнительных документов на кадастровый "
    "учет. Продолжить сохранение?");
// The button meanings differ between the two questions. Here OK opens the error protocol, while in
// WarningsQuestion OK stops the save and Cancel continues it.
inline const QString CriticalErrorsQuestion = QStringLiteral(
    "При сохранении в введенных данных обнаружены критические ошибки. \"ОК\" - открыть протокол ошибок.");
inline const QString WarningsQuestion = QStringLiteral(
    "При сохранении в введенных данных сформированы предупреждения. Предупреждения не являются ошибками, они "
    "выдаются, если есть сомнения (несоответствия) в правильности введенной информации. \"ОК\" - не сохранять и "
    "открыть протокол ошибок, \"Отмена\" - продолжить сохранение.");
// Begins with ". " so it can continue a preceding text that has no closing period;
// WarningsTotalEnd does the same.
inline const QString ErrorsTotalEnd = QStringLiteral(
    ". При сохранении обнаружены ошибки, рекомендуется исправить ошибки, то есть заполнить или изменить "
    "информацию и повторить сохранение.");
inline const QString WarningsTotalEnd = QStringLiteral(
    ". Предупреждения не являются ошибками, они выдаются, если есть сомнения (несоответствия) в правильности "
    "введенной информации. Если Вы уверены, что информация введена верно, то предупреждения можно игнорировать.");
// A file name with its .txt extension, not a message.
inline const QString ProtocolFileName = QStringLiteral("Протокол ошибок.txt");

// Short summary labels rather than sentences.
inline const QString SummaryPerson = QStringLiteral("Физическое лицо");
inline const QString SummaryOrganisation = QStringLiteral("Организация");
inline const QString SummaryApplication = QStringLiteral("заявление заполнено");
}  // namespace SubDocText
