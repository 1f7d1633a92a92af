/*
 * Collects the texts the user sees as inline const QStrings, grouped by window in namespaces, so
 * every translation unit that includes the header shares one object of each. Texts holding %1, %2
 * or %3 are templates filled by QString::arg, which replaces the lowest-numbered marker first. The
 * others are shown as they stand or joined with further text.
 */
#pragma once
#include <QString>

// Texts of the font and symbol dialogs.
namespace DialogTexts {
inline const QString FontCaption = QStringLiteral("Выбор шрифта");
inline const QString SymbolCaption = QStringLiteral("Вставка символа");
// This OK is written in Latin letters, while ListPickerText::Accept and PickerTexts::kOk use
// Cyrillic ones, so the spellings look alike but compare unequal.
inline const QString Ok = QStringLiteral("OK");
inline const QString Cancel = QStringLiteral("Отмена");
inline const QString FontSample = QStringLiteral("Образец шрифта");
inline const QString DefaultFont = QStringLiteral("Times New Roman");
}  // namespace DialogTexts

// Texts of the auxiliary windows, exactly as the program shows them.

namespace AuxText {
// Shown on the viewer's status bar at construction, after a successful save and once a save
// question is answered.
inline const QString Ready = QStringLiteral("Готово.");
}  // namespace AuxText

// The text and XML viewer.
namespace ViewerText {
// The shortcuts named for New, Open and Save match the Ctrl+N, Ctrl+O and Ctrl+S keys handled by
// the viewer's event filter.
inline const QString TipNew = QStringLiteral("Создать (Ctrl+N)");
inline const QString TipOpen = QStringLiteral("Открыть (Ctrl+O)");
inline const QString TipSave = QStringLiteral("Сохранить (Ctrl+S)");
inline const QString MenuSave = QStringLiteral("Сохранить");
inline const QString MenuSaveAs = QStringLiteral("Сохранить как...");
inline const QString TipUndo = QStringLiteral("Отменить (Ctrl+Z)");
// These three are the tips of the Macro, keySign and keyZip actions, which are enabled only when
// the matching command was supplied.
inline const QString TipCheck = QStringLiteral("Проверить электронный документ");
inline const QString TipSign = QStringLiteral("Подписать электронный документ");
inline const QString TipZip = QStringLiteral("Создать ZIP-архив...");
inline const QString TipLarger = QStringLiteral("Крупнее шрифт");
inline const QString TipSmaller = QStringLiteral("Мельче шрифт");
inline const QString TipFind = QStringLiteral("Найти...");
// The viewer appends the 1-based line number, for example "Строка 3".
inline const QString LinePrefix = QStringLiteral("Строка ");
inline const QString FindPrompt = QStringLiteral("Введите слово или фразу:");
inline const QString FindTitle = QStringLiteral("Поиск");
// Shown only when the search fails even after wrapping to the start.
inline const QString NotFound = QStringLiteral("Значение не найдено.");
inline const QString FileOpened = QStringLiteral("Файл успешно открыт.");
inline const QString FileNotOpened = QStringLiteral("Файл не открыт.");
// %1 receives the path and %2 the reason: NoSuchFile, NotAFile or the file's own error text. The
// two lower-case reasons read on after the colon, and the closing period belongs to the template.
inline const QString OpenFailed = QStringLiteral("Не удалось открыть файл %1: %2.");
inline const QString NoSuchFile = QStringLiteral("файл не найден");
inline const QString NotAFile = QStringLiteral("это не файл");
// Stays on the status bar while the save question is open.
inline const QString FileNotSaved = QStringLiteral("Файл не сохранен!");
inline const QString AskSave = QStringLiteral("Электронный документ не был сохранен. Сохранить?");
inline const QString SaveFailed = QStringLiteral("Возникла ошибка при сохранении файла.");
// Filters are separated by ";;" as QFileDialog expects. The same list serves both the open and the
// Save As dialogs.
inline const QString OpenFilter = QStringLiteral("Файлы XML (*.xml);;Текстовые файлы (*.txt);;Все файлы (*)");
// Shown when a document command finds no saved file behind the text.
inline const QString NoFileForCommand =
    QStringLiteral("Электронный документ не сохранен в файл. Сохраните его и повторите команду.");
// The check of an electronic document.
inline const QString CheckTitle = QStringLiteral("Проверка электронного документа");
// The first line of every check report; %1 is the checked path.
inline const QString CheckFile = QStringLiteral("Файл: %1");
// %1 is the parser's reason, %2 and %3 its line and column.
inline const QString CheckNotXml = QStringLiteral("Файл не является правильным XML-документом: %1 (строка %2, позиция %3).");
// Two adjacent literals joined by the compiler into one text.
inline const QString CheckNotDocument = QStringLiteral("XML-документ составлен правильно, но в нем нет элемента KAISToGKN: "
                                                       "это не электронный документ.");
inline const QString CheckWellFormed = QStringLiteral("XML-документ составлен правильно.");
// %1 gets the kind with a leading zero, such as "05".
inline const QString CheckKind = QStringLiteral("Электронный документ KAISToGKN, версия схемы %1.");
// %1 is the same zero-padded version and %2 the schema path; a check ending with this line still
// passes.
inline const QString CheckNoSchema = QStringLiteral("Схема версии %1 не установлена (нет файла %2), "
                                                    "поэтому проверка по схеме не выполнена.");
// %1 is the schema path, %2 its load errors joined by "; ".
inline const QString CheckSchemaUnreadable = QStringLiteral("Схема %1 не прочитана, проверка по схеме не выполнена: %2");
inline const QString CheckValid = QStringLiteral("Документ соответствует схеме %1.");
// %1 is the schema path and %2 the total violation count, which can exceed the number of listed
// lines.
inline const QString CheckInvalid = QStringLiteral("Документ не соответствует схеме %1. Ошибок: %2.");
// Used only for violations with a line number above 0; %1 is the line, %2 the message.
inline const QString CheckViolationLine = QStringLiteral("Строка %1: %2");
// %1 is the number not listed, the total minus 20, so 27 faults give 7.
inline const QString CheckMoreViolations = QStringLiteral("... и еще ошибок: %1.");
}  // namespace ViewerText

