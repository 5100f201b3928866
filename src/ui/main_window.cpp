// SPDX-License-Identifier: MIT
#include "ui/main_window.h"

#include "commands/new_input.h"
#include "commands/ok_command.h"
#include "desktop/window_retirement.h"
#include "model/tracing.h"
#include "shell/window_layout.h"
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
    tickTimer->setInterval(TracingPeriodMilliseconds);
    tickTimer->start();
    if (!tickTimer->isActive())
        throw std::runtime_error("Not enough timers available");
    if (!m_ticks.isNeeded(m_state))
        tickTimer->stop();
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
    headingLabel = addLabel(window, layout::HeadingLabel);
    xEquationLabel = addLabel(window, layout::XEquationLabel);
    yEquationLabel = addLabel(window, layout::YEquationLabel);
    meaningLabel = addLabel(window, layout::MeaningLabel);

    parameterGroup = new QGroupBox(FromUtf8(layout::GroupBox.text), window);
    parameterGroup->setFont(designFont(layout::GroupBox.fontPixels));
    place(parameterGroup, layout::GroupBox.rect);

    signLabel = addLabel(parameterGroup, layout::SignLabel);
    plainCaseLabel = addLabel(parameterGroup, layout::PlainCaseLabel);
    ratioLabel = addLabel(parameterGroup, layout::RatioLabel);
    colonLabel = addLabel(parameterGroup, layout::ColonLabel);

    dField = new EntryField(parameterGroup);
    place(dField, layout::DField.rect);
    rField = new EntryField(parameterGroup);
    place(rField, layout::RField.rect);

    newInputButton = new PushButton(FromUtf8(layout::NewInputButton.text), parameterGroup);
    place(newInputButton, layout::NewInputButton.rect);
    okButton = new PushButton(FromUtf8(layout::OkButton.text), parameterGroup);
    okButton->setFont(designFont(layout::OkButton.fontPixels));
    place(okButton, layout::OkButton.rect);

    quitButton = new PushButton(FromUtf8(layout::QuitButton.text), window);
    quitButton->setFont(designFont(layout::QuitButton.fontPixels));
    place(quitButton, layout::QuitButton.rect);

    radiusNoteLabel = addLabel(window, layout::RadiusNoteLabel);

    imageArea = new ImageArea(
        window, m_scale(layout::ImageArea.width), m_scale(layout::ImageArea.height));
    imageArea->move(m_scale(layout::ImageArea.left), m_scale(layout::ImageArea.top));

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
    wakeTicks();
    dField->setFocus();
}

void MainWindow::onOkClicked()
{
    RunGuarded(this, [this] {
        imageArea->showChanges(RunOkCommand(
            m_state, imageArea->picture(), dField->text().toStdString(),
            rField->text().toStdString(),
            [this](std::string_view message) { ShowPlainMessage(this, FromUtf8(message)); },
            [this] { setImageVisible(true); }));
        wakeTicks();
    });
}

void MainWindow::onTick()
{
    RunGuarded(this, [this] {
        imageArea->showChanges(m_ticks.tick(m_state, imageArea->picture()));
        if (!m_ticks.isNeeded(m_state))
            tickTimer->stop();
    });
}

void MainWindow::wakeTicks()
{
    m_ticks.noteChange();
    // A running timer keeps its rhythm.
    if (m_ticks.isNeeded(m_state) && !tickTimer->isActive())
        tickTimer->start();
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
        wakeTicks();
    });
}

} // namespace rozvinka
