/*
 * Implements the viewer window: a toolbar, a plain text box and a status bar, with the file, find,
 * font and document commands wired to actions and keys. The reference text txt and the caption's "
 * *" mark carry the modified state. Text1_Change adds the mark when the box differs from txt, and
 * Заголовок rewrites the caption from sd and sfl, which drops the mark. Loading waits for the
 * first showing or file command through ensureLoaded, and each command that could lose edits first
 * goes through settleUnsavedText.
 */
#include "dialogs/text_viewer_window.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSaveFile>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/asker.h"
#include "app/program_folder.h"
#include "app/window_services.h"
#include "dialogs/text_viewer.h"
#include "dialogs/texts.h"
#include "platform/cp1251.h"
#include "platform/fso.h"

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// QTextCursor::selectedText marks line breaks with U+2029. They become LF so that a selection
// spanning lines matches the text returned by toPlainText.
QString PlainSelection(const QString& selected)
{
    QString s = selected;
    s.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return s;
}

}  // namespace

frmEditor::frmEditor(QWidget* parent) : QDialog(parent)
{
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint
                   | Qt::WindowCloseButtonHint);
    Toolbar1 = new QToolBar(this);
    Text1 = new QPlainTextEdit(this);
    Text1->setLineWrapMode(QPlainTextEdit::NoWrap);
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSize(10);
    Text1->setFont(font);
    SB1 = new QStatusBar(this);
    SB1->showMessage(AuxText::Ready);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(Toolbar1);
    layout->addWidget(Text1, 1);
    layout->addWidget(SB1);

    // Each action is stored in buttons under its key, which is also its object name, so Form_Load
    // and ShowButtons can reach it by key.
    auto add = [this](const QString& key, QStyle::StandardPixmap icon, const QString& tip, auto handler) {
        QAction* a = Toolbar1->addAction(style()->standardIcon(icon), tip);
        a->setToolTip(tip);
        a->setObjectName(key);
        connect(a, &QAction::triggered, this, handler);
        buttons.insert(key, a);
        return a;
    };
    add(QStringLiteral("New"), QStyle::SP_FileIcon, ViewerText::TipNew, [this] { Создать(); });
    add(QStringLiteral("Open"), QStyle::SP_DialogOpenButton, ViewerText::TipOpen, [this] { Открыть(); });
    QAction* save = add(QStringLiteral("Save"), QStyle::SP_DialogSaveButton, ViewerText::TipSave,
                        [this] { СохранитьФайл(shownPath()); });
    auto* menu = new QMenu(this);
    buttons.insert(QStringLiteral("mSave"), menu->addAction(ViewerText::MenuSave, this, [this] { СохранитьФайл(shownPath()); }));
    buttons.insert(QStringLiteral("mSaveAs"), menu->addAction(ViewerText::MenuSaveAs, this, [this] { SaveAs(); }));
    // The Save button keeps its direct save on a click and offers Save and Save As from its
    // drop-down arrow once the tool button takes the split popup mode.
    save->setMenu(menu);
    if (auto* b = qobject_cast<QToolButton*>(Toolbar1->widgetForAction(save)))
        b->setPopupMode(QToolButton::MenuButtonPopup);
    Toolbar1->addSeparator();
    add(QStringLiteral("Undo"), QStyle::SP_ArrowBack, ViewerText::TipUndo, [this] { UndoActiveControl(); });
    Toolbar1->addSeparator();
    add(QStringLiteral("Macro"), QStyle::SP_DialogApplyButton, ViewerText::TipCheck, [this] { runDocumentCommand(checkCommand); });
    add(QStringLiteral("keySign"), QStyle::SP_DialogYesButton, ViewerText::TipSign, [this] { runDocumentCommand(signCommand); });
    add(QStringLiteral("keyZip"), QStyle::SP_DriveFDIcon, ViewerText::TipZip, [this] { runDocumentCommand(zipCommand); });
    Toolbar1->addSeparator();
    add(QStringLiteral("keyUp"), QStyle::SP_ArrowUp, ViewerText::TipLarger, [this] { ChangeFontSize(true); });
    add(QStringLiteral("keyDown"), QStyle::SP_ArrowDown, ViewerText::TipSmaller, [this] { ChangeFontSize(false); });
    Toolbar1->addSeparator();
    add(QStringLiteral("keyFind"), QStyle::SP_FileDialogContentsView, ViewerText::TipFind, [this] { FindText(true); });

    connect(Text1, &QPlainTextEdit::textChanged, this, &frmEditor::Text1_Change);
    // Mouse clicks land on the viewport, not on the text box itself, so both need the filter for
    // the line number to follow clicks as well as keys.
    Text1->installEventFilter(this);
    Text1->viewport()->installEventFilter(this);

    // Default questions; they can be replaced after construction, before any command runs.
    askFindText = [this](const QString& proposed) -> std::optional<QString> {
        bool ok = false;
        const QString answer = QInputDialog::getText(this, ViewerText::FindTitle, ViewerText::FindPrompt,
                                                     QLineEdit::Normal, proposed, &ok);
        return ok ? std::optional<QString>(answer) : std::nullopt;
    };
    chooseOpenPath = [this](const QString& start) {
        return QFileDialog::getOpenFileName(this, ViewerText::TipOpen, start, ViewerText::OpenFilter);
    };
    chooseSavePath = [this](const QString& proposed) {
        return QFileDialog::getSaveFileName(this, ViewerText::MenuSaveAs, proposed, ViewerText::OpenFilter);
    };
}

