#pragma once
#include <QDialog>
#include <QStringList>

class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;

// The font picker of Шрифт fields. In: DialogFontName (empty: "Times New
// Roman"). Out: DialogAccepted and, when accepted, DialogFontName.
class frmFont : public QDialog {
public:
    // `fonts`: the fonts to offer; the installed font families when empty.
    explicit frmFont(QStringList fonts = {}, QWidget* parent = nullptr);

    void OKButton_Click();
    void CancelButton_Click();

    QListWidget* List1 = nullptr;
    QPushButton* OKButton = nullptr;
    QPushButton* CancelButton = nullptr;
    QLabel* Label1 = nullptr;

private:
    void showSample();
};

// The symbol picker of the keySim command. Out: DialogAccepted and, when
// accepted, DialogSymbolText; remembers the row in LastSymbolIndex.
class frmSim : public QDialog {
public:
    explicit frmSim(QWidget* parent = nullptr);

    void OKButton_Click();
    void CancelButton_Click();

    QListWidget* List1 = nullptr;
    QPushButton* OKButton = nullptr;
    QPushButton* CancelButton = nullptr;
};
