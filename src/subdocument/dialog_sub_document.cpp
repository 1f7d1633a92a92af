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
#include "editor/commands/dialog_dictionary.h"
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

const QString kSettingsSection = QStringLiteral("Settings");

GridControl* AsGrid(QWidget* w) { return qobject_cast<GridControl*>(w); }

QString ControlText(QWidget* w) {
    if (auto* c = qobject_cast<QCheckBox*>(w)) return c->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    if (auto* d = qobject_cast<QDateTimeEdit*>(w)) return d->date().toString(QStringLiteral("dd.MM.yyyy"));
    return FieldControlText(w);
}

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

QWidget* DialogSubDocument::control(int element) const { return m_dialog.Элемент(element, 0).control; }

QString DialogSubDocument::fieldText(int element) const {
    const ElementValue v = m_dialog.Элемент(element, 0);
    if (v.text) return *v.text;
    return ControlText(v.control);
}

void DialogSubDocument::setFieldText(int element, const QString& text) {
    if (QWidget* w = control(element)) SetControlText(w, text);
}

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
QString DialogSubDocument::cell(int element, int row, int col) const {
    GridControl* g = AsGrid(control(element));
    if (!g || row < 0 || col < 0 || row >= g->rows() || col >= g->cols()) return {};
    return g->textMatrix(row, col);
}
void DialogSubDocument::setCell(int element, int row, int col, const QString& text) {
    GridControl* g = AsGrid(control(element));
    if (g && row >= 0 && col >= 0 && row < g->rows() && col < g->cols()) g->setTextMatrix(row, col, text);
}
void DialogSubDocument::addGridRow(int element) {
    if (GridControl* g = AsGrid(control(element))) g->setRows(g->rows() + 1);
}

QString DialogSubDocument::dictionaryCode(const QString& text, const QString& dictionary) const {
    return GetDictionaryCodeFromText(m_dialog.definition().Dictionaries, text, dictionary);
}
QString DialogSubDocument::dictionaryText(const QString& code, const QString& dictionary) const {
    return GetDictionaryDisplayText(m_dialog.definition().Dictionaries, code, dictionary);
}
bool DialogSubDocument::allowedAttachment(const QString& file, int kind) const {
    return attachmentCheck ? attachmentCheck(file, kind) : true;
}
QString DialogSubDocument::summarize(const QString& fragment) const {
    return fragmentSummary ? fragmentSummary(fragment) : QString();
}

bool DialogSubDocument::settingsMode() const { return m_dialog.settingsMode(); }
QString DialogSubDocument::formname() const { return m_dialog.formname; }
bool DialogSubDocument::ownerIsMainWindow() const {
    return m_main && SqueezeSpaces(m_main->windowTitle()) == SqueezeSpaces(m_dialog.isOwner);
}
bool DialogSubDocument::fourDeclarantKinds() const { return m_dialog.definition().Declarant03Mode; }

int DialogSubDocument::declarantKind() const {
    const int items = fourDeclarantKinds() ? 4 : 2;
    const QList<QAction*> actions = m_dialog.ОПФ ? m_dialog.ОПФ->actions() : QList<QAction*>();
    for (int i = 0; i < items && i < actions.size(); ++i)
        if (actions[i]->isChecked()) return i;
    return items;
}

int DialogSubDocument::ask(const QString& text, int style) { return MsgBox(text, style); }
void DialogSubDocument::setStatus(const QString& text) {
    m_dialog.setStatusText(text);
    m_dialog.repaint();
}
void DialogSubDocument::showProtocol() { ShowProtocolIfNotEmpty(ProgramFolder(), SubDocText::ProtocolFileName); }
void DialogSubDocument::storeSetting(const QString& key, const QString& value) {
    SaveAppSetting(kSettingsSection, key, value);
}

QString DialogSubDocument::ownerText(int element) const {
    if (m_dialog.OwnerDialog) return DialogSubDocument(*m_dialog.OwnerDialog, m_main).fieldText(element);
    if (m_main) {
        const ElementValue v = m_main->Элемент(element, 0);
        return v.text ? *v.text : ControlText(v.control);
    }
    return {};
}

