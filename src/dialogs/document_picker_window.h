#pragma once
#include <QDialog>

#include <functional>
#include <memory>

#include "dialogs/document_picker.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

// frmInsertXml: the document picker of the copy-document command. The lists
// live in DocumentPickerModel; the window shows them and passes the clicks on.
class frmInsertXml : public QDialog {
public:
    frmInsertXml(std::unique_ptr<DocumentPickerModel> model, QWidget* parent);

    QComboBox* razdel = nullptr;
    QComboBox* pole = nullptr;
    QComboBox* doc = nullptr;
    QLabel* lRazdel = nullptr;
    QPushButton* bPrint = nullptr;
    QPushButton* bCancel = nullptr;
    QPushButton* Комманда2 = nullptr;
    std::function<void()> helpCommand;
    int chosen = -1;

    void razdel_Click();
    void pole_Click();
    void doc_Click();
    void bPrint_Click();

private:
    void showLists();
    std::unique_ptr<DocumentPickerModel> m_model;
    bool m_filling = false;
};

// Shows the picker modally over parent; the chosen candidate's index (also
// in DialogValue, with DialogAccepted set), or -1 on Cancel. `help` opens
// the user manual.
int ShowDocumentPicker(const std::vector<CopyRecord>& records, std::function<QString(int)> fieldCaption,
                       std::function<QString(int)> tabCaption, std::function<void()> help, QWidget* parent);
