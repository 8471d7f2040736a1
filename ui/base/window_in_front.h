#pragma once

class QWidget;

// The program's window a person is looking at: the one the program last brought to the front, or
// the one the person activated since. A message that comes up during an action is shown over it,
// and that window keeps the front and the focus once the message is answered.

// Notes a window that has just been activated.
void NoteInFront(QWidget& window);

// The window noted last, while it is shown; null when none is.
QWidget* WindowInFront();

// Raises the window above the program's others and gives it the focus, noting it in front at once
// (the platform tells of the activation later).
void BringToFront(QWidget& window);