// The letter to technical support.
namespace LetterText {
inline const QString Caption = QStringLiteral("Письмо в техническую поддержку");
inline const QString Frame = QStringLiteral("Заполните форму обращения");
// The labels from the subject to the message text begin with "!"; the attachment label does not.
inline const QString LabelSubject = QStringLiteral("! Тема сообщения");
inline const QString LabelName = QStringLiteral("! Ваши фамилия, имя, отчество");
inline const QString LabelEmail = QStringLiteral("! Эл. почта для обратной связи");
// Ends with a space, so text appended right after it stays separated; RequiredField and
// InvalidEmail end the same way.
inline const QString LabelLoginPrefix = QStringLiteral("! Логин для входа на сайт ");
inline const QString LabelText = QStringLiteral("! Текст сообщения");
inline const QString LabelFiles = QStringLiteral("Файлы вложения");
inline const QString Choose = QStringLiteral("...");
inline const QString Ok = QStringLiteral("OK");
inline const QString Cancel = QStringLiteral("Отмена");
inline const QString AllFilesFilter = QStringLiteral("Все файлы (*)");
inline const QString ClearQuestion = QStringLiteral("Очистить поле?");
inline const QString RequiredField = QStringLiteral("Необходимо обязательно заполнить поле ");
inline const QString MissingAttachments = QStringLiteral(
    "Некоторых приложенных файлов не обнаружено на вашем компьютере. Продолжить отправку без них?");
inline const QString InvalidEmail = QStringLiteral("Сообщение не отправлено. Введенная электронная почта некорректна. ");
inline const QString Sending = QStringLiteral("Подождите, идет отправка письма в техническую поддержку");
inline const QString Sent = QStringLiteral(
    "Сообщение успешно отправлено. Ждите ответа на указанную вами почту. Срок ответа на обращения составляет от 1 до 3 рабочих дней.");
inline const QString SentStatus = QStringLiteral("Сообщение успешно отправлено");
inline const QString ConnectFailed = QStringLiteral(
    "При отправке сообщения произошла ошибка. Проверьте интернет соединение или повторите попытку позже.");
inline const QString LimitExceeded = QStringLiteral("Превышен лимит отправок сообщений в техническую поддержку. Попробуйте позже.");
inline const QString ServerRefused = QStringLiteral("SMTP сервер ответил отказом");
inline const QString FileBusy = QStringLiteral(
    "Произошел сбой при отправке. Не удается отправить сообщение, так как приложенный файл занят другим процессом.");
inline const QString ErrorStatus = QStringLiteral("При отправке сообщения произошла ошибка");
inline const QString CertificateRejected = QStringLiteral(
    "При отправке сообщения произошла ошибка. Сертификат почтового сервера не прошел проверку, защищенное соединение не "
    "установлено.");
inline const QString SendFailed = QStringLiteral("Произошел сбой при отправке. Сообщение не отправлено.");
// Starts with two LFs, which puts a blank line between the message and the reason that follows.
inline const QString ReasonIntro = QStringLiteral("\n\nПричина: ");
// Said when the mail settings are incomplete; the keys and the settings
// file are named so that the user knows what to fill in.
inline const QString NotConfiguredIntro = QStringLiteral("Сообщение не отправлено: не настроена отправка почты. Заполните параметры ");
inline const QString NotConfiguredSection = QStringLiteral(" в разделе \"mail\" файла настроек ");
inline const QString NotConfiguredStatus = QStringLiteral("Сообщение не отправлено");
// Letter body.
inline const QString BodyProgram = QStringLiteral("Программа: ");
inline const QString BodyName = QStringLiteral("ФИО пользователя: ");
inline const QString BodyLogin = QStringLiteral("Логин пользователя: ");
inline const QString BodyEmail = QStringLiteral("Эл. почта для обратной связи: ");
inline const QString BodyText = QStringLiteral("Текст сообщения: ");
// Address check.
inline const QString TooShort = QStringLiteral(": Слишком короткая!");
inline const QString BadChars = QStringLiteral(": Встречаются невалидные символы!");
inline const QString NoAtOrDot = QStringLiteral(": Отсутствуют @ или .!");
inline const QString TooManyAt = QStringLiteral(": Очень много @!");
inline const QString Invalid = QStringLiteral(": Невалидная электронная почта!");
inline const QString SuffixTooLong = QStringLiteral(": Суффикс слишком длинный!");
inline const QString SuffixTooShort = QStringLiteral(": Суффикс слишком короткий!");
// Package.
inline const QString ArchiveFolder = QStringLiteral("Архив");
inline const QString DefaultPackageName = QStringLiteral("mail");
// Ends with a space before the text appended to it.
inline const QString ProtocolPrefix = QStringLiteral("Протокол ошибок ");
}  // namespace LetterText

