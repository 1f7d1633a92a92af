/*
 * Adapts one frmMDMulti dialog to the view that the shared reading and saving routines work
 * through, together with the Form1 main window when that window owns the dialog. The view gives
 * access to fields and grids by element number, dictionary lookups, messages, settings, and the
 * owner's field or grid row that holds the fragment. The constructor copies the definition's
 * fields and columns into m_fields and m_columns, with the same indexes as in the definition.
 * Opening reads either the stored settings or a fragment, then lays out the tabs. Saving writes
 * the fragment into the owner's qMain field, or into the last column of the owner grid's row
 * rowMain, and then marks the owner changed. AddSubDocumentServices installs lambdas that build a
 * fresh view for each call, so all lasting state lives in the dialog, its widgets and the globals
 * it sets.
 */
#include "subdocument/dialog_sub_document.h"

#include "definition/field_kinds.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QMenu>
#include <QTabBar>

#include "app/asker.h"
#include "app/program_folder.h"
#include "app/utilities/text_helpers.h"
#include "definition/document_definition.h"
#include "document/default_rows.h"
#include "editor/commands/attachments.h"
#include "editor/commands/dialog_dictionary.h"
#include "editor/commands/fragment_summary.h"
#include "editor/fields/edit_command.h"
#include "editor/windows/document_grid.h"
#include "document/document_model.h"
#include "document/text_file.h"
#include "dialogs/text_viewer_window.h"
#include "editor/fields/main_field_workers.h"
#include "editor/grids/grid_control.h"
#include "editor/windows/form1.h"
#include "editor/windows/frm_md_multi.h"
#include "editor/windows/window_state.h"
#include "platform/app_settings.h"
#include "subdocument/fragment_reader.h"
#include "subdocument/texts.h"
#include "app/shared_state.h"

namespace {

// The settings section shared by readSettings, storeSetting and the lookup of the default
// declarant in readFragment.
const QString kSettingsSection = QStringLiteral("Settings");
// The stored secret a password box keeps beside its placeholder.
constexpr const char* kStoredSecret = "storedSecret";
// A dynamic property set once a box's textEdited handler is connected, so calling keepSecret again
// on the same box adds no second handler.
constexpr const char* kSecretWatched = "storedSecretWatched";

// Gives nullptr for a null widget or for one that is no GridControl; every grid accessor below
// treats that as "no grid".
GridControl* AsGrid(QWidget* w) { return qobject_cast<GridControl*>(w); }

// The text of a control as it is stored. A check box gives "1" or "0", and a date edit gives its
// date as dd.MM.yyyy with any time dropped. Any other control is read by FieldControlText.
QString ControlText(QWidget* w) {
    if (auto* c = qobject_cast<QCheckBox*>(w)) return c->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    if (auto* d = qobject_cast<QDateTimeEdit*>(w)) return d->date().toString(QStringLiteral("dd.MM.yyyy"));
    return FieldControlText(w);
}

// The inverse of ControlText. A check box is checked for any text except "" and "0", so "1" and
// "yes" both check it. A date is first passed through ShownDate; when the result does not parse as
// dd.MM.yyyy, the date edit keeps its old date.
void SetControlText(QWidget* w, const QString& text) {
    if (auto* c = qobject_cast<QCheckBox*>(w)) {
        c->setChecked(!text.isEmpty() && text != QStringLiteral("0"));
    } else if (auto* d = qobject_cast<QDateTimeEdit*>(w)) {
        const QDate date = QDate::fromString(ShownDate(text), QStringLiteral("dd.MM.yyyy"));
        if (date.isValid()) d->setDate(date);
    } else if (auto* c = qobject_cast<QComboBox*>(w)) {
        c->setCurrentText(text);  // a list without typing selects the matching item
    } else {
        SetFieldControlText(w, text);
    }
}

}  // namespace

