#pragma once
#include <QString>

#include <optional>

// Which control of the main window holds a field of a section instance.
// Every field control is a member of one of ten sets per family; the element
// number of a field picks the set and the index (see ElementSet/ElementIndex),
// its kind and current height pick the family. Pure: no widgets here.

enum class ControlFamily { Text, TextM, Label, LabelH, Cmd, Line, FG, Cm, DT, Ch };
inline constexpr int kControlFamilyCount = 10;
inline constexpr int kControlSetCount = 10;
inline constexpr int kSetSize = 30000;

// "Text", "TextM", ... as used in the objectName of a member ("Text3").
QString ControlFamilyName(ControlFamily family);

// Floor division of an element number: set 1..10 for elements 0..299999; any
// other element gives a set outside 1..10, which has no members.
int ElementSet(int element);
int ElementIndex(int element);

// The part of a field that a caller asks for: 0 the input control, 1 the
// caption label, 2 the hint label, 3 the field button.
enum class ElementPart { Input = 0, Caption = 1, Hint = 2, Button = 3 };

// What the element accessor returns for (element, part) of a field of the
// given kind whose current height is `lines`.
struct ElementTarget {
    enum class Kind { Nothing, Control, CalculatedValue } kind = Kind::Nothing;
    ControlFamily family = ControlFamily::Text;
    int set = 0;
    int index = 0;
};
ElementTarget ChooseElementTarget(int element, int part, const QString& fieldKind, const QString& lines);

// A field's height counts as one line when it is the text "1" or the number 1.
bool IsOneLine(const QString& lines);

// The element of a control from its objectName and its index within its set:
// the last character of the name is the set (a digit 1..9; anything else is
// set 10); no index means the control is not a set member (-1).
int ElementFromControlName(const QString& objectName, std::optional<int> index);

// Element number of field row `row` of instance `instance` (1-based).
inline int ElementOf(int instance, int row) { return (instance - 1) * 1000 + row; }
