#pragma once
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>

// The choices of the graphics import options dialog without widgets: four
// lists (point marker, point colour, line style, line colour), each showing
// a text that is one of its items or a value of its own (a colour number, a
// line thickness). The four defaults live in import_state.h.
class GraphicsOptionsModel {
public:
    enum List { PointType = 0, PointColor = 1, LineType = 2, LineColor = 3 };

    static const QStringList& pointMarkers();  // "нет", the markers, "радиус..."
    static const QStringList& colors();        // the colours, "палитра..."
    static const QStringList& lineStyles();    // "нет", the styles, "другая..."
    static const QStringList& items(int list);

    // Clears GraphicsImportAccepted and selects the four current defaults.
    void load();
    // The item number (0-based) of the first item equal to `text`, 0 when
    // none is.
    static int selectRow(int list, const QString& text);

    int selected(int list) const { return m_selected[size_t(list)]; }
    QString text(int list) const { return m_text[size_t(list)]; }

    // The list took the focus: its choice is remembered.
    void focus(int list);
    // The user chose item `index`. The last item of a colour list asks for
    // a colour (blue * 65536 + green * 256 + red; nothing on Cancel, which
    // brings back the remembered choice); that of the line list asks for a
    // thickness (default sTxtLineW; the answer becomes sTxtLineW and, when
    // not blank, the list's text).
    void click(int list, int index, const std::function<std::optional<qint32>()>& chooseColor,
               const std::function<QString(const QString& defaultAnswer)>& askThickness);
    // OK: the four texts become the defaults; GraphicsImportAccepted set.
    void accept();
    // Отмена: the defaults stay; GraphicsImportAccepted cleared.
    void cancel();

private:
    std::array<int, 4> m_selected{};
    std::array<QString, 4> m_text;
    std::array<int, 4> m_rememberedIndex{};
    std::array<QString, 4> m_rememberedText;
};
