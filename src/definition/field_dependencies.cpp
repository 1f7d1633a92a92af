/*
 * Enables or disables the rows that depend on four trigger fields, either for one changed element
 * or for every trigger of the instance on the selected tab. RuleRunner finds the trigger's row and
 * instance and looks the trigger's text up in its dictionary to get a code. It then walks an
 * inclusive row range between two keys and sets the input and caption parts of each row, plus the
 * button part for kEdit rows, through DependencyView. The object-kind rule re-runs the nested
 * triggers that hold text, so one change can cascade. Row numbers of keys are cached for the life
 * of one runner.
 */
#include "definition/field_dependencies.h"

#include <QHash>
#include <QStringList>

#include <functional>

#include "app/utilities/number_helpers.h"
#include "definition/document_definition.h"
#include "definition/field_kinds.h"

namespace {

// The triggers and the keys that bound their ranges.
const QString НВидОбъекта = QStringLiteral("НВидОбъекта");
const QString ЗУКультурВид = QStringLiteral("ЗУКультурВид");
const QString НВидНазначения = QStringLiteral("НВидНазначения");
const QString ЗдОтметка = QStringLiteral("ЗдОтметка");
const QString ЗУИспользованиеР = QStringLiteral("ЗУИспользованиеР");
const QString ЗУВидИспользования = QStringLiteral("ЗУВидИспользования");
const QString ЗУКультурВидР = QStringLiteral("ЗУКультурВидР");
const QString ЗУКатегорияЕГРОКН = QStringLiteral("ЗУКатегорияЕГРОКН");
const QString ЗУАдресЕГРОКН = QStringLiteral("ЗУАдресЕГРОКН");
const QString ЗУРегНомЕГРОКН = QStringLiteral("ЗУРегНомЕГРОКН");
const QString ЗУНаимЕГРОКН = QStringLiteral("ЗУНаимЕГРОКН");
const QString ННазначениеР = QStringLiteral("ННазначениеР");
const QString ННазначение = QStringLiteral("ННазначение");
const QString ННазначениеНежил = QStringLiteral("ННазначениеНежил");
const QString ЗУКатегорияЗемель = QStringLiteral("ЗУКатегорияЗемель");
const QString ЗУКодКатегорииЗемель = QStringLiteral("ЗУКодКатегорииЗемель");
const QString ЗдНаемныйДом = QStringLiteral("ЗдНаемныйДом");
const QString ЗдСтороныДоговора = QStringLiteral("ЗдСтороныДоговора");

// Dictionary codes the rules compare.
const QString kLandParcel = QStringLiteral("002001001000");
const QString kBuilding = QStringLiteral("002001002000");
const QString kRoom = QStringLiteral("002001003000");
const QString kConstruction = QStringLiteral("002001004000");
const QString kNonResidential = QStringLiteral("206001000000");
const QString kResidential = QStringLiteral("206002000000");
// When ЗдОтметка resolves to one of these decisions, ЗдСтороныДоговора stays disabled.
const QStringList kNoContractDecisions{QStringLiteral("ActBuilding"), QStringLiteral("ActDevelopment"),
                                       QStringLiteral("OwnerDecision")};

enum class Rule { ObjectKind, Heritage, RoomPurpose, HiredHouse };

// key refers to one of the namespace-level strings, which outlive every Trigger list built from
// them.
struct Trigger {
    const QString& key;
    Rule rule;
};

std::vector<Trigger> TriggersOf(int version)
{
    std::vector<Trigger> list{{НВидОбъекта, Rule::ObjectKind},
                              {ЗУКультурВид, Rule::Heritage},
                              {НВидНазначения, Rule::RoomPurpose}};
    // Version 3 has no hired-house trigger, so a ЗдОтметка field does nothing there.
    if (version != 3)
        list.push_back({ЗдОтметка, Rule::HiredHouse});
    return list;
}

class RuleRunner {
public:
    RuleRunner(const DocumentDefinition& def, DependencyView& view) : m_def(def), m_view(view) {}

    // The row comes from the element's index within its control set, and the instance from element
    // / 1000 + 1. For example, element 2005 is row 5 of instance 3. A field that is not a trigger
    // returns without any change.
    void single(int element)
    {
        const int row = ElementFieldRow(element);
        if (row < 0 || row >= int(m_def.Fields.size()))
            return;
        const QString& key = m_def.Fields[size_t(row)].FieldKey;
        for (const Trigger& t : TriggersOf(m_def.SchemaVersionCode)) {
            if (t.key == key) {
                run(t, this->row(t.key), ElementInstance(element));
                return;
            }
        }
    }

