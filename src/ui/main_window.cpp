// SPDX-License-Identifier: MIT
#include "ui/main_window.h"

#include "commands/new_input.h"
#include "commands/ok_command.h"
#include "desktop/frame_request.h"
#include "desktop/window_placement.h"
#include "desktop/window_retirement.h"
#include "desktop/x11_window.h"
#include "model/tracing.h"
#include "shell/window_layout.h"
#include "ui/auto_scroll.h"
#include "ui/controls.h"
#include "ui/design_font.h"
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

QString FromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

MainWindow::MainWindow(CurveState &state, int dotsPerInch)
    : m_state(state)
    , m_scale(dotsPerInch)
{
    setWindowTitle(FromUtf8(layout::WindowTitle));
    setFont(designFont(WindowFontPixels));

    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
    // Placed by its frame before its native window exists; the window manager
    // is asked for that frame now and answers while the controls are made.
    resize(OuterSize);
    move(InitialPosition(QGuiApplication::primaryScreen()->virtualGeometry().size()));
    if (FrameRequest::isPossible()) {
        // The native window, unmapped, with its type and decoration hints:
        // they tell the window manager which frame it would give it.
        winId();
        m_frameRequest = new FrameRequest(this);
        m_frameRequest->ask(windowHandle(), WindowPlacement::AnswerDeadline);
    }
    createControls();
    wireEvents();
    // Every control on the window itself scrolls; those in the group box go with it.
    const QList<QWidget *> windowControls = findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    m_scroller = new AutoScroller(this);
    for (QWidget *control : windowControls)
        m_scroller->addControl(control);
    m_scroller->refresh();

    m_tickTimer = new QTimer(this);
    m_tickTimer->setObjectName(QStringLiteral("tickTimer"));
    m_tickTimer->setTimerType(Qt::PreciseTimer);
    connect(m_tickTimer, &QTimer::timeout, this, [this] { onTick(); });
    m_tickTimer->setInterval(TracingPeriodMilliseconds);
    m_tickTimer->start();
    if (!m_tickTimer->isActive())
        throw std::runtime_error("Not enough timers available");
    if (!m_ticks.isNeeded(m_state))
        m_tickTimer->stop();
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

QLabel *MainWindow::addLabel(QWidget *parent, const layout::LabelDesign &design)
{
    auto *label = new QLabel(FromUtf8(design.text), parent);
    label->setTextFormat(Qt::PlainText);
    // The face colour behind the text comes from the window (the button role);
    // the text itself is drawn in the window-text colour, not the button text.
    label->setAutoFillBackground(true);
    label->setForegroundRole(QPalette::WindowText);
    if (design.fontPixels > 0)
        label->setFont(designFont(design.fontPixels, design.isBoldRed));
    if (design.isBoldRed) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, QColor(255, 0, 0));
        label->setPalette(palette);
    }
    // Sized to its text, keeping its left edge.
    label->move(m_scale(design.left), m_scale(design.top));
    label->adjustSize();
    return label;
}

void MainWindow::place(QWidget *widget, const layout::DesignRect &rect)
{
    widget->setGeometry(
        m_scale(rect.left), m_scale(rect.top), m_scale(rect.width), m_scale(rect.height));
}

void MainWindow::createControls()
{
    QWidget *window = this;
    m_headingLabel = addLabel(window, layout::HeadingLabel);
    m_xEquationLabel = addLabel(window, layout::XEquationLabel);
    m_yEquationLabel = addLabel(window, layout::YEquationLabel);
    m_meaningLabel = addLabel(window, layout::MeaningLabel);

    m_parameterGroup = new QGroupBox(FromUtf8(layout::GroupBox.text), window);
    m_parameterGroup->setFont(designFont(layout::GroupBox.fontPixels));
    place(m_parameterGroup, layout::GroupBox.rect);

    m_signLabel = addLabel(m_parameterGroup, layout::SignLabel);
    m_plainCaseLabel = addLabel(m_parameterGroup, layout::PlainCaseLabel);
    m_ratioLabel = addLabel(m_parameterGroup, layout::RatioLabel);
    m_colonLabel = addLabel(m_parameterGroup, layout::ColonLabel);

    m_dField = new EntryField(m_parameterGroup);
    place(m_dField, layout::DField.rect);
    m_rField = new EntryField(m_parameterGroup);
    place(m_rField, layout::RField.rect);

    m_newInputButton = new PushButton(FromUtf8(layout::NewInputButton.text), m_parameterGroup);
    place(m_newInputButton, layout::NewInputButton.rect);
    m_okButton = new PushButton(FromUtf8(layout::OkButton.text), m_parameterGroup);
    m_okButton->setFont(designFont(layout::OkButton.fontPixels));
    place(m_okButton, layout::OkButton.rect);

    m_quitButton = new PushButton(FromUtf8(layout::QuitButton.text), window);
    m_quitButton->setFont(designFont(layout::QuitButton.fontPixels));
    place(m_quitButton, layout::QuitButton.rect);

    m_radiusNoteLabel = addLabel(window, layout::RadiusNoteLabel);

    m_imageArea = new ImageArea(
        window, m_scale(layout::ImageArea.width), m_scale(layout::ImageArea.height));
    m_imageArea->move(m_scale(layout::ImageArea.left), m_scale(layout::ImageArea.top));

    const std::pair<QWidget *, const char *> names[] = { { m_imageArea, "imageArea" },
        { m_parameterGroup, "parameterGroup" }, { m_okButton, "okButton" },
        { m_quitButton, "quitButton" }, { m_newInputButton, "newInputButton" },
        { m_headingLabel, "headingLabel" }, { m_xEquationLabel, "xEquationLabel" },
        { m_yEquationLabel, "yEquationLabel" }, { m_meaningLabel, "meaningLabel" },
        { m_signLabel, "signLabel" }, { m_ratioLabel, "ratioLabel" }, { m_dField, "dField" },
        { m_rField, "rField" }, { m_colonLabel, "colonLabel" },
        { m_plainCaseLabel, "plainCaseLabel" }, { m_radiusNoteLabel, "radiusNoteLabel" } };
    for (const auto &[widget, name] : names)
        widget->setObjectName(QLatin1String(name));

    m_dField->setAccessibleName(QStringLiteral("d"));
    m_rField->setAccessibleName(QStringLiteral("r"));
    m_imageArea->setAccessibleName(QStringLiteral("Obrázek křivky"));
    m_imageArea->setDescriber([this] { return describeImage(); });
}

