#pragma once
#include <QString>
#include <QStringList>

#include <optional>

// The choosers of attachment files and folders for grid cells and fields of
// both editor windows. Each shows a modal dialog through its host, checks the
// choice, asks before replacing a filled value (through the current Asker)
// and returns the text the caller writes back: the new value, or the present
// value unchanged when nothing was chosen. Progress goes to the host's status
// text. Shared state (sOpenRisPath, LastDialogFolder) is in app/shared_state.h.

// Set by the file choosers after their open-file dialog: true when several
// files were chosen. Cleared when a file chooser starts, so that a cancelled
// dialog never leaves the outcome of an earlier one behind.
inline bool MultipleFilesChosen = false;
// The folder last chosen for a folder field (not for a grid cell); "" at start.
inline QString FieldFolderMemory;

// What a chooser asks of the open-file dialog.
struct FileDialogRequest {
    QString title;
    QString filter;       // "caption|patterns|caption|patterns..."
    int filterIndex = 1;  // 1-based
    bool several = false;
    QString startFolder;
};

// What the calling window provides.
class ChooserHost {
public:
    virtual ~ChooserHost() = default;
    virtual void setStatusText(const QString& text) = 0;
    // The open-file dialog: the chosen files as full paths, nullopt when it
    // was cancelled.
    virtual std::optional<QStringList> showOpenDialog(const FileDialogRequest& request) = 0;
    // The folder browser (BrowseForFolder): the chosen folder, "" when it was
    // cancelled (FolderDialogCancelled tells which).
    virtual QString browseForFolder(const QString& startFolder) = 0;
    // The text of the field with this element number and its field key (folder
    // fields only).
    virtual QString fieldText(int element) = 0;
    virtual QString fieldKey(int element) = 0;
    // The schema version of the document (2, 3 or 5).
    virtual int schemaVersion() = 0;
};

// One or several attachment files for a grid cell. mode: -1 any documents,
// 2 JPEG, 3 PDF, other: graphic files. joinInCell: the cell holds several
// paths joined with "|"; otherwise several files come back as a row list, each
// path preceded by "/***/". With joinInCell a result of several files that
// started empty begins with "|".
QString ChooseCellFiles(ChooserHost& host, const QString& currentValue, bool joinInCell, int mode);

// An image or PDF file. With allowSeveral and several files chosen the result
// is the folder and the bare names separated by NUL (MultipleFilesChosen set).
QString ChooseImageFile(ChooserHost& host, const QString& currentValue, bool allowSeveral);

// A folder. element: the field's element number, or -1 for a grid cell.
// useFieldMemory: start in and remember FieldFolderMemory instead of the
// attachment folder.
QString ChooseFolderPath(ChooserHost& host, const QString& currentValue, bool useFieldMemory, int element);

// The full paths of a NUL-separated multiple-file text (folder, then names).
QStringList SplitMultipleFileText(const QString& text);

// How a grid cell takes a file chooser's result.
struct CellFilesResult {
    QString cellText;      // for the current cell
    QStringList newRows;   // one per new row added at the bottom, in order
};
// The result of ChooseCellFiles as the grid writes it: a row list (several
// files, one per cell) gives its first item for the cell and the others for
// new rows; a joined value loses its one leading "|" when it has one; a single
// result is taken unchanged.
CellFilesResult CellFilesFromChooser(const QString& result, bool severalChosen);
