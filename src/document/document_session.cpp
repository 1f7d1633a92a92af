/*
 * Carries out the main window's document commands: opening, creating, saving, "save as", the
 * save-changes question and the recent-files list, all through the DocumentWindow interface.
 * Opening runs Открыть or OpenUnnamed into readDocument, which checks and reads the file, switches
 * the window to the file's schema version and only then parses and shows it. Saving runs
 * WriteDocument or SaveDocumentAs into writeDocumentFile and then documentWritten. m_mainSFile
 * holds the current document's file; it is empty for a new or unnamed document. The one-folder
 * setting is read from the shown content, so it must run after showContent.
 */
#include "document/document_session.h"

#include <QDir>
#include <QFileInfo>

#include "app/asker.h"
#include "document/document_paths.h"
#include "document/save_question.h"
#include "document/section_defaults.h"
#include "document/text_file.h"
#include "document/texts.h"

namespace {

// True when the trimmed text, upper-cased, equals the ticked text, or when it is exactly "1" after
// trimming.
bool Ticked(const QString& text)
{
    return text.trimmed().toUpper() == DocTexts::kTicked || text.trimmed() == QStringLiteral("1");
}

// A stored default in the form the content keeps for the field's kind;
// nothing when the control could not take it.
std::optional<QString> DefaultForForm(ValueForm form, const QString& stored)
{
    // Only check fields are converted. A number counts as ticked unless it is zero, so " 2 " gives
    // ticked and "0" gives unticked. Any other text that is not the ticked text gives nothing, and
    // the field keeps its reset value.
    if (form != ValueForm::Check)
        return stored;
    bool ok = false;
    const double number = stored.trimmed().toDouble(&ok);
    if (ok)
        return number != 0 ? DocTexts::kTicked : DocTexts::kUnticked;
    if (stored.trimmed().toUpper() == DocTexts::kTicked)
        return DocTexts::kTicked;
    return std::nullopt;
}

// Returns the table of the element and creates it on first use, with the layout's column count for
// its row and a single empty row, so defaults can be applied to a table the content did not have
// yet.
GridContent& GridOf(DocumentContent& content, const DocumentLayout& layout, int element)
{
    auto it = content.grids.find(element);
    if (it == content.grids.end()) {
        GridContent grid;
        grid.columns = layout.columnCount(layout.fields()[RowOfElement(element)].key);
        grid.resizeRows(1);
        it = content.grids.emplace(element, std::move(grid)).first;
    }
    return it->second;
}

}  // namespace

void ApplySectionDefaults(DocumentContent& content, const DocumentLayout& layout, int schemaVersion,
                          const std::function<QString(const QString&)>& storedDefault)
{
    // Empty stored defaults are skipped and keep the value set by ResetContent. Only instance 1 of
    // each row gets a default.
    for (const DefaultsRange& range : NewDocumentDefaultsRanges(schemaVersion)) {
        for (const int row : DefaultsRows(layout, range)) {
            const QString stored = storedDefault(layout.fields()[row].key);
            if (stored.isEmpty())
                continue;
            if (const auto value = DefaultForForm(layout.valueForm(row), stored))
                content.values[ElementOf(1, row)] = *value;
        }
    }
}

void ApplyDefaultRowsFile(DocumentContent& content, const DocumentLayout& layout, const QString& text)
{
    const auto& fields = layout.fields();
    // Each parsed block goes to every table row of instance 1 whose key matches. Rows at or beyond
    // kFieldsPerInstance are not searched.
    for (const DefaultRowsBlock& block : ParseDefaultRows(text))
        for (int row = 0; row < int(fields.size()) && row < kFieldsPerInstance; ++row)
            if (fields[row].key == block.key && layout.valueForm(row) == ValueForm::Table)
                ApplyDefaultRows(GridOf(content, layout, ElementOf(1, row)), block);
}

bool DocumentSession::oneFolder() const { return Ticked(m_window.fieldText(DocTexts::kOneFolderField)); }

QString DocumentSession::oneFolderForName() const
{
    return OneFolderFor(oneFolder(), ParentFolder(m_mainSFile), m_window.fieldText(DocTexts::kPlanFolderKey));
}

// The name box is set before ПоследнийФайл runs, because that method builds the recent entry from
// the name box. In one-folder mode the name box then becomes the bare base name, which replaces
// the longer box name.
bool DocumentSession::Открыть(const QString& path)
{
    if (!readDocument(path, path))
        return false;
    m_window.setNameBox(DocumentBoxName(path, m_window.programFolder()));
    m_window.refreshExportParameters();
    m_window.setModified(false);
    ПоследнийФайл();
    m_window.setStatus(DocTexts::kOpened);
    if (!ParentFolder(path).isEmpty())
        m_window.setLastDocumentFolder(ParentFolder(path));
    if (oneFolder())
        m_window.setNameBox(BaseNamePart(path));
    return true;
}

