// SPDX-License-Identifier: MIT
#include "ui/main_window.h"

#include "commands/new_input.h"
#include "commands/parameter_entry.h"
#include "commands/reference_scene.h"
#include "desktop/frame_request.h"
#include "desktop/process_exit.h"
#include "model/tracing.h"
#include "ui/auto_scroll.h"
#include "ui/controls.h"
#include "ui/design_font.h"
#include "ui/handler_guard.h"
#include "ui/image_area.h"
#include "ui/screen_placement.h"
#include "ui/standard_boxes.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QSessionManager>
#include <QTimer>
#include <QWindow>

#include <chrono>
#include <stdexcept>

namespace rozvinka {

namespace {

constexpr int TracingPeriodMilliseconds = 10;

// How long the first show waits for the window manager's frame: a window
// manager that answers does so within milliseconds, and a window that is
// shown without it is sized again once it is mapped; one that says it
// answers but never does must not keep the window from the screen.
constexpr std::chrono::milliseconds FirstShowPatience { 200 };

// How long after the first show the frame may still come to fit the client
// area to it.
constexpr int FrameFitPatienceMilliseconds = 1000;

} // namespace

TForm1::TForm1(CurveState &state, int dotsPerInch)
    : m_state(state)
    , m_scale(dotsPerInch)
{
    setWindowTitle(QStringLiteral("Rozvinka"));
    setFont(designFont(WindowFontPixels));

    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
    // Placed by its frame before its native window exists; the window manager
    // is asked for that frame now and answers while the controls are made.
    resize(OuterSize);
    move(InitialPosition(QGuiApplication::primaryScreen()->virtualGeometry().size()));
    m_frameRequest = new FrameRequest(this);
    if (FrameRequest::isPossible()) {
        // The native window, unmapped, with its type and decoration hints.
        winId();
        m_frameRequest->ask(windowHandle(), FirstShowPatience);
        // The boxes' frame too, to be known when the first box opens,
        // however early.
        PrepareBoxFrame(this);
    }
    createControls();
    wireEvents();
    // Every control on the window itself scrolls; those in the group box go with it.
    const QList<QWidget *> windowControls = findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    m_scroller = new AutoScroller(this);
    for (QWidget *control : windowControls)
        m_scroller->addControl(control);
    m_scroller->refresh();

    Timer2 = new QTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer2->setTimerType(Qt::PreciseTimer);
    connect(Timer2, &QTimer::timeout, this, [this] { Timer2Timer(Timer2); });
    Timer2->start(TracingPeriodMilliseconds);
    if (!Timer2->isActive())
        throw std::runtime_error("Not enough timers available");
}

TForm1::~TForm1() = default;

QPoint TForm1::InitialPosition(const QSize &desktop)
{
    return CentredFramePosition(desktop, OuterSize);
}

QFont TForm1::designFont(int pixels, bool isBold) const
{
    return DesignFont(m_scale, pixels, isBold);
}

void TForm1::place(QWidget *widget, int left, int top, int width, int height)
{
    widget->setGeometry(m_scale(left), m_scale(top), m_scale(width), m_scale(height));
}

QLabel *TForm1::addLabel(QWidget *parent, const QString &text, int left, int top, int fontPixels)
{
    auto *label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    // The face colour behind the text comes from the window (the button role);
    // the text itself is drawn in the window-text colour, not the button text.
    label->setAutoFillBackground(true);
    label->setForegroundRole(QPalette::WindowText);
    if (fontPixels > 0)
        label->setFont(designFont(fontPixels));
    // Sized to its text, keeping its left edge.
    label->move(m_scale(left), m_scale(top));
    label->adjustSize();
    return label;
}

void TForm1::createControls()
{
    QWidget *window = this;
    Label2 = addLabel(window,
        QStringLiteral("Rovnice popisující odvalování po kružnici je dána vztahy"), 8, 17, 13);
    Label3 = addLabel(window, QStringLiteral("x = (r+d)*cos(t) +r*fi*sin(t),"), 24, 48, 19);
    Label1 = addLabel(window, QStringLiteral("y = (r+d)*sin(t) - r*fi*cos(t),"), 24, 80, 19);
    Label5 = addLabel(window,
        QStringLiteral(
            "kde r je poloměr stojící kružnice, d je vzdálenost tvořícího bodu od kružnice.."),
        12, 120, 0);

    GroupBox1 = new QGroupBox(QStringLiteral("Odvalování vně kružnice"), window);
    GroupBox1->setFont(designFont(16));
    place(GroupBox1, 16, 160, 385, 185);

    Label9 = addLabel(
        GroupBox1, QStringLiteral("Zadejte d/r: d >0  - zkrácená, d < 0 - prodloužená"), 8, 32, 0);
    Label4 = addLabel(GroupBox1, QStringLiteral("d = 0 prostá rozvinka."), 8, 56, 0);
    Label10 = addLabel(GroupBox1, QStringLiteral("d : r = "), 8, 96, 0);
    Label11 = addLabel(GroupBox1, QStringLiteral(":"), 144, 96, 0);
    for (QLabel *red : { Label10, Label11 }) {
        red->setFont(designFont(23, true));
        QPalette palette = red->palette();
        palette.setColor(QPalette::WindowText, QColor(255, 0, 0));
        red->setPalette(palette);
        red->adjustSize();
    }

    // The height follows the font: its text height plus 8, 28 at the design density.
    Edit1 = new EntryField(GroupBox1);
    place(Edit1, 88, 96, 49, 28);
    Edit2 = new EntryField(GroupBox1);
    place(Edit2, 152, 96, 49, 28);

    Button3 = new PushButton(QStringLiteral("Nové zadání"), GroupBox1);
    place(Button3, 8, 144, 129, 25);
    Button1 = new PushButton(QStringLiteral("OK"), GroupBox1);
    Button1->setFont(designFont(16));
    place(Button1, 280, 144, 75, 25);

    Button2 = new PushButton(QStringLiteral("Konec"), window);
    Button2->setFont(designFont(16));
    place(Button2, 304, 368, 97, 33);

    Label6 = addLabel(window,
        QStringLiteral("Kružnice má vždy poloměr 30 pixelů; tvar určuje jen poměr d : r."), 16, 600,
        13);

    Image1 = new ImageArea(window, m_scale(561), m_scale(577));
    Image1->move(m_scale(416), m_scale(40));

    const std::pair<QWidget *, const char *> names[] = { { Image1, "Image1" },
        { GroupBox1, "GroupBox1" }, { Button1, "Button1" }, { Button2, "Button2" },
        { Button3, "Button3" }, { Label2, "Label2" }, { Label3, "Label3" }, { Label1, "Label1" },
        { Label5, "Label5" }, { Label9, "Label9" }, { Label10, "Label10" }, { Edit1, "Edit1" },
        { Edit2, "Edit2" }, { Label11, "Label11" }, { Label4, "Label4" }, { Label6, "Label6" } };
    for (const auto &[widget, name] : names)
        widget->setObjectName(QLatin1String(name));

    Edit1->setAccessibleName(QStringLiteral("d"));
    Edit2->setAccessibleName(QStringLiteral("r"));
    Image1->setAccessibleName(QStringLiteral("Obrázek křivky"));
    Image1->setDescriber([this] { return describeImage(); });
}

QString TForm1::describeImage() const
{
    if (!Image1->picture().existing() || m_state.AngleLimit <= 0.0)
        return QStringLiteral("Nic se nekreslí.");
    return QStringLiteral("Křivka pro poměr d / r = %1, dosažený úhel %2°.")
        .arg(QString::number(m_state.DistanceRatio, 'g', 10))
        .arg(m_state.CurrentAngle);
}

void TForm1::wireEvents()
{
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(Button1); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(Button2); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(Button3); });

    // The tab cycle: OK, Nové zadání, d, r, Konec, and round again.
    setTabOrder(Button1, Button3);
    setTabOrder(Button3, Edit1);
    setTabOrder(Edit1, Edit2);
    setTabOrder(Edit2, Button2);
    setTabOrder(Button2, Button1);
}

