#include "xmlexport/form1_export.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QUuid>

#include "app/asker.h"
#include "definition/document_definition.h"
#include "document/texts.h"
#include "editor/grids/grid.h"
#include "editor/windows/form1.h"
#include "editor/windows/section_instances.h"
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

void RunXmlExportCommand(Form1& window)
{
    // A cell still being edited goes into its grid before the grids are read.
    if (const auto& hideCellEditors = window.services().hideCellEditors)
        hideCellEditors();
    const DocumentDefinition& def = window.definition();
    SetProtocolSchemaVersionSource([&def] { return int(def.SchemaVersionCode); });
    const Form1ExportDocument document(window);
    const XmlExportResult result =
        ExportOfficialXml(document, QDate::currentDate(), QUuid::createUuid().toString(QUuid::WithoutBraces));
    if (result.saved) {
        const int row = def.НомерЗакладки(QStringLiteral("XMLПутьКФайлу"));
        if (auto* field = qobject_cast<QLineEdit*>(window.Элемент(row, 0).control))
            field->setText(result.path);
    }
    const int icon = result.saved && result.errors == 0 ? Msg::Information : Msg::Exclamation;
    MsgBox(XmlExportReport(result), Msg::OkOnly | icon, t::u(t::kExportTitle));
}