// An empty documentFile leaves m_mainSFile empty. The document is marked modified so that the save
// question covers it.
bool DocumentSession::OpenUnnamed(const QString& path)
{
    if (!readDocument(path, QString()))
        return false;
    m_window.refreshExportParameters();
    m_window.setModified(true);
    m_window.setStatus(DocTexts::kOpened);
    return true;
}

bool DocumentSession::readDocument(const QString& path, const QString& documentFile)
{
    m_window.setStatus(DocTexts::kOpening + path);
    auto refuse = [this](const QString& message) {
        m_window.setStatus(DocTexts::kNotOpened);
        MsgBox(message, Msg::OkOnly | Msg::Exclamation);
        return false;
    };
    // The path checks come before any read, so a refused path changes nothing but the status line.
    switch (CheckDocumentPath(path)) {
    case OpenCheck::Missing: return refuse(DocTexts::kFileMissing + path);
    case OpenCheck::TooShort: return refuse(DocTexts::kNameTooShort);
    case OpenCheck::BadExtension: return refuse(DocTexts::kBadExtension + DocTexts::kDocExtension + u'.');
    case OpenCheck::Ok: break;
    }
    QString error;
    const auto text = [&]() -> std::optional<QString> {
        if (!QFileInfo(path).isReadable()) {
            error = QStringLiteral("нет доступа к файлу.");
            return std::nullopt;
        }
        return ReadAnsiFile(path);
    }();
    if (!text)
        return refuse(DocTexts::kOpenError + error + DocTexts::kOpenErrorTail);

    // Schema version: the first version record decides; the definition
    // switches before anything of the open document is touched.
    const QStringList lines = SplitTextLines(*text);
    // A missing or unreadable version record is reported and the file is then treated as version
    // 3. The window's schema switches before the layout is taken, because parsing depends on the
    // layout of the file's version.
    int version = SchemaVersionFromText(FindVersionValue(lines).value_or(QString()));
    if (version < 2) {
        MsgBox(DocTexts::kNoVersion, Msg::OkOnly | Msg::Information);
        version = 3;
    }
    if (version != m_window.schemaVersion())
        m_window.switchSchemaVersion(version);

    const DocumentLayout layout = m_window.layout();
    ParseOptions options;
    options.programFolder = m_window.programFolder();
    options.progressStep = ProgressStep(CountTextLines(*text));
    options.progress = [this](const QString& status) { m_window.setStatus(status); };
    ParsedDocument parsed = ParseDocument(lines, layout, options);
    // The version field is overwritten with the version actually used, so a defaulted file shows
    // version 3.
    const int versionRow = layout.fieldRow(DocTexts::kVersionKey);
    if (versionRow >= 0)
        parsed.content.values[versionRow] = SchemaVersionText(version);

    // The session's state changes only after parsing has finished, so a refused file leaves the
    // old document and its file in place.
    m_mainSFile = documentFile;
    m_window.clearComputedValues();
    m_window.showContent(parsed.content);
    return true;
}

// A cancelled save question stops the command before anything changes.
void DocumentSession::СоздатьФайл()
{
    if (СохранитьСпросить() == Msg::Cancel)
        return;
    m_window.setStatus(DocTexts::kCreating);
    // The stored version setting is kept only when it is 2, 3 or 5. Any other value, for example
    // one that parses as 4, creates a version 5 document.
    int version = SchemaVersionFromText(m_window.setting(DocTexts::kSettingsSection, DocTexts::kVersionKey));
    if (version != 2 && version != 3 && version != 5)
        version = 5;
    if (version != m_window.schemaVersion())
        m_window.switchSchemaVersion(version);

    const DocumentLayout layout = m_window.layout();
    DocumentContent content = ResetContent(layout);
    ApplySectionDefaults(content, layout, version, [this](const QString& key) {
        return m_window.setting(DocTexts::kSettingsSection, key);
    });
    // The default rows file sits in the program folder. When it cannot be read, the tables keep
    // their reset content.
    const QString rowsPath = m_window.programFolder() + u'/' + DefaultRowsFileName(version);
    if (const auto text = ReadAnsiFile(rowsPath))
        ApplyDefaultRowsFile(content, layout, *text);
    const int versionRow = layout.fieldRow(DocTexts::kVersionKey);
    if (versionRow >= 0)
        content.values[versionRow] = SchemaVersionText(version);

    // A new document starts without the computed values of the previous one.
    m_window.clearComputedValues();
    m_window.showContent(content);
    // Naming happens after showContent, because oneFolder() reads the setting field of the content
    // that was just shown.
    NameAsNewDocument();
    m_window.tickVersionMenu(SchemaVersionText(version));
    m_window.setModified(false);
    m_window.refreshExportParameters();
    m_window.setStatus(DocTexts::kCreated);
}