    // The instance comes from the selected tab's caption. A trigger runs only when its field
    // belongs to the tab's section and that instance has been added.
    void all()
    {
        const QString tag = m_view.selectedTabTag();
        for (const Trigger& t : TriggersOf(m_def.SchemaVersionCode)) {
            const int row = this->row(t.key);
            if (row < 0 || row >= int(m_def.Fields.size()))
                continue;
            const QString& section = m_def.Fields[size_t(row)].SectionKey;
            if (tag != section)
                continue;
            const int index = int(m_def.Sections.SectionKey.indexOf(section));
            const double digits = DigitsToNumber(m_view.selectedTabCaption());
            // A zero result means instance 1, and more than 300 gives -1, which is then skipped.
            const int instance = digits == 0 ? 1 : (digits > Elements::kMaxInstances ? -1 : int(digits));
            if (instance < 1 || !m_view.instanceAdded(index, instance))
                continue;
            run(t, row, instance);
        }
    }

private:
    // The rules look the same few keys up for every row they walk.
    int row(const QString& key) const
    {
        // m_rows is mutable so that const helpers can fill the cache. A missing key caches
        // whatever НомерЗакладки returns, and callers treat a negative row as absent.
        auto it = m_rows.constFind(key);
        if (it == m_rows.constEnd())
            it = m_rows.insert(key, m_def.НомерЗакладки(key));
        return it.value();
    }
    int element(int instance, int r) const { return ElementNumber(instance, r); }
    // Rows from key a to key b in table order; empty when either is absent.
    bool inRange(int r, const QString& a, const QString& b) const
    {
        const int first = row(a), last = row(b);
        // False whenever either bounding key is missing from the field table.
        return first >= 0 && last >= 0 && r >= first && r <= last;
    }
    bool upTo(int r, const QString& key) const { return r <= row(key); }

    QString code(int triggerRow, int instance) const
    {
        const QString text = m_view.text(element(instance, triggerRow));
        // The code is the dictionary entry for the trigger's current text, and the rules read an
        // empty code as no choice.
        return m_def.НайтиВКлассификаторе(text, m_def.Fields[size_t(triggerRow)].Dictionary, false);
    }

    // Parts 0 and 1 are always set together. Part 3 is set only for kEdit rows.
    void setRow(int instance, int r, bool enabled)
    {
        const int e = element(instance, r);
        m_view.setEnabled(e, 0, enabled);
        m_view.setEnabled(e, 1, enabled);
        if (m_def.Fields[size_t(r)].Kind == FieldKinds::kEdit)
            m_view.setEnabled(e, 3, enabled);
    }

    // Runs the rule of `key`'s row in the instance when that field holds a text.
    void nested(int instance, int r)
    {
        // single() decides whether row r's key is a trigger. The rules reached this way do not
        // call nested, so the recursion is one level deep.
        if (!m_view.text(element(instance, r)).isEmpty())
            single(element(instance, r));
    }

    void run(const Trigger& t, int triggerRow, int instance)
    {
        // This guards row(), which may return -1 for a missing key, and instances outside 1 to
        // 300.
        if (triggerRow < 0 || triggerRow >= int(m_def.Fields.size()) || instance < 1
            || instance > Elements::kMaxInstances)
            return;
        const QString c = code(triggerRow, instance);
        switch (t.rule) {
        case Rule::ObjectKind: objectKind(c, instance); break;
        case Rule::Heritage: heritage(c, triggerRow, instance); break;
        case Rule::RoomPurpose: roomPurpose(c, triggerRow, instance); break;
        case Rule::HiredHouse: hiredHouse(c, triggerRow, instance); break;
        }
    }

    // The walk is inclusive and stops at the end of the field table. It does nothing when either
    // key is missing, or when the first row lies after the last.
    void walk(const QString& firstKey, const QString& lastKey, const std::function<void(int, const QString&)>& line)
    {
        const int first = row(firstKey), last = row(lastKey);
        if (first < 0 || last < 0)
            return;
        for (int r = first; r <= last && r < int(m_def.Fields.size()); ++r)
            line(r, m_def.Fields[size_t(r)].FieldKey);
    }

