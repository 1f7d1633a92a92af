#pragma once
#include <QString>

#include <vector>

// Element numbers: one number per field of one section instance,
// (instance - 1) * 1000 + field row. The controls of a field sit in control
// set element / 30000 + 1 (floor division) at index element mod 30000.
namespace Elements {
inline constexpr int kRowsPerInstance = 1000;
inline constexpr int kElementsPerSet = 30000;
inline constexpr int kControlSets = 10;
inline constexpr int kMaxInstances = 300;
inline constexpr int kLastElement = kMaxInstances * kRowsPerInstance;  // 300000, last entry of the value store
}  // namespace Elements

// Floor division and the matching remainder (never negative for a positive divisor).
constexpr int FloorDiv(int a, int b)
{
    const int q = a / b;
    return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}
constexpr int FloorMod(int a, int b) { return a - FloorDiv(a, b) * b; }

constexpr int ElementNumber(int instance, int fieldRow)
{
    return (instance - 1) * Elements::kRowsPerInstance + fieldRow;
}
// Field row of an element, taken from its index within its control set.
constexpr int ElementFieldRow(int element)
{
    return FloorMod(FloorMod(element, Elements::kElementsPerSet), Elements::kRowsPerInstance);
}
constexpr int ElementInstance(int element) { return FloorDiv(element, Elements::kRowsPerInstance) + 1; }
constexpr int ElementControlSet(int element) { return FloorDiv(element, Elements::kElementsPerSet) + 1; }
constexpr int ElementIndex(int element) { return FloorMod(element, Elements::kElementsPerSet); }

// `Form1.ЭлементНомер` on a control's name and index: the last character of
// the name gives the set (a digit 1 to 9, anything else set 10); a control
// without an index (index < 0) gives -1.
int ElementNumberFromControl(const QString& objectName, int index);

// What `Form1.Элемент` yields for an element and a part: a control (family,
// set number and index, e.g. "Text", 3, 5 for member "Text3" index 5), a value
// of the computed-value store, or nothing.
struct ElementTarget {
    enum class Type { Nothing, Control, Value };
    Type type = Type::Nothing;
    QString family;
    int controlSet = 0;
    int index = -1;
    QString value;

    bool isNothing() const { return type == Type::Nothing; }
    bool operator==(const ElementTarget&) const = default;
};

// Control family of part 0 of a field of the given kind and current Lines in
// the main window; empty for kinds without a control (Расчет included).
QString ElementFamilyForKind(const QString& kind, const QString& lines);

// The same in the settings and sub-record dialog: Пароль and Выбор are text
// boxes too, Время and ИсправитьОКАТО have no control there.
QString SecondEditorFamilyForKind(const QString& kind, const QString& lines);

// The values of computed fields (kind Расчет), indexed by element number
// 0 to 300000. Reads outside the store give an empty text; writes outside it
// are refused.
class CalculatedValueStore {
public:
    CalculatedValueStore() : m_values(size_t(Elements::kLastElement) + 1) {}
    QString value(int element) const
    {
        return inRange(element) ? m_values[size_t(element)] : QString();
    }
    bool setValue(int element, const QString& value)
    {
        if (!inRange(element))
            return false;
        m_values[size_t(element)] = value;
        return true;
    }
    void clear()
    {
        for (QString& v : m_values)
            v.clear();
    }
    static bool inRange(int element) { return element >= 0 && element <= Elements::kLastElement; }

private:
    std::vector<QString> m_values;
};