void DocumentSession::NameAsNewDocument()
{
    m_mainSFile.clear();
    const QString program = m_window.programFolder();
    // In one-folder mode a bare name is saved into the register's folder: the
    // name must be free there, or the first save would replace a file.
    const QString saveFolder = oneFolder() ? oneFolderForName() : QString();
    if (!saveFolder.isEmpty()) {
        m_window.setNameBox(NextFreeDocumentName(saveFolder));
        return;
    }
    // Outside one-folder mode, the name is the first free one in the new-document folder, in the
    // form the name box uses relative to the program folder.
    const QString folder = NewDocumentFolder(m_window.fieldText(DocTexts::kDocumentFolderField), program);
    m_window.setNameBox(NewDocumentBoxName(folder, NextFreeDocumentName(folder), program));
}

bool DocumentSession::SaveDocumentCommand() { return WriteDocument(m_window.nameBox().trimmed()); }

bool DocumentSession::WriteDocument(const QString& name)
{
    const QString program = m_window.programFolder();
    QString documentName = name.trimmed();
    // The generated name is also put in the name box, so the box matches the file that gets
    // written.
    if (documentName.isEmpty()) {
        // A document without a name is saved under the next free one.
        const QString folder = NewDocumentFolder(QString(), program);
        documentName = NewDocumentBoxName(folder, NextFreeDocumentName(folder), program);
        m_window.setNameBox(documentName);
    }
    // In one-folder mode, the folder comes from the plan-folder field when oneFolderForName gives
    // one.
    const QString path = DocumentPathFromName(documentName, oneFolderForName(), program);
    if (!writeDocumentFile(path))
        return false;
    documentWritten(path);
    return true;
}

bool DocumentSession::SaveDocumentAs()
{
    const QString program = m_window.programFolder();
    // The extension is written in lower case, as Save writes it afterwards.
    const QString extension = u'.' + DocTexts::kDocExtension;
    // An existing extension, in any letter case, is cut off by its length and written again in the
    // form of kDocExtension. A path without it simply gets the extension appended.
    const auto withExtension = [&extension](const QString& path) {
        return HasDocExtension(path) ? path.left(path.size() - extension.size()) + extension : path + extension;
    };
    QString name = FileNamePart(m_window.nameBox().trimmed());
    if (name.isEmpty())
        name = NextFreeDocumentName(DocumentsFolder(program));
    const std::optional<QString> chosen =
        m_window.chooseFileToSave(DocumentsFolder(program) + u'/' + withExtension(name));
    // A cancelled dialog, or a choice with no file-name part, leaves path empty and is handled as
    // not saved.
    const QString path =
        chosen && !FileNamePart(chosen->trimmed()).isEmpty() ? withExtension(chosen->trimmed()) : QString();
    if (path.isEmpty()) {
        m_window.setStatus(DocTexts::kNotSaved);
        return false;
    }
    if (!writeDocumentFile(path))
        return false;
    // The name box gets the bare base name in one-folder mode; otherwise it gets the name relative
    // to the program folder.
    m_window.setNameBox(oneFolder() ? BaseNamePart(path) : DocumentBoxName(path, program));
    m_window.setLastDocumentFolder(ParentFolder(path));
    documentWritten(path);
    return true;
}

bool DocumentSession::confirmCodePage(const DocumentContent& content, const DocumentLayout& layout)
{
    // At most 15 field names are listed. With 20 fields, the first 15 are shown and followed by a
    // line counting the remaining 5.
    constexpr qsizetype kNamesShown = 15;
    const QStringList fields = FieldsBeyondWindows1251(content, layout);
    if (fields.isEmpty())
        return true;
    QStringList lines{DocTexts::kBeyondCodePage};
    lines += fields.mid(0, kNamesShown);
    if (fields.size() > kNamesShown)
        lines << DocTexts::kBeyondCodePageMore.arg(fields.size() - kNamesShown);
    lines << QString() << DocTexts::kBeyondCodePageQuestion;
    // The second button is the default, so confirming the save takes an explicit Yes.
    if (MsgBox(lines.join(QStringLiteral("\r\n")), Msg::YesNo | Msg::Exclamation | Msg::DefaultButton2) == Msg::Yes)
        return true;
    m_window.setStatus(DocTexts::kNotSaved);
    return false;
}

