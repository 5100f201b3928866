// SPDX-License-Identifier: MIT
#include "desktop/box_frame.h"

#include "desktop/frame_request.h"

#include <QPointer>
#include <QWindow>

#include <chrono>

namespace rozvinka {

namespace {

// The window manager usually answers within milliseconds; a busy machine can
// take a second. Boxes opened meanwhile are placed by the toolkit alone.
constexpr std::chrono::milliseconds ProbePatience { 2000 };

// The probe window and its request; goes once the request has finished.
class Probe : public QObject
{
public:
    Probe(QWindow *owner, Qt::WindowFlags boxFlags)
        : QObject(owner)
        , m_window(new QWindow)
        , m_request(new FrameRequest(this))
    {
        m_window->setFlags(boxFlags);
        m_window->setTransientParent(owner);
        // A box's size is fixed, as the probe's is.
        m_window->setMinimumSize(QSize(100, 100));
        m_window->setMaximumSize(QSize(100, 100));
        m_window->resize(100, 100);
        m_window->create();
        connect(m_request, &FrameRequest::finished, this, &Probe::finish);
        m_request->ask(m_window, ProbePatience);
        if (m_request->state() != FrameRequest::State::Asked)
            finish();
    }
    ~Probe() override { delete m_window; }

    static inline QMargins known;

private:
    void finish()
    {
        known = m_request->margins();
        delete m_window;
        m_window = nullptr;
        deleteLater();
    }

    QWindow *m_window;
    FrameRequest *m_request;
};

// Set once: the probe is made for the first owner only.
bool isPrepared = false;

} // namespace

void BoxFrame::prepare(QWindow *owner, Qt::WindowFlags boxFlags)
{
    if (isPrepared || !owner || !FrameRequest::isPossible())
        return;
    isPrepared = true;
    new Probe(owner, boxFlags);
}

QMargins BoxFrame::known() { return Probe::known; }

} // namespace rozvinka