bool DialogSubDocument::setOwnerText(int element, const QString& text) {
    QWidget* w = nullptr;
    if (ownerIsMainWindow())
        w = m_main->Элемент(element, 0).control;
    else if (m_dialog.OwnerDialog)
        w = m_dialog.OwnerDialog->Элемент(element, 0).control;
    if (!w) return false;
    SetControlText(w, text);
    return true;
}

QString DialogSubDocument::writePrintFieldToOwner(const QString& ownKey, const QString& value) {
    const bool main = ownerIsMainWindow();
    frmMDMulti* owner = m_dialog.OwnerDialog;
    if (!main && !owner) return QStringLiteral("Не найдено окно-владелец");
    auto ownerKey = [&](int element) -> QString {
        const int row = element % 1000;
        if (element < 0) return {};
        if (main) {
            const auto& f = m_main->definition().Fields;
            return row < int(f.size()) ? f[size_t(row)].FieldKey : QString();
        }
        const auto& f = owner->definition().Fields;
        return row < int(f.size()) ? f[size_t(row)].FieldKey : QString();
    };
    if (m_dialog.rowMain == -1) {
        if (ownKey == ownerKey(m_dialog.kMain) && !setOwnerText(m_dialog.kMain, value))
            return QStringLiteral("Не удается записать поле владельца");
        return {};
    }
    const QString table = ownerKey(m_dialog.qMain);
    const int column = main ? m_main->definition().НомерГрафы(table, ownKey)
                            : owner->definition().НомерГрафы(table, ownKey);
    GridControl* grid = AsGrid(m_dialog.OwnerGrid);
    if (grid && column > 0 && m_dialog.rowMain < grid->rows() && column < grid->cols())
        grid->setTextMatrix(m_dialog.rowMain, column, value);
    return {};
}

QString DialogSubDocument::storeFragment(const QString& text) {
    if (m_dialog.rowMain == -1) {
        if (!setOwnerText(m_dialog.qMain, text)) return QStringLiteral("Не удается записать поле владельца");
        if (ownerIsMainWindow())
            DocumentModified = true;
        else if (m_dialog.OwnerDialog)
            m_dialog.OwnerDialog->NoSaveM = true;
        return {};
    }
    GridControl* grid = AsGrid(m_dialog.OwnerGrid);
    if (m_dialog.rowMain >= 1 && grid) {
        if (m_dialog.rowMain >= grid->rows() || grid->cols() < 1) return QStringLiteral("Нет строки таблицы владельца");
        grid->setTextMatrix(m_dialog.rowMain, grid->cols() - 1, text);
    }
    return {};
}

QString DialogSubDocument::writeSummary(const QString& sectionKey, bool fragmentStored) {
    if (sectionKey == kDeclarantSection) {
        frmMDMulti* owner = m_dialog.OwnerDialog;
        if (!owner) return {};  // a declarant owned by the main window has no summary field
        if (fragmentStored && fourDeclarantKinds()) return {};
        QString text;
        if (fragmentStored) text = declarantKind() == 0 ? SubDocText::SummaryPerson : SubDocText::SummaryOrganisation;
        QWidget* w = owner->Элемент(m_dialog.kMain, 0).control;
        if (!w) return QStringLiteral("Не найдено поле владельца");
        SetControlText(w, text);
        owner->NoSaveM = true;
        return {};
    }
    if (sectionKey == QStringLiteral("Requests_GZK_Realty") || sectionKey == QStringLiteral("StatementGKN")) {
        if (!m_main) return QStringLiteral("Не найдено главное окно");
        QWidget* w = m_main->Элемент(m_dialog.kMain, 0).control;
        if (!w) return QStringLiteral("Не найдено поле владельца");
        SetControlText(w, fragmentStored ? SubDocText::SummaryApplication : QString());
        DocumentModified = true;
    }
    return {};
}

void DialogSubDocument::markSaved() {
    DialogAccepted = true;
    m_dialog.NoSaveM = false;
    m_dialog.ЗаголовокОкна();
}
void DialogSubDocument::markAccepted() { DialogAccepted = true; }
void DialogSubDocument::saveListFiles() {
    if (m_dialog.services().saveListFiles) m_dialog.services().saveListFiles(m_dialog);
}

