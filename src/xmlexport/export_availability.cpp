/*
 * Works out which fields of an export document are enabled. The field dependency rules run once
 * for each added instance of every section that holds a rule trigger field, and the results are
 * collected in m_enabled. ValueView supplies the rules with the document's stored texts and
 * presents the instance being processed as the selected tab.
 */
#include "xmlexport/export_availability.h"

#include "definition/document_definition.h"
#include "definition/field_dependencies.h"
#include "xmlexport/official_xml.h"

namespace {

// The document as the rules see it with one section instance "on show":
// texts are the values, every field starts available.
class ValueView : public DependencyView {
public:
    ValueView(const ExportDocument& document, QHash<int, bool>& enabled) : m_doc(document), m_enabled(enabled) {}

    void show(const QString& sectionKey, int instance)
    {
        m_tag = sectionKey;
        m_caption = QString::number(instance);
    }

    QString text(int element) const override { return m_doc.fieldText(element); }
    // A field that no rule has set counts as enabled.
    bool enabled(int element) const override { return m_enabled.value(element, true); }
    void setEnabled(int element, int part, bool enabled) override
    {
        // Only part 0 of an element is recorded; settings for other parts are dropped.
        if (part == 0)
            m_enabled.insert(element, enabled);
    }
    QString selectedTabTag() const override { return m_tag; }
    QString selectedTabCaption() const override { return m_caption; }
    bool instanceAdded(int section, int instance) const override { return m_doc.instanceAdded(section, instance); }

private:
    const ExportDocument& m_doc;
    QHash<int, bool>& m_enabled;
    QString m_tag;
    QString m_caption;
};

}  // namespace

ExportAvailability::ExportAvailability(const ExportDocument& document)
{
    const DocumentDefinition& def = document.definition();
    // Below schema version 3 no rule runs and m_enabled stays empty.
    if (def.SchemaVersionCode < 3)
        return;
    ValueView view(document, m_enabled);
    QStringList sections;
    for (const FieldDefinition& f : def.Fields)
        if (IsDependencyTriggerKey(f.FieldKey) && !sections.contains(f.SectionKey))
            sections << f.SectionKey;
    for (const QString& key : sections) {
        const int s = int(def.Sections.SectionKey.indexOf(key));
        // A section key missing from the definition's sections gives s = -1, and that section gets
        // no pass. Instances are numbered from 1.
        for (int k = 1; s >= 0 && k <= document.instanceCount(s); ++k) {
            if (!document.instanceAdded(s, k))
                continue;
            view.show(key, k);
            // All passes write into the same m_enabled, so when two instances set one element, the
            // later instance's state is kept.
            ApplyFieldDependencies(def, view, 0);
        }
    }
}
