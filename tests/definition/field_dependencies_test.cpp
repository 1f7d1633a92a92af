/*
 * Exercises ApplyFieldDependencies, which enables or greys rows of the parcel section when a
 * trigger field's text changes, against a `FakeView` that records every enable write. The fixture
 * rebuilds the full definition for one schema version and marks one instance of "Участки" as
 * added. It then addresses rows by key as ElementNumber(instance, row) * 10 + part, which is the
 * same key `FakeView` uses in its disabled set. Expected states are strings with one character per
 * key, "1" for enabled and "0" for greyed. Each case resets the view and calls `use` again, so no
 * state leaks between cases.
 */
#include <gtest/gtest.h>

#include "support/qt_printers.h"

#include <QHash>
#include <QSet>

#include "definition/document_definition.h"
#include "definition/field_dependencies.h"

namespace {

// Controls as the rules see them: every part enabled until a rule says
// otherwise; writes are counted.
class FakeView : public DependencyView {
public:
    QString text(int element) const override { return texts.value(element); }
    // Only part 0 decides whether a trigger counts as enabled. setEnabled can grey any part, such
    // as captions (1) and buttons (3).
    bool enabled(int element) const override { return !disabled.contains(element * 10); }
    void setEnabled(int element, int part, bool on) override
    {
        ++writes;
        if (on)
            disabled.remove(element * 10 + part);
        else
            disabled.insert(element * 10 + part);
    }
    QString selectedTabTag() const override { return tag; }
    QString selectedTabCaption() const override { return caption; }
    // An instance counts as added when section * 1000 + instance is in `added`, the key `use`
    // inserts.
    bool instanceAdded(int section, int instance) const override { return added.contains(section * 1000 + instance); }

    QHash<int, QString> texts;
    QSet<int> disabled;
    int writes = 0;
    QString tag = "Участки";
    QString caption = "Участки";
    QSet<int> added;
};

class Dependencies : public ::testing::Test {
protected:
    // Order matters: the schema version must be set after BuildDocumentDefinition and before
    // ApplySchemaVersion. The instance is also marked added so that all-mode runs can reach it.
    void use(int version, int instance = 1)
    {
        def.BuildDocumentDefinition();
        def.SchemaVersionCode = short(version);
        def.ApplySchemaVersion();
        m_instance = instance;
        view.added.insert(def.НомерРаздела("Участки") * 1000 + instance);
    }
    int element(const QString& key, int part = 0) const
    {
        const int row = def.НомерЗакладки(key);
        // An unknown key yields -1, not a valid element key.
        return row < 0 ? -1 : ElementNumber(m_instance, row) * 10 + part;
    }
    // Texts are stored by element number without the part digit, which is what FakeView::text
    // receives.
    void setText(const QString& key, const QString& text) { view.texts[element(key) / 10] = text; }
    void setEnabled(const QStringList& keys, bool on)
    {
        // Seeds parts 0, 1 and 3 of each key directly, without counting writes, to give a rule a
        // starting state to keep or change.
        for (const QString& key : keys)
            for (int part : {0, 1, 3})
                if (on)
                    view.disabled.remove(element(key, part));
                else
                    view.disabled.insert(element(key, part));
    }
    // "1" enabled, "0" disabled, one character per key.
    QString states(const QStringList& keys, int part = 0) const
    {
        QString out;
        for (const QString& key : keys) {
            // A key missing from the definition fails here instead of silently reading as enabled.
            EXPECT_GE(def.НомерЗакладки(key), 0) << key.toStdString();
            out += view.disabled.contains(element(key, part)) ? '0' : '1';
        }
        return out;
    }
    void pick(const QString& key, const QString& text)
    {
        // Sets the trigger's text before applying the rules, because the rules read it back
        // through the view.
        setText(key, text);
        ApplyFieldDependencies(def, view, element(key) / 10);
    }

    DocumentDefinition def;
    FakeView view;
    int m_instance = 1;
};

const QStringList kUsage{"ЗУИспользованиеР", "ЗУВидИспользования"};
const QStringList kAddress{"ЗУАдресНовоеXML", "ЗУАдресНовое"};
const QStringList kCultural{"ЗУКультурВидР", "ЗУКультурВид"};
const QStringList kHeritage{"ЗУРегНомЕГРОКН", "ЗУВидЕГРОКН", "ЗУНаимЕГРОКН", "ЗУДатаЕГРОКН", "ЗУАдресЕГРОКНXML",
                            "ЗУАдресЕГРОКН"};
const QStringList kHeritageTail{"ЗУУчНомераЕГРОКН", "ЗУКатегорияЕГРОКН"};
const QStringList kRoom{"ННазначениеР", "НВидНазначения", "ННазначение", "ННазначениеНежил"};
const QStringList kLandCategory{"ЗУКатегорияЗемель", "ЗУКодКатегорииЗемель"};
const QStringList kHiredHouse{"ЗдНаемныйДом", "ЗдВидИспользования", "ЗдОтметка", "ЗдСтороныДоговора"};

}  // namespace