// Builds one row for each definition field and one for each column. Cadastral kinds come from the
// parallel lists FieldExtras and ColumnCadastralKinds, which may be shorter than the main lists; a
// row past their end keeps the default cadastralKind of the row.
DialogSubDocument::DialogSubDocument(frmMDMulti& dialog, Form1* mainWindow) : m_dialog(dialog), m_main(mainWindow) {
    const SecondEditorDefinition& def = dialog.definition();
    for (size_t i = 0; i < def.Fields.size(); ++i) {
        const FieldDefinition& f = def.Fields[i];
        SubFieldRow r;
        r.section = f.SectionKey;
        r.key = f.FieldKey;
        r.caption = f.Caption;
        r.kind = f.Kind;
        r.mode = f.Mode;
        r.required = f.Required;
        r.lengthRule = f.MaxLength;
        r.dictionary = f.Dictionary;
        r.numberFormat = f.NumberFormat;
        if (i < def.FieldExtras.size()) r.cadastralKind = def.FieldExtras[i].CadastralNumberKind;
        m_fields.push_back(r);
    }
    for (size_t i = 0; i < def.Columns.size(); ++i) {
        const ColumnDefinition& c = def.Columns[i];
        SubColumnRow r;
        r.table = c.TableKey;
        r.key = c.ColumnKey;
        r.caption = c.Caption;
        // The column kind is held as text. After trimming, " 3 " gives 3, while text that is no
        // number gives 0, because QString::toInt returns 0 on failure.
        r.kind = c.ColumnKind.trimmed().toInt();
        r.maxLength = c.MaxLength;
        r.dictionary = c.Dictionary;
        r.required = c.Required;
        if (i < def.ColumnCadastralKinds.size()) r.cadastralKind = def.ColumnCadastralKinds[i];
        m_columns.push_back(r);
    }
}

QStringList DialogSubDocument::sectionKeys() const { return m_dialog.definition().Sections.SectionKey; }
QStringList DialogSubDocument::tabNames() const { return m_dialog.definition().Sections.TabName; }
int DialogSubDocument::instanceCount(int section) const { return m_dialog.instances().count(section); }
bool DialogSubDocument::instanceAdded(int instance, int section) const {
    return m_dialog.instances().added(section, instance);
}

// The element number is the field's index in the definition. Only instance 0 of the element is
// used; the result may be nullptr.
QWidget* DialogSubDocument::control(int element) const { return m_dialog.Элемент(element, 0).control; }

// A value the dialog keeps as text (v.text is set) takes precedence over what the control shows.
QString DialogSubDocument::fieldText(int element) const {
    const ElementValue v = m_dialog.Элемент(element, 0);
    if (v.text) return *v.text;
    return ControlText(v.control);
}

void DialogSubDocument::setFieldText(int element, const QString& text) {
    if (QWidget* w = control(element)) SetControlText(w, text);
}

// A line edit counts as locked when it is read-only, even if it is enabled. Any other control
// counts as locked when it is disabled. A missing control is not locked.
bool DialogSubDocument::fieldLocked(int element) const {
    QWidget* w = control(element);
    if (auto* e = qobject_cast<QLineEdit*>(w)) return e->isReadOnly();
    return w && !w->isEnabled();
}

int DialogSubDocument::gridRows(int element) const {
    GridControl* g = AsGrid(control(element));
    return g ? g->rows() : 0;
}
int DialogSubDocument::gridCols(int element) const {
    GridControl* g = AsGrid(control(element));
    return g ? g->cols() : 0;
}
bool DialogSubDocument::gridEnabled(int element) const {
    GridControl* g = AsGrid(control(element));
    return g && g->isEnabled();
}
// Row and column are checked against the grid's current size. A cell out of range reads as "", and
// setCell ignores it.
QString DialogSubDocument::cell(int element, int row, int col) const {
    GridControl* g = AsGrid(control(element));
    if (!g || row < 0 || col < 0 || row >= g->rows() || col >= g->cols()) return {};
    return g->textMatrix(row, col);
}
void DialogSubDocument::setCell(int element, int row, int col, const QString& text) {
    GridControl* g = AsGrid(control(element));
    if (g && row >= 0 && col >= 0 && row < g->rows() && col < g->cols()) g->setTextMatrix(row, col, text);
}
// Appends one empty row. Nothing happens when the element is no grid.
void DialogSubDocument::addGridRow(int element) {
    if (GridControl* g = AsGrid(control(element))) g->setRows(g->rows() + 1);
}

