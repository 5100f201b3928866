// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QTimer>

#include <chrono>

namespace rozvinka {

// Stops the caret's blinking once the user has left the program alone for a
// while, as desktops do (GNOME after 10 s): a blinking caret wakes the
// program twice a second for nothing. The caret then stands shown, and
// blinks again from the next key, click or focus change.
class CaretRest : public QObject
{
public:
    static constexpr std::chrono::milliseconds Patience { 10000 };

    explicit CaretRest(QObject *parent, std::chrono::milliseconds patience = Patience);
    ~CaretRest() override;

    bool isResting() const { return m_isResting; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void rest();
    void wake();

    QTimer m_patience;
    int m_flashTime;
    bool m_isResting = false;
};

} // namespace rozvinka
