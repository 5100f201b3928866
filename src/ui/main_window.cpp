// SPDX-License-Identifier: MIT
#include "ui/main_window.h"

#include "commands/new_input.h"
#include "commands/parameter_entry.h"
#include "commands/reference_scene.h"
#include "desktop/window_retirement.h"
#include "model/tracing.h"
#include "ui/auto_scroll.h"
#include "ui/controls.h"
#include "ui/design_font.h"
#include "ui/first_show.h"
#include "ui/handler_guard.h"
#include "ui/image_area.h"
#include "ui/screen_placement.h"
#include "ui/standard_boxes.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QSessionManager>
#include <QTimer>

#include <stdexcept>

namespace rozvinka {

namespace {

constexpr int TracingPeriodMilliseconds = 10;

} // namespace

MainWindow::MainWindow(CurveState &state, int dotsPerInch)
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
    m_firstShow = new FirstShow(this, OuterSize);
    m_firstShow->ask();
    createControls();
    wireEvents();
    // Every control on the window itself scrolls; those in the group box go with it.
    const QList<QWidget *> windowControls = findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    m_scroller = new AutoScroller(this);
    for (QWidget *control : windowControls)
        m_scroller->addControl(control);
    m_scroller->refresh();

    tickTimer = new QTimer(this);
    tickTimer->setObjectName(QStringLiteral("tickTimer"));
    tickTimer->setTimerType(Qt::PreciseTimer);
    connect(tickTimer, &QTimer::timeout, this, [this] { onTick(); });
    tickTimer->start(TracingPeriodMilliseconds);
    if (!tickTimer->isActive())
        throw std::runtime_error("Not enough timers available");
}

MainWindow::~MainWindow() = default;

QPoint MainWindow::InitialPosition(const QSize &desktop)
{
    return CentredFramePosition(desktop, OuterSize);
}

QFont MainWindow::designFont(int pixels, bool isBold) const
{
    return DesignFont(m_scale, pixels, isBold);
}

void MainWindow::place(QWidget *widget, int left, int top, int width, int height)
{
    widget->setGeometry(m_scale(left), m_scale(top), m_scale(width), m_scale(height));
}

QLabel *MainWindow::addLabel(
    QWidget *parent, const QString &text, int left, int top, int fontPixels)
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

void MainWindow::createControls()
{
    QWidget *window = this;
    headingLabel = addLabel(window,
        QStringLiteral("Rovnice popisující odvalování po kružnici je dána vztahy"), 8, 17, 13);
    xEquationLabel = addLabel(window, QStringLiteral("x = (r+d)*cos(t) +r*fi*sin(t),"), 24, 48, 19);
    yEquationLabel
        = addLabel(window, QStringLiteral("y = (r+d)*sin(t) - r*fi*cos(t),"), 24, 80, 19);
    meaningLabel = addLabel(window,
        QStringLiteral(
            "kde r je poloměr stojící kružnice, d je vzdálenost tvořícího bodu od kružnice.."),
        12, 120, 0);

    parameterGroup = new QGroupBox(QStringLiteral("Odvalování vně kružnice"), window);
    parameterGroup->setFont(designFont(16));
    place(parameterGroup, 16, 160, 385, 185);

    signLabel = addLabel(parameterGroup,
        QStringLiteral("Zadejte d/r: d >0  - zkrácená, d < 0 - prodloužená"), 8, 32, 0);
    plainCaseLabel = addLabel(parameterGroup, QStringLiteral("d = 0 prostá rozvinka."), 8, 56, 0);
    ratioLabel = addLabel(parameterGroup, QStringLiteral("d : r = "), 8, 96, 0);
    colonLabel = addLabel(parameterGroup, QStringLiteral(":"), 144, 96, 0);
    for (QLabel *red : { ratioLabel, colonLabel }) {
        red->setFont(designFont(23, true));
        QPalette palette = red->palette();
        palette.setColor(QPalette::WindowText, QColor(255, 0, 0));
        red->setPalette(palette);
        red->adjustSize();
    }

    // The height follows the font: its text height plus 8, 28 at the design density.
    dField = new EntryField(parameterGroup);
    place(dField, 88, 96, 49, 28);
    rField = new EntryField(parameterGroup);
    place(rField, 152, 96, 49, 28);

    newInputButton = new PushButton(QStringLiteral("Nové zadání"), parameterGroup);
    place(newInputButton, 8, 144, 129, 25);
    okButton = new PushButton(QStringLiteral("OK"), parameterGroup);
    okButton->setFont(designFont(16));
    place(okButton, 280, 144, 75, 25);

    quitButton = new PushButton(QStringLiteral("Konec"), window);
    quitButton->setFont(designFont(16));
    place(quitButton, 304, 368, 97, 33);

    radiusNoteLabel = addLabel(window,
        QStringLiteral("Kružnice má vždy poloměr 30 pixelů; tvar určuje jen poměr d : r."), 16, 600,
        13);

    imageArea = new ImageArea(window, m_scale(561), m_scale(577));
    imageArea->move(m_scale(416), m_scale(40));

    const std::pair<QWidget *, const char *> names[] = { { imageArea, "imageArea" },
        { parameterGroup, "parameterGroup" }, { okButton, "okButton" },
        { quitButton, "quitButton" }, { newInputButton, "newInputButton" },
        { headingLabel, "headingLabel" }, { xEquationLabel, "xEquationLabel" },
        { yEquationLabel, "yEquationLabel" }, { meaningLabel, "meaningLabel" },
        { signLabel, "signLabel" }, { ratioLabel, "ratioLabel" }, { dField, "dField" },
        { rField, "rField" }, { colonLabel, "colonLabel" }, { plainCaseLabel, "plainCaseLabel" },
        { radiusNoteLabel, "radiusNoteLabel" } };
    for (const auto &[widget, name] : names)
        widget->setObjectName(QLatin1String(name));

    dField->setAccessibleName(QStringLiteral("d"));
    rField->setAccessibleName(QStringLiteral("r"));
    imageArea->setAccessibleName(QStringLiteral("Obrázek křivky"));
    imageArea->setDescriber([this] { return describeImage(); });
}

