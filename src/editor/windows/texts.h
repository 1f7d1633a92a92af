/*
 * The Russian user-visible texts of the main window and the settings dialog live here as shared
 * inline constants, grouped by the action that shows them, together with the last index of the
 * computed-values store. Callers pick a text by name. Several questions end by naming what Yes, No
 * and Cancel do, so the code that asks must give those buttons the same meanings. Texts that end
 * in ": " expect a number to be appended.
 */
#pragma once
#include <QString>

#include "definition/field_kinds.h"

// The main window's own texts: messages, status texts, captions and settings keys.


// Last entry of the store of computed values (entries 0..300000).
inline constexpr int kCalculatedStoreLast = 300000;

namespace Form1Texts {
// section instances
inline const QString kTooManyTabs =
    QStringLiteral("Невозможно добавить раздел, т.к. это превысит максимально допустимое количество разделов: 255.");
// A short status-bar text saying the section could not be added, shown beside the longer message
// boxes above and below.
inline const QString kCannotAddStatus = QStringLiteral("Невозможно добавить раздел.");
// Shown when the section may exist only once in a document, so a second instance is refused.
inline const QString kSingleInstance = QStringLiteral(
    "Невозможно добавить раздел, т.к. в документе этот раздел может быть только в одном экземпляре.");
// Ends with a colon and a space; the caller appends the instance limit to complete the sentence.
inline const QString kInstanceLimit = QStringLiteral(
    "Невозможно добавить раздел, т.к. это превысит максимально допустимое количество экземпляров раздела: ");
inline const QString kSectionAdded = QStringLiteral("Раздел был добавлен.");
// Shown when the section may be added but never deleted.
inline const QString kOnlyAdd = QStringLiteral("Этот раздел можно только добавить, но нельзя удалить.");
inline const QString kNotDeletedStatus = QStringLiteral("Раздел не был удален.");
// A Yes/No question asked before the current section is deleted.
inline const QString kDeleteQuestion = QStringLiteral("Удалить текущий раздел?");
// Shown when the section is mandatory and cannot be deleted.
inline const QString kMandatory = QStringLiteral("Этот раздел нельзя удалить, так как он является обязательным.");
inline const QString kDeletedStatus = QStringLiteral("Раздел удален.");
// Shown by AskToAddOptionalSection; its last sentence says Cancel stops this message, which
// matches that function saving "0" to the setting when Cancel is chosen.
inline const QString kAddOptionalQuestion = QStringLiteral(
    "Этот раздел не является обязательным в документе и заполняется по мере необходимости. Раздел необходимо "
    "сначала добавить кнопкой \"Добавить раздел\" в панели кнопок, а затем вводить его содержимое. Добавить раздел "
    "сейчас? Да/Нет, Отмена - не выводить больше это сообщение.");

// schema version switch
inline const QString kVersionUnknown = QStringLiteral("Не удалось изменить версию документа!");
// Warns that changing the version saves the current file, creates a new one and moves the data
// over, possibly losing some of it; the lines are broken with \r\n.
inline const QString kVersionQuestion = QStringLiteral(
    "При изменении версии электронного документа изменяется состав полей. Программа сохранит текущий файл, после "
    "этого создаст новый файл и перенесет сведения из текущего файла в новый. При этом часть сведений может быть "
    "утеряна.\r\nИзменить версию?");
// Says that Cancel stops this notice from being shown again, so the code that shows it must honour
// Cancel that way.
inline const QString kVersionNotice = QStringLiteral(
    "При изменении версии электронного документа меняется состав полей, справочников и классификаторов. Перед "
    "выгрузкой отредактируйте файл в соответствии с измененными списками, т.е. заново заполните те поля, значения "
    "которых выбираются из списка, а также проверьте правильность и полноту заполнения сведений.\r\nБольше не "
    "показывать это сообщение - нажмите \"Отмена\".");
// Status text after a successful version switch.
inline const QString kVersionChanged = QStringLiteral("Версия файла успешно изменена.");
// The template of a version could not be opened: the switch stops here.
inline const QString kVersionNotChanged = QStringLiteral("Версия файла не изменена.");
// Menu captions for versions 05, 03 and 02 in that order; the menu handler's position numbers must
// follow this order.
inline const QString kVersionMenuItems[3] = {QStringLiteral("Версия 05"), QStringLiteral("Версия 03"),
                                             QStringLiteral("Версия 02")};

// the XML text window
inline const QString kXmlEditorNoLastQuestion = QStringLiteral(
    "Нажмите для открытия редактора электронных документов: \r\n\"Да\" - выбрать файл открываемого документа, "
    "\"Нет\" - открыть пустое окно редактора, \"Отмена\" - не открывать.");
// The two XML-editor questions give the buttons different meanings: with a last document, Yes
// opens it, No chooses a file and Cancel opens an empty window; without one, Yes chooses a file,
// No opens an empty window and Cancel opens nothing.
inline const QString kXmlEditorLastQuestion = QStringLiteral(
    "Нажмите для открытия редактора электронных документов: \r\n\"Да\" - открыть последний сформированный "
    "электронный документ, \"Нет\" - выбрать файл открываемого документа, \"Отмена\" - открыть пустое окно "
    "редактора.");
// Status text once the XML editor has opened.
inline const QString kXmlEditorOpened = QStringLiteral("Редактор XML открыт.");

// captions
inline const QString kFrameCaption = QStringLiteral("Текстовая часть");
// Caption and tooltip of the file name field.
inline const QString kFileLabel = QStringLiteral("Файл:");
inline const QString kFileTip = QStringLiteral("Введите имя файла");
// Captions of the fill and choose buttons.
inline const QString kFillButton = QStringLiteral("Заполнить");
inline const QString kChooseButton = QStringLiteral("Выбрать...");

// working folders the load creates beside the documents folder, in this order
inline const QString kOtherWorkingFolders[5] = {QStringLiteral("Растры"), QStringLiteral("Документы ГРТ"),
                                                QStringLiteral("Импорт"), QStringLiteral("Экспорт"),
                                                QStringLiteral("Архив")};
// The main window's placement prefix; the dialog uses "MainM" below, so the two are told apart.
inline const QString kPlacementPrefix = QStringLiteral("Main");
}  // namespace Form1Texts

// The settings and sub-record dialog.
namespace DialogTexts {
// Captions of the dialog's information panel and buttons.
inline const QString kPanelCaption = QStringLiteral("Панель информации:");
inline const QString kOkCaption = QStringLiteral("OK");
inline const QString kCancelCaption = QStringLiteral("Отмена");
inline const QString kHelpCaption = QStringLiteral("Помощь");
// The dialog's own placement prefix, different from the main window's "Main".
inline const QString kPlacementPrefix = QStringLiteral("MainM");
}  // namespace DialogTexts