TEST_F(Dependencies, ObjectKindDecidesTheParcelRowsInVersion05)
{
    struct Case {
        const char* kind;
        const char* usage;
        const char* address;
        const char* cultural;
        const char* heritageTail;
        const char* room;
        const char* landCategory;
        const char* hiredHouse;
    };
    // Every row starts enabled; "ЗдСтороныДоговора" and the heritage rows keep
    // that state where the rule leaves them unchanged.
    const Case cases[] = {
        {"Земельный участок", "11", "11", "00", "00", "0000", "11", "1111"},
        {"002001002000", "00", "11", "11", "11", "0000", "00", "1111"},
        {"Помещение", "00", "11", "11", "11", "1111", "00", "0000"},
        {"Сооружение", "00", "11", "11", "11", "0000", "00", "0000"},
        {"", "00", "00", "00", "00", "0000", "00", "0000"},
        {"не из справочника", "00", "00", "00", "00", "0000", "00", "0000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        view = FakeView();
        use(5);
        pick("НВидОбъекта", QString::fromUtf8(c.kind));
        EXPECT_EQ(states(kUsage), c.usage);
        EXPECT_EQ(states(kAddress), c.address);
        EXPECT_EQ(states(kCultural), c.cultural);
        EXPECT_EQ(states(kHeritageTail), c.heritageTail);
        EXPECT_EQ(states(kRoom), c.room);
        EXPECT_EQ(states(kLandCategory), c.landCategory);
        EXPECT_EQ(states(kHiredHouse), c.hiredHouse);
        // The caption part (1) of the usage rows must match part 0 in every case.
        EXPECT_EQ(states(kUsage, 1), c.usage) << "captions follow";
    }
}

TEST_F(Dependencies, HeritageActionRunsFromTheObjectKindAndOnItsOwn)
{
    struct Case {
        const char* action;
        const char* heritage;  // the six rows of the heritage rule
    };
    // Action "1" enables only the first three heritage rows, "2" enables all six, and any other
    // text, including empty, greys all six.
    const Case cases[] = {{"1", "111000"}, {"2", "111111"}, {"3", "000000"}, {"4", "000000"}, {"", "000000"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        view = FakeView();
        use(5);
        pick("ЗУКультурВид", c.action);
        EXPECT_EQ(states(kHeritage), c.heritage);
        // mid(4, 1) picks the character for "ЗУАдресЕГРОКНXML", whose button (part 3) must follow
        // that row.
        EXPECT_EQ(states({"ЗУАдресЕГРОКНXML"}, 3), QString(c.heritage).mid(4, 1)) << "the address button follows";
    }

    // Building with action "1": the nested rule runs at once.
    view = FakeView();
    use(5);
    // The heritage rows start greyed, so "111000" proves the heritage rule ran as part of the
    // object-kind change.
    setEnabled(kHeritage, false);
    setText("ЗУКультурВид", "1");
    pick("НВидОбъекта", "Здание");
    EXPECT_EQ(states(kHeritage), "111000");

    // Building with no action: the heritage rows keep their state in single mode.
    view = FakeView();
    use(5);
    setEnabled({"ЗУРегНомЕГРОКН"}, false);
    pick("НВидОбъекта", "Здание");
    // Only "ЗУРегНомЕГРОКН" was greyed beforehand and it stays greyed. With no action text, the
    // object-kind change does not touch the heritage rows.
    EXPECT_EQ(states(kHeritage), "011111");

    // A greyed trigger greys its dependants whatever its text.
    view = FakeView();
    use(5);
    // The trigger itself is greyed, so its dependants are greyed even though "2" would otherwise
    // enable all six.
    setEnabled({"ЗУКультурВид"}, false);
    pick("ЗУКультурВид", "2");
    EXPECT_EQ(states(kHeritage), "000000");
}

TEST_F(Dependencies, RoomPurposeAndHiredHouseMark)
{
    struct Case {
        const char* trigger;
        const char* text;
        bool triggerEnabled;
        const char* keys;
        const char* expected;
    };
    // The trigger is seeded enabled or greyed before its text is applied. The last row shows that
    // a greyed "ЗдОтметка" greys "ЗдСтороныДоговора" even for "ContractBuilding".
    const Case cases[] = {
        {"НВидНазначения", "206002000000", true, "ННазначение ННазначениеНежил", "10"},
        {"НВидНазначения", "Нежилое помещение", true, "ННазначение ННазначениеНежил", "01"},
        {"НВидНазначения", "", true, "ННазначение ННазначениеНежил", "00"},
        {"ЗдОтметка", "ContractBuilding", true, "ЗдСтороныДоговора", "1"},
        {"ЗдОтметка", "ActBuilding", true, "ЗдСтороныДоговора", "0"},
        {"ЗдОтметка", "", true, "ЗдСтороныДоговора", "0"},
        {"ЗдОтметка", "ContractBuilding", false, "ЗдСтороныДоговора", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.trigger) + " " + c.text);
        view = FakeView();
        use(5);
        setEnabled({c.trigger}, c.triggerEnabled);
        pick(c.trigger, QString::fromUtf8(c.text));
        EXPECT_EQ(states(QString::fromUtf8(c.keys).split(' ')), c.expected);
    }

    // Room kind with a purpose already chosen: the purpose rule follows at once.
    view = FakeView();
    use(5);
    // A purpose is already present when the object kind becomes a room, so the purpose rule runs
    // in the same call. That rule picks "ННазначение" and leaves "ННазначениеНежил" greyed.
    setText("НВидНазначения", "206002000000");
    pick("НВидОбъекта", "Помещение");
    EXPECT_EQ(states(kRoom), "1110");
}

TEST_F(Dependencies, Version03HasShorterRangesAndNoHiredHouseRule)
{
    use(3);
    pick("НВидОбъекта", "Земельный участок");
    EXPECT_EQ(states(kUsage), "11");
    EXPECT_EQ(states(kCultural), "00");
    EXPECT_EQ(states({"ЗУАдресЕГРОКН"}), "0");
    EXPECT_EQ(states(kRoom), "0000");
    // Counts writes so far. The "ЗдОтметка" pick must add none, because version 03 has no rule for
    // it.
    const int writes = view.writes;
    pick("ЗдОтметка", "ActBuilding");  // a computed row in 03: no rule
    EXPECT_EQ(view.writes, writes);
}

TEST_F(Dependencies, Version02ChangesNothing)
{
    use(2);
    for (const char* key : {"НВидОбъекта", "ЗУКультурВид", "НВидНазначения", "ЗдОтметка"}) {
        // Some of these keys may not exist in version 02, so only rows that resolve are picked.
        if (def.НомерЗакладки(key) >= 0)
            pick(key, "");
    }
    // Element 0 is the all-mode call, which must also write nothing in version 02.
    ApplyFieldDependencies(def, view, 0);
    EXPECT_EQ(view.writes, 0);
}

TEST_F(Dependencies, AllModeRunsOnlyForTheAddedInstanceOnTheSelectedTab)
{
    struct Case {
        const char* tag;
        const char* caption;
        int addedInstance;
        bool runs;
    };
    // All mode needs the selected tab's tag to be "Участки" and the instance named by the
    // caption's digits to be added. A caption without digits means instance 1.
    const Case cases[] = {
        {"Участки", "Участки", 1, true},          // no digits: instance 1
        {"Участки", "Участки (2)", 2, true},
        {"Участки", "Участки (2)", 1, false},     // instance 2 not added
        {"Документы", "Документы", 1, false},     // another section
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        view = FakeView();
        use(5, c.addedInstance);
        view.tag = QString::fromUtf8(c.tag);
        view.caption = QString::fromUtf8(c.caption);
        ApplyFieldDependencies(def, view, 0);
        // An empty object kind disables every row of its range.
        EXPECT_EQ(states({"ЗУАдресНовое"}) == "0", c.runs);
    }
}

TEST_F(Dependencies, AFieldThatIsNoTriggerRunsNothing)
{
    use(5);
    // A non-trigger row, the highest valid element number and a negative one must all leave the
    // view untouched.
    ApplyFieldDependencies(def, view, element("ЗУАдресНовое") / 10);
    ApplyFieldDependencies(def, view, 299999);
    ApplyFieldDependencies(def, view, -5);
    EXPECT_EQ(view.writes, 0);
}