QString MainWindow::describeImage() const
{
    if (!m_imageArea->picture().existing() || m_state.angleLimit <= 0.0)
        return QStringLiteral("Nic se nekreslí.");
    return QStringLiteral("Křivka pro poměr d / r = %1, dosažený úhel %2°.")
        .arg(QString::number(m_state.distanceRatio, 'g', 10))
        .arg(m_state.currentAngle);
}

void MainWindow::wireEvents()
{
    connect(m_okButton, &QPushButton::clicked, this, [this] { onOkClicked(); });
    // Konec is a close request as the close box is.
    connect(m_quitButton, &QPushButton::clicked, this, &QWidget::close);
    connect(m_newInputButton, &QPushButton::clicked, this, [this] { onNewInputClicked(); });

    // The tab cycle: OK, Nové zadání, d, r, Konec, and round again.
    setTabOrder(m_okButton, m_newInputButton);
    setTabOrder(m_newInputButton, m_dField);
    setTabOrder(m_dField, m_rField);
    setTabOrder(m_rField, m_quitButton);
    setTabOrder(m_quitButton, m_okButton);
}

QSize MainWindow::scrollExtent() const { return m_scroller->extent(); }

void MainWindow::setImageVisible(bool isVisible)
{
    m_imageArea->setVisible(isVisible);
    m_scroller->refresh();
}

bool MainWindow::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate && !m_wasActivated) {
        m_wasActivated = true;
        const bool handled = QWidget::event(event);
        RunGuarded(this, [this] { onFirstActivation(); });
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
    // Placed with the frame if the window manager has told it by now (one
    // round trip to the X server, no waiting for the window manager), so
    // that the window is mapped at its place and size and painted once.
    // Otherwise it is shown as it stands and brought there once the frame
    // is seen (see showEvent()).
    if (m_frameRequest) {
        m_frameRequest->finishNow();
        if (const QMargins frame = m_frameRequest->margins(); !frame.isNull())
            setGeometry(centredClientGeometry(frame));
    }
    show();
    // The window manager gets the map now, and maps the window while the
    // program readies the pixels of its first paint.
    SendRequestsNow();
    PrepareBackingStore(backingStore(), size(), palette().color(backgroundRole()));
}

QRect MainWindow::centredClientGeometry(const QMargins &nativeFrame) const
{
    // The client's own geometry: once the native window exists, the toolkit
    // no longer turns a frame position into the client's by itself.
    return CentredClientGeometry(
        QRect(QPoint(), QGuiApplication::primaryScreen()->virtualGeometry().size()), OuterSize,
        nativeFrame, devicePixelRatioF());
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
    // With the window manager's frame, the window is to stand centred at
    // its design outer size.
    auto *placement = new WindowPlacement(windowHandle(),
        { [this](const QMargins &frame) { return centredClientGeometry(frame); }, true, false });
    placement->shown();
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
            m_tickTimer->stop();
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
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (m_close.answer(confirmClose()))
                    close();
            },
            Qt::QueuedConnection);
        return;
    }
}

bool MainWindow::confirmClose()
{
    bool isYes = false;
    RunGuarded(this, [&] { isYes = ConfirmQuit(this); });
    return isYes;
}

void MainWindow::answerSessionEnd(SessionEndQuery &query)
{
    AnswerSessionEnd(m_close, query, [this] { return confirmClose(); });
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

void MainWindow::onFirstActivation()
{
    m_state.currentAngle = 0.0;
    m_state.angleLimit = 0.0;
    wakeTicks();
    m_dField->setFocus();
}

void MainWindow::onOkClicked()
{
    RunGuarded(this, [this] {
        m_imageArea->showChanges(RunOkCommand(
            m_state, m_imageArea->picture(), m_dField->text().toStdString(),
            m_rField->text().toStdString(),
            [this](std::string_view message) { ShowPlainMessage(this, FromUtf8(message)); },
            [this] { setImageVisible(true); }));
        wakeTicks();
    });
}

void MainWindow::onTick()
{
    RunGuarded(this, [this] {
        m_imageArea->showChanges(m_ticks.tick(m_state, m_imageArea->picture()));
        if (!m_ticks.isNeeded(m_state))
            m_tickTimer->stop();
    });
}

void MainWindow::wakeTicks()
{
    m_ticks.noteChange();
    // A running timer keeps its rhythm.
    if (m_ticks.isNeeded(m_state) && !m_tickTimer->isActive())
        m_tickTimer->start();
}

void MainWindow::onNewInputClicked()
{
    RunGuarded(this, [this] {
        m_dField->setText(QString());
        m_rField->setText(QString());
        m_dField->setFocus();
        m_imageArea->showChanges(ClearForNewInput(m_state, m_imageArea->picture()));
        if (m_imageArea->isVisible())
            m_imageArea->repaint();
        setImageVisible(false);
        wakeTicks();
    });
}

} // namespace rozvinka
