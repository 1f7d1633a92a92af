#pragma once
#include <QDialog>
#include <QList>

#include <array>

#include "dialogs/print_choices.h"

class QCheckBox;
class QGroupBox;
class QPushButton;

// The check-box dialogs of printing (frmUrDial) and joining (frmJoinDial):
// one box per choice, in columns of 15 of which two are shown, "<" and ">"
// to page by one column, "+" and "--" to check or uncheck every box.
class CheckColumnsDialog : public QDialog {
public:
    // Widths and places in twips that differ between the two dialogs.
    struct Geometry {
        int boxWidth;
        int secondColumnLeft;
        int frameNarrow;
        int frameWide;
    };

    // The boxes' current states (all columns).
    QList<ChoiceBox> boxes() const;
    // Boxes shown now, in box order.
    QList<QCheckBox*> shownBoxes() const;
    const BoxPager& pager() const { return m_pager; }

    // Cmd1(0) "<", Cmd1(1) ">"; any other index only lays out.
    void Cmd1_Click(int index);
    // Отметить(1) "+" checks, Отметить(0) "--" unchecks every box.
    void Отметить_Click(int index);
    virtual void OKButton_Click() = 0;
    void CancelButton_Click();

    QGroupBox* Frame1 = nullptr;
    QList<QCheckBox*> Ch1;
    std::array<QPushButton*, 2> Cmd1{};
    std::array<QPushButton*, 2> Отметить{};
    QPushButton* OKButton = nullptr;
    QPushButton* CancelButton = nullptr;
    QCheckBox* Check1 = nullptr;

protected:
    CheckColumnsDialog(const Geometry& geometry, const QString& frameCaption, QWidget* parent);
    void setBoxes(const QList<ChoiceBox>& boxes);
    // Puts the buttons in the row below Check1 (sheet mode).
    void moveButtonsBelowCheck1();

private:
    void layOutBoxes();
    void fitWindow();

    Geometry m_geometry;
    QList<ChoiceBox> m_boxes;
    BoxPager m_pager;
    int m_buttonTop;
};

// Choice of the section instances to print (section mode) or of drawing
// sheets (sheet mode).
class frmUrDial : public CheckColumnsDialog {
public:
    // Section mode: boxes from the document's added instances.
    frmUrDial(DocumentContent& doc, const SectionList& list, QWidget* parent = nullptr);
    // Sheet mode: iKolGr boxes captioned razd + " [n]".
    frmUrDial(int iKolGr, const QString& razd, QWidget* parent = nullptr);

    void OKButton_Click() override;

    const bool selectGraph;

private:
    DocumentContent* m_doc = nullptr;
};

// Choice of the printed section files to join.
class frmJoinDial : public CheckColumnsDialog {
public:
    frmJoinDial(const DocumentContent& doc, const SectionList& list, const QString& sdir, const QString& sfl,
                bool isOO, QWidget* parent = nullptr);
    // "" when the dialog can be shown; otherwise the message that refused it.
    const QString& refusal() const { return m_refusal; }
    void OKButton_Click() override;

private:
    QString m_refusal;
};

// The openers. Each returns DialogAccepted after the dialog.
bool ChooseSectionsToPrint(QWidget* owner, DocumentContent& doc, const SectionList& list);
bool ChooseSheetsToPrint(QWidget* owner, int iKolGr, const QString& razd);
// Shows the refusal message instead when fewer than two files are found.
bool ChoosePrintedSectionsToJoin(QWidget* owner, const DocumentContent& doc, const SectionList& list,
                                 const QString& sdir, const QString& sfl, bool isOO);