    // Each row in the range takes the first branch that matches. Within the heritage and room
    // blocks, rows past the trigger keep their state here when the block is allowed, so the nested
    // rule for that trigger decides them.
    void objectKind(const QString& c, int instance)
    {
        const int version = m_def.SchemaVersionCode;
        const bool builtOn = c == kBuilding || c == kRoom || c == kConstruction;
        // In version 5 the cultural block ends at ЗУКатегорияЕГРОКН, and otherwise at
        // ЗУАдресЕГРОКН.
        const QString& culturalEnd = version == 5 ? ЗУКатегорияЕГРОКН : ЗУАдресЕГРОКН;
        // In version 3 the walk ends at ННазначениеНежил, before the hired-house rows.
        walk(ЗУИспользованиеР, version == 3 ? ННазначениеНежил : ЗдСтороныДоговора, [&](int r, const QString& key) {
            if (c.isEmpty())
                return setRow(instance, r, false);
            if (upTo(r, ЗУВидИспользования))
                return setRow(instance, r, c == kLandParcel);
            if (inRange(r, ЗУКультурВидР, culturalEnd)) {
                if (!builtOn)
                    return setRow(instance, r, false);
                if (upTo(r, ЗУКультурВид)) {
                    setRow(instance, r, true);
                    // The trigger row is enabled before nested runs because heritage's triggerOff
                    // reads that enabled state. In the other order the dependent rows would be
                    // disabled.
                    if (key == ЗУКультурВид)
                        nested(instance, r);
                }
                return;
            }
            if (inRange(r, ННазначениеР, ННазначениеНежил)) {
                if (c != kRoom)
                    return setRow(instance, r, false);
                // Only the НВидНазначения row is enabled here. The other rows of the range are
                // left to roomPurpose, and they change only if that trigger holds text.
                if (key == НВидНазначения) {
                    setRow(instance, r, true);
                    nested(instance, r);
                }
                return;
            }
            // In version 5 the land-category rows follow the land-parcel code directly.
            if (version == 5 && (r == row(ЗУКатегорияЗемель) || r == row(ЗУКодКатегорииЗемель)))
                return setRow(instance, r, c == kLandParcel);
            if (version == 5 && inRange(r, ЗдНаемныйДом, ЗдСтороныДоговора)) {
                if (c != kBuilding && c != kLandParcel)
                    return setRow(instance, r, false);
                if (upTo(r, ЗдОтметка)) {
                    setRow(instance, r, true);
                    if (key == ЗдОтметка)
                        nested(instance, r);
                }
                return;
            }
            setRow(instance, r, true);
        });
    }

    bool triggerOff(int triggerRow, int instance, const QString& c) const
    {
        // The rule treats its trigger as off when the trigger's own input part is disabled or its
        // text has no dictionary code.
        return !m_view.enabled(element(instance, triggerRow)) || c.isEmpty();
    }

    // Code "1" enables rows up to ЗУНаимЕГРОКН, and code "2" enables the whole range. Any other
    // code disables everything after ЗУРегНомЕГРОКН... up to ЗУАдресЕГРОКН.
    void heritage(const QString& c, int triggerRow, int instance)
    {
        const bool off = triggerOff(triggerRow, instance, c);
        walk(ЗУРегНомЕГРОКН, ЗУАдресЕГРОКН, [&](int r, const QString&) {
            if (off)
                return setRow(instance, r, false);
            if (upTo(r, ЗУНаимЕГРОКН))
                return setRow(instance, r, c == QLatin1String("1") || c == QLatin1String("2"));
            setRow(instance, r, c == QLatin1String("2"));
        });
    }

    // ННазначение is enabled only for kResidential, and every later row up to ННазначениеНежил
    // only for kNonResidential.
    void roomPurpose(const QString& c, int triggerRow, int instance)
    {
        const bool off = triggerOff(triggerRow, instance, c);
        walk(ННазначение, ННазначениеНежил, [&](int r, const QString&) {
            if (off)
                return setRow(instance, r, false);
            if (r == row(ННазначение))
                return setRow(instance, r, c == kResidential);
            setRow(instance, r, c == kNonResidential);
        });
    }

    // This rule touches only the single ЗдСтороныДоговора row, and does nothing if that key is
    // missing.
    void hiredHouse(const QString& c, int triggerRow, int instance)
    {
        const int r = row(ЗдСтороныДоговора);
        if (r < 0)
            return;
        setRow(instance, r, !triggerOff(triggerRow, instance, c) && !kNoContractDecisions.contains(c));
    }

    const DocumentDefinition& m_def;
    DependencyView& m_view;
    mutable QHash<QString, int> m_rows;
};

}  // namespace

// An element of 0 selects the tab-wide pass, so element 0 itself can never be processed as a
// single trigger.
void ApplyFieldDependencies(const DocumentDefinition& definition, DependencyView& view, int element)
{
    RuleRunner runner(definition, view);
    if (element != 0)
        runner.single(element);
    else
        runner.all();
}

bool IsDependencyTriggerKey(const QString& fieldKey)
{
    // This check does not depend on the schema version, unlike TriggersOf, which leaves out
    // ЗдОтметка in version 3.
    return fieldKey == НВидОбъекта || fieldKey == ЗУКультурВид || fieldKey == НВидНазначения || fieldKey == ЗдОтметка;
}