void frmEditor::showEvent(QShowEvent* event)
{
    ensureLoaded();
    QDialog::showEvent(event);
}

void frmEditor::ensureLoaded()
{
    if (!m_loaded)
        Form_Load();
}

void frmEditor::Form_Load()
{
    m_loaded = true;
    m_searchText.clear();
    Text1->clear();
    Text1->moveCursor(QTextCursor::Start);
    // Inserting txt raises textChanged, but the box then equals txt, so no mark is set. Заголовок
    // then sets the caption from the shown path.
    Text1->insertPlainText(txt);
    Заголовок();
    // Commands the main window did not supply are not offered.
    buttons[QStringLiteral("Macro")]->setEnabled(bool(checkCommand));
    buttons[QStringLiteral("keySign")]->setEnabled(bool(signCommand));
    buttons[QStringLiteral("keyZip")]->setEnabled(bool(zipCommand));
    // A plain text hides the document commands; otherwise they keep their visibility.
    if (sLog)
        ShowButtons(false);
    ShowCaretLine();
    sOpPath = sd;
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        resize(screen->size() * 0.75);
}

QString frmEditor::shownPath() const
{
    // With no file name this gives the bare folder, which СохранитьФайл treats as no file and
    // answers with Save As.
    return sfl.isEmpty() ? sd : JoinPath(sd, sfl);
}

long frmEditor::StrUtils_GetCountSubStrings(const QString& strText1, const QString& strText2, long lngStartPosition) const
{
    return ::StrUtils_GetCountSubStrings(strText1, strText2, lngStartPosition);
}

bool frmEditor::СохранитьФайл(const QString& path)
{
    ensureLoaded();
    if (path.isEmpty() || QFileInfo(path).fileName().isEmpty() || QFileInfo(path).isDir()) {
        SaveAs();
        // Success after Save As is judged from the caption and sfl: a successful save rewrites the
        // caption without the mark and sets sfl, so a cancelled dialog on a changed text gives
        // false.
        return !windowTitle().contains(QLatin1Char('*')) && !sfl.isEmpty();
    }
    QString text = Text1->toPlainText();
    // The text box separates lines with LF and the file gets CR LF. txt keeps the CR LF form,
    // which Text1_Change accepts because it compares normalized line breaks.
    text.replace(QLatin1Char('\n'), kCrLf);
    QSaveFile file(path);
    // QSaveFile writes to a temporary file and replaces the target only at commit, so a failed
    // write leaves the old file as it was.
    const bool ok = file.open(QIODevice::WriteOnly) && file.write(sEncode ? text.toUtf8() : ToWindows1251(text)) >= 0
                    && file.commit();
    if (!ok) {
        setStatus(ViewerText::SaveFailed);
        return false;
    }
    txt = text;
    const QFileInfo info(path);
    sd = info.absolutePath();
    sfl = info.fileName();
    Заголовок();
    setStatus(AuxText::Ready);
    return true;
}

void frmEditor::SaveAs()
{
    const QString path = chooseSavePath ? chooseSavePath(shownPath()) : QString();
    if (!path.isEmpty())
        СохранитьФайл(path);
}

void frmEditor::Заголовок()
{
    setWindowTitle(shownPath());
}

void frmEditor::Создать()
{
    ensureLoaded();
    if (!settleUnsavedText())
        return;
    txt.clear();
    sfl.clear();
    // A new text is saved as UTF-8 until a file opened later says otherwise.
    sEncode = true;
    Text1->clear();
    Заголовок();
    ShowCaretLine();
}

void frmEditor::Открыть()
{
    ensureLoaded();
    if (!settleUnsavedText())
        return;
    const QString path = chooseOpenPath ? chooseOpenPath(sOpPath.isEmpty() ? sd : sOpPath) : QString();
    if (!path.isEmpty() && QFileInfo(path).isFile())
        ОткрытьФайл(path);
}

