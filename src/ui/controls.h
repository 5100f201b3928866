// SPDX-License-Identifier: MIT
#pragma once

#include <QLineEdit>
#include <QPushButton>

namespace rozvinka {

// An entry field without a length limit that selects its whole text when it
// gets the focus from the keyboard or from the program, but not from a mouse
// click (which places the caret) nor when the window is merely re-activated.
// It holds one line: a line break that comes with pasted or dropped text is
// left out, since the field would hold it without showing it. Shift+F10
// opens its menu, as the Menu key does.
class EntryField : public QLineEdit
{
    Q_OBJECT
public:
    explicit EntryField(QWidget *parent);

protected:
    void focusInEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
};

// A push button that Enter (without Shift, Ctrl or Alt) presses while it has the
// focus, as the space bar does. It is never a default button.
class PushButton : public QPushButton
{
    Q_OBJECT
public:
    using QPushButton::QPushButton;

protected:
    void keyPressEvent(QKeyEvent *event) override;
};

} // namespace rozvinka
