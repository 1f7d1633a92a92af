#pragma once
#include <QDialog>

#include <functional>

#include "dialogs/tips.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QTextEdit;

// The tips window (frmDoYouKnow): one shuffled tip at a time, "< Назад" and
// "Далее >" wrapping at both ends, a tip's link opened by a click on it.
class frmDoYouKnow : public QDialog {
public:
    // tips: the tip set in its own order (the built-in set by default);
    // random: the generator of the shuffle, numbers in [0, 1).
    explicit frmDoYouKnow(QWidget* parent = nullptr, QList<TipRecord> tips = BuiltInTips(),
                          const std::function<double()>& random = {});

    // The tips in shown order and the index of the one shown.
    const QList<TipRecord>& tips() const { return m_tips; }
    int current() const { return m_current; }

    void StepTip(bool forward);
    // A click at a character of the tip text (0-based).
    void clickAt(int position);

    // Opens a link target; by default through the desktop. Tests replace it.
    std::function<void(const QString& target)> openTarget;

    QLabel* Label1 = nullptr;
    QTextEdit* txt = nullptr;
    QCheckBox* chkShowOnStart = nullptr;
    QPushButton* btnPrevious = nullptr;
    QPushButton* btnNext = nullptr;
    QPushButton* btnClose = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void done(int result) override;

private:
    void showTip();

    QList<TipRecord> m_tips;
    int m_current = 0;
};

// Shows a new tips window modally, owned by owner.
void ShowTipsWindow(QWidget* owner);
// The main window's first activation: the tips when "ShowOnStart" asks for
// them. Returns whether the window was shown.
bool ShowTipsOnStartIfWanted(QWidget* owner);
