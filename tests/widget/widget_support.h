// SPDX-License-Identifier: MIT
// What the widget tests share: the window as they make it, and helpers that
// answer its boxes from inside the boxes' own event loops, record paints and
// read colours.
#pragma once

#include "model/curve_point.h"
#include "model/curve_state.h"
#include "picture/color.h"
#include "shell/design_scale.h"
#include "ui/application_setup.h"
#include "ui/box_title_bar.h"
#include "ui/caret_rest.h"
#include "ui/controls.h"
#include "ui/design_font.h"
#include "ui/image_area.h"
#include "ui/main_window.h"
#include "ui/message_box.h"
#include "ui/standard_boxes.h"

#include <QAccessible>
#include <QApplication>
#include <QBackingStore>
#include <QClipboard>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QMenu>
#include <QPaintEvent>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStyleHints>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <functional>
#include <memory>
#include <stdexcept>

#include <optional>

namespace widget_support {

using namespace rozvinka;

// How long a box may take to get the keyboard, and then to close on its key,
// before the test fails instead of waiting for ever inside the box.
inline constexpr int BoxPatienceMilliseconds = 10000;

// Watches for a box that nobody answers: one that stands open for the
// patience without being the box that its owner is answering (`answering`
// names that one, or null), such as a box that is not modal and so never
// reported, or a second box opened behind the one being answered. It fails
// the test, saying which box it was, and closes it, so that the test ends
// within seconds rather than at CTest's timeout.
class UnansweredBoxWatch : public QObject
{
public:
    explicit UnansweredBoxWatch(std::function<const QWidget *()> answering = nullptr)
        : m_answering(std::move(answering))
    {
        m_timer.setInterval(50);
        connect(&m_timer, &QTimer::timeout, this, &UnansweredBoxWatch::look);
        m_timer.start();
    }

private:
    void look()
    {
        MessageBox *open = nullptr;
        const QWidget *answered = m_answering ? m_answering() : nullptr;
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            auto *box = qobject_cast<MessageBox *>(widget);
            if (box && box->isVisible() && box != answered)
                open = box;
        }
        if (open != m_box.data()) {
            m_box = open;
            m_clock.start();
            return;
        }
        if (!open || !m_clock.hasExpired(BoxPatienceMilliseconds))
            return;
        const QByteArray message
            = QStringLiteral("a box stood open unanswered (%1): %2: %3")
                  .arg(open->isModal() ? "modal" : "not modal", open->windowTitle(), open->text())
                  .toUtf8();
        QTest::qFail(message.constData(), __FILE__, __LINE__);
        m_box = nullptr;
        open->done(QDialog::Rejected);
    }

    std::function<const QWidget *()> m_answering;
    QTimer m_timer;
    QElapsedTimer m_clock;
    QPointer<MessageBox> m_box;
};

// Waits for the next modal box and, once the box has the keyboard, as a
// user's key would need, lets `inspect` look at it and closes it by sending
// `key` to it, from inside the box's own event loop. A box that does not get
// the keyboard or does not close on the key in time fails the test and is
// closed, so that the test goes on; so is any other box that stands open
// meanwhile (see UnansweredBoxWatch).
class BoxCloser : public QObject
{
public:
    BoxCloser(std::function<void(MessageBox *)> inspect, int key,
        Qt::KeyboardModifiers modifiers = Qt::NoModifier)
        : m_inspect(std::move(inspect))
        , m_key(key)
        , m_modifiers(modifiers)
        , m_watch([this] { return m_box.data(); })
    {
        m_timer.setInterval(10);
        connect(&m_timer, &QTimer::timeout, this, &BoxCloser::poll);
        m_timer.start();
    }
    bool hasSeenBox() const { return m_seen; }

private:
    void poll()
    {
        if (!m_seen) {
            auto *box = qobject_cast<MessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            m_seen = true;
            m_box = box;
            m_clock.start();
        }
        MessageBox *box = m_box.data();
        if (!box) {
            m_timer.stop();
        } else if (!m_isKeySent && QApplication::activeWindow() == box) {
            // Looked at as the user first finds it: shown, with the keyboard.
            if (m_inspect)
                m_inspect(box);
            QTest::keyClick(box, static_cast<Qt::Key>(m_key), m_modifiers);
            m_isKeySent = true;
            m_clock.start();
        } else if (m_clock.hasExpired(BoxPatienceMilliseconds) && box->isVisible()) {
            QTest::qFail(m_isKeySent ? "the box did not close on its key"
                                     : "the box did not get the keyboard",
                __FILE__, __LINE__);
            box->done(QDialog::Rejected);
            m_timer.stop();
        }
    }