QString DialogSubDocument::dictionaryCode(const QString& text, const QString& dictionary) const {
    return GetDictionaryCodeFromText(m_dialog.definition().Dictionaries, text, dictionary);
}
QString DialogSubDocument::dictionaryText(const QString& code, const QString& dictionary) const {
    return GetDictionaryDisplayText(m_dialog.definition().Dictionaries, code, dictionary);
}
bool DialogSubDocument::allowedAttachment(const QString& file, int kind) const { return IsAllowedAttachment(file, kind); }
QString DialogSubDocument::summarize(const QString& fragment) const {
    QString text = fragment;
    return SummarizeXmlFragment(text);
}

bool DialogSubDocument::settingsMode() const { return m_dialog.settingsMode(); }
QString DialogSubDocument::formname() const { return m_dialog.formname; }
// The main window is the owner only when one was passed in and the dialog itself also reports it
// as the owner.
bool DialogSubDocument::ownerIsMainWindow() const { return m_main && m_dialog.ownerIsMainWindow(); }
bool DialogSubDocument::fourDeclarantKinds() const { return m_dialog.definition().Declarant03Mode; }

// Returns the index of the first checked action among the first 2 actions of ОПФ, or the first 4
// in Declarant03Mode. When none is checked or ОПФ is missing, the count itself (2 or 4) is
// returned, a value that no item has.
int DialogSubDocument::declarantKind() const {
    const int items = fourDeclarantKinds() ? 4 : 2;
    const QList<QAction*> actions = m_dialog.ОПФ ? m_dialog.ОПФ->actions() : QList<QAction*>();
    for (int i = 0; i < items && i < actions.size(); ++i)
        if (actions[i]->isChecked()) return i;
    return items;
}

int DialogSubDocument::ask(const QString& text, int style) { return MsgBox(text, style); }
// repaint paints at once, so the status shows even while the caller keeps the event loop from
// running.
void DialogSubDocument::setStatus(const QString& text) {
    m_dialog.setStatusText(text);
    m_dialog.repaint();
}
void DialogSubDocument::showProtocol() { ShowProtocolIfNotEmpty(ProgramFolder(), SubDocText::ProtocolFileName); }
void DialogSubDocument::storeSetting(const QString& key, const QString& value) {
    SaveAppSetting(kSettingsSection, key, value);
}

// --- the owner ------------------------------------------------------------------

// The owner's grid whose row holds the fragment: the main window's document
// grid of kMain (any instance, on show or not) or the owner dialog's grid.
class DialogSubDocument::OwnerGrid {
public:
    // For the main window, a DocumentGrid is built only when the kMain value is a table; otherwise
    // m_grid stays null. The grid is owned here, so it lives exactly as long as this OwnerGrid.
    // For an owner dialog, m_grid is its kMain control when that control is a grid.
    explicit OwnerGrid(const DialogSubDocument& view) {
        const frmMDMulti& d = view.m_dialog;
        if (view.ownerIsMainWindow()) {
            if (view.m_main->document().form(d.kMain) == ValueForm::Table)
                m_document = std::make_unique<DocumentGrid>(view.m_main->document(), view.m_main->definition(), d.kMain);
            m_grid = m_document.get();
        } else if (d.OwnerDialog) {
            m_grid = AsGrid(d.OwnerDialog->Элемент(d.kMain, 0).control);
        }
    }
    Grid* get() const { return m_grid; }
    // The row exists in the grid.
    bool hasRow(int row) const { return m_grid && row >= 1 && row < m_grid->rows() && m_grid->cols() > 1; }

private:
    std::unique_ptr<DocumentGrid> m_document;
    Grid* m_grid = nullptr;
};

