/*
 * Holds the four option lists of the graphics import dialog and the current choice in each, and
 * moves that choice between the shared Graphics* defaults and the dialog. load reads the defaults
 * into a selected index and a shown text per list and remembers them. click changes one list and,
 * for a list's last item, asks for a colour or a thickness through callbacks. accept writes the
 * texts back and sets GraphicsImportAccepted. The remembered index and text, refreshed by focus,
 * are what a cancelled colour choice falls back to, so load must run before any click.
 */
#include "xmlimport/graphics_options.h"

#include "app/shared_state.h"
#include "xmlimport/import_state.h"

const QStringList& GraphicsOptionsModel::pointMarkers()
{
    // A function-local static is built once, on the first call, so the returned reference stays
    // valid for the whole process.
    static const QStringList list = {
        QStringLiteral("нет"),          QStringLiteral("окружн. зал. 1 мм"),    QStringLiteral("окружн."),
        QStringLiteral("окружн. зал."), QStringLiteral("окружн. зал. 3 мм"),    QStringLiteral("квадрат 2 мм"),
        QStringLiteral("кв.зал. 2 мм"), QStringLiteral("квадрат 3 мм"),         QStringLiteral("кв.зал. 3 мм"),
        QStringLiteral("точка"),        QStringLiteral("станция"),              QStringLiteral("квадрат пол."),
        QStringLiteral("треуг. вверх"), QStringLiteral("треуг. вниз"),          QStringLiteral("треуг. 3 мм с точкой"),
        QStringLiteral("квадр. 2 мм с точкой"), QStringLiteral("окруж. 1 мм с точкой"),
        QStringLiteral("треуг. зал. вверх"),    QStringLiteral("радиус..."),
    };
    return list;
}

// The last item, "палитра...", is the one that click turns into a colour prompt.
const QStringList& GraphicsOptionsModel::colors()
{
    static const QStringList list = {
        QStringLiteral("черный"),    QStringLiteral("красный"), QStringLiteral("голубой"), QStringLiteral("зеленый"),
        QStringLiteral("т.зеленый"), QStringLiteral("желтый"),  QStringLiteral("синий"),   QStringLiteral("палитра..."),
    };
    return list;
}

const QStringList& GraphicsOptionsModel::lineStyles()
{
    static const QStringList list = {
        QStringLiteral("нет"),          QStringLiteral("сплошная"),      QStringLiteral("пунктирная"),
        QStringLiteral("двойная"),      QStringLiteral("дв.пунктир"),    QStringLiteral("длин.пунктир"),
        QStringLiteral("шир.пунктир"),  QStringLiteral("пунктир 1 т."),  QStringLiteral("пунктир 2 т."),
        QStringLiteral("стрелка влево"), QStringLiteral("стрелка вправо"), QStringLiteral("другая..."),
    };
    return list;
}

// Every number other than 0 and 2 gets the colours, so both colour lists (1 and 3) share one list,
// and an out-of-range number gets it too.
const QStringList& GraphicsOptionsModel::items(int list)
{
    switch (list) {
    case PointType: return pointMarkers();
    case LineType: return lineStyles();
    default: return colors();
    }
}

int GraphicsOptionsModel::selectRow(int list, const QString& text)
{
    const qsizetype i = items(list).indexOf(text);
    // A default that is not an item, such as a colour number or a thickness, is not found, so load
    // falls back to item 0 and shows that item's text.
    return i < 0 ? 0 : int(i);
}

void GraphicsOptionsModel::load()
{
    // Cleared first, so any close other than OK leaves it false.
    GraphicsImportAccepted = false;
    const QString values[4] = {GraphicsPointType, GraphicsPointColor, GraphicsLineType, GraphicsLineColor};
    for (int list = 0; list < 4; ++list) {
        m_selected[size_t(list)] = selectRow(list, values[list]);
        m_text[size_t(list)] = items(list).at(m_selected[size_t(list)]);
        // The loaded choice becomes the remembered one, so a palette cancelled right after opening
        // brings back the default.
        focus(list);
    }
}

void GraphicsOptionsModel::focus(int list)
{
    m_rememberedIndex[size_t(list)] = m_selected[size_t(list)];
    m_rememberedText[size_t(list)] = m_text[size_t(list)];
}

void GraphicsOptionsModel::click(int list, int index, const std::function<std::optional<qint32>()>& chooseColor,
                                 const std::function<QString(const QString&)>& askThickness)
{
    if (list < 0 || list > 3 || index < 0 || index >= items(list).size())
        return;
    const size_t l = size_t(list);
    m_selected[l] = index;
    m_text[l] = items(list).at(index);
    // The last item of each list is its "..." entry. The last point marker has no special handling
    // and is just selected.
    const bool last = index == items(list).size() - 1;
    if (last && (list == PointColor || list == LineColor)) {
        // A missing callback counts as Cancel.
        const std::optional<qint32> color = chooseColor ? chooseColor() : std::nullopt;
        if (!color) {
            m_selected[l] = m_rememberedIndex[l];
            m_text[l] = m_rememberedText[l];
            return;
        }
        // The index stays on "палитра..." while the text becomes the number; for example, pure red
        // gives "255".
        m_text[l] = QString::number(*color);
    } else if (last && list == LineType) {
        // The answer is stored even when it is blank. A blank answer leaves the text as
        // "другая...", and a missing callback blanks sTxtLineW.
        sTxtLineW = askThickness ? askThickness(sTxtLineW) : QString();
        if (!sTxtLineW.trimmed().isEmpty())
            m_text[l] = sTxtLineW;
    }
    // A completed choice becomes the remembered one for the next cancelled palette.
    focus(list);
}

void GraphicsOptionsModel::accept()
{
    GraphicsPointType = m_text[PointType];
    GraphicsPointColor = m_text[PointColor];
    GraphicsLineType = m_text[LineType];
    GraphicsLineColor = m_text[LineColor];
    GraphicsImportAccepted = true;
}

// Only the flag changes; the four defaults keep their values.
void GraphicsOptionsModel::cancel() { GraphicsImportAccepted = false; }
