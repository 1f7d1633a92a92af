#pragma once
#include <QDialog>
#include <QList>

#include "xmlimport/parcel_selection.h"

class QCheckBox;
class QGroupBox;
class QPushButton;
class QRadioButton;

// The parcel selection window "Параметры импорта": one check box per entry
// of the import exchange values, two columns of 15 at a time, the import
// options and OK / Отмена. The rules live in ParcelSelectionModel.
class VibUch : public QDialog {
public:
    // tabCount: the main window's open tabs, for the 255-tab limit.
    explicit VibUch(int tabCount, int schemaVersion, QWidget* parent = nullptr);

    QCheckBox* entryBox(int k) const { return m_boxes.value(k); }
    QPushButton* pageButton(int index) const { return index == 0 ? m_back : m_forward; }
    QPushButton* markButton(int index) const { return index == 0 ? m_none : m_all; }
    QCheckBox* separateTabs() const { return m_check1; }
    QPushButton* okButton() const { return m_ok; }

private:
    void sync();
    void okClicked();

    ParcelSelectionModel m_model;
    int m_tabCount = 0;
    int m_schemaVersion = 5;
    bool m_loading = false;
    QGroupBox* m_frame1 = nullptr;
    QGroupBox* m_frame2 = nullptr;
    QList<QCheckBox*> m_boxes;
    QPushButton* m_back = nullptr;
    QPushButton* m_forward = nullptr;
    QPushButton* m_all = nullptr;
    QPushButton* m_none = nullptr;
    QRadioButton* m_options[3] = {};
    QCheckBox* m_check1 = nullptr;
    QCheckBox* m_check2 = nullptr;
    QPushButton* m_ok = nullptr;
};