QSize TForm1::scrollExtent() const { return m_scroller->extent(); }

void TForm1::setImageVisible(bool isVisible)
{
    Image1->setVisible(isVisible);
    m_scroller->refresh();
}

void TForm1::fitOuterSizeOnceFramed()
{
    // The frame is the window manager's (or on Wayland the toolkit's own);
    // only once it is known can the client size be chosen so that frame and
    // client together are the design size. It is looked for now, and again
    // whenever the window is exposed, moved or resized, until it is seen or
    // the wait is given up.
    m_isFitAwaited = true;
    windowHandle()->installEventFilter(this);
    QTimer::singleShot(FrameFitPatienceMilliseconds, this, [this] { stopFitting(); });
    fitOuterSize();
}

void TForm1::fitOuterSize()
{
    const QMargins frame = windowHandle()->frameMargins();
    if (!m_isFitAwaited || frame.isNull())
        return;
    stopFitting();
    resize(OuterSize.shrunkBy(frame));
}

void TForm1::stopFitting()
{
    m_isFitAwaited = false;
    if (windowHandle())
        windowHandle()->removeEventFilter(this);
}

bool TForm1::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == windowHandle()
        && (event->type() == QEvent::Expose || event->type() == QEvent::Move
            || event->type() == QEvent::Resize))
        fitOuterSize();
    return QWidget::eventFilter(watched, event);
}

bool TForm1::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate && !m_wasActivated) {
        m_wasActivated = true;
        const bool handled = QWidget::event(event);
        RunGuarded(this, [this] { FormActivate(this); });
        return handled;
    }
    return QWidget::event(event);
}

void TForm1::showAtItsPlace()
{
    // The answer is awaited in an event loop of its own, before the
    // program's: the window is then shown, as without the wait, just before
    // the program's loop takes the map, the expose and the focus together,
    // and paints once.
    if (m_frameRequest->state() == FrameRequest::State::Asked) {
        QEventLoop answer;
        connect(m_frameRequest, &FrameRequest::finished, &answer, &QEventLoop::quit);
        answer.exec();
    }
    placeForFirstShow();
    show();
}