bool frmEditor::ОткрытьФайл(const QString& path)
{
    ensureLoaded();
    QFile file(path);
    QByteArray bytes;
    QString failure;
    if (!QFileInfo(path).isFile())
        failure = QFileInfo::exists(path) ? ViewerText::NotAFile : ViewerText::NoSuchFile;
    else if (!file.open(QIODevice::ReadOnly))
        failure = file.errorString();
    else if (bytes = file.readAll(); file.error() != QFileDevice::NoError)
        failure = file.errorString();
    if (!failure.isEmpty()) {
        // The shown text stays as it was.
        setStatus(ViewerText::FileNotOpened);
        MsgBox(ViewerText::OpenFailed.arg(path, failure), Msg::OkOnly | Msg::Exclamation);
        return false;
    }
    const ViewerFileText decoded = DecodeViewerFile(bytes);
    // txt is set before the box is refilled so that the insertion matches it. The clear just below
    // still raises the mark, because the empty box differs from txt, and the Заголовок call after
    // the insertion removes it again.
    txt = decoded.text;
    sEncode = decoded.utf8;
    Text1->clear();
    // Here any XML file, not only an electronic document, shows the document commands.
    itsXml(path);
    Text1->moveCursor(QTextCursor::Start);
    Text1->insertPlainText(txt);
    Text1->moveCursor(QTextCursor::Start);
    const QFileInfo info(path);
    sd = info.absolutePath();
    sfl = info.fileName();
    Заголовок();
    setStatus(ViewerText::FileOpened);
    return true;
}

int frmEditor::ПроверитьВидXML(const QString& path)
{
    const int kind = XmlDocumentKind(path);
    // Kind 0 makes the text plain and hides the commands; kinds 2, 3 and 5 show them.
    sLog = kind < 1;
    ShowButtons(kind >= 1);
    return kind;
}

void frmEditor::ShowButtons(bool visible)
{
    for (const char* key : {"Macro", "keySign", "keyZip"})
        buttons[QString::fromLatin1(key)]->setVisible(visible);
}

void frmEditor::itsXml(const QString& path)
{
    const bool isXml = IsXmlFile(path);
    sLog = !isXml;
    ShowButtons(isXml);
}

void frmEditor::Text1_Change()
{
    if (!ViewerTextDiffers(Text1->toPlainText(), txt))
        return;
    // The mark is added at most once; only a rewrite of the caption removes it.
    if (!windowTitle().contains(QLatin1Char('*')))
        setWindowTitle(windowTitle() + QStringLiteral(" *"));
}

void frmEditor::ShowCaretLine()
{
    const qsizetype end = Text1->textCursor().selectionEnd();
    const QString before = Text1->toPlainText().left(end);
    setStatus(ViewerText::LinePrefix + QString::number(1 + ::StrUtils_GetCountSubStrings(before, QStringLiteral("\n"), 1)));
}

void frmEditor::FindText(bool ask)
{
    QString search;
    // F3 with no remembered search asks, as Ctrl+F does. A selection, when there is one, replaces
    // the proposed text, and cancelling the question clears the remembered search.
    if (ask || m_searchText.isEmpty()) {
        const QString selected = PlainSelection(Text1->textCursor().selectedText());
        if (!selected.isEmpty())
            m_searchText = selected;
        const std::optional<QString> answer = askFindText ? askFindText(m_searchText) : std::nullopt;
        search = answer ? answer->toLower() : QString();
    } else {
        search = m_searchText;
    }
    m_searchText = search;
    if (search.isEmpty())
        return;
    Text1->setFocus();
    // Starting from the selection start skips a match that is already selected, so repeated F3
    // presses step through the matches and wrap around.
    const std::optional<qsizetype> pos =
        FindInViewerText(Text1->toPlainText(), search, Text1->textCursor().selectionStart());
    if (!pos) {
        MsgBox(ViewerText::NotFound, Msg::OkOnly | Msg::Information);
        // Clearing makes the next F3 ask again rather than repeat a search that found nothing.
        m_searchText.clear();
        return;
    }
    QTextCursor cursor = Text1->textCursor();
    // The match is selected with the anchor at its start and the cursor at its end.
    cursor.setPosition(int(*pos));
    cursor.setPosition(int(*pos + search.size()), QTextCursor::KeepAnchor);
    Text1->setTextCursor(cursor);
    Text1->setFocus();
}

