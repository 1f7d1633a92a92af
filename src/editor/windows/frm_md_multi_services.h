#pragma once
#include <QString>

#include <functional>

class frmMDMulti;
class QComboBox;
class QWidget;
class GridControl;

// Calls from the settings and sub-record dialog into work that other parts
// of the program do: reading and storing the sub-record, field and grid
// editing, and the dialog's editor services. Each is filled by the part that
// owns the work; an empty one does nothing.
struct DialogServices {
    // Runs once when a dialog is created: the parts that keep helpers of
    // that dialog's own (its field and grid editing) fill the services below
    // for it.
    std::function<void(frmMDMulti&)> install;

    // sub-record exchange
    // frmMDMulti.OpenSubDocument after the reset and the one full build: fills
    // the fields from the settings store or the owner's fragment.
    std::function<void(frmMDMulti&)> fillFields;
    // frmMDMulti.SaveSubDocument(closeAfter): true when it stored.
    std::function<bool(frmMDMulti&, bool closeAfter)> saveSubDocument;
    // frmMDMulti.AskSaveSubDocument: the answer, 2 (Cancel) keeps the dialog open.
    std::function<int(frmMDMulti&)> askSaveSubDocument;
    // frmMDMulti.СоздатьФайл: a new empty sub-record.
    std::function<void(frmMDMulti&)> createSubRecord;

    // field editing
    std::function<void(frmMDMulti&, QWidget* control, int element)> controlCreated;  // connect the field events
    std::function<void(frmMDMulti&)> calculate;                       // frmMDMulti.Расчет
    std::function<void(frmMDMulti&, int element)> runFieldButton;     // frmMDMulti.RunFieldButton
    std::function<void(frmMDMulti&, bool itsCopy)> editField;         // frmMDMulti.Редактирование
    std::function<void(frmMDMulti&)> insertSymbol;                    // frmMDMulti.ChooseAndInsertSymbol
    std::function<void(frmMDMulti&)> applyKindPersonalLock;           // the kind-of-person check box

    // grids
    std::function<void(frmMDMulti&)> hideCellEditors;                 // УбратьКомбо and HideBrowseButtons
    std::function<void(frmMDMulti&)> copySelection;                   // CopySelectionToClipboard
    std::function<void(frmMDMulti&, bool insert)> paste;              // Вставить
    std::function<void(frmMDMulti&)> insertRows;                      // InsertGridRows
    std::function<bool(frmMDMulti&, bool forDeleteKey)> deleteRows;   // DeleteGridRows

    // editor services and lists
    std::function<void(frmMDMulti&, QComboBox* combo, const QString& dictionary)> fillDictionaryCombo;  // ЗаполнитьСправочник
    std::function<void(frmMDMulti&, GridControl* grid, int element)> renumberGridRows;  // RenumberGridRows
    std::function<void(frmMDMulti&, double width, bool useDefaults, bool keepDefaults)> applyColumnWidths;
    std::function<void(frmMDMulti&, int scope)> askClearFields;       // AskClearFields: -1 all, 0 print, 1 XML
    std::function<void(frmMDMulti&)> undo;                            // UndoActiveEdit
    std::function<void(frmMDMulti&, bool docXml)> copyFrom;           // CopyFrom
    std::function<void()> openUserManual;                             // default: the program's manual
};

// The services every dialog the program opens is given.
DialogServices SecondEditorServices();
