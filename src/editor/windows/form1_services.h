#pragma once
#include <QString>

#include <functional>

class Form1;
class QWidget;
class Grid;

// Calls from the main window into work that other parts of the program do
// (documents, field and grid editing, editing commands, dialogs, export).
// Each is filled by the part that owns the work; an empty one does nothing.
enum class XmlWindowOpen { LastDocument, ChooseFile, Empty };

struct Form1Services {
    // documents
    std::function<void()> createDocument;                        // Form1.СоздатьФайл
    std::function<bool(const QString& path)> openDocument;       // Form1.Открыть; false when not opened
    std::function<int()> askSaveDocument;                        // Form1.СохранитьСпросить; 2 = Cancel
    std::function<void()> openDocumentCommand;                   // Open command
    std::function<bool()> saveDocumentCommand;                   // Save command; false when not saved
    std::function<void()> saveDocumentAs;
    std::function<void(bool newestOnly, int section)> loadFieldLists;  // Form1.ОткрытьСписки
    std::function<void()> loadColumnLists;                       // Form1.ОткрытьСпискиТаблиц
    std::function<void()> cacheXmlParameters;                    // Form1.запомнитьПараметрыXML
    std::function<void(const QString& path)> openRecentDocument;
    // Opens the document of a schema version for the version switch as the
    // start of a new document (no name, file or recent entry of its own);
    // true when it was opened.
    std::function<bool(int version)> openVersionTemplate;
    // Gives the open document the free name a new document gets; it has no
    // file until it is saved.
    std::function<void()> nameNewDocument;
    // Form1.MainSFile: the document file last opened or saved, "" for none.
    std::function<QString()> documentPath;

    // field and grid editing
    std::function<void(QWidget* control, int element)> controlCreated;  // connect the field events
    std::function<void()> calculate;                             // Form1.Расчет
    std::function<void()> hideCellEditors;                       // Form1.УбратьКомбо and HideBrowseButtons
    std::function<void()> copySelection;                         // Form1.CopySelectionToClipboard
    std::function<void(bool insert)> paste;                      // Form1.Вставить
    std::function<void()> insertRow;                             // Form1.ВставитьСтроку(False, none)
    std::function<bool(bool forDeleteKey)> deleteRow;            // Form1.УдалитьСтроку
    std::function<void(double width, bool useDefaults, bool keepDefaults)> applyColumnWidths;
    std::function<void()> applyOneFolderSetting;                 // Form1.ApplyOneFolderSetting(False)
    std::function<void()> applyFieldDependencies;                // Form1.ApplyFieldDependencies(0)
    std::function<void()> undo;
    std::function<void()> insertSymbol;
    std::function<void(bool fromDocument)> copyFrom;             // Form1.CopyFrom
    std::function<void()> openSettings;                          // Form1.Редактирование(False, True, False)
    std::function<void(bool itsCopy)> editField;                 // Form1.Редактирование(itsCopy, False, False)

    // other windows and commands
    std::function<void()> printSection;                          // Form1.PrintCurrentSectionWord
    std::function<void()> showTips;                              // frmDoYouKnow, modal
    std::function<void()> showSupportLetter;                     // frmTPmail, modal
    std::function<void()> openUserManual;                        // default: the manual of the version
    std::function<void()> exportXml;                             // keyV and "Выгрузить в XML..."
    std::function<void(int kind)> signFiles;
    std::function<void()> checkSignature;
    std::function<void()> zipArchive;
    std::function<void()> importCadastralXml;                    // then rows renumbered
    // The XML text window (frmEditor), created for one use and shown modelessly.
    std::function<void(XmlWindowOpen how, const QString& lastDocument)> openXmlTextWindow;
    std::function<void()> openSchema;
    std::function<void(int what)> printCommand;                  // the other print items
};