bool DocumentSession::writeDocumentFile(const QString& path)
{
    const DocumentLayout layout = m_window.layout();
    // content() gives the window's current document, with its computed values and marks brought up
    // to date.
    const DocumentContent& content = m_window.content();
    if (!confirmCodePage(content, layout))
        return false;
    QString error;
    if (SaveDocumentFile(path, content, layout, &error))
        return true;
    m_window.setStatus(DocTexts::kNotSaved);
    MsgBox(DocTexts::kSaveError + path + u' ' + error + DocTexts::kSaveErrorTail, Msg::OkOnly | Msg::Exclamation);
    return false;
}

// Called only after a successful write. In one-folder mode the plan-folder field takes the saved
// file's folder, which oneFolderForName and the next recent entry then use.
void DocumentSession::documentWritten(const QString& path)
{
    m_mainSFile = path;
    if (oneFolder())
        m_window.setFieldText(DocTexts::kPlanFolderKey, ParentFolder(path));
    m_window.setModified(false);
    ПоследнийФайл();
    m_window.documentSaved();
    m_window.setStatus(DocTexts::kSaved);
}

int DocumentSession::СохранитьСпросить()
{
    // Saving from the question goes through the normal Save command, under the name in the name
    // box.
    return AskToSaveChanges(m_window.isModified(), [this] { return SaveDocumentCommand(); });
}

void DocumentSession::OpenDocumentCommand()
{
    m_window.hideCellEditors();
    if (СохранитьСпросить() == Msg::Cancel)
        return;
    m_window.setStatus(DocTexts::kChooseFile);
    const QString program = m_window.programFolder();
    QString start = m_window.lastDocumentFolder();
    // When the last folder is unset or gone, the start folder falls back to the documents folder,
    // then to the program folder. The choice is also remembered as the last folder.
    if (start.isEmpty() || !QDir(start).exists()) {
        const QString documents = DocumentsFolder(program);
        start = QDir(documents).exists() ? documents : program;
        m_window.setLastDocumentFolder(start);
    }
    const auto chosen = m_window.chooseFileToOpen(start);
    if (!chosen) {
        m_window.setStatus(DocTexts::kNoFileChosen);
        return;
    }
    const QString path = chosen->trimmed();
    if (path.isEmpty()) {
        m_window.setStatus(DocTexts::kNoFileChosen);
        MsgBox(DocTexts::kNoFileChosen, Msg::OkOnly | Msg::Exclamation);
        return;
    }
    if (!ParentFolder(path).isEmpty())
        m_window.setLastDocumentFolder(ParentFolder(path));
    // The suffix is compared without regard to case, so "a.xml" and "a.XML" both go to the XML
    // import instead of the document reader.
    if (QFileInfo(path).suffix().trimmed().toUpper() == QStringLiteral("XML")) {
        m_window.openXmlFile(path);
        return;
    }
    Открыть(path);
}

void DocumentSession::OpenRecentEntry(const QString& entry)
{
    const QString text = entry.trimmed();
    if (!text.isEmpty())
        OpenRecentPath(RecentEntryPath(text, m_window.programFolder()));
}

void DocumentSession::OpenRecentPath(const QString& path)
{
    m_window.hideCellEditors();
    if (СохранитьСпросить() == Msg::Cancel)
        return;
    Открыть(path);
}

QStringList DocumentSession::storedRecentEntries() const
{
    QStringList stored;
    // There is one setting per slot, keyed by kLastFilesKey followed by the slot index, from 0 up
    // to kRecentFileCount - 1.
    for (int i = 0; i < kRecentFileCount; ++i)
        stored.append(m_window.setting(DocTexts::kUserSection, DocTexts::kLastFilesKey + QString::number(i)));
    return stored;
}

void DocumentSession::ПоследнийФайл()
{
    // The entry is built from the name box and the one-folder folder. An empty entry leaves the
    // list and the settings untouched.
    const QString entry = RecentEntry(m_window.nameBox(), oneFolderForName());
    if (entry.isEmpty())
        return;
    const QStringList list = UpdateRecentList(storedRecentEntries(), entry);
    for (int i = 0; i < kRecentFileCount; ++i)
        m_window.setSetting(DocTexts::kUserSection, DocTexts::kLastFilesKey + QString::number(i), list[i]);
    m_window.showRecentEntries(ShownRecentEntries(list));
}
