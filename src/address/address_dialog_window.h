/*
 * Declares the address dialog window. It keeps the caller's request, fills an outcome, and owns
 * the classifier database connection, the current code parts and a code resolver. It holds the
 * controls as raw pointers that start as null. Read-only accessors give outside code the outcome,
 * the open state, the code parts and each control, while event handling, list loading and the
 * button actions stay private. Each control's design rectangle, in twips, is kept per widget next
 * to the window's own design size.
 */
#pragma once
#include "address/address_dialog.h"
#include "address/address_dialog_logic.h"
#include "address/address_resolution.h"
#include "address/kladr_levels.h"

#include <QDialog>
#include <QHash>

#include <memory>

// Forward declarations are enough because this header uses these Qt classes only through pointers.
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// The window of the address dialog (frmAdres). It holds the controls and the
// classifier connection and forwards to the rules of address_dialog_logic.h.
class AddressDialogWindow : public QDialog {
public:
    explicit AddressDialogWindow(const AddressDialogRequest& request);
    ~AddressDialogWindow() override;

    // Returned by reference, so the caller sees whatever the window has written into m_outcome at
    // the moment of reading.
    const AddressDialogOutcome& outcome() const { return m_outcome; }
    bool databaseOpen() const { return m_dbOpen; }
    const KladrCodeParts& codeParts() const { return m_parts; }
    AddressBoxes boxes() const;

    // The controls, by their names in the program's design.
    QComboBox* com(int level) const { return m_com[level]; }
    QLineEdit* index1() const { return m_index; }
    QLineEdit* txt1() const { return m_okato; }
    QLineEdit* txt2() const { return m_kladr; }
    QLineEdit* txt3() const { return m_oktmo; }
    QPlainTextEdit* other() const { return m_other; }
    QPlainTextEdit* note() const { return m_note; }
    QLabel* houseLine() const { return m_houseLine; }
    QPushButton* okButton() const { return m_ok; }
    QPushButton* cancelButton() const { return m_cancel; }
    QPushButton* clearButton() const { return m_clear; }
    QPushButton* otherFillButton() const { return m_pasteOther; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void buildControls();
    void layoutForMode();
    void openDatabase();
    void readIncomingValue();
    void setBoxes(const AddressBoxes& boxes);
    void setLevelText(int level, const QString& text);

    void fillLevel(int level, const KladrDatabase::Rows* rows);
    void loadLevelList(int level);
    void autozap(int level);
    void levelPicked(int level, int position);
    void validateLevel(int level);
    void layoutHouseLine();
    void moveFocusTo(QWidget* target);

    void accept() override;
    void cancel();
    void closeWithoutAccepting();
    void clearBoxes();
    void fillOther();

    // Design geometry in twips.
    struct Geometry {
        double left = 0, top = 0, width = 0, height = 0;
    };
    void place(QWidget* w, double left, double top, double width, double height);
    void applyGeometry();

    AddressDialogRequest m_request;
    AddressDialogOutcome m_outcome;
    // The window owns the classifier connection through unique_ptr, so it is freed with the
    // window. m_dbOpen tracks the open state separately from whether the pointer is set.
    std::unique_ptr<KladrDatabase> m_db;
    bool m_dbOpen = false;
    KladrCodeParts m_parts;
    LevelItemTable m_itemTable;
    QString m_tags[kListLevelCount];
    // The resolver remembers the last resolved code and house texts between calls, so it lives as
    // long as the window to skip repeated look-ups.
    AddressCodeResolver m_resolver;
    bool m_closing = false;

    // The design rectangle of each control in twips, keyed by its widget.
    QHash<QWidget*, Geometry> m_geometry;
    // The window's design size in twips, at 1440 twips to the inch.
    double m_windowWidth = 10650, m_windowHeight = 4680;

    QFrame* m_frame = nullptr;
    QCheckBox* m_rf = nullptr;
    QLineEdit* m_index = nullptr;
    // com() indexes this array without a range check, so callers must keep level within
    // 0..kLevelBoxCount-1. The tags use the separate count kListLevelCount.
    QComboBox* m_com[kLevelBoxCount] = {};
    QLabel* m_levelLabel[kLevelBoxCount] = {};
    QPlainTextEdit* m_other = nullptr;
    QPlainTextEdit* m_note = nullptr;
    QLineEdit* m_okato = nullptr;
    QLineEdit* m_kladr = nullptr;
    QLineEdit* m_oktmo = nullptr;
    QPlainTextEdit* m_nameCons = nullptr;
    QLineEdit* m_numberRoom = nullptr;
    QLabel* m_indexLabel = nullptr;
    QLabel* m_otherLabel = nullptr;
    QLabel* m_noteLabel = nullptr;
    QLabel* m_okatoLabel = nullptr;
    QLabel* m_kladrLabel = nullptr;
    QLabel* m_oktmoLabel = nullptr;
    QLabel* m_nameConsLabel = nullptr;
    QLabel* m_numberRoomLabel = nullptr;
    QLabel* m_houseLine = nullptr;
    QPushButton* m_clear = nullptr;
    QPushButton* m_pasteOther = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
};
