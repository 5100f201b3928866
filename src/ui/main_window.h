// SPDX-License-Identifier: MIT
#pragma once

#include "model/curve_state.h"
#include "model/tracing.h"
#include "shell/close_protocol.h"
#include "shell/design_scale.h"
#include "shell/session_end.h"
#include "shell/window_layout.h"

#include <QWidget>

class QGroupBox;
class QLabel;
class QSessionManager;
class QTimer;

namespace rozvinka {

class AutoScroller;
class FrameRequest;
class EntryField;
class ImageArea;
class PushButton;

// The one window of the program. Controls stand at fixed design positions
// (pixels at 96 dpi, scaled at other densities); the handlers are thin and call
// the plain commands on the program's CurveState, which lives outside the window.
class MainWindow : public QWidget
{
    Q_OBJECT
public:
    // May throw std::runtime_error("Not enough timers available").
    MainWindow(CurveState &state, int dotsPerInch);
    ~MainWindow() override;

    // The outer size of the window's designed layout at 96 dpi
    // (shell/window_layout.h), the window manager's frame included.
    static constexpr QSize OuterSize { layout::OuterWidth, layout::OuterHeight };
    // Frame position for the first show: centred on the whole virtual desktop,
    // never above or left of its origin.
    static QPoint InitialPosition(const QSize &desktop);
    // Shows the window for the first time, with the window manager's frame
    // around it at its design outer size, centred.
    void showAtItsPlace();

    // The extent of the visible controls, beyond which the window scrolls.
    QSize scrollExtent() const;

    // Log-off or shut-down asks the same question; a refusal cancels it.
    void answerSessionEnd(SessionEndQuery &query);
    void commitSessionData(QSessionManager &manager);
    const CloseProtocol &closeProtocol() const { return m_close; }

protected:
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void createControls();
    void wireEvents();
    QLabel *addLabel(QWidget *parent, const layout::LabelDesign &design);
    void place(QWidget *widget, const layout::DesignRect &rect);
    QFont designFont(int pixels, bool isBold = false) const;
    void setImageVisible(bool isVisible);
    // After a command: the timer runs again where a tick has work.
    void wakeTicks();

    // The handlers of the window's events; each runs guarded.
    void onFirstActivation();
    void onOkClicked();
    void onTick();
    void onNewInputClicked();
    // The exit question, asked for a close request once it has returned and
    // at the session's end: true for Yes. An error that ends it refuses, as
    // No does.
    bool confirmClose();
    QString describeImage() const;
    // The client geometry, in the toolkit's pixels, that centres the window
    // with a frame of these margins (the window system's pixels).
    QRect centredClientGeometry(const QMargins &nativeFrame) const;

    // The controls, each named after itself (objectName) for assistive
    // technology and the tests.
    ImageArea *m_imageArea = nullptr;
    QGroupBox *m_parameterGroup = nullptr;
    PushButton *m_okButton = nullptr;
    QTimer *m_tickTimer = nullptr;
    PushButton *m_quitButton = nullptr;
    PushButton *m_newInputButton = nullptr;
    QLabel *m_headingLabel = nullptr;
    QLabel *m_xEquationLabel = nullptr;
    QLabel *m_yEquationLabel = nullptr;
    QLabel *m_meaningLabel = nullptr;
    QLabel *m_signLabel = nullptr;
    QLabel *m_ratioLabel = nullptr;
    EntryField *m_dField = nullptr;
    EntryField *m_rField = nullptr;
    QLabel *m_colonLabel = nullptr;
    QLabel *m_plainCaseLabel = nullptr;
    QLabel *m_radiusNoteLabel = nullptr;

    CurveState &m_state;
    // The timer sleeps while a tick would change nothing.
    TracingTicks m_ticks;
    DesignScale m_scale;
    AutoScroller *m_scroller = nullptr;
    bool m_wasActivated = false;
    // The frame asked for as the window is made; null where no window
    // manager says it tells frames ahead.
    FrameRequest *m_frameRequest = nullptr;
    bool m_wasShown = false;
    CloseProtocol m_close;
};

} // namespace rozvinka