// Printing choices and joining of printed sections.
namespace PrintText {
inline const QString DialogCaption = QStringLiteral("Печатная форма");
inline const QString ChooseSections = QStringLiteral("Выберите разделы для печати");
inline const QString ChooseSheets = QStringLiteral("Выберите листы чертежа для печати:");
inline const QString ChooseJoin = QStringLiteral("Выберите разделы для соединения");
inline const QString PrintEmptySheets = QStringLiteral("Печатать пустые листы");
inline const QString CheckAllTip = QStringLiteral("Отметить все");
inline const QString Ok = QStringLiteral("OK");
inline const QString Cancel = QStringLiteral("Отмена");
inline const QString AskPrintWord = QStringLiteral("Печатать текущий раздел?");
inline const QString AskPrintWriter = QStringLiteral("Печатать текущий раздел в Writer (OpenOffice.org)?");
inline const QString NotForPrinting = QStringLiteral("Данный раздел не предназначен для печати.");
// Quoted names inside these texts use escaped double quotes within the literal.
inline const QString NotAdded = QStringLiteral(
    "Данный раздел невозможно распечатать, так как он не добавлен в \"Реконтур\". Нажмите кнопку \"Добавить раздел\" на "
    "панели инструментов, заполните раздел, затем выполните печать.");
inline const QString NotPrinted = QStringLiteral("Печать не была выполнена.");
inline const QString Filling = QStringLiteral("Идет заполнение документа...");
inline const QString SettingsSectionKey = QStringLiteral("Настройки");
inline const QString NoPrintedSections = QStringLiteral(
    "Не найдено ни одного распечатанного раздела. Распечатайте все разделы с помощью команды \"Печать...\", после чего "
    "повторите эту команду для объединения всех разделов в один документ.");
inline const QString OnePrintedSectionWord = QStringLiteral(
    "Найден только один распечатанный раздел. Распечатайте все разделы с помощью команды \"Печать в Word...\", после "
    "чего повторите эту команду для объединения всех разделов в один документ.");
inline const QString OnePrintedSectionWriter = QStringLiteral(
    "Найден только один распечатанный раздел. Распечатайте все разделы с помощью команды \"Печать в Writer...\", после "
    "чего повторите эту команду для объединения всех разделов в один документ.");
// Joining, PDF and the print template.
inline const QString NotJoined = QStringLiteral("Документы не соединены.");
// Joined, NotAddedLeftOut, PdfDone, TemplateOpened and TemplateNotOpened end with ": " before the
// text appended to them.
inline const QString Joined = QStringLiteral("Документы соединены в файл: ");
inline const QString NotAddedLeftOut = QStringLiteral(
    "Разделы, которые не добавлены в \"Реконтур\", не включены в документ: ");
// %1 is the file and %2 the cause of the failure.
inline const QString WriteFailed = QStringLiteral("Не удалось записать файл %1: %2");
inline const QString FolderFailed = QStringLiteral("Не удалось создать папку \"%1\".");
inline const QString PdfNotDone = QStringLiteral("Преобразование в формат pdf не выполнено.");
inline const QString PdfNothingChosen = QStringLiteral("Не выбрано ни одного раздела для преобразования в формат pdf.");
inline const QString PdfDone = QStringLiteral("Файл pdf сформирован: ");
// %1 is the section name, shown in quotes; in PdfFileLine %1 is the file produced.
inline const QString PdfSectionLine = QStringLiteral("Раздел \"%1\" преобразован в формат pdf.");
inline const QString PdfFileLine = QStringLiteral("Сформирован файл: %1");
inline const QString TemplateFieldCaption = QStringLiteral("Файл шаблона документа");
// %1 names the section. The three template texts say that printing falls back to the built-in
// layout, so they report a fallback, not a stop.
inline const QString NoTemplateField = QStringLiteral(
    "В разделе %1 нет поля \"Файл шаблона документа\". Печать выполняется по встроенному макету программы.");
inline const QString NoTemplateSet = QStringLiteral(
    "Для раздела %1 не указан файл шаблона документа. Печать выполняется по встроенному макету программы.");
inline const QString TemplateMissing = QStringLiteral(
    "Файл шаблона документа не найден: %1. Печать выполняется по встроенному макету программы.");
inline const QString TemplateOpened = QStringLiteral("Открыт файл шаблона документа: ");
inline const QString TemplateNotOpened = QStringLiteral("Не удалось открыть файл шаблона документа: ");
}  // namespace PrintText