std::pair<int, bool> frmEditor::AskSave()
{
    bool saved = false;
    setStatus(ViewerText::FileNotSaved);
    const int answer = MsgBox(ViewerText::AskSave, Msg::YesNoCancel | Msg::Exclamation);
    setStatus(AuxText::Ready);
    // Only Yes saves. No and Cancel leave the text and caption as they were and just return the
    // answer.
    if (answer == Msg::Yes) {
        if (СохранитьФайл(shownPath())) {
            saved = true;
            Заголовок();
            setStatus(AuxText::Ready);
        } else {
            setStatus(ViewerText::SaveFailed);
        }
    }
    return {answer, saved};
}

void frmEditor::reject()
{
    // Closing in any way (the close box, Esc) asks before a changed text is lost.
    if (settleUnsavedText())
        QDialog::reject();
}

bool frmEditor::settleUnsavedText()
{
    if (!windowTitle().contains(QLatin1Char('*')))
        return true;
    const auto [answer, saved] = AskSave();
    // A Yes whose save failed counts as a cancel, so the caller keeps the text.
    return answer == Msg::No || (answer == Msg::Yes && saved);
}

void frmEditor::runDocumentCommand(const std::function<void(frmEditor&)>& command)
{
    if (!command || !settleUnsavedText())
        return;
    // The commands work on the file, so a text that was never saved has nothing to give them.
    if (sfl.isEmpty() || !QFileInfo(shownPath()).isFile()) {
        MsgBox(ViewerText::NoFileForCommand, Msg::OkOnly | Msg::Exclamation);
        return;
    }
    command(*this);
}

void frmEditor::UndoActiveControl()
{
    QWidget* focused = focusWidget();
    // Undo goes to the focused editor, whatever its kind; with nothing suitable focused it falls
    // back to the text box.
    if (auto* combo = qobject_cast<QComboBox*>(focused)) {
        if (QLineEdit* edit = GetComboListHandle(combo))
            edit->undo();
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(focused)) {
        plain->undo();
    } else if (auto* line = qobject_cast<QLineEdit*>(focused)) {
        line->undo();
    } else {
        Text1->undo();
    }
}

void frmEditor::ChangeFontSize(bool larger)
{
    QFont font = Text1->font();
    font.setPointSize(NextViewerFontSize(font.pointSize(), larger));
    Text1->setFont(font);
}

void frmEditor::setStatus(const QString& text)
{
    SB1->showMessage(text);
}

bool frmEditor::eventFilter(QObject* watched, QEvent* event)
{
    // Releases update the line number after the box has moved the caret. Returning false lets the
    // box still handle them.
    if (watched == Text1->viewport() && event->type() == QEvent::MouseButtonRelease) {
        ShowCaretLine();
        return false;
    }
    if (watched != Text1)
        return QDialog::eventFilter(watched, event);
    if (event->type() == QEvent::KeyRelease) {
        ShowCaretLine();
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    // The keypad flag is masked out so that Ctrl with a key flagged as coming from the keypad
    // still counts as Ctrl alone.
    const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
    const bool ctrlOnly = mods == Qt::ControlModifier;
    if (ctrlOnly) {
        switch (key->key()) {
        case Qt::Key_N:
            Создать();
            return false;
        case Qt::Key_O:
            Открыть();
            // Returning true withholds the key press from the text box as well.
            return true;
        case Qt::Key_S:
            СохранитьФайл(shownPath());
            return true;
        case Qt::Key_F:
            FindText(true);
            return false;
        case Qt::Key_A:
            Text1->selectAll();
            return true;
        default:
            break;
        }
    }
    // F3 repeats the last search without asking. It is not consumed, so the box receives it too.
    if (key->key() == Qt::Key_F3 && !ctrlOnly)
        FindText(false);
    // Enter and Esc belong to the text box, not to the dialog.
    if (key->key() == Qt::Key_Escape)
        return true;
    return false;
}

frmEditor* ShowTextEditor(const QString& text, const QString& folder, const QString& fileName, bool logFlag,
                          bool utf8Flag, int showMode, bool actFlag)
{
    auto* window = new frmEditor;
    window->txt = text;
    window->sd = folder;
    window->sfl = fileName;
    window->sLog = logFlag;
    window->sAct = actFlag;
    window->sEncode = utf8Flag;
    // The modal window has no parent and is deleted here once exec returns, so the caller gets
    // nullptr. A modeless window deletes itself when closed.
    if (showMode == 1) {
        window->exec();
        delete window;
        return nullptr;
    }
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    return window;
}

bool ShowProtocolIfNotEmpty(const QString& folder, const QString& fileName)
{
    const std::unique_ptr<TextStream> stream = TheFso().OpenTextFile(JoinPath(folder, fileName));
    // A file that cannot be opened and an empty file both give empty text, so neither is shown.
    const QString text = stream ? stream->ReadAll() : QString();
    if (text.isEmpty())
        return false;
    ShowTextEditor(text, folder, fileName, true, false, 1, false);
    return true;
}
