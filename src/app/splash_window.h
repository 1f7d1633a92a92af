#pragma once
#include <QDialog>
#include <QFrame>
#include <QTimer>

#include <functional>

class QLabel;

// The frame of the splash window: a click on the frame itself (not on a
// label or the picture inside it) is reported.
class SplashFrame final : public QFrame {
public:
    explicit SplashFrame(QWidget* parent) : QFrame(parent) {}
    std::function<void()> onClick;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// The splash window shown modally at start-up. It closes on the first of a
// key press, a click on its frame and the first tick of its one-second timer.
class frmSplash final : public QDialog {
public:
    explicit frmSplash(QWidget* parent = nullptr);

    // Shows the window modally and returns once it has closed.
    void showModal();

    // Closing handlers; each closes the window once.
    void Form_KeyPress();
    void Frame1_Click();
    void Часы1_Timer();

    const QTimer& closeTimer() const { return Часы1; }
    QString versionText() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Form_Load();
    void unload();

    SplashFrame* Frame1 = nullptr;
    QLabel* lblProductName = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* lblVersion = nullptr;
    QFrame* Рамка1 = nullptr;
    QLabel* Метка1 = nullptr;
    QLabel* lblDescription = nullptr;
    QLabel* imgLogo = nullptr;
    QFrame* Line1 = nullptr;
    QTimer Часы1;
    bool m_unloaded = false;
};