void TForm1::placeForFirstShow()
{
    const QMargins frame = m_frameRequest->margins();
    if (frame.isNull())
        return;
    // The client's own geometry: once the native window exists, the toolkit
    // no longer turns a frame position into the client's by itself.
    setGeometry(CentredClientGeometry(
        QRect(QPoint(), QGuiApplication::primaryScreen()->virtualGeometry().size()),
        OuterSize.shrunkBy(frame), frame));
    m_isFrameFitted = true;
}

void TForm1::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (event->spontaneous() || m_wasShown)
        return;
    m_wasShown = true;
    // Without a window manager nobody else gives the new window the keyboard
    // focus; with one, this asks for what it does anyway.
    activateWindow();
    // Where no window manager answered at start, the boxes' frame is
    // followed from now on: one may come later.
    PrepareBoxFrame(this);
    if (!m_isFrameFitted) {
        m_isFrameFitted = true;
        fitOuterSizeOnceFramed();
    }
}

void TForm1::closeEvent(QCloseEvent *event)
{
    // While a box is open the window takes no input, and that includes a
    // close request.
    switch (m_close.request(QApplication::activeModalWidget() != nullptr)) {
    case CloseProtocol::Response::Grant:
        if (EndsWithWindowsOpen()) {
            // The window stays as it is, and so does every native window:
            // the ticks stop asking for paints, the loop ends, and the
            // process leaves right after it.
            event->ignore();
            Timer2->stop();
            QCoreApplication::exit(0);
            return;
        }
        event->accept();
        return;
    case CloseProtocol::Response::Ignore:
        event->ignore();
        return;
    case CloseProtocol::Response::AskLater:
        // Asked from within the request, the question would let the toolkit
        // count a second request that comes while the box is open (the
        // window manager's close after Konec) as already granted.
        event->ignore();
        QMetaObject::invokeMethod(this, &TForm1::answerCloseRequest, Qt::QueuedConnection);
        return;
    }
}

// True for Yes; an error that ends the handler refuses, as No does.
bool TForm1::askCloseQuery()
{
    bool canClose = true;
    bool isAnswered = false;
    RunGuarded(this, [&] {
        FormCloseQuery(this, canClose);
        isAnswered = true;
    });
    return isAnswered && canClose;
}

void TForm1::answerCloseRequest()
{
    if (m_close.answer(askCloseQuery()))
        close();
}

void TForm1::answerSessionEnd(SessionEndQuery &query)
{
    AnswerSessionEnd(m_close, query, [this] { return askCloseQuery(); });
}

void TForm1::commitSessionData(QSessionManager &manager)
{
    class ManagerQuery : public SessionEndQuery
    {
    public:
        explicit ManagerQuery(QSessionManager &manager)
            : m_manager(manager)
        {}
        bool allowsInteraction() override { return m_manager.allowsInteraction(); }
        void release() override { m_manager.release(); }
        void cancel() override { m_manager.cancel(); }

    private:
        QSessionManager &m_manager;
    } query(manager);
    answerSessionEnd(query);
}

void TForm1::FormActivate(QObject *)
{
    m_state.CurrentAngle = 0.0;
    m_state.AngleLimit = 0.0;
    Edit1->setFocus();
}

void TForm1::Button1Click(QObject *)
{
    RunGuarded(this, [this] {
        const ParameterOutcome outcome
            = AcceptParameters(m_state, Edit1->text().toStdString(), Edit2->text().toStdString());
        const std::string_view text = OutcomeText(outcome);
        switch (outcome) {
        case ParameterOutcome::DRejected:
        case ParameterOutcome::RRejected:
            ShowPlainMessage(
                this, QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
            return;
        case ParameterOutcome::DivisionByZero:
        case ParameterOutcome::InvalidOperation:
            // Reported like any error that ends a handler.
            throw std::domain_error(std::string(text));
        case ParameterOutcome::Accepted:
            break;
        }
        setImageVisible(true);
        Image1->showChanges(DrawReferenceScene(Image1->picture().get(), m_state));
    });
}

void TForm1::Timer2Timer(QObject *)
{
    RunGuarded(this, [this] { Image1->showChanges(AdvanceTracing(m_state, Image1->picture())); });
}

void TForm1::Button2Click(QObject *) { close(); }

void TForm1::FormCloseQuery(QObject *, bool &canClose) { canClose = ConfirmQuit(this); }

void TForm1::Button3Click(QObject *)
{
    RunGuarded(this, [this] {
        Edit1->setText(QString());
        Edit2->setText(QString());
        Edit1->setFocus();
        Image1->showChanges(ClearForNewInput(m_state, Image1->picture()));
        if (Image1->isVisible())
            Image1->repaint();
        setImageVisible(false);
    });
}

} // namespace rozvinka
