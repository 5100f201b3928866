// SPDX-License-Identifier: MIT
#pragma once

#include "model/curve_state.h"
#include "shell/close_protocol.h"
#include "shell/design_scale.h"
#include "shell/session_end.h"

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

    // Design outer size, window manager's frame included.
    static constexpr QSize OuterSize { 995, 686 };
    // Frame position for the first show: centred on the whole virtual desktop,
    // never above or left of its origin.
    static QPoint InitialPosition(const QSize &desktop);
    // Shows the window for the first time, sized and placed so that, with
    // the window manager's frame around it, it has its design outer size,
    // centred: once the window manager has told the frame, in the event
    // loop, which spares the window a second size and a second paint. When
    // the frame is not told (no window manager, one that does not answer in
    // time, Wayland), the window is shown at once and its client area is
    // fitted to the frame seen once it is shown.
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
    QLabel *addLabel(QWidget *parent, const QString &text, int left, int top, int fontPixels);
    void place(QWidget *widget, int left, int top, int width, int height);
    QFont designFont(int pixels, bool isBold = false) const;
    void setImageVisible(bool isVisible);

    bool askCloseQuery();
    void answerCloseRequest();
    void placeForFirstShow();
    void fitOuterSizeOnceFramed();
    void fitOuterSize();
    void stopFitting();
    bool eventFilter(QObject *watched, QEvent *event) override;
    QString describeImage() const;

    CurveState &m_state;
    DesignScale m_scale;
    AutoScroller *m_scroller = nullptr;
    bool m_wasActivated = false;
    FrameRequest *m_frameRequest = nullptr;
    bool m_isFrameFitted = false;
    bool m_wasShown = false;
    // Set from the first show until the frame is seen or the wait given up.
    bool m_isFitAwaited = false;
    CloseProtocol m_close;
};

} // namespace rozvinka
