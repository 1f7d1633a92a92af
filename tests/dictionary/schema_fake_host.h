/*
 * Imitates the main window for the schema viewer's tests. SchemaField and SchemaColumn build field
 * and column definitions from UTF-8 literals. SchemaFakeHost answers every SchemaViewerHost query
 * from public members, which a test may edit before or during a run. Each action the viewer takes
 * on the window is appended as a short text to calls: selecting a tab, scrolling, focusing a
 * control, selecting a grid column or activating. Status texts are appended to statusTexts, so a
 * test only has to compare those two lists with what it expects.
 */
#pragma once
// The main window as the schema viewer sees it, with a few fields, columns
// and tabs, recording what the viewer does to it.
#include "dictionary/schema_commands.h"

#include <QList>
#include <QStringList>

// Each C string is converted from UTF-8, so the Cyrillic literals of the tests arrive intact; the
// other FieldDefinition members keep their defaults.
inline FieldDefinition SchemaField(const char* section, const char* key, const char* caption, const char* path)
{
    FieldDefinition f;
    f.SectionKey = QString::fromUtf8(section);
    f.FieldKey = QString::fromUtf8(key);
    f.Caption = QString::fromUtf8(caption);
    f.XmlPath = QString::fromUtf8(path);
    return f;
}

inline ColumnDefinition SchemaColumn(const char* section, const char* table, const char* caption, const char* path)
{
    ColumnDefinition c;
    c.SectionKey = QString::fromUtf8(section);
    c.TableKey = QString::fromUtf8(table);
    c.Caption = QString::fromUtf8(caption);
    c.XmlPath = QString::fromUtf8(path);
    return c;
}

// The main window as the jump sees it.
class SchemaFakeHost final : public SchemaViewerHost {
public:
    // The cases cover a path list of two paths separated by a space, a caption padded with spaces,
    // an empty path, and the path K/Same, which the Y column also carries.
    std::vector<FieldDefinition> fields{
        SchemaField("Титул", "ТЛДата", "Дата", "K/Title/Date"),
        SchemaField("Участки", "ЗУНомер", " Номер ", "K/P/Num K/P/Num2"),
        SchemaField("Участки", "ЗУТабл", "Точки", ""),
        SchemaField("Титул", "ТЛОдин", "Один", "K/Same"),
    };
    // The section of the third column, "Нет", matches no entry of tags, so no tab carries it.
    std::vector<ColumnDefinition> columns{
        SchemaColumn("Участки", "ЗУТабл", "X", "K/P/Point/@X"),
        SchemaColumn("Участки", "ЗУТабл", "Y", "K/Same"),
        SchemaColumn("Нет", "НетТабл", "Z", "K/Z"),
    };
    // captions and tags run in parallel: tab n, counted from 1, has captions[n-1] and tags[n-1].
    // Three tabs share the tag "Участки".
    QStringList captions{"Титул", "Объекты", "Объекты (2)", "Объекты (3)"};
    QStringList tags{"Титул", "Участки", "Участки", "Участки"};
    // Pairs of a key and an instance number; isInstanceAdded answers true for these pairs and
    // false for every other pair.
    QList<std::pair<QString, int>> added{{"Титул", 1}, {"Участки", 3}};
    int visibleAfter = 0;  // scroll value from which the control shows
    // Grid headers by column index, the first one empty. gridCols reports their count, 4, so "X"
    // stands at columns 1 and 3.
    QStringList headers{"", "X", "Y", "X"};
    QStringList calls;
    int scrollValue = 0;

    QStringList statusTexts;

    void setStatusText(const QString& text) override { statusTexts << text; }
    const std::vector<FieldDefinition>& fieldDefinitions() const override { return fields; }
    const std::vector<ColumnDefinition>& columnDefinitions() const override { return columns; }
    int tabCount() const override { return int(captions.size()); }
    // Tabs are counted from 1. QStringList::value gives an empty string out of range, so tab 0, or
    // a tab past the count, has an empty caption and tag.
    QString tabCaption(int tab) const override { return captions.value(tab - 1); }
    QString tabTag(int tab) const override { return tags.value(tab - 1); }
    bool isInstanceAdded(const QString& key, int instance) override { return added.contains({key, instance}); }
    void selectTab(int tab) override { calls << QStringLiteral("tab %1").arg(tab); }
    // Visibility depends only on scrollValue against visibleAfter. With both at 0, every control
    // counts as visible until a test raises visibleAfter.
    bool isControlVisible(int) override { return scrollValue >= visibleAfter; }
    int scrollMin() const override { return 0; }
    int scrollMax() const override { return 100; }
    int scrollSmallChange() const override { return 10; }
    // The new value is stored as well as recorded, so a later isControlVisible call judges by it.
    void setScrollValue(int v) override
    {
        scrollValue = v;
        calls << QStringLiteral("scroll %1").arg(v);
    }
    void focusControl(int element) override { calls << QStringLiteral("focus %1").arg(element); }
    int gridCols(int) override { return int(headers.size()); }
    int gridRows(int) override { return 5; }
    QString gridHeader(int, int col) override { return headers.value(col); }
    void selectGridColumn(int element, int col) override
    {
        calls << QStringLiteral("column %1 %2").arg(element).arg(col);
    }
    void activateMainWindow() override { calls << QStringLiteral("activate"); }
};
