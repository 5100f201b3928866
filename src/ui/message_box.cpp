// SPDX-License-Identifier: MIT
#include "ui/message_box.h"

#include "desktop/window_placement.h"
#include "desktop/x11_window.h"
#include "ui/box_title_bar.h"
#include "ui/design_font.h"
#include "ui/screen_placement.h"

#include <QAccessible>
#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

namespace rozvinka {

namespace {

QStyle::StandardPixmap standardPixmap(MessageBox::Icon icon)
{
    return icon == MessageBox::Icon::Question ? QStyle::SP_MessageBoxQuestion
                                              : QStyle::SP_MessageBoxCritical;
}

QScreen *screenOf(const QWidget *owner)
{
    QScreen *screen = owner ? owner->screen() : nullptr;
    return screen ? screen : QGuiApplication::primaryScreen();
}

} // namespace

MessageBox::MessageBox(QWidget *owner, const QString &title, Icon icon, const QString &text)
    : QDialog(owner, BoxFlags)
    , m_icon(icon)
{
    setWindowTitle(title);
    setModal(true);
    setWindowModality(Qt::ApplicationModal);

    QGridLayout *grid = makeContentGrid(title);
    grid->setHorizontalSpacing(style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing) * 2);
    int textColumn = 0;
    if (icon != Icon::None) {
        auto *picture = new QLabel(this);
        picture->setObjectName(QStringLiteral("icon"));
        // The style's size is for its own font; the icon grows with the
        // window font as the text and the buttons do.
        const int fontPixels = font().pixelSize() > 0 ? font().pixelSize() : WindowFontPixels;
        const int extent = qRound(style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this)
            * fontPixels / double(WindowFontPixels));
        const QIcon standard = style()->standardIcon(standardPixmap(icon), nullptr, this);
        // An icon gives its largest pixmap when asked for more: it is scaled up.
        const QPixmap pixmap = standard.pixmap(extent, extent);
        picture->setPixmap(
            pixmap.scaled(extent, extent, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        grid->addWidget(picture, 0, 0);
        textColumn = 1;
    }
    m_text = new QLabel(text, this);
    m_text->setObjectName(QStringLiteral("text"));
    m_text->setTextFormat(Qt::PlainText);
    m_text->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    grid->addWidget(m_text, 0, textColumn);
    m_buttonRow = new QHBoxLayout;
    m_buttonRow->addStretch();
    m_buttonRow->addStretch();
    grid->addLayout(m_buttonRow, 1, 0, 1, textColumn + 1);
}

QGridLayout *MessageBox::makeContentGrid(const QString &title)
{
    auto *grid = new QGridLayout;
    if (!DrawsOwnTitleBar()) {
        setLayout(grid);
        grid->setSizeConstraint(QLayout::SetFixedSize);
        return grid;
    }
    // Its frame is a line around it, with the title bar at the top. The
    // flags are set whole: the toolkit drops the frameless hint beside the
    // title bar's.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(1, 1, 1, 1);
    column->setSpacing(0);
    column->setSizeConstraint(QLayout::SetFixedSize);
    m_titleBar = new BoxTitleBar(title, this);
    // The close box is a close request, as the window system's is.
    connect(m_titleBar, &BoxTitleBar::closeClicked, this, &QWidget::close);
    column->addWidget(m_titleBar);
    column->addLayout(grid);
    const QStyle *look = style();
    grid->setContentsMargins(look->pixelMetric(QStyle::PM_LayoutLeftMargin),
        look->pixelMetric(QStyle::PM_LayoutTopMargin),
        look->pixelMetric(QStyle::PM_LayoutRightMargin),
        look->pixelMetric(QStyle::PM_LayoutBottomMargin));
    return grid;
}

bool MessageBox::DrawsOwnTitleBar()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

void MessageBox::paintEvent(QPaintEvent *event)
{
    QDialog::paintEvent(event);
    if (!m_titleBar)
        return;
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Shadow));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

QPushButton *MessageBox::addButton(const QString &text)
{
    // Auto-default, as in any dialog: Enter presses the button with the focus.
    auto *button = new QPushButton(text, this);
    connect(button, &QPushButton::clicked, this, [this, button] {
        if (m_retirement.isAwaitingFrame())
            return;
        m_clicked = button;
        accept();
    });
    // Between the two stretches, after the buttons added before it.
    m_buttonRow->insertWidget(m_buttonRow->count() - 1, button);
    m_buttons << button;
    return button;
}

