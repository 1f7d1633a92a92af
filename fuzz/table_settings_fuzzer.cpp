// The table-settings files (Windows-1251 text beside the program): the
// heights of fields read with the definition, the widths of table columns
// read by the editor reset, for the main window of a schema version or for
// the settings dialog.
#include <QFile>

#include "definition/document_definition.h"
#include "definition/second_editor_tables.h"
#include "document/table_settings.h"
#include "document/text_file.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::Input input(data, size);
    const int editor = input.choice(4);  // the main window of version 2, 3 or 5, or the dialog
    // Read from a file, as the program reads it: the line reader of the
    // file-system object for the heights, the whole text for the widths.
    const QString path = fuzz::WorkFolder() + QStringLiteral("/program/inigrt.txt");
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(input.rest());
    }
    const QStringList lines = ReadTableSettingsLines(path);
    if (editor == 3) {
        static const SecondEditorSource source = ProgramSecondEditorSource();
        (void)LoadSecondEditorTables(source, SecondEditorRequest{}, SecondEditorOwnerRows{}, lines);
        return 0;
    }
    constexpr int kVersions[] = {2, 3, 5};
    const DocumentDefinition& definition = fuzz::Definition(kVersions[editor]);
    std::vector<FieldDefinition> fields = definition.Fields;
    ApplyFieldHeightRecordLines(fields, lines);
    const DocumentLayout& layout = fuzz::Layout(kVersions[editor]);
    std::vector<int> percents;
    for (const LayoutColumn& column : layout.columns())
        percents.push_back(column.widthPercent);
    if (const auto text = ReadAnsiFile(path))
        ApplyWidthRecords(*text, layout, percents);
    return 0;
}
