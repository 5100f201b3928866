// SPDX-License-Identifier: MIT
#pragma once

#include "desktop/box_frame.h"
#include "desktop/window_retirement.h"
#include "shell/fresh_keys.h"

#include <QDialog>
#include <QList>
#include <QPoint>
#include <QString>

#include <chrono>
#include <optional>

class QGridLayout;
class QHBoxLayout;
class QLabel;
class QPushButton;

namespace rozvinka {

class BoxTitleBar;

// A title bar with the window menu and a close box; no minimise or maximise box.
constexpr Qt::WindowFlags BoxFlags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
    | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;

// A modal message box laid out as a desktop's standard message box: an optional
// icon at the left, the text to its right on one line (wrapped at word
// boundaries only when it is wider than half the screen), and a row of
// buttons centred below. It is a dialog of its owner for the window manager
// (it stays with it and cannot be minimised on its own) and stands centred on
// the screen, frame included. It runs its own event loop, so the tracing timer
// keeps ticking behind it. Titles and button texts are the program's own,
// never taken from Qt's translations.
class MessageBox : public QDialog
{
    Q_OBJECT
public:
    enum class Icon { None, Question, Critical };

    MessageBox(QWidget *owner, const QString &title, Icon icon, const QString &text);

    // Whether boxes draw their own title bar: where the toolkit would draw
    // one (Wayland), it would offer minimise and maximise and cut the title.
    static bool DrawsOwnTitleBar();

    // Makes assistive technology read boxes as alerts (message_box_accessible.cpp).
    static void installAccessibility();

    QPushButton *addButton(const QString &text);
    // The button that Enter presses and that has the focus when the box opens.
    void setDefaultButton(QPushButton *button);
    // The button that Esc and the box's close box count as.
    void setEscapeButton(QPushButton *button) { m_escape = button; }

    // Shows the box, waits until it is closed and returns the button pressed
    // (the escape button when it was closed otherwise), or null.
    QPushButton *run();

    QString text() const;
    Icon icon() const { return m_icon; }
    const QList<QPushButton *> &buttons() const { return m_buttons; }
    QPushButton *defaultButton() const { return m_default; }
    // Whether the text had to wrap to fit half the screen.
    bool isWrapped() const;

    // Ends the box with this result. Where windows are retired (Wayland),
    // the box is hidden, not closed, once its last frame is acknowledged, and
    // keeps its native window until it is deleted; keys and clicks that come
    // meanwhile are ignored.
    void done(int result) override;
    WindowRetirement &retirement() { return m_retirement; }

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void reject() override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The grid of icon, text and buttons, in the box's own frame and below
    // its title bar where it draws one.
    QGridLayout *makeContentGrid(const QString &title);
    void layOut();
    // Where to ask for the client area, in the X server's pixels, so that,
    // placed so, the frame stands centred.
    QPoint centringRequest(const BoxFrame::Placement &placement) const;
    // Asks for the client area there.
    void askAt(const QPoint &origin);
    // Brings the box, once shown, to stand centred with the frame it gets,
    // and tells what it got to the next boxes.
    void followPlacement();
    // The retirement has let the box go: it hides, as a dialog that closes.
    void hideRetired();

    Icon m_icon;
    // Null where the window system draws the title bar.
    BoxTitleBar *m_titleBar = nullptr;
    QLabel *m_text = nullptr;
    // The buttons, centred between two stretches.
    QHBoxLayout *m_buttonRow = nullptr;
    QList<QPushButton *> m_buttons;
    QPushButton *m_default = nullptr;
    QPushButton *m_escape = nullptr;
    QPushButton *m_clicked = nullptr;
    WindowRetirement m_retirement { [this] { hideRetired(); } };
    // Where the client area was asked to be for the map, in the X server's
    // pixels; none where no window manager frames the box.
    std::optional<QPoint> m_askedOrigin;
    // The keys pressed since the box opened: the repeats of one held since
    // before are not the user's answer.
    FreshKeys m_freshKeys;
    // How long after the box has gone the owner waits for the window
    // manager to give it the keyboard.
    static constexpr std::chrono::milliseconds FocusPatience { 200 };
};

} // namespace rozvinka