void MessageBox::setDefaultButton(QPushButton *button)
{
    m_default = button;
    button->setDefault(true);
}

QString MessageBox::text() const { return m_text->text(); }

bool MessageBox::isWrapped() const { return m_text->wordWrap(); }

void MessageBox::keyPressEvent(QKeyEvent *event)
{
    // A button's access letter presses it without Alt, too, with the same
    // visible press as Alt and the letter give.
    if (!(event->modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier))) {
        for (QPushButton *button : std::as_const(m_buttons)) {
            const QKeySequence shortcut = button->shortcut();
            if (!shortcut.isEmpty() && shortcut[0].key() == Qt::Key(event->key())) {
                button->animateClick();
                return;
            }
        }
    }
    QDialog::keyPressEvent(event);
}

void MessageBox::reject()
{
    if (m_retirement.isAwaitingFrame())
        return;
    if (!m_clicked)
        m_clicked = m_escape;
    QDialog::reject();
}

void MessageBox::done(int result)
{
    if (!m_retirement.isActive()) {
        QDialog::done(result);
        return;
    }
    // A dialog that closes destroys its native window at once, and one that
    // hides at once drops its surface: either can race with the toolkit's
    // handling of the last paint's frame callback. The box stops painting and
    // is retired instead; the loop of exec() ends when it hides.
    if (m_retirement.isAwaitingFrame())
        return;
    setResult(result);
    setUpdatesEnabled(false);
    m_retirement.retire(windowHandle());
}

void MessageBox::hideRetired()
{
    hide();
    setUpdatesEnabled(true);
    // What QDialog::done() tells, which the box did not call.
    const int ended = result();
    emit finished(ended);
    if (ended == Accepted)
        emit accepted();
    else if (ended == Rejected)
        emit rejected();
}

void MessageBox::closeEvent(QCloseEvent *event)
{
    if (!m_retirement.isActive()) {
        QDialog::closeEvent(event);
        return;
    }
    // The close box, or the compositor's close: the escape button, and the
    // box is retired rather than closed, as in done().
    event->ignore();
    if (isVisible())
        reject();
}

void MessageBox::layOut()
{
    // One line, unless that line is wider than half the screen.
    const QRect screen = screenOf(parentWidget())->geometry();
    const int limit = screen.width() / 2;
    if (m_text->fontMetrics().horizontalAdvance(m_text->text()) > limit) {
        m_text->setWordWrap(true);
        m_text->setFixedWidth(limit);
    }
    // The style's polish may change the buttons' sizes: the size is taken after it.
    ensurePolished();
    adjustSize();

    // Centred on the screen with the frame that the window manager gives the
    // boxes, asked for ahead (PrepareBoxFrame) or seen on an earlier box, so
    // nothing waits for it here. Without a frame (no window manager), the
    // position is the frame's, which the toolkit resolves once the box is
    // shown.
    QWidget *owner = parentWidget();
    const BoxFrame::Placement expected
        = BoxFrame::expectedFor(owner ? owner->windowHandle() : nullptr);
    if (expected.frame.isNull() && expected.displacement.isNull())
        move(screen.topLeft() + CentredFramePosition(screen.size(), size()));
    else
        askAt(centringRequest(expected));
}

QPoint MessageBox::centringRequest(const BoxFrame::Placement &placement) const
{
    // The window manager's frame is in the X server's pixels, the widget's
    // geometry in the toolkit's, which a scale factor makes larger: the
    // centre is found in the server's pixels.
    const qreal ratio = devicePixelRatioF();
    const auto device = [ratio](int length) { return qRound(length * ratio); };
    const QRect screen = screenOf(parentWidget())->geometry();
    return CentringRequest(QRect(device(screen.x()), device(screen.y()), device(screen.width()),
                               device(screen.height())),
        QSize(device(width()), device(height())), placement.frame, placement.displacement);
}