// Reads the main window's control, or the owner dialog's value the same way fieldText reads one.
// Without an owner the result is "".
QString DialogSubDocument::ownerText(int element) const {
    if (ownerIsMainWindow()) return m_main->controlText(element);
    if (frmMDMulti* owner = m_dialog.OwnerDialog) {
        const ElementValue v = owner->Элемент(element, 0);
        return v.text ? *v.text : ControlText(v.control);
    }
    return {};
}

// The main window refuses elements with no value, table values and computed values. The owner is
// marked changed only after a successful write.
bool DialogSubDocument::setOwnerText(int element, const QString& text) {
    if (ownerIsMainWindow()) {
        const ValueForm form = m_main->document().form(element);
        if (form == ValueForm::None || form == ValueForm::Table || form == ValueForm::Computed) return false;
        m_main->setFieldValue(element, text);
    } else if (frmMDMulti* owner = m_dialog.OwnerDialog) {
        QWidget* w = owner->Элемент(element, 0).control;
        if (!w) return false;
        SetControlText(w, text);
    } else {
        return false;
    }
    markOwnerChanged();
    return true;
}

// With the main window as owner, this sets the global DocumentModified and refreshes the window
// title. With an owner dialog, it sets that dialog's NoSaveM and refreshes its title.
void DialogSubDocument::markOwnerChanged() {
    if (ownerIsMainWindow()) {
        DocumentModified = true;
        m_main->ЗаголовокОкна();
    } else if (frmMDMulti* owner = m_dialog.OwnerDialog) {
        owner->NoSaveM = true;
        owner->ЗаголовокОкна();
    }
}

// ElementFieldRow maps the element to a row of the owner's definition fields. The result is ""
// when there is no owner or the row is out of range.
QString DialogSubDocument::ownerFieldKey(int element) const {
    const std::vector<FieldDefinition>* fields = ownerIsMainWindow()    ? &m_main->definition().Fields
                                                 : m_dialog.OwnerDialog ? &m_dialog.OwnerDialog->definition().Fields
                                                                        : nullptr;
    const int row = ElementFieldRow(element);
    return fields && element >= 0 && row < int(fields->size()) ? (*fields)[size_t(row)].FieldKey : QString();
}

// Looks ownKey up within the table keyed by the owner's field at qMain. Without any owner the
// result is 0, which callers treat as no column.
int DialogSubDocument::ownerColumn(const QString& ownKey) const {
    const QString table = ownerFieldKey(m_dialog.qMain);
    if (ownerIsMainWindow()) return m_main->definition().НомерГрафы(table, ownKey);
    return m_dialog.OwnerDialog ? m_dialog.OwnerDialog->definition().НомерГрафы(table, ownKey) : 0;
}

// When rowMain is -1, the owner holds the fragment in a single field, so only a key naming the
// owner's kMain field is written; other keys are ignored. Otherwise the value goes into the
// matching column of the row, and a missing column or row is skipped silently. Returns "" on
// success and an error text otherwise.
QString DialogSubDocument::writePrintFieldToOwner(const QString& ownKey, const QString& value) {
    if (!ownerIsMainWindow() && !m_dialog.OwnerDialog) return QStringLiteral("Не найдено окно-владелец");
    if (m_dialog.rowMain == -1) {
        if (ownKey == ownerFieldKey(m_dialog.kMain) && !setOwnerText(m_dialog.kMain, value))
            return QStringLiteral("Не удается записать поле владельца");
        return {};
    }
    const OwnerGrid grid(*this);
    const int column = ownerColumn(ownKey);
    if (column > 0 && grid.hasRow(m_dialog.rowMain) && column < grid.get()->cols()) {
        grid.get()->setTextMatrix(m_dialog.rowMain, column, value);
        markOwnerChanged();
    }
    return {};
}

