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
class FirstShow;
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
    // around it at its design outer size, centred (see FirstShow).
    void showAtItsPlace();

    ImageArea *imageArea = nullptr;
    QGroupBox *parameterGroup = nullptr;
    PushButton *okButton = nullptr;
    QTimer *tickTimer = nullptr;
    PushButton *quitButton = nullptr;
    PushButton *newInputButton = nullptr;
    QLabel *headingLabel = nullptr;
    QLabel *xEquationLabel = nullptr;
    QLabel *yEquationLabel = nullptr;
    QLabel *meaningLabel = nullptr;
    QLabel *signLabel = nullptr;
    QLabel *ratioLabel = nullptr;
    EntryField *dField = nullptr;
    EntryField *rField = nullptr;
    QLabel *colonLabel = nullptr;
    QLabel *plainCaseLabel = nullptr;
    QLabel *radiusNoteLabel = nullptr;

    void onActivated();
    void onOkClicked();
    void onTick();
    void onQuitClicked();
    void onCloseQuery(bool &canClose);
    void onNewInputClicked();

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

    bool askCloseQuery();
    void answerCloseRequest();
    QString describeImage() const;

    CurveState &m_state;
    // The timer sleeps while a tick would change nothing.
    TracingTicks m_ticks;
    DesignScale m_scale;
    AutoScroller *m_scroller = nullptr;
    bool m_wasActivated = false;
    FirstShow *m_firstShow = nullptr;
    bool m_wasShown = false;
    CloseProtocol m_close;
};

} // namespace rozvinka
