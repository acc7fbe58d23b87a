#pragma once
// What the dialogs share on the Qt side.

class QWidget;

// The window that asks: the modal window in front, else the active one.
QWidget *askingWindow();
