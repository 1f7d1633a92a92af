#pragma once

class QComboBox;
class QLineEdit;
class QWidget;
class WheelTarget;

// Makes the mouse wheel over window follow the rules of mouse_wheel.h. The
// hook and its state belong to that window alone, so a nested dialog that
// hooks itself and unhooks when it closes leaves its owner's wheel working.
// target must outlive the hook (the window itself, typically). Hooking a
// window twice replaces the target.
void HookMouseWheel(QWidget* window, WheelTarget* target);
// Removes the hook of window; the wheel then reaches its controls unchanged.
void UnhookMouseWheel(QWidget* window);
// Whether window is hooked.
bool IsMouseWheelHooked(const QWidget* window);

// The edit field inside a combo box, which the undo commands ask to undo;
// nullptr for a combo without one (not editable) or no combo.
QLineEdit* GetComboListHandle(QComboBox* combo);