    std::function<void(MessageBox *)> m_inspect;
    int m_key;
    Qt::KeyboardModifiers m_modifiers;
    QTimer m_timer;
    QElapsedTimer m_clock;
    QPointer<MessageBox> m_box;
    bool m_seen = false;
    bool m_isKeySent = false;
    UnansweredBoxWatch m_watch;
};

// Counts every modal box that opens while it lives and closes each with Esc.
class BoxCounter : public QObject
{
public:
    BoxCounter()
    {
        m_timer.setInterval(10);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            if (QWidget *box = QApplication::activeModalWidget(); box && box != m_last) {
                m_last = box;
                ++m_count;
                QTest::keyClick(box, Qt::Key_Escape);
            }
        });
        m_timer.start();
    }
    int count() const { return m_count; }

private:
    QTimer m_timer;
    QPointer<QWidget> m_last;
    int m_count = 0;
    UnansweredBoxWatch m_watch;
};

// Ends the application's event loop, and every box's loop inside it, when it
// runs longer than the patience, so that a test that runs the loop fails
// saying what it waited for instead of waiting for ever.
class LoopDeadline : public QObject
{
public:
    static constexpr int ExitCode = -99;
    explicit LoopDeadline(int milliseconds = 2 * BoxPatienceMilliseconds)
    {
        m_timer.setSingleShot(true);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            m_hasExpired = true;
            QCoreApplication::exit(ExitCode);
        });
        m_timer.start(milliseconds);
    }
    bool hasExpired() const { return m_hasExpired; }

private:
    QTimer m_timer;
    bool m_hasExpired = false;
};

// A session manager's query that records what the program did with it.
class RecordedSessionQuery : public SessionEndQuery
{
public:
    explicit RecordedSessionQuery(bool allowsInteraction)
        : m_allowsInteraction(allowsInteraction)
    {}
    bool allowsInteraction() override { return m_allowsInteraction; }
    void release() override { isReleased = true; }
    void cancel() override { isCancelled = true; }
    bool isReleased = false;
    bool isCancelled = false;

private:
    bool m_allowsInteraction;
};

inline QStringList buttonTexts(MessageBox *box)
{
    QStringList texts;
    QList<QPushButton *> buttons = box->buttons();
    std::sort(buttons.begin(), buttons.end(),
        [](QPushButton *a, QPushButton *b) { return a->x() < b->x(); });
    for (QPushButton *button : buttons)
        texts << button->text();
    return texts;
}

struct BoxSeen
{
    QString title;
    QString text;
    MessageBox::Icon icon = MessageBox::Icon::None;
    QStringList buttons;
    QString focused;
    QString defaultButton;
};

// A control of the window, found by its object name as assistive technology
// finds it by its role and name; a control that is not there ends the test
// run, so that no check looks at nothing.
template <typename Control> Control *controlOf(const QWidget &window, const char *name)
{
    auto *control = window.findChild<Control *>(QLatin1String(name));
    if (!control)
        qFatal("the window has no %s", name);
    return control;
}