void DialogSubDocument::openSubDocument() {
    if (settingsMode()) {
        ReadSettingsFields(*this, [](const QString& key, const QString& fallback) {
            return GetAppSetting(kSettingsSection, key, fallback);
        }, QString());
        return;
    }
    const QStringList keys = sectionKeys();
    const QString section = keys.isEmpty() ? QString() : keys.first();
    // Print fields show the owner's values.
    const bool fieldMode = m_dialog.rowMain == -1;
    if (fieldMode || m_dialog.OwnerGrid) {
        for (size_t i = 0; i < m_fields.size(); ++i) {
            const QString& key = m_fields[i].key;
            if (!key.startsWith(QStringLiteral("NotXML_"))) continue;
            QString value;
            if (fieldMode) {
                if (m_dialog.kMain <= 0) continue;
                value = ownerText(m_dialog.kMain);
            } else {
                GridControl* grid = AsGrid(m_dialog.OwnerGrid);
                if (!grid) continue;
                const QString own = key.mid(7);
                int column = 0;
                if (ownerIsMainWindow()) {
                    const int row = m_main->ЭлементНомер(grid) % 1000;
                    const auto& f = m_main->definition().Fields;
                    if (row >= 0 && row < int(f.size())) column = m_main->definition().НомерГрафы(f[size_t(row)].FieldKey, own);
                } else if (frmMDMulti* owner = m_dialog.OwnerDialog) {
                    const int row = owner->GetElementNumber(grid) % 1000;
                    const auto& f = owner->definition().Fields;
                    if (row >= 0 && row < int(f.size())) column = owner->definition().НомерГрафы(f[size_t(row)].FieldKey, own);
                }
                if (column <= 0 || m_dialog.rowMain >= grid->rows() || column >= grid->cols()) continue;
                value = grid->textMatrix(m_dialog.rowMain, column);
            }
            setFieldText(int(i), value);
        }
    }
    QString source;
    if (fieldMode) {
        source = ownerText(m_dialog.qMain);
    } else if (GridControl* grid = AsGrid(m_dialog.OwnerGrid)) {
        if (m_dialog.rowMain >= 0 && m_dialog.rowMain < grid->rows() && grid->cols() > 0)
            source = grid->textMatrix(m_dialog.rowMain, grid->cols() - 1);
    }
    source.replace(QStringLiteral("<ENTER>"), QStringLiteral("\r\n"));
    bool fromDefault = false;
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
        m_dialog.setStatusText(SubDocText::Opened);
        return;
    }
    xml::Document doc;
    if (!ParseStoredFragment(source, doc)) {
        MsgBox(SubDocText::OpenDamaged, Msg::OkOnly | Msg::Exclamation);
        m_dialog.setStatusText(SubDocText::OpenedWithErrors);
        return;
    }
    if (section == kDeclarantSection) checkKind(DeclarantKindOfFragment(doc.xml(), fourDeclarantKinds()));
    ReadSubDocumentFields(*this, doc, m_dialog.itsCopy);
    m_dialog.NoSaveM = fromDefault || m_dialog.itsCopy;
    m_dialog.ЗаголовокОкна();
    m_dialog.setStatusText(SubDocText::Opened);
}

void DialogSubDocument::createSubRecord() {
    m_dialog.ResetDocument();
    m_dialog.BuildSectionControls(false, 0);
    if (const auto text = ReadAnsiFile(JoinPath(ProgramFolder(), kDialogDefaultRowsFileName))) {
        for (const DefaultRowsBlock& block : ParseDefaultRows(*text)) {
            for (size_t row = 0; row < m_fields.size(); ++row) {
                if (m_fields[row].kind != FieldKinds::kTable || m_fields[row].key != block.key) continue;
                GridControl* grid = AsGrid(control(int(row)));
                if (!grid) continue;
                GridContent content;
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
            }
        }
    }
    if (m_dialog.TS1 && m_dialog.TS1->count() > 0) m_dialog.TS1->setCurrentIndex(0);
    m_dialog.TS1_Click();
}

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