// When rowMain is -1 there is no row, so the fragment goes into the owner's qMain field. Otherwise
// it goes into the last column of the row.
QString DialogSubDocument::storeFragment(const QString& text) {
    if (m_dialog.rowMain == -1) {
        if (!setOwnerText(m_dialog.qMain, text)) return QStringLiteral("Не удается записать поле владельца");
        return {};
    }
    // A row that is not there takes nothing, and the save says so.
    const OwnerGrid grid(*this);
    if (!grid.hasRow(m_dialog.rowMain)) return QStringLiteral("Нет строки таблицы владельца");
    grid.get()->setTextMatrix(m_dialog.rowMain, grid.get()->cols() - 1, text);
    markOwnerChanged();
    return {};
}

// For the declarant section, only an owner dialog gets a summary. With four kinds and a stored
// fragment, the summary is left alone. With two kinds, kind 0 writes the person summary and any
// other kind the organisation summary, and an unstored fragment clears the field. The two request
// sections write or clear the application summary in the main window's kMain field.
QString DialogSubDocument::writeSummary(const QString& sectionKey, bool fragmentStored) {
    if (sectionKey == kDeclarantSection) {
        if (!m_dialog.OwnerDialog) return {};  // a declarant owned by the main window has no summary field
        if (fragmentStored && fourDeclarantKinds()) return {};
        QString text;
        if (fragmentStored) text = declarantKind() == 0 ? SubDocText::SummaryPerson : SubDocText::SummaryOrganisation;
        if (!setOwnerText(m_dialog.kMain, text)) return QStringLiteral("Не найдено поле владельца");
        return {};
    }
    if (sectionKey == QStringLiteral("Requests_GZK_Realty") || sectionKey == QStringLiteral("StatementGKN")) {
        if (!m_main) return QStringLiteral("Не найдено главное окно");
        const ValueForm form = m_main->document().form(m_dialog.kMain);
        if (form == ValueForm::None || form == ValueForm::Table) return QStringLiteral("Не найдено поле владельца");
        m_main->setFieldValue(m_dialog.kMain, fragmentStored ? SubDocText::SummaryApplication : QString());
        DocumentModified = true;
        m_main->ЗаголовокОкна();
    }
    return {};
}

void DialogSubDocument::markSaved() {
    DialogAccepted = true;
    m_dialog.storedIntoOwner = true;
    m_dialog.NoSaveM = false;
    m_dialog.ЗаголовокОкна();
}
// The dialog counts as accepted only if an earlier save from this dialog stored into the owner.
void DialogSubDocument::markAccepted() { DialogAccepted = m_dialog.storedIntoOwner; }
void DialogSubDocument::saveListFiles() {
    m_dialog.СохранитьСписки();
    m_dialog.СохранитьСпискиТаблиц();
    m_dialog.СохранитьНастройки();
}

// The stored secret is kept as a dynamic property of the box itself, so it lasts longer than this
// view.
void DialogSubDocument::keepSecret(int element, const QString& stored) {
    auto* box = qobject_cast<QLineEdit*>(control(element));
    if (!box) return;
    box->setProperty(kStoredSecret, stored);
    if (!box->property(kSecretWatched).toBool()) {
        box->setProperty(kSecretWatched, true);
        // A password typed over the placeholder replaces the stored secret.
        QObject::connect(box, &QLineEdit::textEdited, box, [box] { box->setProperty(kStoredSecret, QVariant()); });
    }
}

// Gives the stored secret only while the box still shows the placeholder and no edit has cleared
// it. Otherwise returns nullopt.
std::optional<QString> DialogSubDocument::keptSecret(int element) const {
    const auto* box = qobject_cast<const QLineEdit*>(control(element));
    const QVariant stored = box ? box->property(kStoredSecret) : QVariant();
    if (!stored.isValid() || box->text() != SubDocText::PasswordPlaceholder) return std::nullopt;
    return stored.toString();
}

