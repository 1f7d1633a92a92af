/*
 * Tests CopyFrom through a Host that implements CopyFieldsHost with in-memory values, grids and a
 * scripted list picker. A call copies one field, or every field when the element is -1, into the
 * selected section instance from another instance picked among the offered tabs. Questions and
 * messages go through ScriptedAsker. Elements are numbered (instance - 1) * 1000 + field row, so
 * instance 1 is the source and instance 2 the target.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "app/asker.h"
#include "editor/commands/copy_fields.h"
#include "editor/commands/copy_texts.h"
#include "editor/grids/grid_control.h"
#include "../../support/scripted_asker.h"

namespace {

// Mode "1" is what makes row 2 the locked text in the tests below.
FieldDefinition Field(const char* section, const char* key, const char* kind, const char* mode = "")
{
    FieldDefinition f;
    f.SectionKey = QString::fromUtf8(section);
    f.FieldKey = QString::fromUtf8(key);
    f.Caption = f.FieldKey;
    f.Kind = QString::fromUtf8(kind);
    f.Mode = QString::fromUtf8(mode);
    return f;
}

// Two instances of Участки on three tabs; fields by row:
// 0 Title text, 1 edit field (XML), 2 its locked text, 3 text, 4 check box,
// 5 table, 6 combo.
class Host : public CopyFieldsHost {
public:
    Host()
    {
        m_fields = {Field("Титульный", "ТЛ", "Текст"),        Field("Участки", "ЗУАдресXML", "Исправить"),
                    Field("Участки", "ЗУАдрес", "Текст", "1"), Field("Участки", "ЗУОписание", "Текст"),
                    Field("Участки", "ЗУГалка", "ГалочкаДа"),  Field("Участки", "ЗУТочки", "Таблица"),
                    Field("Участки", "ЗУВид", "Комбо")};
        // Each instance gets its table at row 5, with a header and one data row. The table test
        // expects one paintStyleCell call per copied row with this column 2 header set.
        for (int instance : {1, 2}) {
            auto g = std::make_unique<GridControl>();
            g->setCols(3);
            g->setRows(2);
            g->setTextMatrix(0, 2, QStringLiteral("Цвет линии"));
            grids[(instance - 1) * 1000 + 5] = std::move(g);
        }
    }
    const std::vector<FieldDefinition>& fields() const override { return m_fields; }
    bool allowsSeveral(const QString& key) const override { return key == QStringLiteral("Участки"); }
    QString tabName(const QString& key) const override { return key == QStringLiteral("Участки") ? QStringLiteral("Объекты") : key; }
    QList<TabInfo> tabs() const override { return tabList; }
    int selectedTab() const override { return selected; }
    // Returns the datum of the offered row at index pick, or nothing when pick falls outside the
    // offered list, which the tests use as a cancelled picker.
    std::optional<int> pickSource(const QString& caption, const QString&, const QList<ListPickerRow>& rows) override
    {
        pickerCaption = caption;
        offered = rows;
        if (pick < 0 || pick >= rows.size())
            return std::nullopt;
        return rows[pick].datum;
    }
    QString value(int element) const override
    {
        const auto it = values.find(element);
        return it == values.end() ? QString() : it->second;
    }
    void setValue(int element, const QString& text) override { values[element] = text; }
    Grid* grid(int element) override
    {
        const auto it = grids.find(element);
        return it == grids.end() ? nullptr : it->second.get();
    }
    // Leaves the header and one blank data row, the same shape the constructor builds.
    void clearGrid(Grid& g) override
    {
        g.setRows(2);
        for (int c = 1; c < g.cols(); ++c)
            g.setTextMatrix(1, c, QString());
    }
    void paintStyleCell(Grid&, int row, int column) override { painted.push_back({row, column}); }
    void setRedraw(Grid&, bool) override {}
    void markModified() override { ++modified; }
    void setStatus(const QString& text) override { status = text; }
    void hideCellEditors() override {}
    void copyDocument(int element, int row) override { documentCopy = {element, row}; }

    QList<TabInfo> tabList = {{QStringLiteral("Титульный"), QStringLiteral("Титульный")},
                              {QStringLiteral("Участки"), QStringLiteral("Объекты")},
                              {QStringLiteral("Участки"), QStringLiteral("Объекты (2)")}};
    // selected indexes tabList from 0, so 2 is the tab "Объекты (2)".
    int selected = 2;  // instance 2 is the target
    int pick = 0;      // the first offered tab: instance 1
    std::map<int, QString> values;
    std::map<int, std::unique_ptr<GridControl>> grids;
    std::vector<std::pair<int, int>> painted;
    std::pair<int, int> documentCopy{-2, -2};
    QString pickerCaption;
    QList<ListPickerRow> offered;
    QString status;
    int modified = 0;

private:
    std::vector<FieldDefinition> m_fields;
};

// kTarget plus a row addresses that row in instance 2; the bare row addresses instance 1.
constexpr int kTarget = 1000;  // base of instance 2

}  // namespace

TEST(CopyFields, SingleFieldQuestionsByKind)
{
    struct Case {
        int row;
        const char* current;
        const char* source;
        QList<int> answers;
        const char* result;
        const char* question;
    };
    // A filled text asks whether to append. No joins with ", " after trimming, so "своё " with
    // "чужое" gives "своё, чужое", while "своё," already ends in a comma and gives "своё,чужое".
    // An empty source leaves the text, Yes replaces and Cancel keeps. A combo holding " - " counts
    // as empty. The locked row asks a different question, where Yes overwrites.
    const Case cases[] = {
        {3, "", "из источника", {}, "из источника", nullptr},
        {3, "своё ", "чужое", {Msg::No}, "своё, чужое", "дозаписать"},
        {3, "своё,", "чужое", {Msg::No}, "своё,чужое", "дозаписать"},
        {3, "своё", "", {Msg::No}, "своё", "дозаписать"},
        {3, "своё", "чужое", {Msg::Yes}, "чужое", "дозаписать"},
        {3, "своё", "чужое", {Msg::Cancel}, "своё", "дозаписать"},
        {6, " - ", "вид", {}, "вид", nullptr},
        {2, "текст", "адрес", {Msg::No}, "текст", "не выполнять копирование."},
        {2, "текст", "адрес", {Msg::Yes}, "адрес", "не выполнять копирование."},
    };
    for (const Case& c : cases) {
        Host h;
        h.values[kTarget + c.row] = QString::fromUtf8(c.current);
        h.values[c.row] = QString::fromUtf8(c.source);
        ScriptedAsker asker(c.answers);
        CopyFrom(h, false, kTarget + c.row);
        EXPECT_EQ(h.values[kTarget + c.row], QString::fromUtf8(c.result)) << c.row << c.current;
        if (c.question) {
            ASSERT_EQ(asker.texts.size(), 1);
            EXPECT_TRUE(asker.texts[0].contains(QString::fromUtf8(c.question)));
        } else {
            EXPECT_TRUE(asker.texts.isEmpty());
        }
    }
}

TEST(CopyFields, PickerListsOtherTabsAndReportsWhatCannotBeCopied)
{
    Host h;
    ScriptedAsker asker;
    CopyFrom(h, false, kTarget + 3);
    // Only other tabs of the same section are offered, each carrying its instance number as datum.
    // The Title tab and the selected tab are left out.
    EXPECT_EQ(h.offered, (QList<ListPickerRow>{{QStringLiteral("Объекты"), 1}}));
    EXPECT_EQ(h.pickerCaption, QStringLiteral("Копировать из раздела..."));

    // A picker returning nothing sets the cancelled status rather than asking.
    h.pick = -1;
    CopyFrom(h, false, kTarget + 3);
    EXPECT_EQ(h.status, CopyTexts::kCancelled);

    h.pick = 0;
    // Check box rows are reported as not copyable.
    CopyFrom(h, false, kTarget + 4);
    EXPECT_EQ(asker.texts.value(0), CopyTexts::kNotCopyable);

    // With instance 1's tab gone the section has no other tab, and the message ends with its tab
    // name in quotes. asker.texts keeps growing across calls, so each message has its own index.
    h.tabList.removeAt(1);
    h.selected = 1;
    CopyFrom(h, false, kTarget + 3);
    EXPECT_EQ(asker.texts.value(1), CopyTexts::kNoOtherTabs + QStringLiteral("\"Объекты\"."));

    // Titles do not allow several instances, so copying its field is refused.
    h.selected = 0;
    CopyFrom(h, false, 0);
    EXPECT_EQ(asker.texts.value(2), CopyTexts::kNotMultiple);

    // With the first argument true, element -1 asks to choose a field first. A table element is
    // handed to copyDocument with row 1 instead of being copied here.
    CopyFrom(h, true, -1);
    EXPECT_EQ(asker.texts.value(3), CopyTexts::kChooseFieldFirst);
    CopyFrom(h, true, kTarget + 5);
    EXPECT_EQ(h.documentCopy, (std::pair<int, int>{kTarget + 5, 1}));
}

TEST(CopyFields, PairedFieldsTravelTogether)
{
    Host h;
    h.values[1] = QStringLiteral("<xml/>");
    h.values[2] = QStringLiteral("адрес");
    // Copying either half of the XML/text pair also fills the other half in the target.
    CopyFrom(h, false, kTarget + 2);
    EXPECT_EQ(h.values[kTarget + 1], QStringLiteral("<xml/>"));
    Host g;
    g.values[1] = QStringLiteral("<xml/>");
    g.values[2] = QStringLiteral("адрес");
    CopyFrom(g, false, kTarget + 1);
    EXPECT_EQ(g.values[kTarget + 2], QStringLiteral("адрес"));
}

TEST(CopyFields, AllFieldsAskOnceAndKeepTheAnswer)
{
    Host h;
    h.values[3] = QStringLiteral("описание");
    h.values[6] = QStringLiteral("вид");
    h.values[2] = QStringLiteral("адрес");
    h.values[kTarget + 3] = QStringLiteral("было");
    h.values[kTarget + 6] = QStringLiteral("было");
    h.values[kTarget + 2] = QStringLiteral("старый");  // locked: overwritten without a question
    ScriptedAsker asker({Msg::No});
    // Copying every field uses another picker caption and asks one choice question. The No answer
    // then appends in each filled text and combo, while the locked row 2 is overwritten.
    CopyFrom(h, false, -1);
    EXPECT_EQ(h.pickerCaption, QStringLiteral("Копировать все поля из раздела..."));
    EXPECT_EQ(asker.texts, QStringList{CopyTexts::kAllFieldsChoice});
    EXPECT_EQ(h.values[kTarget + 2], QStringLiteral("адрес"));
    EXPECT_EQ(h.values[kTarget + 3], QStringLiteral("было, описание"));
    EXPECT_EQ(h.values[kTarget + 6], QStringLiteral("было, вид"));

    Host c;
    c.values[3] = QStringLiteral("описание");
    c.values[6] = QStringLiteral("вид");
    c.values[kTarget + 3] = QStringLiteral("было");
    ScriptedAsker cancel({Msg::Cancel});
    // Cancel on that question stops the whole copy, so even the empty target row 6 stays empty.
    CopyFrom(c, false, -1);
    EXPECT_EQ(c.values[kTarget + 3], QStringLiteral("было"));
    EXPECT_EQ(c.values[kTarget + 6], QString());  // later fields are passed over too
}

TEST(CopyFields, TablesAppendOrReplaceAndPaintStyleColumns)
{
    Host h;
    GridControl& source = *h.grids[5];
    // The source gets three data rows; the target keeps two.
    source.setRows(4);
    for (int r = 1; r <= 3; ++r)
        source.setTextMatrix(r, 1, QStringLiteral("s%1").arg(r));
    GridControl& target = *h.grids[kTarget + 5];
    target.setRows(3);
    target.setTextMatrix(1, 1, QStringLiteral("t1"));
    target.setTextMatrix(2, 1, QStringLiteral("t2"));
    ScriptedAsker asker({Msg::No});
    // No appends: header + 2 + 3 gives 6 rows. The last copied row, at index 5, is numbered "5" in
    // column 0, and each of the three new rows gets one painted cell.
    CopyFrom(h, false, kTarget + 5);
    ASSERT_EQ(target.rows(), 6);
    EXPECT_EQ(target.textMatrix(5, 1), QStringLiteral("s3"));
    EXPECT_EQ(target.textMatrix(5, 0), QStringLiteral("5"));
    EXPECT_EQ(h.painted.size(), 3u);
    EXPECT_TRUE(asker.texts.value(0).startsWith(QStringLiteral("Таблица \"ЗУТочки\" уже заполнена.")));

    asker.push(Msg::Yes);
    // Yes replaces: clearGrid leaves the header and one row, and the three source rows then fill
    // rows 1 to 3, giving 4 rows.
    CopyFrom(h, false, kTarget + 5);
    EXPECT_EQ(target.rows(), 4);
    EXPECT_EQ(target.textMatrix(1, 1), QStringLiteral("s1"));

    Host e;
    ScriptedAsker empty;
    // A source table whose only data row is blank reports kNoRows.
    CopyFrom(e, false, kTarget + 5);
    EXPECT_EQ(empty.texts, QStringList{CopyTexts::kNoRows});
}