void MessageBox::askAt(const QPoint &origin)
{
    const qreal ratio = devicePixelRatioF();
    const QPoint position(qRound(origin.x() / ratio), qRound(origin.y() / ratio));
    m_askedOrigin = QPoint(qRound(position.x() * ratio), qRound(position.y() * ratio));
    setGeometry(QRect(position, size()));
}

void MessageBox::followPlacement()
{
    // Centred with the frame it is seen to get; the size is the box's own.
    auto *placement = new WindowPlacement(windowHandle(),
        { [this](const QMargins &frame) {
             const QPoint origin = centringRequest({ frame, QPoint() });
             const qreal ratio = devicePixelRatioF();
             return QRect(
                 qRound(origin.x() / ratio), qRound(origin.y() / ratio), width(), height());
         },
            false, true });
    // What the window manager did is what it will do with the next box: the
    // frame it gave, and how far from where it was asked it put the client
    // as it mapped it (fvwm, by 9 pixels; a mapped window it moves as
    // asked). A box put far from where it was asked was placed by a rule of
    // the window manager's own, which tells nothing of where the next box
    // should be asked to stand.
    connect(placement, &WindowPlacement::framed, this,
        [this](const MappedFrame &mapped, const QPoint &displacement) {
            if (!m_askedOrigin)
                return;
            const bool isOwnRule
                = displacement.manhattanLength() > WindowPlacement::OwnRuleDistance;
            QWidget *owner = parentWidget();
            BoxFrame::learn(owner ? owner->windowHandle() : nullptr,
                { mapped.margins, isOwnRule ? QPoint() : displacement });
        });
    placement->shown();
}

QPushButton *MessageBox::run()
{
    layOut();
    if (m_default)
        m_default->setFocus();
    exec();
    // The owner takes the keyboard back as the box goes; where no window
    // manager gives it, it takes it itself, and where one left it with
    // nobody a moment later, too.
    if (QWidget *owner = parentWidget(); owner && owner->windowHandle()) {
        TakeKeyboardFocus(owner->windowHandle());
        QTimer::singleShot(FocusPatience, owner, [owner] {
            if (owner->windowHandle() && !QApplication::activeModalWidget())
                TakeKeyboardFocusLeftWithNobody(owner->windowHandle());
        });
    }
    return m_clicked;
}

void MessageBox::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    m_retirement.reset();
    if (windowHandle() && !windowHandle()->findChild<WindowPlacement *>())
        followPlacement();
    // The box takes the keyboard itself: a compositor may leave it with the
    // owner, whose input the box blocks, and then no key would reach anyone.
    // Where no window manager runs, the focus can only be given once the box
    // is mapped: at its first expose.
    activateWindow();
    if (windowHandle())
        windowHandle()->installEventFilter(this);
    // Every key on its way to the box, the window's and its buttons' alike.
    m_freshKeys = FreshKeys();
    QCoreApplication::instance()->installEventFilter(this);
    // A screen reader announces it.
    QAccessibleEvent alert(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

void MessageBox::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    // A window manager whose focus follows the pointer (twm) can leave the
    // keyboard with nobody once the box is shown, the pointer being over the
    // owner, whose input the box blocks: no key would reach anyone. The
    // open box takes the keyboard back then; focus given to another window
    // stays there.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow() && isVisible()
        && windowHandle() && windowHandle()->isExposed())
        TakeKeyboardFocusLeftWithNobody(windowHandle());
}

void MessageBox::hideEvent(QHideEvent *event)
{
    QCoreApplication::instance()->removeEventFilter(this);
    QDialog::hideEvent(event);
}

bool MessageBox::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if ((type == QEvent::KeyPress || type == QEvent::KeyRelease || type == QEvent::ShortcutOverride)
        && QApplication::activeModalWidget() == this) {
        const auto *key = static_cast<const QKeyEvent *>(event);
        if (key->isAutoRepeat() && !m_freshKeys.admitsRepeat(key->key()))
            return true;
        if (!key->isAutoRepeat() && type == QEvent::KeyPress)
            m_freshKeys.notePress(key->key());
    }
    if (watched == windowHandle() && event->type() == QEvent::Expose
        && windowHandle()->isExposed()) {
        windowHandle()->removeEventFilter(this);
        TakeKeyboardFocus(windowHandle());
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace rozvinka
