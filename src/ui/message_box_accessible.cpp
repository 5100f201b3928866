// SPDX-License-Identifier: MIT
// Assistive technology reads the program's boxes as alerts.
#include "ui/message_box.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace rozvinka {

namespace {

// Read as an alert, its title as the name. Its text is read once, from the
// label that shows it, as a screen reader reads a standard alert's texts: a
// description would be spoken after them, the same words again.
class MessageBoxAccessible : public QAccessibleWidget
{
public:
    explicit MessageBoxAccessible(MessageBox *box)
        : QAccessibleWidget(box, QAccessible::AlertMessage)
    {}

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name)
            return widget()->windowTitle();
        return QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface *messageBoxAccessible(const QString &className, QObject *object)
{
    if (className == QLatin1String("rozvinka::MessageBox") && object->isWidgetType())
        return new MessageBoxAccessible(static_cast<MessageBox *>(object));
    return nullptr;
}
} // namespace

void MessageBox::installAccessibility() { QAccessible::installFactory(messageBoxAccessible); }

} // namespace rozvinka
