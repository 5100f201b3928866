// SPDX-License-Identifier: MIT
#include "ui/controls.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QValidator>

#include <limits>

namespace rozvinka {

namespace {

// Takes every line break out of what the field is given; accepts the rest
// as it is (whether it is a number is for OK to say).
class OneLine : public QValidator
{
public:
    using QValidator::QValidator;
    State validate(QString &input, int &position) const override
    {
        for (qsizetype i = input.size() - 1; i >= 0; --i) {
            const QChar c = input.at(i);
            if (c == u'\n' || c == u'\r' || c == QChar::LineSeparator
                || c == QChar::ParagraphSeparator) {
                input.remove(i, 1);
                if (i < position)
                    --position;
            }
        }
        return Acceptable;
    }
};

} // namespace

EntryField::EntryField(QWidget *parent)
    : QLineEdit(parent)
{
    // The toolkit's default stops at 32767 characters.
    setMaxLength(std::numeric_limits<int>::max());
    // The sunken panel covers the whole field, so the caret's blinking need
    // not repaint the group box behind it (its frame and title) each time.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setValidator(new OneLine(this));
}

void EntryField::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    switch (event->reason()) {
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::ShortcutFocusReason:
    case Qt::OtherFocusReason:
        selectAll();
        break;
    default:
        break;
    }
}

void EntryField::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier) {
        // The menu opens at the caret.
        const QPoint caret = cursorRect().center();
        QContextMenuEvent menu(QContextMenuEvent::Keyboard, caret, mapToGlobal(caret));
        QCoreApplication::sendEvent(this, &menu);
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void PushButton::keyPressEvent(QKeyEvent *event)
{
    const bool isEnter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const auto modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (isEnter && modifiers == Qt::NoModifier && !event->isAutoRepeat()) {
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

} // namespace rozvinka