// The window's controls as the tests reach them.
struct Controls
{
    explicit Controls(const QWidget &window)
        : imageArea(controlOf<ImageArea>(window, "imageArea"))
        , parameterGroup(controlOf<QGroupBox>(window, "parameterGroup"))
        , okButton(controlOf<PushButton>(window, "okButton"))
        , newInputButton(controlOf<PushButton>(window, "newInputButton"))
        , quitButton(controlOf<PushButton>(window, "quitButton"))
        , dField(controlOf<EntryField>(window, "dField"))
        , rField(controlOf<EntryField>(window, "rField"))
        , headingLabel(controlOf<QLabel>(window, "headingLabel"))
        , ratioLabel(controlOf<QLabel>(window, "ratioLabel"))
        , colonLabel(controlOf<QLabel>(window, "colonLabel"))
        , radiusNoteLabel(controlOf<QLabel>(window, "radiusNoteLabel"))
        , tickTimer(controlOf<QTimer>(window, "tickTimer"))
    {}
    ImageArea *imageArea;
    QGroupBox *parameterGroup;
    PushButton *okButton;
    PushButton *newInputButton;
    PushButton *quitButton;
    EntryField *dField;
    EntryField *rField;
    QLabel *headingLabel;
    QLabel *ratioLabel;
    QLabel *colonLabel;
    QLabel *radiusNoteLabel;
    QTimer *tickTimer;
};

// Where a control stands in the window's client area.
inline QPoint clientPosition(const MainWindow &window, const QWidget *control)
{
    return control->mapTo(&window, QPoint(0, 0));
}

// How often each colour occurs in a rectangle of an image.
inline QHash<QRgb, int> coloursIn(const QImage &image, const QRect &rect)
{
    QHash<QRgb, int> counts;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            ++counts[image.pixel(x, y) & 0xFFFFFF];
    return counts;
}

// Records the rectangles that a widget paints.
class PaintRecorder : public QObject
{
public:
    explicit PaintRecorder(QWidget *widget) { widget->installEventFilter(this); }
    QList<QRect> painted;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            painted << static_cast<QPaintEvent *>(event)->rect();
        return false;
    }
};

// The window manager's close request (the close box, Alt+F4), as the toolkit
// delivers it to the native window. True when the window let itself close.
inline bool requestCloseAsTheWindowManager(QWidget &window)
{
    QCloseEvent request;
    QCoreApplication::sendEvent(window.windowHandle(), &request);
    return request.isAccepted();
}

inline BoxSeen describeBox(MessageBox *box)
{
    BoxSeen seen;
    seen.title = box->windowTitle();
    seen.text = box->text();
    seen.icon = box->icon();
    seen.buttons = buttonTexts(box);
    if (auto *focus = qobject_cast<QPushButton *>(QApplication::focusWidget()))
        seen.focused = focus->text();
    if (box->defaultButton())
        seen.defaultButton = box->defaultButton()->text();
    return seen;
}

inline std::unique_ptr<MainWindow> makeWindow(CurveState &state)
{
    auto window = std::make_unique<MainWindow>(state, 96);
    window->move(0, 0);
    window->show();
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window.get()))
        qWarning("window did not become active");
    return window;
}

// Presses OK with the given texts and returns the box that came up, if any.
inline std::optional<BoxSeen> pressOk(MainWindow &window, const QString &d, const QString &r)
{
    const Controls controls(window);
    controls.dField->setText(d);
    controls.rField->setText(r);
    std::optional<BoxSeen> seen;
    BoxCloser closer([&](MessageBox *box) { seen = describeBox(box); }, Qt::Key_Escape);
    QTest::mouseClick(controls.okButton, Qt::LeftButton);
    return seen;
}

// The application as the program configures it, for an executable at
// /opt/rozvinka/ROZVINKA: its title is then "Rozvinka".
inline void configureApplication()
{
    const int dpi = qRound(QGuiApplication::primaryScreen()->logicalDotsPerInchY());
    ConfigureApplication(*qApp, QStringLiteral("/opt/rozvinka/ROZVINKA"), dpi);
}

} // namespace widget_support