// --- opening ----------------------------------------------------------------------

QString DialogSubDocument::ownerPrintValue(const QString& key) const {
    // A copy shows the display text of the copy-list record at DialogValue; with no record the
    // result is "".
    if (m_dialog.itsCopy) {
        const CopyListRecord* record = CopyListRecordAt(DialogValue);
        return record ? record->DisplayText : QString();
    }
    if (m_dialog.rowMain == -1) return m_dialog.kMain > 0 ? ownerText(m_dialog.kMain) : QString();
    const OwnerGrid grid(*this);
    // mid(7) strips the "NotXML_" prefix that readFragment requires, so "NotXML_Area" gives
    // "Area".
    const int column = ownerColumn(key.mid(7));
    if (column <= 0 || !grid.hasRow(m_dialog.rowMain) || column >= grid.get()->cols()) return {};
    return grid.get()->textMatrix(m_dialog.rowMain, column);
}

// The "<ENTER>" marker turns back into CR LF, so "a<ENTER>b" gives "a\r\nb". A copy's text also
// loses its placeholder declarations first.
QString DialogSubDocument::sourceFragment() const {
    if (m_dialog.itsCopy)
        return RemovePlaceholderDeclarations(CopyListXmlValue(DialogValue))
            .replace(QStringLiteral("<ENTER>"), QStringLiteral("\r\n"));
    QString source;
    if (m_dialog.rowMain == -1) {
        source = ownerText(m_dialog.qMain);
    } else {
        const OwnerGrid grid(*this);
        if (grid.hasRow(m_dialog.rowMain)) source = grid.get()->textMatrix(m_dialog.rowMain, grid.get()->cols() - 1);
    }
    return source.replace(QStringLiteral("<ENTER>"), QStringLiteral("\r\n"));
}

// Grid events stay suppressed for the whole read and layout. Content taken from the default
// declarant or from a copy marks the dialog as unsaved; settings mode never does.
void DialogSubDocument::openSubDocument() {
    m_dialog.setStatusText(SubDocText::Opening);
    m_dialog.SuppressGridEventsM = true;
    bool fromDefault = false;
    const bool read = settingsMode() ? readSettings() : readFragment(fromDefault);
    // Every tab laid out, the grids numbered, the widths of the definition
    // unless they are kept.
    m_dialog.LayoutEveryTab();
    m_dialog.RenumberAllGrids();
    m_dialog.ApplyDefaultWidthsUnlessKept();
    m_dialog.NoSaveM = !settingsMode() && (fromDefault || m_dialog.itsCopy);
    m_dialog.ЗаголовокОкна();
    m_dialog.setStatusText(read ? SubDocText::Opened : SubDocText::OpenedWithErrors);
    m_dialog.SuppressGridEventsM = false;
}

bool DialogSubDocument::readSettings() {
    // Every settings field is read with "" as its fallback. Reading settings cannot fail, so the
    // result is always true.
    ReadSettingsFields(*this, [](const QString& key, const QString& fallback) {
        return GetAppSetting(kSettingsSection, key, fallback);
    }, QString());
    return true;
}

