#pragma once
#include <QDialog>

#include <array>

#include "xmlimport/graphics_options.h"

class QComboBox;

// "Импорт сведений": the default types of imported points and lines.
// The opener shows it modally and reads GraphicsImportAccepted and, when
// set, the four defaults.
class frmXMLDial : public QDialog {
public:
    explicit frmXMLDial(QWidget* parent = nullptr);
    QComboBox* list(int index) const { return m_lists[size_t(index)]; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showModel(int list);

    GraphicsOptionsModel m_model;
    std::array<QComboBox*, 4> m_lists{};
};
