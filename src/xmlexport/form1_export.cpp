#include "xmlexport/form1_export.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QFileInfo>
#include <QHash>
#include <QUuid>

#include "app/asker.h"
#include "app/settings_keys.h"
#include "definition/document_definition.h"
#include "document/texts.h"
#include "editor/grids/grid.h"
#include "editor/windows/form1.h"
#include "editor/windows/section_instances.h"
#include "platform/app_settings.h"
#include "xmlexport/package.h"
#include "xmlexport/protocol.h"
#include "xmlexport/texts.h"
#include "xmlexport/xml_export.h"

namespace t = xmlexport_texts;

const DocumentDefinition& Form1ExportDocument::definition() const { return m_window.definition(); }

bool Form1ExportDocument::instanceAdded(int section, int instance) const
{
    return SectionInstances.added(section, instance);
}

int Form1ExportDocument::instanceCount(int section) const { return SectionInstances.count(section); }

QString Form1ExportDocument::fieldText(int element) const
{
    const ElementValue v = m_window.Элемент(element, 0);
    if (v.text)
        return *v.text;
    QWidget* w = v.control;
    if (auto* e = qobject_cast<QLineEdit*>(w))
        return e->text();
    if (auto* e = qobject_cast<QPlainTextEdit*>(w))
        return e->toPlainText();
    if (auto* c = qobject_cast<QComboBox*>(w))
        return c->currentText();
    if (auto* c = qobject_cast<QCheckBox*>(w))
        return c->isChecked() ? DocTexts::kTicked : DocTexts::kUnticked;
    if (auto* d = qobject_cast<QDateTimeEdit*>(w))
        return d->displayedSections() & QDateTimeEdit::DaySection ? d->date().toString(QStringLiteral("dd.MM.yyyy"))
                                                                  : d->time().toString(QStringLiteral("HH:mm"));
    return {};
}

ExportTable Form1ExportDocument::table(int element) const
{
    ExportTable t;
    const Grid* grid = dynamic_cast<const Grid*>(m_window.Элемент(element, 0).control);
    if (!grid)
        return t;
    t.rows = grid->rows();
    t.cols = grid->cols();
    t.cell = [grid](int row, int col) { return grid->textMatrix(row, col); };
    return t;
}

std::unique_ptr<ExportDocument> WindowExportDocument(Form1& window)
{
    return std::make_unique<Form1ExportDocument>(window);
}

namespace {

// What the last export of a window wrote and from what.
struct LastExport {
    QByteArray fingerprint;
    QString path;
};

QHash<const Form1*, LastExport>& LastExports()
{
    static QHash<const Form1*, LastExport> exports;
    return exports;
}

QLineEdit* WrittenPathField(Form1& window)
{
    const int row = window.definition().НомерЗакладки(QStringLiteral("XMLПутьКФайлу"));
    return qobject_cast<QLineEdit*>(window.Элемент(row, 0).control);
}

// Exports the window's document; on success the path goes into the field
// XMLПутьКФайлу and is remembered with what it was made from.
XmlExportResult ExportWindowDocument(Form1& window)
{
    // A cell still being edited goes into its grid before the grids are read.
    if (const auto& hideCellEditors = window.services().hideCellEditors)
        hideCellEditors();
    const DocumentDefinition& def = window.definition();
    SetProtocolSchemaVersionSource([&def] { return int(def.SchemaVersionCode); });
    const std::unique_ptr<ExportDocument> document = WindowExportDocument(window);
    const XmlExportResult result =
        ExportOfficialXml(*document, QDate::currentDate(), QUuid::createUuid().toString(QUuid::WithoutBraces));
    if (!result.saved)
        return result;
    if (QLineEdit* field = WrittenPathField(window))
        field->setText(result.path);
    // The XML editor offers the document formed last.
    SaveAppSetting(SettingsSection::User, SettingsKey::LastFileXml, result.path);
    if (!LastExports().contains(&window))
        QObject::connect(&window, &QObject::destroyed, [key = &window] { LastExports().remove(key); });
    LastExports().insert(&window, {ExportFingerprint(*document), result.path});
    return result;
}

}  // namespace

void RunXmlExportCommand(Form1& window)
{
    const XmlExportResult result = ExportWindowDocument(window);
    const int icon = result.saved && result.errors == 0 ? Msg::Information : Msg::Exclamation;
    MsgBox(XmlExportReport(result), Msg::OkOnly | icon, t::u(t::kExportTitle));
}

QString ExportedXmlPathOf(Form1& window)
{
    const QLineEdit* field = WrittenPathField(window);
    return field ? field->text().trimmed() : QString();
}

std::optional<QString> ExportedXmlOfWindow(Form1& window, QString* note)
{
    if (const auto& hideCellEditors = window.services().hideCellEditors)
        hideCellEditors();
    const QString shown = ExportedXmlPathOf(window);
    const auto last = LastExports().constFind(&window);
    if (!shown.isEmpty() && last != LastExports().constEnd() && last->path == shown && QFileInfo::exists(shown) &&
        last->fingerprint == ExportFingerprint(*WindowExportDocument(window)))
        return shown;
    const XmlExportResult result = ExportWindowDocument(window);
    if (!result.saved) {
        MsgBox(XmlExportReport(result), Msg::OkOnly | Msg::Exclamation, t::u(t::kExportTitle));
        return std::nullopt;
    }
    if (note)
        *note = t::u(t::kExportedAgain) + XmlExportReport(result) + QStringLiteral("\n\n");
    return result.path;
}