// The list picker.
namespace ListPickerText {
inline const QString Accept = QStringLiteral("ОК");  // Cyrillic О and К
inline const QString Cancel = QStringLiteral("Отмена");
inline const QString Help = QStringLiteral("Помощь");
// Holds the same text as PickerTexts::kChooseFromList.
inline const QString ChooseValue = QStringLiteral("Выберите значение из списка!");
inline const QString CopyCaption = QStringLiteral("Копировать");
inline const QString CopyAllFields = QStringLiteral(" все поля");
inline const QString CopyFromSection = QStringLiteral(" из раздела...");
inline const QString CopyFrame = QStringLiteral("Выберите раздел из списка:");
inline const QString LoadCaption = QStringLiteral("Загрузка в раздел ");
inline const QString LoadFrame = QStringLiteral("из раздела:");
}  // namespace ListPickerText

// The tips window.
namespace TipsText {
inline const QString Heading = QStringLiteral("Знаете ли Вы, что...");
inline const QString DontShow = QStringLiteral("Больше не показывать");
inline const QString Previous = QStringLiteral("< Назад");
inline const QString Next = QStringLiteral("Далее >");
inline const QString Close = QStringLiteral("Закрыть");
// A Qt resource path; the ":/" prefix makes Qt read it from the compiled-in resources rather than
// the file system.
inline const QString Resource = QStringLiteral(":/dialogs/tips.xml");
}  // namespace TipsText

// The document picker of the copy-document command; the folder browser and
// the drive picker.
namespace PickerTexts {
inline const QString kCaption = QStringLiteral("Выберите документ из списка");
inline const QString kAll = QStringLiteral("<Все>");
inline const QString kFilters = QStringLiteral("Настроить фильтры:");
inline const QString kTabLabel = QStringLiteral("Вкладка:");
inline const QString kFieldFilterLabel = QStringLiteral("Поле / таблица:");
inline const QString kChooseDocument = QStringLiteral("Выберите документ:");
inline const QString kDetails = QStringLiteral("Сведения о выбранном документе:");
inline const QString kFieldLabel = QStringLiteral("Поле:");
inline const QString kTableLabel = QStringLiteral("Таблица:");
inline const QString kRowLabel = QStringLiteral("Строка:");
inline const QString kNoDocument = QStringLiteral("Документ не выбран!");
inline const QString kChooseFromList = QStringLiteral("Выберите значение из списка!");
inline const QString kOk = QStringLiteral("ОК");
inline const QString kCancel = QStringLiteral("Отмена");
inline const QString kHelp = QStringLiteral("Помощь");
inline const QString BrowseFolderTitle = QStringLiteral("Выберите папку:");
inline const QString DriveCaption = QStringLiteral("Выбор диска");
inline const QString DriveFrame = QStringLiteral("Выберите диск:");
// Its mention of Cancel matches the Отмена buttons of these pickers.
inline const QString DriveMissing = QStringLiteral(
    "Выбранный диск не существует, либо не готов носитель. Выберите другой диск или нажмите Отмена.");
}  // namespace PickerTexts
