#pragma once
#include <QDialog>
#include <QHash>

#include <functional>
#include <optional>

class QAction;
class QPlainTextEdit;
class QStatusBar;
class QToolBar;
class QToolButton;

// The text and XML viewer (frmEditor): one text in a plain text box, with
// find, font size, undo and the file commands; for an electronic document
// also the commands that check, sign and pack it. The opener sets the
// public members, then shows the window (or calls a file command first).
class frmEditor : public QDialog {
public:
    explicit frmEditor(QWidget* parent = nullptr);

    // Public members, set by the opener before the window is shown.
    QString txt;          // the reference text the modified mark compares with
    bool sLog = false;    // a plain text, not an electronic document
    QString sd;           // folder of the shown file
    QString sfl;          // name of the shown file
    bool sAct = false;
    QString sOpPath;      // start folder of the open command
    bool sEncode = false; // the text came from UTF-8 (and is saved so)

    // The commands on electronic documents, supplied by the main window;
    // a command left empty is not offered. Each gets the window once its
    // text is saved in the shown file.
    std::function<void(frmEditor&)> checkCommand;
    std::function<void(frmEditor&)> signCommand;
    std::function<void(frmEditor&)> zipCommand;
    // Questions the window asks; tests replace them. askFindText gets the
    // proposed text and gives the answer, nothing on cancel; the path
    // choosers give the chosen path or "".
    std::function<std::optional<QString>(const QString& proposed)> askFindText;
    std::function<QString(const QString& startFolder)> chooseOpenPath;
    std::function<QString(const QString& proposedPath)> chooseSavePath;

    long StrUtils_GetCountSubStrings(const QString& strText1, const QString& strText2, long lngStartPosition) const;
    // Writes the shown text to the path (UTF-8 when sEncode, Windows-1251
    // otherwise, CR LF line breaks, through a temporary file); on success the
    // text becomes the reference and the path the shown file.
    bool СохранитьФайл(const QString& path);
    void Заголовок();
    void Создать();
    void Открыть();
    // Loads the file; an unreadable file is reported and leaves the shown
    // text as it was (false).
    bool ОткрытьФайл(const QString& path);
    int ПроверитьВидXML(const QString& path);
    void ShowButtons(bool visible);
    void itsXml(const QString& path);

    // Runs the loading steps; done by the first showing or file command.
    void Form_Load();
    // The path of the shown file: sd joined with sfl.
    QString shownPath() const;

    QToolBar* Toolbar1 = nullptr;
    QPlainTextEdit* Text1 = nullptr;
    QStatusBar* SB1 = nullptr;
    QHash<QString, QAction*> buttons;  // by key: New, Open, Save, Undo, Macro, keySign, ...

    void FindText(bool ask);
    // Returns the answer (Msg::Yes, No or Cancel) and whether the file was saved.
    std::pair<int, bool> AskSave();
    void ShowCaretLine();
    void UndoActiveControl();
    void ChangeFontSize(bool larger);
    void SaveAs();
    // Asks to save a changed text first; Cancel, or a save that fails, keeps
    // the window open.
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void ensureLoaded();
    void Text1_Change();
    void setStatus(const QString& text);
    void runDocumentCommand(const std::function<void(frmEditor&)>& command);
    // Asks to save when the caption is marked; false when the user cancelled.
    bool settleUnsavedText();

    bool m_loaded = false;
    QString m_searchText;
};

// Shows a text in a new viewer: modal (showMode 1, returns when it closes) or
// modeless (0; the window deletes itself when closed). Returns the window
// (nullptr after a modal showing).
frmEditor* ShowTextEditor(const QString& text, const QString& folder, const QString& fileName, bool logFlag,
                          bool utf8Flag, int showMode, bool actFlag);

// The settings and sub-record dialog's error protocol: reads the protocol
// file (Windows-1251) from the folder and, when it holds any text, shows it
// modally as a plain text. Returns whether it was shown.
bool ShowProtocolIfNotEmpty(const QString& folder, const QString& fileName);
