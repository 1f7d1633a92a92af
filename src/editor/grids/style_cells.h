#pragma once
#include <QString>

#include <functional>
#include <vector>

class EditingGrid;

// Style cells of point and line tables: a cell keeps its style as text and
// shows it as a picture (point markers, line styles) or as its colour. The
// painters recognise a style column by its header text.

inline const QString kPointMarkerTitle = QStringLiteral("Тип точки");
inline const QString kLineStyleTitle = QStringLiteral("Тип линии");
inline const QString kPointColorTitle = QStringLiteral("Цвет точки");
inline const QString kLineColorTitle = QStringLiteral("Цвет линии");

// The picture number of a style name compared without regard to case (not
// trimmed): line styles with lineMode, point markers without; -1 for any
// other text.
int StylePictureIndex(const QString& text, bool lineMode);

// True for the title of a style column.
bool IsStyleColumnTitle(const QString& title);
// Shows a style cell's style from its text, by its column's title: its
// picture, or its colours; any other cell loses its picture.
void ShowCellStyle(EditingGrid& grid, int row, int col);

// PaintStyleCell: makes (row, col) current, removes its picture and shows its
// style from its text by the column's title; the text is not changed. The
// suppression flag is held while the current cell moves and given back as it
// was.
void PaintStyleCell(EditingGrid& grid, int row, int col, bool* suppress);

// What a pick of the last item of a style combo does.
enum class StyleComboPrompt { None, Radius, Thickness, Palette };
// The prompt of the picked item: only the last item of its list prompts.
StyleComboPrompt StyleComboPromptOf(int comboIndex, int pickedIndex, int itemCount);

// Point and line styles read by an import, to be shown in the rows of their
// tables.
struct PointStyleRecord {
    QString fieldKey;  // the table field's key
    qint32 row = 0;
    bool paint = false;
    QString pointMarker, pointColor, lineStyle, lineColor;
    bool firstMark = false, secondMark = false;
};
struct LineStyleRecord {
    QString fieldKey;
    qint32 row = 0;
    bool paint = false;
    QString lineStyle, lineColor;
    bool mark = false;
};
inline std::vector<PointStyleRecord> PointStyles;
inline std::vector<LineStyleRecord> LineStyles;

// PaintImportedStyles: writes the records to be painted into their rows with
// their pictures and colours: point tables in columns 5 to 8 with the marks
// "+" in 10 (first) and 9 (second), line tables in columns 3 and 4 with the
// mark in 5. `gridOf` gives the grid of a field key (nullptr: the record is
// skipped). The suppression flag is held while the current cell moves.
void PaintImportedStyles(const std::function<EditingGrid*(const QString& fieldKey)>& gridOf, bool* suppress,
                         const std::function<void()>& hideEditors);