// Print fields are filled first, from the owner. An empty declarant fragment falls back to the
// default in the settings, and fromDefault is set only when that default has text. With no source
// at all, the declarant gets kind 0 and the read succeeds. A damaged fragment shows a message and
// returns false, leaving the fields as they were.
bool DialogSubDocument::readFragment(bool& fromDefault) {
    const QStringList keys = sectionKeys();
    const QString section = keys.isEmpty() ? QString() : keys.first();
    // Print fields show the owner's values (or the copy's summary).
    for (size_t i = 0; i < m_fields.size(); ++i)
        if (m_fields[i].key.startsWith(QStringLiteral("NotXML_")))
            setFieldText(int(i), ownerPrintValue(m_fields[i].key));
    QString source = sourceFragment();
    if (source.isEmpty() && section == kDeclarantSection) {
        source = GetAppSetting(kSettingsSection, SubDocText::DefaultDeclarantKey, QString());
        fromDefault = !source.isEmpty();
    }
    const QList<QAction*> items = m_dialog.ОПФ ? m_dialog.ОПФ->actions() : QList<QAction*>();
    auto checkKind = [&](int kind) {
        for (int i = 0; i < items.size(); ++i) items[i]->setChecked(i == kind);
    };
    if (source.isEmpty()) {
        if (section == kDeclarantSection) checkKind(0);
        return true;
    }
    xml::Document doc;
    if (!ParseStoredFragment(source, doc)) {
        MsgBox(SubDocText::OpenDamaged, Msg::OkOnly | Msg::Exclamation);
        return false;
    }
    if (section == kDeclarantSection) checkKind(DeclarantKindOfFragment(doc.xml(), fourDeclarantKinds()));
    ReadSubDocumentFields(*this, doc, m_dialog.itsCopy);
    return true;
}

// Builds a new record. After the reset and the controls are built, each block of the default-rows
// file goes to every table field with the same key. The grid's data, from row 1 and column 1, is
// copied out, the defaults are applied, and the grid is resized to the new row count plus the
// header and refilled.
void DialogSubDocument::createSubRecord() {
    m_dialog.ResetDocument();
    m_dialog.BuildSectionControls(false, 0);
    m_dialog.LayoutEveryTab();
    if (const auto text = ReadAnsiFile(JoinPath(ProgramFolder(), kDialogDefaultRowsFileName))) {
        for (const DefaultRowsBlock& block : ParseDefaultRows(*text)) {
            for (size_t row = 0; row < m_fields.size(); ++row) {
                if (m_fields[row].kind != FieldKinds::kTable || m_fields[row].key != block.key) continue;
                GridControl* grid = AsGrid(control(int(row)));
                if (!grid) continue;
                GridContent content;
                // Column 0 is excluded from the data. std::max keeps a grid with no columns at 0
                // rather than -1.
                content.columns = std::max(0, grid->cols() - 1);
                for (int r = 1; r < grid->rows(); ++r) {
                    QStringList cells;
                    for (int c = 1; c < grid->cols(); ++c) cells << grid->textMatrix(r, c);
                    content.rows << cells;
                }
                ApplyDefaultRows(content, block);
                grid->setRows(content.rowCount() + 1);
                for (int r = 1; r <= content.rowCount(); ++r)
                    for (int c = 1; c <= content.columns; ++c) grid->setTextMatrix(r, c, content.cell(r, c));
                // The renumbering service is optional and is called only when it is installed.
                if (m_dialog.services().renumberGridRows)
                    m_dialog.services().renumberGridRows(m_dialog, grid, int(row));
            }
        }
    }
    m_dialog.SelectTab(0);
    m_dialog.ApplyDefaultWidthsUnlessKept();
}

// saveSubDocument returns true only when the save succeeded and run.closeAfter is still set after
// SaveSubDocumentToOwner has run.
void AddSubDocumentServices(DialogServices& services) {
    services.createSubRecord = [](frmMDMulti& d) { DialogSubDocument(d, d.mainWindow()).createSubRecord(); };
    services.fillFields = [](frmMDMulti& d) { DialogSubDocument(d, d.mainWindow()).openSubDocument(); };
    services.saveSubDocument = [](frmMDMulti& d, bool closeAfter) {
        DialogSubDocument view(d, d.mainWindow());
        SaveRun run;
        run.closeAfter = closeAfter;
        run.filtrDoc = d.filtrDoc;
        const bool ok = SaveSubDocumentToOwner(view, view, run);
        return ok && run.closeAfter;
    };
    services.askSaveSubDocument = [](frmMDMulti& d) {
        DialogSubDocument view(d, d.mainWindow());
        SaveRun run;
        run.filtrDoc = d.filtrDoc;
        return AskSaveSubDocument(view, view, d.NoSaveM, run);
    };
}
