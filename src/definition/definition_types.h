#pragma once
#include <QString>

#include <array>
#include <vector>

// The largest field height, in lines, that the table-settings file may set.
inline constexpr int kMaxFieldHeightLines = 200;

// One row of a field table. Columns keep the texts exactly as the table holds
// them; readers convert the numeric ones where they use them.
struct FieldDefinition {
    QString SectionKey;    // 0
    QString FieldKey;      // 1
    QString Caption;       // 2
    QString Hint;          // 3
    QString Kind;          // 4  FieldKind text (Текст, Комбо, Таблица, ...)
    QString Lines;         // 5  current height in lines (changed by the table-settings file and grid resizing)
    QString Highlight;     // 6
    QString Mode;          // 7
    QString XmlPath;       // 8  alternative paths separated by one blank
    QString Required;      // 9  one flag per path
    QString MaxLength;     // 10
    QString Dictionary;    // 11
    QString NumberFormat;  // 12
    // Columns 13 to 18: ImportPath[0] is column 13, ImportPath[5] column 18.
    std::array<QString, 6> ImportPath;

    // Beside the columns:
    QString LinesDefault;         // Lines as compiled; never changes
    float FieldRowHeight = 0;     // band height last computed by the layout (twips)
    int TableFirstColumn = -1;    // first column row of a grid field, -1 for other rows
};

// One row of a table-column table.
struct ColumnDefinition {
    QString SectionKey;    // 0
    QString TableKey;      // 1  FieldKey of the grid's field
    QString ColumnKey;     // 2
    QString Caption;       // 3
    QString WidthPercent;  // 4  current width (table-settings file, user); "-1" fixed
    QString ColumnKind;    // 5  "10": list of the column's dictionary
    QString NumberFormat;  // 6
    QString MaxLength;     // 7
    QString Dictionary;    // 8
    QString XmlPath;       // 9
    QString Required;      // 10

    QString DefaultWidthPercent;  // WidthPercent as it was when the table became current
};

// One classifier row.
struct DictionaryEntry {
    QString DictionaryName;
    QString Code;
    QString EntryText;
    QString ShowCode;
};

// One schema version's copy of the field and table-column rows.
struct FieldTableSet {
    std::vector<FieldDefinition> Fields;
    std::vector<ColumnDefinition> Columns;
};