QString MainWindow::describeImage() const
{
    if (!imageArea->picture().existing() || m_state.angleLimit <= 0.0)
        return QStringLiteral("Nic se nekreslí.");
    return QStringLiteral("Křivka pro poměr d / r = %1, dosažený úhel %2°.")
        .arg(QString::number(m_state.distanceRatio, 'g', 10))
        .arg(m_state.currentAngle);
}

void MainWindow::wireEvents()
{
    connect(okButton, &QPushButton::clicked, this, [this] { onOkClicked(); });
    connect(quitButton, &QPushButton::clicked, this, [this] { onQuitClicked(); });
    connect(newInputButton, &QPushButton::clicked, this, [this] { onNewInputClicked(); });

    // The tab cycle: OK, Nové zadání, d, r, Konec, and round again.
    setTabOrder(okButton, newInputButton);
    setTabOrder(newInputButton, dField);
    setTabOrder(dField, rField);
    setTabOrder(rField, quitButton);
    setTabOrder(quitButton, okButton);
}

QSize MainWindow::scrollExtent() const { return m_scroller->extent(); }

void MainWindow::setImageVisible(bool isVisible)
{
    imageArea->setVisible(isVisible);
    m_scroller->refresh();
}

bool MainWindow::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate && !m_wasActivated) {
        m_wasActivated = true;
        const bool handled = QWidget::event(event);
        RunGuarded(this, [this] { onActivated(); });
        return handled;
    }
    return QWidget::event(event);
}

void MainWindow::showAtItsPlace()
{
    // The boxes' frame is asked for just before the map: a window manager
    // answers in order, so a box that opens the moment the window is mapped
    // (a close request at the map) finds the answer there. The native
    // window is made here where no window manager was asked for its frame.
    winId();
    PrepareBoxFrame(this);
    m_firstShow->show();
}

void MainWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (event->spontaneous() || m_wasShown)
        return;
    m_wasShown = true;
    // Without a window manager nobody else gives the new window the keyboard
    // focus; with one, this asks for what it does anyway.
    activateWindow();
    m_firstShow->shown();
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // While a box is open the window takes no input, and that includes a
    // close request.
    switch (m_close.request(QApplication::activeModalWidget() != nullptr)) {
    case CloseProtocol::Response::Grant:
        if (RetiresWindows()) {
            // The window stays as it is, and so does every native window:
            // the ticks stop asking for paints, the loop ends, and the
            // process leaves right after it.
            event->ignore();
            tickTimer->stop();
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
        QMetaObject::invokeMethod(this, &MainWindow::answerCloseRequest, Qt::QueuedConnection);
        return;
    }
}

// True for Yes; an error that ends the handler refuses, as No does.
bool MainWindow::askCloseQuery()
{
    bool canClose = true;
    bool isAnswered = false;
    RunGuarded(this, [&] {
        onCloseQuery(canClose);
        isAnswered = true;
    });
    return isAnswered && canClose;
}

void MainWindow::answerCloseRequest()
{
    if (m_close.answer(askCloseQuery()))
        close();
}

void MainWindow::answerSessionEnd(SessionEndQuery &query)
{
    AnswerSessionEnd(m_close, query, [this] { return askCloseQuery(); });
}

void MainWindow::commitSessionData(QSessionManager &manager)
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

void MainWindow::onActivated()
{
    m_state.currentAngle = 0.0;
    m_state.angleLimit = 0.0;
    dField->setFocus();
}

void MainWindow::onOkClicked()
{
    RunGuarded(this, [this] {
        const ParameterOutcome outcome
            = AcceptParameters(m_state, dField->text().toStdString(), rField->text().toStdString());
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
        imageArea->showChanges(DrawReferenceScene(imageArea->picture().get(), m_state));
    });
}

void MainWindow::onTick()
{
    RunGuarded(
        this, [this] { imageArea->showChanges(AdvanceTracing(m_state, imageArea->picture())); });
}

void MainWindow::onQuitClicked() { close(); }

void MainWindow::onCloseQuery(bool &canClose) { canClose = ConfirmQuit(this); }

void MainWindow::onNewInputClicked()
{
    RunGuarded(this, [this] {
        dField->setText(QString());
        rField->setText(QString());
        dField->setFocus();
        imageArea->showChanges(ClearForNewInput(m_state, imageArea->picture()));
        if (imageArea->isVisible())
            imageArea->repaint();
        setImageVisible(false);
    });
}

} // namespace rozvinka
