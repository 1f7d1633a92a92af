#pragma once
#include <QObject>
#include <QPointer>
#include <QString>

#include <vector>

// Values shared by windows that know nothing else of each other. They live
// for the whole process and are read and assigned directly by name.
//
// Modal dialog protocol: the opener sets DialogAccepted to false and fills
// the inputs, shows the dialog modally, and uses the outputs only when
// DialogAccepted is true afterwards. A nested dialog overwrites the values,
// so an opener reads them right after its own dialog returns.

// Whether the last modal dialog was accepted.
inline bool DialogAccepted = false;
// Accepted flag of the graphics import options dialog alone.
inline bool GraphicsImportAccepted = false;
// Number and text passed into a dialog or out of it.
inline qint32 DialogValue = 0;
inline QString DialogText;
// Code prefix to which the dictionary picker restricts its rows ("" = all).
inline QString ClsfCodePrefix;
// When set, the dictionary picker reads this window's dictionaries instead of
// the program's; empty otherwise.
inline QPointer<QObject> ClsfSourceForm;
// Font name in and out of the font dialog.
inline QString DialogFontName;
// Symbol text chosen in the symbol dialog.
inline QString DialogSymbolText;

// The folder made the current directory again after every file or folder
// dialog (the program folder, set by the main window's load).
inline QString LastDialogFolder;
// Remembered folders of the file dialogs and the last typed line thickness of
// line-style grid cells (decimal text with the locale's separator). Read from
// the settings by the main window's load, written back by its unload.
inline QString LastDocumentFolder;
inline QString sOpenRisPath;
inline QString sOpenXMLPath;
inline QString sImpPath;
inline QString sTmpPath;
inline QString sExpPath;
inline QString sTxtLineW;

// While set, the change handlers of the main window's field controls do not
// treat a change as the user's edit: the program is filling them itself.
inline bool SuppressFieldEvents = false;
// The same for the settings and sub-record dialog.
inline bool SuppressSubDocFieldEvents = false;

// The structured-value field an edit command works on and its display field
// (element numbers), -1 for none; set around an edit by its callers.
inline int EditSourceElement = -1;
inline int EditTargetElement = -1;

// One candidate of a copy between tabs.
struct CopyListRecord {
    QString DisplayText;  // readable summary shown in the picker
    qint32 FieldRow = -1;
    qint32 TabNumber = 0;  // 1-based
    qint32 GridRow = -1;   // -1 for a field candidate
    QString XmlText;       // the fragment to copy
    QString TabLabel;
    QString ItemName;
};
// The candidates of the last copy between tabs; the picker returns the index
// of the chosen one in DialogValue.
inline std::vector<CopyListRecord> CopyList;
